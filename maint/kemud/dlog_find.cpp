// Find (104): up to three characters; the list dialog selects the first
// headword that begins with them.
#include <iterator>

#include "kemut.h"

static const DLGITEM aFindItems[] = {
    {WC_STATIC, 1204, "検索文字", 8, 44, 50, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_FIND_TEXT, "", 60, 43, 60, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1205, "    入力できる有効文字数は３文字までです", 8, 28, 170, 8, WS_VISIBLE},
    {WC_BUTTON, IDC_FIND_OK, "OK", 8, 6, 44, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_FIND_CANCEL, "ｷｬﾝｾﾙ", 56, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_FIND_HELP, "ﾍﾙﾌﾟ", 104, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgFind = {IDD_FIND, "見出し語検索", 0, 0, 184, 60, 0, aFindItems,
                             static_cast<int>(std::size(aFindItems))};

namespace {

// Turns the input method off for the find dialog before destroying it. CloseWorkDialog also clears
// hwndFind, so the next open builds a fresh dialog.
void Close() {
    FepCtrl(hwndFind, false);
    CloseWorkDialog(&hwndFind);
}

// Reads the typed text, bounded by the 32-byte buffer, and judges it with FindCharCheck. Result 0
// closes this dialog first and then sends UM_FINDEXEC to the list dialog, if one is open. Any
// other result shows a message, keeps the dialog open and puts focus back on the field.
void Ok(HWND hwnd) {
    char typed[32];
    WinQueryDlgItemText(hwnd, IDC_FIND_TEXT, sizeof typed, typed);
    switch (FindCharCheck(typed)) {
    case 0:
        Close();
        if (hwndAded) WinSendMsg(hwndAded, WM_COMMAND, UM_FINDEXEC, CMDSRC_OTHER);
        return;
    case 1: WinMessage(IDD_FIND, 44); break;
    default: WinMessage(IDD_FIND, 45); break;
    }
    WinSetFocus(WinWindowFromID(hwnd, IDC_FIND_TEXT));
}

}  // namespace

MRESULT DLOGFINDdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        hwndFind = hwnd;
        WinSendMsg(WinWindowFromID(hwnd, IDC_FIND_TEXT), EM_SETTEXTLIMIT, 6);
        // The search text is emptied on open, on cancel and on close, so a cancelled search leaves
        // it empty.
        szFindText[0] = '\0';
        SetWindow(hwnd, IDD_FIND);
        FepCtrl(hwnd, true);
        WinSetFocus(WinWindowFromID(hwnd, IDC_FIND_TEXT));
        return 0;
    case WM_COMMAND:
        switch (static_cast<int>(mp1)) {
        case IDC_FIND_OK: Ok(hwnd); break;
        // DID_CANCEL and the Cancel button take the same path as WM_CLOSE: clear the text, then
        // close.
        case DID_CANCEL:
        case IDC_FIND_CANCEL:
            szFindText[0] = '\0';
            Close();
            break;
        case IDC_FIND_HELP:
            if (hHelp) WinDisplayHelpPanel(hHelp, HLP_FIND);
            break;
        }
        return 0;
    case WM_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, HLP_FIND);
        return 0;
    case WM_CLOSE:
        szFindText[0] = '\0';
        Close();
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
