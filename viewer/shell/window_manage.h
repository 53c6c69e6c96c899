// Opening viewer dialogs through the window table, placing them, and the
// Window menu's tile, cascade and close-all.
#ifndef KEM_VIEWER_WINDOW_MANAGE_H
#define KEM_VIEWER_WINDOW_MANAGE_H

#include "kpdlg.h"

// Loads a dialog under the replacement rules of its group, registers it and
// posts UM_PLACE and UM_SETUP (mp1 = cmdId). Returns the new window, or null
// when nothing was loaded (the table is full).
HWND OpenDialog(PFNWP proc, int cmdId, const DLGTEMPLATE *dlg, int group);

// UM_PLACE of every viewer dialog, by its dialog id.
void PlaceViewerWindow(HWND hwnd, int dlgId);
// Cascade position of index i in client coordinates for a window of height cy.
POINTL CascadePosition(int i, LONG cy);

void TileWindows();
void CascadeWindows();
void CloseAllWindows();

// Height of the tool bar (0 before it exists).
LONG ToolBarHeight();

#endif
