// The search input dialogs: 1100 国語, 1200 和英, 1300 英和, 1400 漢和 and
// 1500 option dictionaries.
#ifndef KEM_VIEWER_INPUT_DIALOGS_H
#define KEM_VIEWER_INPUT_DIALOGS_H

#include "kpdlg.h"

FNWP KokuInpDlgProc, WaeiInpDlgProc, EiwaInpDlgProc, KanwInpDlgProc, OptnInpDlgProc;
extern const DLGTEMPLATE dlgKokuInp, dlgWaeiInp, dlgEiwaInp, dlgKanwInp, dlgOptnInp;

// Installs the input dialogs, and the list and candidate windows, in the
// dispatcher's table where nothing else (a test's stand-in) was installed.
void InstallInputDialogs();

// The Kokugo and Waei search (dicFlg 0 / 1) that both dialogs run.
void KokuWaSearch(HWND hwnd, int dicFlg, int entry, int combo);

#endif
