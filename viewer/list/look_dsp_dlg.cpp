// The list window (2800): a page of ten neighbouring headwords, paging and
// group skips, and the choice of one.
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "list_windows.h"
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

enum : int { IDC_LINES = 2801, IDC_GROUPBACK = 2802, IDC_PAGEBACK = 2803, IDC_PAGEFWD = 2804,
             IDC_GROUPFWD = 2805, IDC_OK = 2806, IDC_CANCEL = 2807 };

const DLGITEM aLookDspItems[] = {
    {WC_LISTBOX, IDC_LINES, "見出し語の一覧", 6, 6, 150, 104, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_GROUPBACK, "▲", 162, 96, 32, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_PAGEBACK, "∧", 162, 80, 32, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_PAGEFWD, "∨", 162, 64, 32, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_GROUPFWD, "▼", 162, 48, 32, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_OK, "ＯＫ", 162, 24, 32, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_CANCEL, "ｷｬﾝｾﾙ", 162, 6, 32, 14, WS_VISIBLE | WS_TABSTOP},
};

int KindOf(HWND hwnd) {
    // A window kind of 0 falls back to the current dictionary kind.
    int kind = WindowKind(hwnd);
    return kind ? kind : nCurDicKind;
}

// Backward and forward buttons from an engine answer (bit 2 backward, bit 1
// forward); other values leave them as they were.
void EnablePair(HWND hwnd, int back, int fwd, LONG flags) {
    // Only 0 to 3 are answers. For example, 2 enables backward and disables forward.
    if (flags < 0 || flags > 3) return;
    WinEnableControl(hwnd, back, (flags & 2) != 0);
    WinEnableControl(hwnd, fwd, (flags & 1) != 0);
}

// A negative n is a paging request: -1 for the first page, -2 and -3 for a page back and forward,
// and -4 and -5 for a group back and forward. A value of 0 or more is the chosen line. The state
// is loaded first and stored after, so each list keeps its own place.
void ListRequest(HWND hwnd, int n) {
    LoadStateOf(hwnd);
    LISTDATA &ld = SrchState.ListData;
    ld.nModeFlg = n;
    int kind = KindOf(hwnd);
    LONG direct;
    bool byNotation = false;
    if (kind == KIND_EIWA) {
        WinSetWindowText(hwnd, "一覧［英和］");
        ListEiwa(&SrchState.EData, &SrchState.ListData, &KemFH);
        direct = SrchState.EData.nDirectFlg;
    } else if (kind >= KIND_OPTION1) {
        WinSetWindowText(hwnd, "一覧［オプション］");
        ListOption(&SrchState.OData, &SrchState.ListData, &KemFH);
        direct = SrchState.OData.nDirectFlg;
    } else {
        WinSetWindowText(hwnd, SrchState.JData.nDicFlg == 0 ? "一覧［国語］" : "一覧［和英］");
        ListKokuWa(&SrchState.JData, &SrchState.ListData, &KemFH);
        direct = SrchState.JData.nDirectFlg;
        byNotation = SrchState.JData.nKindFlg == 1;
    }
    StoreStateOf(hwnd);
    // Only paging requests refill the lines. Choosing a line leaves the page as it is.
    if (n < 0) {
        HWND list = WinWindowFromID(hwnd, IDC_LINES);
        WinSendMsg(list, LM_DELETEALL);
        for (int i = 0; i < 10; ++i) {
            // Lines are 42-byte fields that need not end in a zero, so each is copied and
            // terminated. The first empty line ends the page.
            char line[43];
            std::memcpy(line, ld.aszBuf[i], 42);
            line[42] = 0;
            if (!line[0]) break;
            WinSendMsg(list, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(line));
        }
        WinSendMsg(list, LM_SELECTITEM, 0, 1);
    }
    EnablePair(hwnd, IDC_GROUPBACK, IDC_GROUPFWD, ld.nMojiFlg);
    EnablePair(hwnd, IDC_PAGEBACK, IDC_PAGEFWD, ld.nPageFlg);
    // Group skips belong to browsing from a display, in the forward order.
    if (ld.nDispFlg == 0 || direct == 1 || byNotation) {
        // This override runs after EnablePair, so in these cases it wins over the engine's flags.
        WinEnableControl(hwnd, IDC_GROUPBACK, false);
        WinEnableControl(hwnd, IDC_GROUPFWD, false);
    }
}

// Closes the list and opens the display window of its dictionary.
void OpenDisplay(HWND hwnd) {
    // The kind is read while the window still exists, because KindOf asks the window first.
    int kind = KindOf(hwnd);
    int dsp = kind == KIND_EIWA      ? IDD_EIWADSP
            : kind >= KIND_OPTION1   ? IDD_OPTNDSP
            : SrchState.JData.nDicFlg ? IDD_WAEIDSP
                                      : IDD_KOKUDSP;
    CloseViewerWindow(hwnd);
    nCurDicKind = kind;
    OpenViewerWindow(dsp);
}

