// The shared behaviour of the word-input dialogs.
#include "dispatcher.h"
#include "word_input.h"

#include <cstdio>
#include <cstring>

#include "kpsys.h"
#include "lookup.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// FillDirections takes items from the front, so their order fixes each item's index. That index is
// the direction number ChosenDirection returns.
const char *const apszDirection[] = {"順引き", "逆引き", "英熟語"};

// The edit menu is updated for this window before the window is closed.
void CloseInput(HWND hwnd) {
    EditMenuUpdate(hwnd, false);
    CloseViewerWindow(hwnd);
}

}  // namespace

MRESULT WordInputMsg(const WORDINPUT &wi, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        WinSendMsg(WinWindowFromID(hwnd, wi.entry), EM_SETTEXTLIMIT, 100);
        return 0;
    case WM_ACTIVATE:
        // A nonzero mp1 means the dialog is being activated. Deactivation is ignored.
        if (mp1) {
            EditMenuUpdate(hwnd, true);
            ActivateWindow(hwnd);
        }
        return 0;
    case UM_PLACE:
        PlaceViewerWindow(hwnd, wi.dlgId);
        WinSetImeMode(hwnd, wi.imeOn);
        WinSetFocus(WinWindowFromID(hwnd, wi.entry));
        return 0;
    case WM_HELP:
        AnswerHelpKey(mp1, wi.panel);
        return 0;
    case WM_CLOSE:
        CloseInput(hwnd);
        return 0;
    case WM_COMMAND: {
        int id = static_cast<int>(mp1);
        // Both the dialog's own ｷｬﾝｾﾙ button and DID_CANCEL close it. ﾍﾙﾌﾟ does nothing when no
        // help instance exists. Every other command, the search button included, ends here with 0
        // and never reaches WinDefDlgProc.
        if (id == wi.cancel || id == DID_CANCEL) CloseInput(hwnd);
        else if (id == wi.help && hHelp) WinDisplayHelpPanel(hHelp, wi.panel);
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void FillDirections(HWND hwnd, int combo, int count, int select) {
    HWND c = WinWindowFromID(hwnd, combo);
    WinSendMsg(c, LM_DELETEALL);
    // The i < 3 bound keeps a larger count inside the three strings.
    for (int i = 0; i < count && i < 3; ++i)
        WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(apszDirection[i]));
    // A selection outside 0..count-1 falls back to the first item. For example, count 2 with
    // select 5 selects item 0.
    WinSendMsg(c, LM_SELECTITEM, select >= 0 && select < count ? select : 0, 1);
}

int ChosenDirection(HWND hwnd, int combo) {
    MRESULT sel = WinSendMsg(WinWindowFromID(hwnd, combo), LM_QUERYSELECTION);
    // With nothing selected, the result is direction 0.
    return sel == LIT_NONE ? 0 : static_cast<int>(sel);
}

void TakeAutoSearch(const WORDINPUT &wi, HWND hwnd) {
    if (!fAutoPending) return;
    std::string word;
    bool lookup = TakeLookupWord(&word);
    // The flag is cleared before the entry is filled, so a later set-up of the same dialog does
    // not repeat the search.
    fAutoPending = 0;
    HWND entry = WinWindowFromID(hwnd, wi.entry);
    // Emptying the entry first keeps the pasted text from joining earlier text.
    WinSetWindowText(entry, "");
    // A word handed in from the desktop, else the clipboard.
    if (lookup) WinSetWindowText(entry, word.c_str());
    else WinSendMsg(entry, EM_PASTE);
    // The search is posted, not sent, so it runs only after the set-up message has returned.
    WinPostMsg(hwnd, WM_COMMAND, wi.search, CMDSRC_OTHER);
}

bool ReadSearchWord(HWND hwnd, int entry, char *word, size_t size) {
    HWND e = WinWindowFromID(hwnd, entry);
    if (!WinQueryTextEncodable(e)) {
        ViewerMessage("シフトJISにない文字は検索できません。", "検索エラー", MB_INFORMATION);
        return false;
    }
    WinQueryWindowText(e, static_cast<int>(size), word);
    return true;
}

// Only the exact setting "全角" gives 0. Any other value gives 1.
int EngSizeFlag() { return std::strcmp(Prf.szDspChar, "全角") == 0 ? 0 : 1; }

void SaveStateOf(HWND hwnd) {
    if (WINSLOT *slot = SlotOf(hwnd)) std::memcpy(&slot->State, &SrchState, sizeof SrchState);
}

bool RelaySearch(const char *relay, int direction, const char *word) {
    if (!*relay || std::strcmp(relay, RELAY_NONE) == 0) return false;
    // Any relay value other than "OPTION1" to "OPTION3" selects option dictionary 4.
    int n = 4;
    if (std::strcmp(relay, "OPTION1") == 0) n = 1;
    else if (std::strcmp(relay, "OPTION2") == 0) n = 2;
    else if (std::strcmp(relay, "OPTION3") == 0) n = 3;
    ODATA &od = SrchState.OData;
    od.nOptionNo = n;
    od.nModeFlg = 0;
    od.nDirectFlg = direction;
    od.nEngSizeFlg = EngSizeFlag();
    std::snprintf(od.szSrchBuf, sizeof od.szSrchBuf, "%s", word);
    // The option search counts as a hit only when it returns 1. Any other result means no relay.
    if (SrchOption(&SrchState.OData, &KemFH) != 1) return false;
    int kind = nCurDicKind;
    // The current kind is switched just while the window opens, so the display belongs to option
    // dictionary n. For example, n = 2 gives KIND_OPTION1 + 1. The old kind is restored
    // afterwards.
    nCurDicKind = KIND_OPTION1 - 1 + n;
    OpenViewerWindow(IDD_OPTNDSP);
    nCurDicKind = kind;
    return true;
}
