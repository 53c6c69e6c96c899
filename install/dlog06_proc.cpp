// Dialog 106: which earlier dictionary folder to use.
#include <iterator>

#include "install.h"

static const DLGITEM aChoiceItems[] = {
    {WC_RADIO, IDF_301, "WindowsディレクトリがあるドライブのKEMディレクトリ", 10, 54, 250, 12, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, IDF_302, "KEM for Linux の辞書がインストールされているディレクトリ", 10, 38, 250, 12, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_201, "決定(C)", 10, 8, 60, 16, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDB_202, "中止(X)", 76, 8, 60, 16, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgChoice = {IDD_CHOICE, "辞書のインストール先のディレクトリの選択", 0, 0, 270, 76, 0,
                               aChoiceItems, static_cast<int>(std::size(aChoiceItems))};

MRESULT dlog06Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        // A choice is offered only when its directory was found; otherwise its radio button is
        // disabled.
        WinEnableControl(hwnd, IDF_301, szWinDir[0] != '\0');
        WinEnableControl(hwnd, IDF_302, szOs2Dir[0] != '\0');
        // Preselects the choice made earlier in this run. With nEarlier at 0 or 3, neither button
        // is checked.
        if (nEarlier == 1) WinSendMsg(WinWindowFromID(hwnd, IDF_301), BM_SETCHECK, 1);
        if (nEarlier == 2) WinSendMsg(WinWindowFromID(hwnd, IDF_302), BM_SETCHECK, 1);
        return 0;
    case UM_CENTER:
        SetWindow(hwnd);
        return 0;
    case WM_COMMAND:
        if (mp1 == IDB_201) {
            // nEarlier changes only when a button is checked; with none checked it keeps its
            // value.
            if (WinSendMsg(WinWindowFromID(hwnd, IDF_301), BM_QUERYCHECK)) nEarlier = 1;
            else if (WinSendMsg(WinWindowFromID(hwnd, IDF_302), BM_QUERYCHECK)) nEarlier = 2;
        }
        // Accept, cancel and the cancel command all return to the directory dialog 103.
        if (mp1 == IDB_201 || mp1 == IDB_202 || mp1 == DID_CANCEL) OpenDialog(IDD_DIRECTORY, hwnd);
        return 0;
    case WM_CLOSE:
        CloseDialog(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
