// Dialog 102: the guide to the user-defined characters. After the copy it is
// the last page, and its OK ends the run.
#include <iterator>

#include "install.h"

static const DLGITEM aGaijiItems[] = {
    {WC_STATIC, 401, "外字（ユーザー定義文字）の説明", 8, 186, 284, 10, WS_VISIBLE},
    {WC_MLE, IDF_301, "", 8, 30, 284, 154, WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
    {WC_BUTTON, IDB_201, "OK", 120, 8, 60, 16, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
};
// The MLE item starts empty; its text is set when the dialog initialises.
const DLGTEMPLATE dlgGaiji = {IDD_GAIJI, "外字の登録について", 0, 0, 300, 202, 0, aGaijiItems,
                              static_cast<int>(std::size(aGaijiItems))};

MRESULT dlog02Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        WinSetDlgItemText(hwnd, IDF_301, gaiji);
        return 0;
    case UM_CENTER:
        SetWindow(hwnd);
        return 0;
    case WM_COMMAND:
        // Cancel closes the guide like OK does, so both go through the WM_CLOSE handling below.
        if (mp1 == IDB_201 || mp1 == DID_CANCEL) WinPostMsg(hwnd, WM_CLOSE);
        return 0;
    case WM_CLOSE: {
        // Read before CloseDialog so the decision does not depend on anything the close changes.
        bool last = excctl.fAfterCopy != 0;
        CloseDialog(hwnd);
        // Once the files are copied, leaving this page ends the installer.
        if (last) WinPostMsg(excctl.hwndClient, WM_CLOSE);
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
