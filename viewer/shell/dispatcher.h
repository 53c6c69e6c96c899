// The single entry that opens viewer windows by command id, and the table of
// dialogs it can open.
#ifndef KEM_VIEWER_DISPATCHER_H
#define KEM_VIEWER_DISPATCHER_H

#include "kpdlg.h"

void OpenViewerWindow(int id);

// The dialog behind a window id (an input dialog's dialog id for the tool-bar
// ids, else the id itself). Windows whose procedure is not installed open
// nothing.
struct VIEWERDIALOG {
    int dlgId;
    PFNWP proc;
    const DLGTEMPLATE *tmpl;
    int group;
};
VIEWERDIALOG *ViewerDialog(int dlgId);
// Installs the procedure and template of a dialog (its window code calls
// this; tests install stand-ins).
bool SetViewerDialog(int dlgId, PFNWP proc, const DLGTEMPLATE *tmpl);

// Services of the automatic search and the input dialogs that the dispatcher
// and the main window call.
void AutoSearchCheck();
bool ValidationSearch(int cmdId);
void CaptureSelection();
void StartAppLink();

#endif
