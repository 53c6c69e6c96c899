// The list window (2800) and the kanji candidate window (2900).
#ifndef KEM_VIEWER_LIST_WINDOWS_H
#define KEM_VIEWER_LIST_WINDOWS_H

#include "kpdlg.h"

MRESULT LookDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT KohoDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern const DLGTEMPLATE dlgLookDsp, dlgKohoDsp;

// Both windows work on their own copy of the search state: another window
// may have changed the working state since they last acted.
void LoadStateOf(HWND hwnd);
void StoreStateOf(HWND hwnd);
// The help panel of the list (by its dictionary), the candidate window and
// the history dialog.
int AuxHelpPanel(HWND hwnd);
// Messages both windows handle alike: activation, centred placement with
// the input method off and the focus on `focus`, F1, closing.
MRESULT AuxWindowMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, int focus);

#endif
