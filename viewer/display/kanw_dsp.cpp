// The kanji display window (dialog 2600): the kanji, its code in the chosen
// notation, its entry, jumps to the Kokugo and Waei words that begin or end
// with it, its variants, and the way back to the conditions or candidates.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "display_windows.h"
#include "kanwa_conditions.h"
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

const DLGITEM aItems[] = {
    {WC_GROUPBOX, 2614, "漢字", 4, 120, 92, 42, WS_VISIBLE},
    {WC_STATIC, 2615, "漢字", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2603, "", 28, 128, 44, 22, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2616, "熟語の方向", 0, 0, 0, 0, 0},
    {WC_COMBOBOX, 2601, "", 4, 104, 92, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    {WC_GROUPBOX, 2613, "漢字コード", 4, 52, 92, 48, WS_VISIBLE},
    {WC_STATIC, 2617, "コードの種類", 0, 0, 0, 0, 0},
    {WC_COMBOBOX, 2602, "", 10, 76, 80, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    {WC_STATIC, 2618, "コード", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2604, "", 10, 58, 80, 12, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_BUTTON, 2605, "国語", 4, 34, 45, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2606, "和英", 51, 34, 45, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2607, "異体字", 4, 18, 45, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2608, "戻り", 51, 18, 45, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2609, "ﾍﾙﾌﾟ", 204, 164, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2610, "∧", 238, 164, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2611, "∨", 268, 164, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2619, "字義", 0, 0, 0, 0, 0},
    {WC_MLE, 2612, "", 100, 4, 196, 157,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
const DLGTEMPLATE dlgKanwDsp = {IDD_KANWDSP, "漢和辞書", 0, 0, 300, 180, 0, aItems,
                                static_cast<int>(std::size(aItems))};

// The whole left column, group boxes and combos included, keeps its distance from the top. Only
// the multi-line field 2612 grows.
const int aLeft[] = {2613, 2614, 2601, 2602, 2603, 2604, 2605, 2606, 2607, 2608, 0};
const int aRight[] = {2609, 2610, 2611, 0};
const int aHideMin[] = {2612, 2604, 2613, 0};
// Button 2 on "国語" opens the Kokugo input, and on "和英" the Waei input.
const int aDrag[] = {2605, IDT_KOKUGO, 2606, IDT_WAEI, 0};

// idList is 0, so DspSetPaging handles only ∧ and ∨. The font goes to the kanji field 2603, and
// help uses panel 1080.
const DSPDEF dspKanw = {IDD_KANWDSP, &dlgKanwDsp, 2603, 0, 2610, 2611, 2609, 1080,
                        aLeft, aRight, nullptr, 2612, aHideMin, aDrag};

// Set while the window fills its own combos: their selection notices are
// not the user's.
bool fFilling;

// The first two bytes of aOyaji become a string. "%-2.2s" writes at most two characters and pads
// with spaces to two, so a NUL first byte gives two spaces. out has room for the two characters
// and the NUL.
void Kanji(char (&out)[3]) {
    char k[3] = {static_cast<char>(SrchState.KData.aOyaji[0]),
                 static_cast<char>(SrchState.KData.aOyaji[1]), '\0'};
    std::snprintf(out, sizeof out, "%-2.2s", k);
}

// A compound button: 1 words begin with the kanji, 2 words end with it,
// 3 both; the direction chosen decides which counts.
bool JukugoUsable(LONG nJukugo, bool available) {
    // The mode is the 2601 combo index: 0 for "順引き", 1 for "逆引き". For example, nJukugo 1 with mode
    // 1 leaves the button off.
    LONG mode = SrchState.nKanwaMode;
    bool on = nJukugo == 3 || (nJukugo == 1 && mode == 0) || (nJukugo == 2 && mode == 1);
    return on && available;
}

void Fill(HWND hwnd, int id, std::initializer_list<const char *> items, int sel) {
    HWND c = WinWindowFromID(hwnd, id);
    WinSendMsg(c, LM_DELETEALL);
    for (const char *t : items) WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(t));
    // An out-of-range selection falls back to the first item.
    if (sel < 0 || sel >= static_cast<int>(items.size())) sel = 0;
    WinSendMsg(c, LM_SELECTITEM, sel, 1);
}

void Refresh(HWND hwnd, bool first) {
    const KDATA &kd = SrchState.KData;
    DspSetFont(hwnd, dspKanw.idFont);
    // The combos are filled only on the first refresh. Later refreshes keep the user's selection.
    if (first) {
        fFilling = true;
        Fill(hwnd, 2601, {"順引き", "逆引き"}, SrchState.nKanwaMode);
        Fill(hwnd, 2602, {"ＪＩＳ", "ｼﾌﾄJIS", "区  点"}, SrchState.nCodeKind);
        fFilling = false;
    }
    const char *codes[] = {kd.szJis, kd.szShiftJis, kd.szKuten};
    // An out-of-range code kind shows the JIS code, the same fallback Fill uses for the combo.
    int kind = SrchState.nCodeKind >= 0 && SrchState.nCodeKind <= 2 ? SrchState.nCodeKind : 0;
    WinEnableControl(hwnd, 2607, kd.iItaijiCnt != 0);
    WinEnableControl(hwnd, 2605, JukugoUsable(kd.nKokuJukugo, KokugoAvailable()));
    WinEnableControl(hwnd, 2606, JukugoUsable(kd.nWaeiJukugo, WaeiAvailable()));
    DspSetPaging(hwnd, dspKanw, kd.nPageFlg);
    char kanji[3];
    Kanji(kanji);
    const DSPFIELD fields[] = {{2603, kanji, sizeof kanji},
                               {2604, codes[kind], sizeof kd.szJis},
                               {2612, kd.szImiBuf, sizeof kd.szImiBuf}};
    DspSetFields(hwnd, fields, 3);
    // Every refresh pushes the history block, including the one after a change of code kind.
    DspPushHistory(kd.aHistory);
}

// The Kokugo (nDicFlg 0) or Waei (1) words that begin or end with the kanji.
void Compounds(LONG nDicFlg) {
    JDATA &jd = SrchState.JData;
    // Mode 6 searches the chosen dictionary with the kanji as the search words, in the direction
    // chosen here.
    jd.nModeFlg = 6;
    jd.nDicFlg = nDicFlg;
    // The direction is also copied into the target dictionary's own mode. The English size flag is
    // set only for Waei.
    jd.nDirectFlg = SrchState.nKanwaMode;
    if (nDicFlg == 0) {
        SrchState.nKokuMode = SrchState.nKanwaMode;
    } else {
        SrchState.nWaeiMode = SrchState.nKanwaMode;
        jd.nEngSizeFlg = EngSizeFlag();
    }
    char kanji[3];
    Kanji(kanji);
    std::snprintf(jd.szSrchBuf, sizeof jd.szSrchBuf, "%s", kanji);
    SrchKokuWa(&jd, &KemFH);
    // The target display opens whatever SrchKokuWa returns.
    OpenViewerWindow(nDicFlg == 0 ? IDD_KOKUDSP : IDD_WAEIDSP);
}

// Back to where the kanji was chosen: the conditions as the engine left
// them go to the input dialog's memory.
void Back(HWND hwnd) {
    const JOKEN &j = SrchState.Joken;
    const char *texts[] = {j.szBuf1, j.szBuf2, j.szBuf3, j.szBuf4};
    const LONG kinds[] = {j.nJoken1, j.nJoken2, j.nJoken3, j.nJoken4};
    for (int i = 0; i < 4; ++i) {
        DspCopyText(KanwaCond.aszText[i], sizeof KanwaCond.aszText[i], texts[i]);
        // Kinds are stored one lower. For example, nJoken1 of 1 becomes index 0, and 0 becomes -1.
        KanwaCond.anKind[i] = static_cast<int>(kinds[i]) - 1;
    }
    // With nKohoState 0 the conditions input reopens. Otherwise the candidate list opens, after
    // the edit menu is updated as on close.
    if (SrchState.nKohoState == 0) {
        OpenViewerWindow(IDT_KANWA);
    } else {
        EditMenuUpdate(hwnd, false);
        OpenViewerWindow(IDD_CANDIDATES);
    }
}

void Step(HWND hwnd, LONG nModeFlg) {
    // Mode 3 is ∧, 4 is ∨ and 5 is the variants. The result of SrchKanwa is not checked: the state
    // is saved and the window refreshed after every call.
    SrchState.KData.nModeFlg = nModeFlg;
    SrchKanwa(&SrchState.KData, &SrchState.Joken, &KemFH);
    DspSaveState();
    Refresh(hwnd, false);
}

}  // namespace

const DSPDEF &KanwDspDef() { return dspKanw; }

MRESULT KanwDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MRESULT r;
    if (DspCommonMsg(dspKanw, hwnd, msg, mp1, mp2, &r)) return r;
    switch (msg) {
    case UM_SETUP:
        DspSetup(dspKanw, hwnd);
        Refresh(hwnd, true);
        return 0;
    case WM_CONTROL: {
        int id = SHORT1FROMMP(mp1);
        // Only list selections in the two combos count, and none made while Fill runs.
        if (fFilling || SHORT2FROMMP(mp1) != CBN_LBSELECT || (id != 2601 && id != 2602))
            return 0;
        // The selection belongs to this window's state, which must be the
        // working one while it changes.
        DspBeginCommand(hwnd);
        int sel = static_cast<int>(WinSendMsg(WinWindowFromID(hwnd, id), LM_QUERYSELECTION));
        // A negative answer means nothing is selected, which is ignored.
        if (sel < 0) return 0;
        if (id == 2601) {
            SrchState.nKanwaMode = sel;  // the buttons wait for the next refresh
            DspSaveState();
        } else {
            // A new code kind refreshes at once, so the code field shows the chosen notation.
            SrchState.nCodeKind = sel;
            DspSaveState();
            Refresh(hwnd, false);
        }
        return 0;
    }
    case WM_COMMAND:
        DspBeginCommand(hwnd);
        switch (static_cast<int>(mp1)) {
        case 2605: Compounds(0); break;
        case 2606: Compounds(1); break;
        case 2607: Step(hwnd, 5); break;
        case 2608: Back(hwnd); break;
        case 2609: DspHelp(dspKanw); break;
        case 2610: Step(hwnd, 3); break;
        case 2611: Step(hwnd, 4); break;
        }
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
