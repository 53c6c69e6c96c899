// The six display windows: their dialog procedures, their member tables
// (for the tests of the layout rule) and their installation in the
// dispatcher's table of dialogs.
#ifndef KEM_VIEWER_DISPLAY_WINDOWS_H
#define KEM_VIEWER_DISPLAY_WINDOWS_H

#include "display_common.h"

FNWP KokuDspDlgProc, WaeiDspDlgProc, EiwaDspDlgProc, EijyDspDlgProc, KanwDspDlgProc,
    OptnDspDlgProc;

const DSPDEF &KokuDspDef();
const DSPDEF &WaeiDspDef();
const DSPDEF &EiwaDspDef();
const DSPDEF &EijyDspDef();
const DSPDEF &KanwDspDef();
const DSPDEF &OptnDspDef();

// SetViewerDialog for 2200-2700, where no procedure is installed yet.
void InstallDisplayWindows();

#endif
