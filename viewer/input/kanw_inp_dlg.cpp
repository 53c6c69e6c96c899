// The Kanwa input dialog (1400): up to four conditions, each with its kind,
// and a list of reference characters that widens the dialog when shown.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "input_dialogs.h"
#include "kanwa_conditions.h"
#include "kpsys.h"
#include "lookup.h"
#include "main_window.h"
#include "profile_settings.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"
#include "word_input.h"

namespace {

// Each row's controls count up from these bases. For example, row 2's kind combo is 1410 and its
// reference button is 1414.
enum : int { IDC_LABEL = 1401, IDC_ENTRY = 1405, IDC_KIND = 1409, IDC_REF = 1413,
             IDC_REFLIST = 1417, IDC_SEARCH = 1418, IDC_CANCEL = 1419, IDC_HELP = 1420 };
// kNormalCx is the dialog width without the reference list, and kListCx is the list's width.
enum : int { kListCx = 40, kNormalCx = 190 };

// Rows are numbered from 1 on the screen ("条件1") and from 0 in code.
#define KANWA_ROW(i, n, y)                                                                   \
    {WC_STATIC, IDC_LABEL + i, "条件" #n, 6, y + 1, 28, 10, WS_VISIBLE},                      \
    {WC_ENTRYFIELD, IDC_ENTRY + i, "", 36, y + 1, 56, 10, WS_VISIBLE | WS_TABSTOP},          \
    {WC_COMBOBOX, IDC_KIND + i, "条件" #n "の種類", 96, y, 56, 12,                            \
     WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},                                            \
    {WC_BUTTON, IDC_REF + i, "参", 156, y, 16, 12, WS_VISIBLE | WS_TABSTOP}

// The rows step down by 16 from y 80 to y 32. The list is placed at x kNormalCx + 2, past the
// dialog's normal width, so it cannot be seen until ShowRefList widens the dialog. It starts
// disabled, and ShowRefList reads that enabled state as "shown".
const DLGITEM aKanwInpItems[] = {
    KANWA_ROW(0, 1, 80), KANWA_ROW(1, 2, 64), KANWA_ROW(2, 3, 48), KANWA_ROW(3, 4, 32),
    {WC_LISTBOX, IDC_REFLIST, "参照文字", kNormalCx + 2, 6, kListCx, 88,
     WS_VISIBLE | WS_DISABLED | WS_TABSTOP},
    {WC_BUTTON, IDC_SEARCH, "検索", 6, 6, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_CANCEL, "ｷｬﾝｾﾙ", 50, 6, 40, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_HELP, "ﾍﾙﾌﾟ", 94, 6, 40, 14, WS_VISIBLE | WS_TABSTOP},
};
#undef KANWA_ROW

// Help panel 1080 is also the one the Help button displays.
const WORDINPUT wiKanw = {IDD_KANWINP, IDC_ENTRY, IDC_KIND, IDC_SEARCH, IDC_CANCEL, IDC_HELP,
                          1080, true};

// Combo changes made here notify the dialog as a user's choice would.
bool fRebuilding;

HWND Ctl(HWND hwnd, int id) { return WinWindowFromID(hwnd, id); }

// Close with reset true (Cancel, WM_CLOSE) clears the remembered conditions. Close with reset
// false (a failed set-up) keeps them for the next opening.
void Close(HWND hwnd, bool reset) {
    if (reset) ResetKanwaConditions();
    EditMenuUpdate(hwnd, false);
    CloseViewerWindow(hwnd);
}

// The reference list lies beyond the dialog's normal width; showing it
// widens the dialog by the list's width and a margin.
void ShowRefList(HWND hwnd, bool show) {
    HWND list = Ctl(hwnd, IDC_REFLIST);
    // Because the enabled state records whether the dialog is widened, a second show or hide does
    // nothing instead of widening or narrowing twice.
    if (WinIsWindowEnabled(list) == show) return;
    SWP dlg, lst;
    WinQueryWindowPos(hwnd, &dlg);
    WinQueryWindowPos(list, &lst);
    // Example: a list 40 wide gives delta 46, so the dialog goes from 190 to 236 wide and back.
    // SWP_SIZE keeps its position.
    LONG delta = (lst.cx + 6) * (show ? 1 : -1);
    WinEnableWindow(list, show);
    WinSetWindowPos(hwnd, nullptr, 0, 0, dlg.cx + delta, dlg.cy, SWP_SIZE);
}

// Position of a kind in a row's combo (rows differ once kinds are taken
// out), -1 when it is not offered.
int FindKind(HWND combo, int kind) {
    // The combo's texts are matched through KanwaKindIndex, so a row with 部首 removed still finds
    // 総画数 at its new position.
    char text[65];
    int n = static_cast<int>(WinSendMsg(combo, LM_QUERYITEMCOUNT));
    for (int k = 0; k < n; ++k) {
        WinSendMsg(combo, LM_QUERYITEMTEXT, MPFROM2SHORT(k, sizeof text),
                   reinterpret_cast<MPARAM>(text));
        if (KanwaKindIndex(text) == kind) return k;
    }
    return -1;
}

void SelectKind(HWND combo, int kind) {
    // Nothing is selected when the kind is not offered in this combo.
    if (int k = FindKind(combo, kind); k >= 0) WinSendMsg(combo, LM_SELECTITEM, k, 1);
}

void DeleteKind(HWND combo, int kind) {
    if (int k = FindKind(combo, kind); k >= 0) WinSendMsg(combo, LM_DELETEITEM, k);
}

// Radical and total stroke count can each be a condition only once.
void RebuildCombos(HWND hwnd) {
    // While this flag is set, Control ignores combo notifications. Without it, every deletion or
    // selection below would re-enter KindChosen and rebuild again.
    fRebuilding = true;
    for (int i = 0; i < 4; ++i) {
        HWND combo = Ctl(hwnd, IDC_KIND + i);
        WinSendMsg(combo, LM_DELETEALL);
        // Row 1 offers all eight kinds, while rows 2-4 offer only parts, radical, strokes and
        // reading.
        int kinds = i == 0 ? KANWA_KINDS : KANWA_ROW_KINDS;
        for (int k = 0; k < kinds; ++k)
            WinSendMsg(combo, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(apszKanwaKind[k]));
        // Each combo gets its selection before any deletion, so the choice is found by its text,
        // not by its position.
        SelectKind(combo, KanwaCond.anKind[i]);
    }
    // A second pass runs once all combos are filled. Example: if row 1 holds 部首, rows 2-4 lose 部首
    // and their 総画数 moves up to position 1.
    for (int i = 0; i < 4; ++i) {
        int kind = KanwaCond.anKind[i];
        if (kind != KIND_RADICAL && kind != KIND_STROKES) continue;
        for (int j = 0; j < 4; ++j)
            if (j != i) DeleteKind(Ctl(hwnd, IDC_KIND + j), kind);
    }
    fRebuilding = false;
}

// The flag columns are label, entry, combo and reference.
void ApplyFlags(HWND hwnd) {
    for (int i = 0; i < 4; ++i) {
        const int *f = KanwaCond.anFlag[i];
        WinShowWindow(Ctl(hwnd, IDC_LABEL + i), f[0] != 0);
        WinShowWindow(Ctl(hwnd, IDC_ENTRY + i), f[1] != 0);
        WinShowWindow(Ctl(hwnd, IDC_KIND + i), f[2] != 0);
        HWND ref = Ctl(hwnd, IDC_REF + i);
        // Each button is first made shown and enabled. It is then hidden when both the label and
        // reference flags are 0, and only greyed when just the reference flag is 0. Example: row 1
        // with 総画数 keeps a visible but disabled button.
        WinShowWindow(ref, true);
        WinEnableWindow(ref, true);
        if (f[0] == 0 && f[3] == 0) WinShowWindow(ref, false);
        else if (f[3] == 0) WinEnableWindow(ref, false);
    }
}

void KindChosen(HWND hwnd, int row) {
    HWND combo = Ctl(hwnd, IDC_KIND + row);
    char text[65] = "";
    MRESULT sel = WinSendMsg(combo, LM_QUERYSELECTION);
    if (sel != LIT_NONE)
        WinSendMsg(combo, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<int>(sel), sizeof text),
                   reinterpret_cast<MPARAM>(text));
    // The combo text is stored as chosen. A text that names no kind is stored as kind 0, 部品.
    std::snprintf(KanwaCond.aszCombo[row], sizeof KanwaCond.aszCombo[row], "%s", text);
    int kind = KanwaKindIndex(text);
    KanwaCond.anKind[row] = kind < 0 ? 0 : kind;
    // The flags are recomputed before the combos are rebuilt and the rows shown, because
    // ApplyFlags reads the flags that KanwaRowChanged writes.
    KanwaRowChanged(row);
    RebuildCombos(hwnd);
    ApplyFlags(hwnd);
}

void SetUp(HWND hwnd) {
    // The limit of 48 matches the 49-byte texts kept in KanwaCond.aszText.
    for (int i = 0; i < 4; ++i) WinSendMsg(Ctl(hwnd, IDC_ENTRY + i), EM_SETTEXTLIMIT, 48);
    SrchState.nKanwaMode = 0;
    char refs[601] = {};
    // SetBusyu fills refs with two-byte characters and returns their count. A result of -1 closes
    // the dialog and keeps the conditions.
    LONG count = SetBusyu(refs, &KemFH);
    if (count == -1) {
        ViewerMessage("参照文字が読み込めません。", "漢和辞書", MB_ICONEXCLAMATION);
        Close(hwnd, false);
        return;
    }
    HWND list = Ctl(hwnd, IDC_REFLIST);
    // The loop is bounded by both the count and the buffer. With 601 bytes, k stops at 299, so at
    // most 300 characters are listed.
    for (LONG k = 0; k < count && 2 * k + 1 < static_cast<LONG>(sizeof refs); ++k) {
        char ch[3] = {refs[2 * k], refs[2 * k + 1], 0};
        WinSendMsg(list, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(ch));
    }
    // The code kind follows the profile's code name. Anything other than the two names shown gives
    // 2.
    if (std::strcmp(Prf.szCode, "ＪＩＳ") == 0) SrchState.nCodeKind = 0;
    else if (std::strcmp(Prf.szCode, "ｼﾌﾄJIS") == 0) SrchState.nCodeKind = 1;
    else SrchState.nCodeKind = 2;
    // The whole remembered text: the conditions come back as they were left.
    for (int i = 0; i < 4; ++i) WinSetDlgItemText(hwnd, IDC_ENTRY + i, KanwaCond.aszText[i]);
    // Row 0 goes last because it resets every flag and applies the stroke and reading rule to rows
    // 1-3 itself. If it ran first, with row 1 on 漢字, a later call for a row holding 部首 would set
    // that row's reference flag back to 1, and its button would show in a hidden row.
    for (int row = 3; row >= 0; --row) KanwaRowChanged(row);
    RebuildCombos(hwnd);
    ApplyFlags(hwnd);
    // For an automatic search, the kind is set to 漢字, the word is put into row 1 and a search is
    // posted. The pending flag is cleared first, so the search happens once.
    if (fAutoPending) {
        std::string word;
        bool lookup = TakeLookupWord(&word);
        fAutoPending = 0;
        HWND entry = Ctl(hwnd, IDC_ENTRY);
        WinSetWindowText(entry, "");
        // By its text: a radical or stroke condition kept in another row
        // has moved "漢  字" up in row 1's list.
        SelectKind(Ctl(hwnd, IDC_KIND), KIND_KANJI);
        // The looked-up word is cut to the entry's limit of 48. Without a lookup word, the
        // clipboard is pasted instead.
        if (lookup) WinSetWindowText(entry, LookupText(word, 48).c_str());
        else WinSendMsg(entry, EM_PASTE);
        // The search is posted rather than sent, so it runs after set-up has returned.
        WinPostMsg(hwnd, WM_COMMAND, IDC_SEARCH, CMDSRC_OTHER);
    }
}

void Search(HWND hwnd) {
    // The list is closed before searching, so the dialog is back at its normal width whatever the
    // result.
    ShowRefList(hwnd, false);
    nCurDicKind = KIND_KANWA;
    SrchState.KData.nModeFlg = 0;
    // The buffers are zeroed, so a hidden row sends an empty text. An entry ReadSearchWord refuses
    // stops the whole search.
    char texts[4][50] = {};
    LONG kinds[4];
    for (int i = 0; i < 4; ++i) {
        // A hidden row is no condition, whatever it held before.
        if (KanwaCond.anFlag[i][1] != 0) {
            if (!ReadSearchWord(hwnd, IDC_ENTRY + i, texts[i], 49)) return;
        }
        char kindText[65] = "";
        HWND combo = Ctl(hwnd, IDC_KIND + i);
        MRESULT sel = WinSendMsg(combo, LM_QUERYSELECTION);
        if (sel != LIT_NONE)
            WinSendMsg(combo, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<int>(sel), sizeof kindText),
                       reinterpret_cast<MPARAM>(kindText));
        int k = KanwaKindIndex(kindText);
        // The engine takes index + 1. Example: 総画数, index 2, is sent as 3. A text that names no
        // kind becomes 1, which is 部品.
        kinds[i] = k < 0 ? 1 : k + 1;
    }
    JOKEN &jk = SrchState.Joken;
    std::memcpy(jk.szBuf1, texts[0], sizeof jk.szBuf1);
    std::memcpy(jk.szBuf2, texts[1], sizeof jk.szBuf2);
    std::memcpy(jk.szBuf3, texts[2], sizeof jk.szBuf3);
    std::memcpy(jk.szBuf4, texts[3], sizeof jk.szBuf4);
    jk.nJoken1 = kinds[0];
    jk.nJoken2 = kinds[1];
    jk.nJoken3 = kinds[2];
    jk.nJoken4 = kinds[3];
    for (int i = 0; i < 4; ++i) {
        // The texts and kinds are stored back so the next opening restores them. The 50-byte text
        // is cut to 49 bytes with its own terminator.
        std::memcpy(KanwaCond.aszText[i], texts[i], sizeof KanwaCond.aszText[i]);
        KanwaCond.aszText[i][48] = 0;
        KanwaCond.anKind[i] = static_cast<int>(kinds[i]) - 1;
    }
    LONG r = SrchKanwa(&SrchState.KData, &SrchState.Joken, &KemFH);
    // Result 1 is one kanji: a second call with mode 2 runs before the display opens, and its
    // result is not checked. Results 2 and 3 set the candidate state for radicals or kanji.
    if (r == 1) {
        SrchState.nKohoState = 0;
        SrchState.KData.nModeFlg = 2;
        SrchKanwa(&SrchState.KData, &SrchState.Joken, &KemFH);
    } else if (r == 2) {
        SrchState.nKohoState = 1;
    } else if (r == 3) {
        SrchState.nKohoState = 2;
    }
    SaveStateOf(hwnd);
    if (ShowSearchError(ClassKanwa(r))) return;
    // Every error has already returned above, so here r is 1, 2 or 3.
    OpenViewerWindow(r == 1 ? IDD_KANWDSP : IDD_CANDIDATES);
}

