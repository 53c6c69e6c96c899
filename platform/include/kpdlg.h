// Frames, dialogs and their controls, built from the programs' own resource
// tables.
//
// A dialog template lists the dialog and its controls with ids, texts
// (Shift-JIS), positions and sizes in dialog units (origin bottom-left of the
// dialog's client area) and styles. Controls talk to their dialog with
// WM_COMMAND (push buttons) and WM_CONTROL (notifications), and are driven
// with the control messages below.
#ifndef KEM_PLATFORM_KPDLG_H
#define KEM_PLATFORM_KPDLG_H

#include "kpwin.h"

// Control classes.
enum CTLCLASS {
    WC_STATIC, WC_BUTTON, WC_ENTRYFIELD, WC_COMBOBOX, WC_LISTBOX, WC_MLE,
    WC_GROUPBOX, WC_RADIO, WC_CHECKBOX, WC_VALUESET, WC_SCROLLBAR, WC_ICON
};

// Styles (window styles apply to dialogs and controls).
enum : ULONG {
    WS_VISIBLE = 0x80000000u, WS_DISABLED = 0x40000000u,
    WS_TABSTOP = 0x00020000u, WS_GROUP = 0x00010000u,
    BS_DEFAULT = 0x0400u,       // push button: the default button
    ES_READONLY = 0x0040u,      // entry field, multi-line field
    ES_RIGHT = 0x0002u,
    CBS_DROPDOWNLIST = 0x0004u, // combo box: list only, no typing
    MLS_WORDWRAP = 0x0001u, MLS_VSCROLL = 0x0004u,
    FS_BORDER = 0x0100u,        // dialog: plain border, no title bar
    FS_NOTITLE = 0x0200u,
    SS_CENTER = 0x0800u
};

struct DLGITEM {
    CTLCLASS cls;
    int id;
    const char *text;   // Shift-JIS; for WC_VALUESET "rows,cols"
    int x, y, cx, cy;   // dialog units, origin bottom-left
    ULONG style;
};
struct DLGTEMPLATE {
    int id;
    const char *title;  // Shift-JIS
    int x, y, cx, cy;   // dialog units
    ULONG style;
    const DLGITEM *items;
    int count;
};
// Pixels per dialog unit.
enum : int { DU_CX = 2, DU_CY = 2 };

// Loads a modeless dialog. parent HWND_DESKTOP makes a top-level window
// owned by owner; any other parent makes a child window inside it with its
// own border and title bar. Sends WM_INITDLG (mp2 = param); returns 0 on
// failure.
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, const DLGTEMPLATE *dlg,
                MPARAM param = 0);
// Loads and runs a dialog modally; returns the WinDismissDlg result.
int WinDlgBox(HWND parent, HWND owner, PFNWP proc, const DLGTEMPLATE *dlg,
              MPARAM param = 0);
bool WinDismissDlg(HWND hwndDlg, int result);
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
enum : int { DID_OK = 1, DID_CANCEL = 2 };

// Frame windows with menu bar and accelerators.
struct MENUITEMDEF;
struct ACCELDEF;
struct FRAMEDEF {
    const char *title;          // Shift-JIS
    const MENUITEMDEF *menu;    // may be null
    int menuCount;
    const ACCELDEF *accel;      // may be null
    int accelCount;
};
// Creates an invisible frame and its client; WM_CREATE goes to the client.
HWND WinCreateStdWindow(const FRAMEDEF *def, PFNWP clientProc,
                        HWND *phwndClient);

// Control notifications (high half of WM_CONTROL's mp1).
enum : int {
    BN_CLICKED = 1,
    EN_CHANGE = 4,
    MLN_CHANGE = 4,   // multi-line field: its text changed
    LN_SELECT = 1, LN_ENTER = 5,
    CBN_EFCHANGE = 1, CBN_LBSELECT = 7,
    VN_SELECT = 120, VN_ENTER = 121
};
// Scroll commands (high half of WM_HSCROLL's mp2).
enum : int { SB_LINELEFT = 1, SB_LINERIGHT = 2, SB_PAGELEFT = 3,
             SB_PAGERIGHT = 4, SB_SLIDERTRACK = 5, SB_SLIDERPOSITION = 6 };
// WM_QUERYDLGCODE answers.
enum : int { DLGC_ENTRYFIELD = 1, DLGC_MLE = 2, DLGC_BUTTON = 4,
             DLGC_STATIC = 8, DLGC_OTHER = 16 };

// Control messages, sent to the control's handle.
enum : ULONG {
    LM_INSERTITEM = 0x0200, // mp1 = index (LIT_END), mp2 = const char*
    LM_DELETEALL,           //
    LM_DELETEITEM,          // mp1 = index
    LM_SELECTITEM,          // mp1 = index (LIT_NONE clears), mp2 = 1
    LM_QUERYSELECTION,      // -> index or LIT_NONE
    LM_QUERYITEMCOUNT,      // -> count
    LM_QUERYITEMTEXT,       // mp1 = MPFROM2SHORT(index, cch), mp2 = char*
    EM_SETTEXTLIMIT,        // mp1 = bytes (Shift-JIS)
    EM_QUERYSEL,            // -> MPFROM2SHORT(first, last) in characters
    EM_SETSEL,              // mp1 = MPFROM2SHORT(first, last)
    EM_COPY, EM_CUT, EM_PASTE, EM_CLEAR,
    BM_SETCHECK,            // mp1 = 0 / 1
    BM_QUERYCHECK,          // -> 0 / 1
    BM_CLICK,               // as if the user clicked
    VM_SETITEM,             // mp1 = MPFROM2SHORT(row, col) from 1, mp2 = text
    VM_SELECTITEM,          // mp1 = MPFROM2SHORT(row, col)
    VM_QUERYSELECTEDITEM,   // -> MPFROM2SHORT(row, col)
    SBM_SETSCROLLBAR,       // mp1 = position, mp2 = MPFROM2SHORT(first, last)
    SBM_SETPOS,             // mp1 = position
    SBM_QUERYPOS            // -> position
};
enum : int { LIT_END = -1, LIT_NONE = -1 };

// Fonts: "14.MINCHO"-style names (point size, dot, face); Mincho faces map
// to an installed Japanese Mincho, anything else to a Japanese Gothic.
bool WinSetFontName(HWND hwnd, const char *sjisFontName);

// False when the control's text holds a character that Shift-JIS lacks
// (WinQueryWindowText would give it as '?').
bool WinQueryTextEncodable(HWND hwnd);
// Replaces the name screen readers announce for a control (its label or
// text otherwise); the control id stays its description.
bool WinSetAccessibleName(HWND hwnd, const char *sjis);

#endif
