// The about box (dialog 2000).
#ifndef KEM_VIEWER_ABOUT_BOX_H
#define KEM_VIEWER_ABOUT_BOX_H

#include "kpdlg.h"

// Installed with dlgAbout in the dispatcher's table for IDD_ABOUT.
MRESULT VerInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern const DLGTEMPLATE dlgAbout;

#endif
