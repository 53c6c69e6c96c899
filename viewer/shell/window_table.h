// The window table: every viewer dialog in activation order (newest last),
// with its kind, command id, group, focus control, geometry and its own copy
// of the working search state.
#ifndef KEM_VIEWER_WINDOW_TABLE_H
#define KEM_VIEWER_WINDOW_TABLE_H

#include "kpwin.h"
#include "srchstate.h"

enum : int { MAX_WINDOWS = 100 };

struct WINSLOT {
    SWP swpReg;       // geometry when registered
    SWP swpLast;      // last geometry (display windows' layout rule)
    SRCHSTATE State;
};

struct WINTABLE {
    int iCount;
    HWND ahwnd[MAX_WINDOWS];
    int anKind[MAX_WINDOWS];
    int anCmdId[MAX_WINDOWS];
    int anGroup[MAX_WINDOWS];
    int anFocusId[MAX_WINDOWS];
    WINSLOT aSlot[MAX_WINDOWS];
};
extern WINTABLE WinTbl;

void ClearWindowTable();
// Appends a slot (the current dictionary kind, the focus control for the
// command id, the present geometry) and saves the working state into it.
void RegisterWindow(HWND hwnd, int cmdId, int group);
// Working state into / out of the newest slot.
void SaveWindowState();
void RestoreWindowState();
// Moves the window's slot to the end (newest), when two or more exist.
void ActivateWindow(HWND hwnd);
// Remembers its rectangle (main-frame coordinates) in rclLastWin and deletes
// its slot.
void RemoveWindow(HWND hwnd);
// Remove, then destroy.
void CloseViewerWindow(HWND hwnd);

// Lookups.
HWND NewestVisibleWindow(int group);   // skips minimised windows
HWND NewestInputWindow();              // command id 1001-1016
int CountRestoredWindows();            // not minimised
int WindowKind(HWND hwnd);             // 0 when not registered
int WindowCmdId(HWND hwnd);
int FocusControlOf(int cmdId);
bool IsMinimized(HWND hwnd);
WINSLOT *SlotOf(HWND hwnd);

#endif
