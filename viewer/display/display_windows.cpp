// Installs the display windows in the dispatcher's table.
#include "display_windows.h"

#include "dispatcher.h"

void InstallDisplayWindows() {
    const struct {
        const DSPDEF &d;
        PFNWP proc;
    } all[] = {{KokuDspDef(), KokuDspDlgProc}, {WaeiDspDef(), WaeiDspDlgProc},
               {EiwaDspDef(), EiwaDspDlgProc}, {EijyDspDef(), EijyDspDlgProc},
               {KanwDspDef(), KanwDspDlgProc}, {OptnDspDef(), OptnDspDlgProc}};
    // A procedure already installed (a test's stand-in) stays.
    for (const auto &w : all)
        if (VIEWERDIALOG *v = ViewerDialog(w.d.dlgId); v && !v->proc)
            SetViewerDialog(w.d.dlgId, w.proc, w.d.tmpl);
}