void Control(HWND hwnd, int id, int code) {
    // Any notification from a kind combo closes the reference list. Only a list selection changes
    // the row's kind.
    if (id >= IDC_KIND && id < IDC_KIND + 4) {
        if (fRebuilding) return;
        ShowRefList(hwnd, false);
        if (code == CBN_LBSELECT) KindChosen(hwnd, id - IDC_KIND);
        return;
    }
    if (id == IDC_REFLIST && (code == LN_SELECT || code == LN_ENTER)) {
        HWND list = Ctl(hwnd, IDC_REFLIST);
        // A disabled list is the hidden, narrowed state, and it ignores notifications.
        if (!WinIsWindowEnabled(list)) return;
        MRESULT sel = WinSendMsg(list, LM_QUERYSELECTION);
        if (sel == LIT_NONE) return;
        char ch[3] = "";
        WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<int>(sel), sizeof ch),
                   reinterpret_cast<MPARAM>(ch));
        // nRefRow is set by the reference buttons. A value outside 0-3 falls back to row 1. The
        // chosen character replaces that row's whole text.
        int row = SrchState.nRefRow >= 0 && SrchState.nRefRow < 4 ? SrchState.nRefRow : 0;
        WinSetDlgItemText(hwnd, IDC_ENTRY + row, ch);
        ShowRefList(hwnd, false);
        WinSetFocus(Ctl(hwnd, IDC_ENTRY + row));
    }
}

}  // namespace

