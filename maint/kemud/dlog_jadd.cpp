// Add (109): entries are registered one by one into a pending file and
// written into the dictionary together.
#include <unistd.h>

#include <iterator>
#include <string>

#include "kemut.h"

static const DLGITEM aJaddItems[] = {
    {WC_STATIC, 1707, "ファイル名", 8, 152, 60, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_JADD_FILE, "", 8, 140, 296, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 1708, "見出し語", 8, 128, 60, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_JADD_MIDASI, "", 8, 116, 296, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1709, "意味", 8, 104, 60, 8, WS_VISIBLE},
    {WC_MLE, IDC_JADD_IMI, "", 8, 26, 296, 76, WS_VISIBLE | WS_TABSTOP | MLS_WORDWRAP | MLS_VSCROLL},
    {WC_BUTTON, IDC_JADD_REG, "登録", 8, 6, 44, 14, WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
    {WC_BUTTON, IDC_JADD_EXEC, "実行", 56, 6, 44, 14, WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
    {WC_BUTTON, IDC_JADD_CANCEL, "ｷｬﾝｾﾙ", 104, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_JADD_HELP, "ﾍﾙﾌﾟ", 152, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgJadd = {IDD_JADD, "追加", 0, 0, 312, 164, 0, aJaddItems,
                             static_cast<int>(std::size(aJaddItems))};

namespace {

// Builds the path of the pending file of registered entries on each call, from this run's private
// folder and kAddTemp.
std::string Pending() { return std::string(szPrivDir) + "/" + kAddTemp; }

// Leaves for the selection dialog (a new dictionary) or the list.
void Leave() {
    // Captured before fNewDic is cleared below, because the choice of the next dialog depends on
    // it.
    bool wasNew = fNewDic != 0;
    FepCtrl(hwndJadd, false);
    CloseWorkDialog(&hwndJadd);
    // The pending file is deleted on every way out, so registered entries that were not executed
    // are discarded.
    unlink(Pending().c_str());
    fNewDic = 0;
    // For a new dictionary, goes back to selection dialog 105 in add/correct mode (nFileMode 0).
    // Otherwise goes back to list dialog 108.
    if (wasNew) {
        nFileMode = 0;
        OpenWorkDialog(IDD_FILE);
    } else {
        OpenWorkDialog(IDD_ADED);
    }
}

void Exec() {
    // With no pending file there is nothing to write, so the command does nothing.
    if (!FileExists(Pending())) return;
    // Only OK in the confirmation box goes on to the rebuild.
    if (KemudMessage("[登録]したデータを書き込みます。", "追加", MB_OKCANCEL | MB_QUERY) != MBID_OK)
        return;
    // A failed rebuild keeps the additions and the dialog.
    if (JaddExec() == 0) Leave();
}

void Cancel() {
    // Confirmation is asked only while a pending file exists. Answering Cancel in the box keeps
    // this dialog open with its entries.
    if (FileExists(Pending()) &&
        KemudMessage("[実行]されていない[登録]済みの\rデータがあります。\rデータをクリアします。", "追加",
                     MB_OKCANCEL | MB_QUERY) != MBID_OK)
        return;
    Leave();
}

void Changed(HWND hwnd) {
    // Four-byte buffers are enough because only whether each field holds any text is tested, not
    // the text itself.
    char a[4], b[4];
    bool both = WinQueryDlgItemText(hwnd, IDC_JADD_MIDASI, sizeof a, a) > 0 &&
                WinQueryDlgItemText(hwnd, IDC_JADD_IMI, sizeof b, b) > 0;
    // Enables the register button once both the headword and the meaning are non-empty.
    if (both) WinEnableControl(hwnd, IDC_JADD_REG, true);
}

}  // namespace

MRESULT DLOGJADDdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        hwndJadd = hwnd;
        // A pending file left from before is removed at open, so registering starts from nothing.
        unlink(Pending().c_str());
        DLOGSTATSetEntry(4);
        // Text limits: 259 for the file shown, 100 for the headword and 650 for the meaning.
        WinSendMsg(WinWindowFromID(hwnd, IDC_JADD_FILE), EM_SETTEXTLIMIT, 259);
        WinSendMsg(WinWindowFromID(hwnd, IDC_JADD_MIDASI), EM_SETTEXTLIMIT, 100);
        WinSendMsg(WinWindowFromID(hwnd, IDC_JADD_IMI), EM_SETTEXTLIMIT, 650);
        WinSetDlgItemText(hwnd, IDC_JADD_FILE, szDicShow);
        TitleDisplay(4);
        SetWindow(hwnd, IDD_JADD);
        FepCtrl(hwnd, true);
        WinSetFocus(WinWindowFromID(hwnd, IDC_JADD_MIDASI));
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_JADD);
        return 0;
    case WM_CONTROL:
        // A notification from either text field re-checks whether the register button can be
        // enabled.
        if (SHORT1FROMMP(mp1) == IDC_JADD_MIDASI || SHORT1FROMMP(mp1) == IDC_JADD_IMI) Changed(hwnd);
        return 0;
    case WM_CHAR:
        // EntryKey moves focus from the headword field to the meaning field on the newline key, or
        // on the pad Enter key when the headword is not empty.
        EntryKey(hwnd, IDC_JADD_MIDASI, IDC_JADD_IMI, static_cast<int>(mp2));
        return 0;
    case WM_COMMAND:
        switch (static_cast<int>(mp1)) {
        case IDC_JADD_REG: {
            // EntryMessage acts only on results 1 to 3: it shows a message and sends focus to the
            // headword for 1, or to the meaning for 2 and 3.
            int r = JregExec(hwnd);
            EntryMessage(hwnd, IDD_JADD, r, IDC_JADD_MIDASI, IDC_JADD_IMI);
            break;
        }
        case IDC_JADD_EXEC: Exec(); break;
        case DID_CANCEL:
        case IDC_JADD_CANCEL: Cancel(); break;
        case IDC_JADD_HELP:
            if (hHelp) WinDisplayHelpPanel(hHelp, HLP_JADD);
            break;
        }
        return 0;
    case WM_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, HLP_JADD);
        return 0;
    case WM_CLOSE:
        // Closing the window goes through the same confirmation as the Cancel button.
        Cancel();
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
