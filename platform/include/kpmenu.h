// Menu bars and accelerator tables from the programs' resource tables.
#ifndef KEM_PLATFORM_KPMENU_H
#define KEM_PLATFORM_KPMENU_H

#include "kpwin.h"

enum : ULONG { MIS_SUBMENU = 0x0010, MIS_SEPARATOR = 0x0004,
               MIA_DISABLED = 0x4000 };

// One menu entry: items belong to the submenu whose id is parent (0 = the
// bar). Entries must come after their submenu. Texts are Shift-JIS; "~x"
// marks the mnemonic, "\t" precedes the shortcut text.
struct MENUITEMDEF {
    int id;
    int parent;
    const char *text;
    ULONG style;    // MIS_*
    ULONG attr;     // MIA_*
};

enum : ULONG { AF_CHAR = 1, AF_VIRTUALKEY = 2, AF_CONTROL = 4, AF_SHIFT = 8, AF_ALT = 16 };
enum : int { VK_F1 = 0x100,  // VK_F1 + n - 1 for Fn
             VK_INSERT = 0x180, VK_ESC = 0x181 };
struct ACCELDEF {
    ULONG flags;
    int key;   // a character with AF_CHAR, else VK_*
    int cmd;
};

// The frame's menu bar (QW menu of a frame).
HWND WinQueryMenu(HWND hwndFrame);
// Enables or disables every item with this id, searching submenus.
bool WinEnableMenuItem(HWND hwndMenu, int id, bool enable);
bool WinIsMenuItemEnabled(HWND hwndMenu, int id);
// Opens the submenu with this id as the user would (WM_INITMENU first);
// used by tests and screenshots. Returns false when no such submenu exists.
bool WinPopupSubmenu(HWND hwndMenu, int id);
// The command an accelerator table gives a key (a letter's case does not
// matter), 0 when none.
int WinQueryAccelCommand(const ACCELDEF *accel, int count, ULONG flags, int key);
// What pressing an accelerator key in the frame does: F1 in a dialog sends
// it WM_HELP; otherwise the key's command is posted to the client unless
// its menu item is disabled. Returns the command posted, or 0.
int WinTranslateAccelKey(HWND hwndFrame, ULONG flags, int key);
// Saves an open submenu as a PNG picture (screenshots).
bool WinGrabSubmenu(HWND hwndMenu, int id, const char *pngPath);

#endif
