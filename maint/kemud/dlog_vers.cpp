// The about box (103).
#include <iterator>

#include "kemut.h"

static const DLGITEM aVersItems[] = {
    {WC_STATIC, 1801, "ユーザー辞書メンテナンス for Linux", 8, 62, 170, 10, WS_VISIBLE},
    {WC_STATIC, 1802, "Version 1.0", 8, 50, 170, 10, WS_VISIBLE},
    {WC_STATIC, 1803, "Copyright (C) 1995 KEM 辞書プロジェクト", 8, 36, 170, 10, WS_VISIBLE},
    {WC_STATIC, 1804, "制作協力  KEM 辞書データ編集部", 8, 26, 170, 10, WS_VISIBLE},
    {WC_BUTTON, IDC_VERS_OK, "OK", 70, 6, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
};
const DLGTEMPLATE dlgVers = {IDD_VERS, "バージョン情報", 0, 0, 180, 78, 0, aVersItems,
                             static_cast<int>(std::size(aVersItems))};

MRESULT DLOGVERSdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        // Records the handle while the dialog initialises. OpenWorkDialog then keeps this handle
        // rather than storing its own.
        hwndVers = hwnd;
        SetWindow(hwnd, IDD_VERS);
        WinSetFocus(WinWindowFromID(hwnd, IDC_VERS_OK));
        return 0;
    case WM_COMMAND:
        // OK and DID_CANCEL both close through CloseWorkDialog, which clears hwndVers so the about
        // box can be opened again.
        if (mp1 == IDC_VERS_OK || mp1 == DID_CANCEL) CloseWorkDialog(&hwndVers);
        return 0;
    case WM_CLOSE:
        // Closing the window clears the handle in the same way.
        CloseWorkDialog(&hwndVers);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
