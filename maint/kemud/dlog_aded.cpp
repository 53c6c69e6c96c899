// The add/correct list (108): the entries of the chosen dictionary, marks
// for deletion, and the way to find, add, correct and delete.
#include <iterator>

#include "kemut.h"

static const DLGITEM aAdedItems[] = {
    {WC_STATIC, 1609, "ファイル名", 8, 152, 60, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_ADED_FILE, "", 8, 140, 296, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 1610, "見出し語", 8, 128, 60, 8, WS_VISIBLE},
    {WC_LISTBOX, IDC_ADED_LIST, "", 8, 28, 296, 98, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_FIND, "検索", 8, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_CANCEL, "ｷｬﾝｾﾙ", 56, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_ADD, "追加", 104, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_EDIT, "訂正", 152, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_DELETE, "削除", 200, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_ADED_HELP, "ﾍﾙﾌﾟ", 248, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
// The item count comes from std::size, so adding or removing an item keeps the template in step.
const DLGTEMPLATE dlgAded = {IDD_ADED, "追加・訂正", 0, 0, 312, 164, 0, aAdedItems,
                             static_cast<int>(std::size(aAdedItems))};

namespace {

// This is posted from WM_INITDLG when the index fails to load. Its handler runs only after
// initialisation has returned.
constexpr ULONG UM_RESELECT = UM_TBAR + 1;

HWND List(HWND hwnd) { return WinWindowFromID(hwnd, IDC_ADED_LIST); }

// Keeps iSelect equal to the list's selection. LIT_NONE is stored in iSelect as it is.
void Select(HWND hwnd, int idx) {
    WinSendMsg(List(hwnd), LM_SELECTITEM, idx, 1);
    iSelect = idx;
}

void Refill(HWND hwnd) {
    IdxINSItem(List(hwnd));
    // After a refill no entry is chosen, so Correct refuses until the user picks one again.
    iSelect = -1;
}

// Back to the selection dialog (after a cancel, a failed load or a deleted
// dictionary).
void Reselect() {
    // The find dialog is closed first, because it acts on this list.
    if (hwndFind) CloseWorkDialog(&hwndFind);
    CloseWorkDialog(&hwndAded);
    // Mode 0 opens the selection dialog for editing rather than for writing out a text.
    nFileMode = 0;
    OpenWorkDialog(IDD_FILE);
}

void Delete(HWND hwnd) {
    TitleDisplay(6);
    // After DeleteExec, 0 only refills the list. 1 rereads the index first and goes back to the
    // selection dialog if that fails. 2 goes straight back. Any other value leaves the list as it
    // is and only restores title 3.
    switch (DeleteExec()) {
    case 0:
        Refill(hwnd);
        break;
    case 1:
        if (!IndexRead()) {
            Reselect();
            return;
        }
        Refill(hwnd);
        break;
    case 2:
        Reselect();
        return;
    }
    TitleDisplay(3);
}

void Command(HWND hwnd, int id) {
    switch (id) {
    case IDC_ADED_FIND:
        if (!hwndFind) OpenWorkDialog(IDD_FIND);
        break;
    // The finder's result comes in as a command id, and the index FindExec returns becomes the
    // selection.
    case UM_FINDEXEC:
        Select(hwnd, FindExec());
        break;
    case DID_CANCEL:
    case IDC_ADED_CANCEL:
        TitleDisplay(0);
        Reselect();
        break;
    case IDC_ADED_ADD:
        // fNewDic 0 adds into the loaded dictionary. The selection dialog sets it to 1 for a file
        // it is about to create.
        fNewDic = 0;
        CloseWorkDialog(&hwndAded);
        OpenWorkDialog(IDD_JADD);
        break;
    case IDC_ADED_EDIT:
        // The correct dialog reads aEntry[iSelect], so it opens only for an index inside the entry
        // table.
        if (iSelect < 0 || iSelect >= iEntryCnt) {
            WinMessage(IDD_ADED, 37);
            break;
        }
        // The list is closed here. The correct dialog reopens it on the way back, and WM_INITDLG
        // then reads the index again.
        CloseWorkDialog(&hwndAded);
        OpenWorkDialog(IDD_EDIT);
        break;
    case IDC_ADED_DELETE:
        Delete(hwnd);
        break;
    case IDC_ADED_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, HLP_ADED);
        break;
    }
}

}  // namespace

MRESULT DLOGADEDdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        // hwndAded is set before anything else, so a Reselect from the posted UM_RESELECT can
        // close this dialog.
        hwndAded = hwnd;
        DLOGSTATSetEntry(3);
        WinSetDlgItemText(hwnd, IDC_ADED_FILE, szDicShow);
        if (!IndexRead()) {
            WinPostMsg(hwnd, UM_RESELECT);
            return 0;
        }
        Refill(hwnd);
        SetWindow(hwnd, IDD_ADED);
        TitleDisplay(3);
        // The list takes the focus for the keyboard, but no entry is
        // chosen until the user chooses one.
        WinSetFocus(List(hwnd));
        Select(hwnd, LIT_NONE);
        return 0;
    case UM_RESELECT:
        Reselect();
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_ADED);
        return 0;
    case WM_CONTROL:
        if (SHORT1FROMMP(mp1) == IDC_ADED_LIST) {
            int idx = static_cast<int>(WinSendMsg(List(hwnd), LM_QUERYSELECTION));
            if (SHORT2FROMMP(mp1) == LN_SELECT) iSelect = idx;
            // Enter on an entry flips its deletion mark. The list is refilled to show the mark,
            // and the same entry is chosen again.
            if (SHORT2FROMMP(mp1) == LN_ENTER && idx >= 0 && idx < iEntryCnt) {
                aEntry[idx].fDel = !aEntry[idx].fDel;
                IdxINSItem(List(hwnd));
                Select(hwnd, idx);
            }
        }
        return 0;
    case WM_COMMAND:
        Command(hwnd, static_cast<int>(mp1));
        return 0;
    case WM_ACTIVATE:
        // When this dialog becomes active, an open find dialog is sent its cancel command.
        if (mp1 && hwndFind) WinPostMsg(hwndFind, WM_COMMAND, IDC_FIND_CANCEL, CMDSRC_OTHER);
        return 0;
    case WM_HELP:
        Command(hwnd, IDC_ADED_HELP);
        return 0;
    case WM_CLOSE:
        WinPostMsg(hwnd, WM_COMMAND, IDC_ADED_CANCEL, CMDSRC_OTHER);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
