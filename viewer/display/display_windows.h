// The six display windows: their dialog procedures, their member tables
// (for the tests of the layout rule) and their installation in the
// dispatcher's table of dialogs.
#ifndef KEM_VIEWER_DISPLAY_WINDOWS_H
#define KEM_VIEWER_DISPLAY_WINDOWS_H

#include "display_common.h"

MRESULT KokuDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WaeiDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EiwaDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EijyDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT KanwDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT OptnDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

const DSPDEF &KokuDspDef();
const DSPDEF &WaeiDspDef();
const DSPDEF &EiwaDspDef();
const DSPDEF &EijyDspDef();
const DSPDEF &KanwDspDef();
const DSPDEF &OptnDspDef();

// SetViewerDialog for 2200-2700, where no procedure is installed yet.
void InstallDisplayWindows();

#endif