void Command(HWND hwnd, int id) {
    switch (id) {
    case IDC_GROUPBACK: ListRequest(hwnd, -4); break;
    case IDC_PAGEBACK: ListRequest(hwnd, -2); break;
    case IDC_PAGEFWD: ListRequest(hwnd, -3); break;
    case IDC_GROUPFWD: ListRequest(hwnd, -5); break;
    case IDC_OK: {
        HWND lines = WinWindowFromID(hwnd, IDC_LINES);
        // An empty page has no entry to move to.
        if (WinSendMsg(lines, LM_QUERYITEMCOUNT) == 0) break;
        MRESULT sel = WinSendMsg(lines, LM_QUERYSELECTION);
        // With no line selected, the first line is chosen.
        ListRequest(hwnd, sel == LIT_NONE ? 0 : static_cast<int>(sel));
        OpenDisplay(hwnd);
        break;
    }
    case IDC_CANCEL:
    case DID_CANCEL:
        // A list opened from a display goes back to that display with its saved state. Otherwise
        // it only closes.
        if (!fListFromDisp) {
            CloseViewerWindow(hwnd);
            break;
        }
        LoadStateOf(hwnd);
        OpenDisplay(hwnd);
        break;
    }
}

}  // namespace

const DLGTEMPLATE dlgLookDsp = {IDD_LIST, "一覧", 0, 0, 200, 116, 0, aLookDspItems,
                                static_cast<int>(std::size(aLookDspItems))};

void LoadStateOf(HWND hwnd) {
    // A window without a slot leaves the working state as it is.
    if (WINSLOT *slot = SlotOf(hwnd)) std::memcpy(&SrchState, &slot->State, sizeof SrchState);
}

void StoreStateOf(HWND hwnd) {
    if (WINSLOT *slot = SlotOf(hwnd)) std::memcpy(&slot->State, &SrchState, sizeof SrchState);
}

int AuxHelpPanel(HWND hwnd) {
    // The history and candidate windows are known by their window id. Any other window is taken as
    // a list.
    switch (WinQueryWindowId(hwnd)) {
    case IDD_HISTORY: return HLP_HISTORY;
    case IDD_CANDIDATES: return HLP_KANWA;
    }
    // The list shows the headwords of the dictionary it was opened for.
    switch (KindOf(hwnd)) {
    case KIND_KOKUGO: return HLP_KOKUGO;
    case KIND_WAEI: return HLP_WAEI;
    case KIND_EIWA: return HLP_EIWA;
    }
    // Option kinds, and any kind not listed above, get the option panel.
    return HLP_OPTION;
}

MRESULT AuxWindowMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, int focus) {
    switch (msg) {
    case WM_ACTIVATE:
        // Deactivation needs nothing here.
        if (mp1) ActivateWindow(hwnd);
        return 0;
    case UM_PLACE:
        // Each window is placed by its own window id. The input method is off because these
        // windows take no typed text.
        PlaceViewerWindow(hwnd, WinQueryWindowId(hwnd));
        WinSetImeMode(hwnd, false);
        WinSetFocus(WinWindowFromID(hwnd, focus));
        return 0;
    case WM_CLOSE:
        CloseViewerWindow(hwnd);
        return 0;
    case WM_HELP:
        AnswerHelpKey(mp1, AuxHelpPanel(hwnd));
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT LookDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG: {
        // The arrow buttons are labelled with symbols, so these names give them readable names.
        const struct { int id; const char *name; } names[] = {
            {IDC_GROUPBACK, "前の文字へ"}, {IDC_PAGEBACK, "前のページ"},
            {IDC_PAGEFWD, "次のページ"}, {IDC_GROUPFWD, "次の文字へ"}};
        for (const auto &n : names) WinSetAccessibleName(WinWindowFromID(hwnd, n.id), n.name);
        return 0;
    }
    case UM_SETUP:
        // -1 asks for the first page around the entry.
        ListRequest(hwnd, -1);
        EditMenuUpdate(hwnd, false);
        return 0;
    case WM_CONTROL:
        // Enter on a line acts like ＯＫ.
        if (SHORT1FROMMP(mp1) == IDC_LINES && SHORT2FROMMP(mp1) == LN_ENTER)
            WinPostMsg(hwnd, WM_COMMAND, IDC_OK, CMDSRC_OTHER);
        return 0;
    case WM_COMMAND:
        Command(hwnd, static_cast<int>(mp1));
        return 0;
    }
    return AuxWindowMsg(hwnd, msg, mp1, mp2, IDC_LINES);
}
