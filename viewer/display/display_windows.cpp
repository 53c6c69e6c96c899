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
    for (const auto &w : all) SetViewerDialog(w.d.dlgId, w.proc, w.d.tmpl);
}
