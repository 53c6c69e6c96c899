// The main window: client procedure, menu enabling, tool bar, drag and drop.
#ifndef KEM_VIEWER_MAIN_WINDOW_H
#define KEM_VIEWER_MAIN_WINDOW_H

#include "kpdlg.h"
#include "kpmenu.h"

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ToolBarDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Enables 201/202 for an activated input or display window (enable 1) and
// disables them when it closes (0); display windows never offer paste.
void EditMenuUpdate(HWND hwnd, bool enable);
// Tool-bar buttons from availability and settings (also after saving them).
void UpdateToolBar();
void PlaceToolBar();

// WM_HELP of a viewer window: F1 asks the main window for a Kokugo search
// (UM_DEFSEARCH); Shift+F1 (mp1 = HELP_SHIFT) shows the help panel.
void AnswerHelpKey(MPARAM mp1, int panel);

// Drag and drop of dictionary buttons onto the main client.
bool StartDrag(int idSource);
bool DragPending();
// Mouse messages of the main client; true when a drag took them.
bool DragMessage(ULONG msg, MPARAM mp1);

// Resources.
extern const MENUITEMDEF aMainMenu[];
extern const int nMainMenu;
extern const ACCELDEF aMainAccel[];
extern const int nMainAccel;
extern const DLGTEMPLATE dlgToolBar;

#endif