const DLGTEMPLATE dlgKanwInp = {IDD_KANWINP, "検索語入力［漢和］", 0, 0, kNormalCx, 100, 0,
                                aKanwInpItems, static_cast<int>(std::size(aKanwInpItems))};

MRESULT KanwInpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    // The reference buttons show only "参", so each gets a name that says its row.
    case WM_INITDLG:
        for (int i = 0; i < 4; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "条件%dの参照文字", i + 1);
            WinSetAccessibleName(Ctl(hwnd, IDC_REF + i), name);
        }
        return 0;
    case UM_SETUP:
        SetUp(hwnd);
        return 0;
    case WM_CLOSE:
        Close(hwnd, true);
        return 0;
    case WM_CONTROL:
        // The low short of mp1 is the control id and the high short is the notification code.
        Control(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        return 0;
    case WM_COMMAND: {
        int id = static_cast<int>(mp1);
        if (id == IDC_SEARCH) {
            Search(hwnd);
        } else if (id == IDC_CANCEL || id == DID_CANCEL) {
            Close(hwnd, true);
        } else if (id == IDC_HELP) {
            ShowRefList(hwnd, false);
            if (hHelp) WinDisplayHelpPanel(hHelp, 1080);
        } else if (id >= IDC_REF && id < IDC_REF + 4) {
            // The row is remembered so that a character picked from the list goes into that row's
            // entry.
            SrchState.nRefRow = id - IDC_REF;
            ShowRefList(hwnd, true);
        }
        // Every command returns here, so the word-input handler never sees WM_COMMAND.
        return 0;
    }
    }
    // Activation, placement (input method on, focus on row 1) and F1 as
    // in the word-input dialogs.
    return WordInputMsg(wiKanw, hwnd, msg, mp1, mp2);
}
