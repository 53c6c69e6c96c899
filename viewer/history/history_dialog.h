// The history dialog (2100): the newest entries of the search history, one
// line each, and the reopening of the chosen one in its display window.
#ifndef KEM_VIEWER_HISTORY_DIALOG_H
#define KEM_VIEWER_HISTORY_DIALOG_H

#include <string>

#include "kpdlg.h"

MRESULT HisInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern const DLGTEMPLATE dlgHisInfo;
enum : int { IDC_HIS_LIST = 2101, IDC_HIS_OK = 2102, IDC_HIS_CANCEL = 2103 };

// Installs the dialog in the dispatcher's table unless a test installed a
// stand-in.
void InstallHistoryDialog();

// The line the dialog lists for a 256-byte history record: "国語:…",
// "和英:…", "英和:…", "英熟語:…", "漢和:…" or "<option name>:…"; empty
// for a record that is not listed (an empty Kokugo record, an unknown
// dictionary).
std::string HistoryLine(const unsigned char *record);

// Hands the record back to the engine of its dictionary. When the entry is
// found again the working state holds it, fFromHistory is set and the
// result is the display window to open (2200-2700; a new one when
// HisOpenWindow is "NEW"). An unavailable dictionary or an entry the engine
// cannot find shows "ヒストリが表示できません。" and gives 0 with nothing
// else changed.
int ReopenHistory(const unsigned char *record);

#endif
