// The about box: modeless, an auxiliary window centred below the tool bar.
#include "about_box.h"

#include <iterator>

#include "kpsys.h"
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

// The icon, four static texts and a default OK button that also takes the Enter key.
static const DLGITEM aAboutItems[] = {
    {WC_ICON, IDC_ABOUT_ICON, "", 8, 52, 20, 20, WS_VISIBLE},
    {WC_STATIC, 2003, "KEM for Linux", 36, 64, 130, 10, WS_VISIBLE},
    {WC_STATIC, 2004, "Version 1.01", 36, 54, 130, 10, WS_VISIBLE},
    {WC_STATIC, 2005, "Copyright (C) 1995 KEM 辞書プロジェクト", 8, 38, 160, 10, WS_VISIBLE},
    {WC_STATIC, 2006, "制作協力  KEM 辞書データ編集部", 8, 28, 160, 10, WS_VISIBLE},
    {WC_BUTTON, IDC_ABOUT_OK, "ＯＫ", 66, 6, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
};
// The dialog's table entry in the dispatcher points at this template, which lists every item above
// through std::size.
const DLGTEMPLATE dlgAbout = {IDD_ABOUT, "バージョン情報", 0, 0, 172, 80, 0, aAboutItems,
                              static_cast<int>(std::size(aAboutItems))};

MRESULT VerInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        // Input-method mode is switched off as the box opens.
        WinSetImeMode(hwnd, false);
        return 0;
    case UM_PLACE:
        PlaceViewerWindow(hwnd, IDD_ABOUT);
        return 0;
    case WM_COMMAND:
        // Only OK and DID_CANCEL close the box; every other command is ignored.
        if (mp1 == IDC_ABOUT_OK || mp1 == DID_CANCEL) CloseViewerWindow(hwnd);
        return 0;
    case WM_CLOSE:
        CloseViewerWindow(hwnd);
        return 0;
    case WM_HELP:
        // F1 asks the main window for a Kokugo search, while Shift+F1 shows the main help panel.
        AnswerHelpKey(mp1, HLP_MAIN);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
