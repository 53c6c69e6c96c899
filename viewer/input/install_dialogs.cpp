// The input dialogs, the list window and the candidate window in the
// dispatcher's table.
#include "dispatcher.h"
#include "input_dialogs.h"
#include "list_windows.h"
#include "viewer_ids.h"

void InstallInputDialogs() {
    const struct { int id; PFNWP proc; const DLGTEMPLATE *tmpl; } dialogs[] = {
        {IDD_KOKUINP, KokuInpDlgProc, &dlgKokuInp}, {IDD_WAEIINP, WaeiInpDlgProc, &dlgWaeiInp},
        {IDD_EIWAINP, EiwaInpDlgProc, &dlgEiwaInp}, {IDD_KANWINP, KanwInpDlgProc, &dlgKanwInp},
        {IDD_OPTNINP, OptnInpDlgProc, &dlgOptnInp}, {IDD_LIST, LookDspDlgProc, &dlgLookDsp},
        {IDD_CANDIDATES, KohoDspDlgProc, &dlgKohoDsp}};
    // A stand-in a test installed before the start stays.
    for (const auto &d : dialogs)
        if (VIEWERDIALOG *v = ViewerDialog(d.id); v && !v->proc)
            SetViewerDialog(d.id, d.proc, d.tmpl);
}
