// Correct (107): the selected entry's headword and meaning, written back
// with a rebuild of the dictionary.
#include <iterator>
#include <string>

#include "kemut.h"

static const DLGITEM aEditItems[] = {
    {WC_STATIC, 1506, "ファイル名", 8, 152, 60, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_EDIT_FILE, "", 8, 140, 296, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 1507, "見出し語", 8, 128, 60, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_EDIT_MIDASI, "", 8, 116, 296, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1508, "意味", 8, 104, 60, 8, WS_VISIBLE},
    {WC_MLE, IDC_EDIT_IMI, "", 8, 26, 296, 76, WS_VISIBLE | WS_TABSTOP | MLS_WORDWRAP | MLS_VSCROLL},
    {WC_BUTTON, IDC_EDIT_EXEC, "実行", 8, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_EDIT_CANCEL, "ｷｬﾝｾﾙ", 56, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_EDIT_HELP, "ﾍﾙﾌﾟ", 104, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgEdit = {IDD_EDIT, "訂正", 0, 0, 312, 164, 0, aEditItems,
                             static_cast<int>(std::size(aEditItems))};

namespace {

// The input method turned on in WM_INITDLG is turned off before the window goes. Reopening the
// list reloads the index, so a correction that was written shows up.
void BackToList() {
    FepCtrl(hwndEdit, false);
    CloseWorkDialog(&hwndEdit);
    OpenWorkDialog(IDD_ADED);
}

void Exec(HWND hwnd) {
    int r = EditExec(hwnd);
    // A nonzero code from EditExec goes to EntryMessage with both field ids, and the dialog stays
    // open for another try.
    if (r == 0) BackToList();
    else EntryMessage(hwnd, IDD_EDIT, r, IDC_EDIT_MIDASI, IDC_EDIT_IMI);
}

}  // namespace

MRESULT DLOGEDITdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        hwndEdit = hwnd;
        DLOGSTATSetEntry(5);
        WinSendMsg(WinWindowFromID(hwnd, IDC_EDIT_FILE), EM_SETTEXTLIMIT, 259);
        WinSendMsg(WinWindowFromID(hwnd, IDC_EDIT_MIDASI), EM_SETTEXTLIMIT, 100);
        WinSendMsg(WinWindowFromID(hwnd, IDC_EDIT_IMI), EM_SETTEXTLIMIT, 650);
        WinSetDlgItemText(hwnd, IDC_EDIT_FILE, szDicShow);
        // Without a valid selection the headword and meaning fields stay empty.
        if (iSelect >= 0 && iSelect < iEntryCnt) {
            WinSetDlgItemText(hwnd, IDC_EDIT_MIDASI, aEntry[iSelect].strMidasi.c_str());
            // ImiToLines turns the stored meaning into the lines the multi-line field shows.
            WinSetDlgItemText(hwnd, IDC_EDIT_IMI, ImiToLines(aEntry[iSelect].strImi).c_str());
        }
        TitleDisplay(5);
        SetWindow(hwnd, IDD_EDIT);
        FepCtrl(hwnd, true);
        WinSetFocus(WinWindowFromID(hwnd, IDC_EDIT_MIDASI));
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_EDIT);
        return 0;
    case WM_CHAR:
        // Every character message goes to EntryKey with both field ids; none reaches
        // WinDefDlgProc.
        EntryKey(hwnd, IDC_EDIT_MIDASI, IDC_EDIT_IMI, static_cast<int>(mp2));
        return 0;
    case WM_COMMAND:
        switch (static_cast<int>(mp1)) {
        case IDC_EDIT_EXEC: Exec(hwnd); break;
        case DID_CANCEL:
        case IDC_EDIT_CANCEL: BackToList(); break;
        case IDC_EDIT_HELP:
            if (hHelp) WinDisplayHelpPanel(hHelp, HLP_EDIT);
            break;
        }
        return 0;
    case WM_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, HLP_EDIT);
        return 0;
    case WM_CLOSE:
        // WM_CLOSE goes back to the list at once, with the same effect as Cancel.
        BackToList();
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
