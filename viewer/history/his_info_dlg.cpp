// The history dialog (2100): the entries the display windows showed, newest
// first, as many as HisNoTime allows; OK (or Enter, or a double click)
// reopens the chosen one.
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "history_dialog.h"
#include "history_file.h"
#include "list_windows.h"
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

const DLGITEM aHisInfoItems[] = {
    {WC_LISTBOX, IDC_HIS_LIST, "ヒストリの一覧", 6, 26, 228, 112, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_HIS_OK, "ＯＫ", 68, 6, 48, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_HIS_CANCEL, "ｷｬﾝｾﾙ", 124, 6, 48, 14, WS_VISIBLE | WS_TABSTOP},
};

// The records as the lines show them: lines skip records that list as
// nothing, and entries pushed while the dialog is open must not shift what
// a line reopens.
struct HISLINES {
    int count;
    unsigned char aRecord[HISTORY_MAX][HISTORY_RECORD];
};

HISLINES *LinesOf(HWND hwnd) { return static_cast<HISLINES *>(WinQueryWindowPtr(hwnd)); }

void Fill(HWND hwnd) {
    HISLINES *lines = LinesOf(hwnd);
    if (!lines) {
        lines = new HISLINES;
        WinSetWindowPtr(hwnd, lines);
    }
    lines->count = 0;
    HWND list = WinWindowFromID(hwnd, IDC_HIS_LIST);
    WinSendMsg(list, LM_DELETEALL);
    for (int i = 0; i < HistoryCount(); ++i) {
        std::string line = HistoryLine(aHistoryList[i]);
        if (line.empty()) continue;
        std::memcpy(lines->aRecord[lines->count++], aHistoryList[i], HISTORY_RECORD);
        WinSendMsg(list, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(line.c_str()));
    }
    WinSendMsg(list, LM_SELECTITEM, 0, 1);
}

void Reopen(HWND hwnd) {
    HISLINES *lines = LinesOf(hwnd);
    MRESULT sel = WinSendMsg(WinWindowFromID(hwnd, IDC_HIS_LIST), LM_QUERYSELECTION);
    if (!lines || sel == LIT_NONE || sel < 0 || sel >= lines->count) return;
    int target = ReopenHistory(lines->aRecord[static_cast<int>(sel)]);
    if (!target) return;  // the dialog stays
    CloseViewerWindow(hwnd);
    OpenViewerWindow(target);
}

}  // namespace

const DLGTEMPLATE dlgHisInfo = {IDD_HISTORY, "ヒストリ", 0, 0, 240, 144, 0, aHisInfoItems,
                                static_cast<int>(std::size(aHisInfoItems))};

MRESULT HisInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        Fill(hwnd);
        EditMenuUpdate(hwnd, false);
        return 0;
    case WM_CONTROL:
        if (SHORT1FROMMP(mp1) == IDC_HIS_LIST && SHORT2FROMMP(mp1) == LN_ENTER)
            WinPostMsg(hwnd, WM_COMMAND, IDC_HIS_OK, CMDSRC_OTHER);
        return 0;
    case WM_COMMAND:
        if (mp1 == IDC_HIS_OK) Reopen(hwnd);
        else if (mp1 == IDC_HIS_CANCEL || mp1 == DID_CANCEL) CloseViewerWindow(hwnd);
        return 0;
    case WM_DESTROY:
        delete LinesOf(hwnd);
        WinSetWindowPtr(hwnd, nullptr);
        return 0;
    }
    return AuxWindowMsg(hwnd, msg, mp1, mp2, IDC_HIS_LIST);
}

void InstallHistoryDialog() {
    if (VIEWERDIALOG *v = ViewerDialog(IDD_HISTORY); v && !v->proc)
        SetViewerDialog(IDD_HISTORY, HisInfoDlgProc, &dlgHisInfo);
}
