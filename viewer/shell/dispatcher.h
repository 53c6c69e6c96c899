// The single entry that opens viewer windows by command id, and the table of
// dialogs it can open.
#ifndef KEM_VIEWER_DISPATCHER_H
#define KEM_VIEWER_DISPATCHER_H

#include <string>

#include "kpdlg.h"
#include "kpsys.h"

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

// Printing the clipboard (command 101). The text goes to a sink, the
// default printer unless a test set another (null restores the printer).
typedef bool (*PFNPRINTSINK)(const char *sjis);
void SetPrintSink(PFNPRINTSINK sink);
void PrintClipboard();
// The printed form of a text: title, blank line, lines of at most 100
// columns (a double-byte character never split), form feed.
std::string PrintLayout(const std::string &text);

// The Edit menu's copy (201) and paste (202).
void CopyCommand();
void PasteCommand();
// What copy takes from a window without a selected field: its fields by
// the window's command id, each ended by CR LF, at most COPY_LIMIT - 1 bytes.
enum : int { COPY_LIMIT = 2048 };
std::string CopyFieldsText(HWND hwnd, int cmdId);

#endif
