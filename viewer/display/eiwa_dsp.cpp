// The English-Japanese display window (dialog 2400): the meaning view, and
// the inflected forms and example sentences in the same field. Switching
// the view renames its button to "意味" and back, and records nothing in the
// history: the entry stays the same.
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "display_windows.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

const DLGITEM aItems[] = {
    {WC_BUTTON, 2401, "一覧", 4, 154, 34, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2402, "英熟語", 40, 154, 40, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2403, "変化形", 82, 154, 40, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2404, "例文", 124, 154, 34, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2405, "ﾍﾙﾌﾟ", 184, 154, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2406, "∧", 218, 154, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2407, "∨", 248, 154, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2410, "見出し語", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2408, "", 4, 132, 272, 20, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2411, "訳語", 0, 0, 0, 0, 0},
    {WC_MLE, 2409, "", 4, 4, 272, 125,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
const DLGTEMPLATE dlgEiwaDsp = {IDD_EIWADSP, "英和辞書", 0, 0, 280, 170, 0, aItems,
                                static_cast<int>(std::size(aItems))};

// Besides these lists, only the multi-line field 2409 grows with the window.
const int aLeft[] = {2401, 2402, 2403, 2404, 0};
const int aRight[] = {2405, 2406, 2407, 0};
const int aWiden[] = {2408, 0};
const int aHideMin[] = {2409, 0};
// Button 2 on "英熟語" opens the idiom input dialog.
const int aDrag[] = {2402, IDT_IDIOM, 0};

// Font and widened field 2408 is the headword. 2401 is the list, 2406 and 2407 page, 2405 is help,
// and 1130 is the help panel.
const DSPDEF dspEiwa = {IDD_EIWADSP, &dlgEiwaDsp, 2408, 2401, 2406, 2407, 2405, 1130,
                        aLeft, aRight, aWiden, 2409, aHideMin, aDrag};

enum { VIEW_MEANING = 0, VIEW_HENKA = 1, VIEW_REIBUN = 2 };

void Refresh(HWND hwnd, int view, bool history) {
    const EDATA &ed = SrchState.EData;
    DspSetFont(hwnd, dspEiwa.idFont);
    // Disables the list, the idioms, paging and the other view's button, leaving this view's
    // button and help. The early return skips DspSetPaging, so the paging buttons stay off.
    if (view != VIEW_MEANING) {
        // Only the way back to the meanings stays open.
        for (int id : {2401, 2402, 2406, 2407, view == VIEW_HENKA ? 2404 : 2403})
            WinEnableControl(hwnd, id, false);
        const DSPFIELD f = view == VIEW_HENKA
                               ? DSPFIELD{2409, ed.szHenkaBuf, sizeof ed.szHenkaBuf}
                               : DSPFIELD{2409, ed.szReibunBuf, sizeof ed.szReibunBuf};
        DspSetFields(hwnd, &f, 1);
        return;
    }
    // These enable calls, with DspSetPaging, turn back on what a non-meaning view turned off. A
    // view button stays off when its buffer is empty.
    WinEnableControl(hwnd, 2403, ed.szHenkaBuf[0] != '\0');
    WinEnableControl(hwnd, 2404, ed.szReibunBuf[0] != '\0');
    WinEnableControl(hwnd, 2402, ed.nEijukugoFlg != 0);
    DspSetPaging(hwnd, dspEiwa, ed.nPageFlg);
    const DSPFIELD fields[] = {{2408, ed.szMBuf, sizeof ed.szMBuf},
                               {2409, ed.szIBuf, sizeof ed.szIBuf}};
    DspSetFields(hwnd, fields, 2);
    // Only setup and paging record history; switching views passes false.
    if (history) DspPushHistory(ed.aHistory);
}

// "変化形" and "例文": the first press shows that view and renames the button
// "意味"; the second goes back to the meanings.
void SwitchView(HWND hwnd, int id, const char *caption, int view) {
    char now[32];
    WinQueryDlgItemText(hwnd, id, sizeof now, now);
    // The button's own text is the view state. When it still reads the caption, the view is off.
    // For example, pressing "変化形" shows the forms and renames the button "意味"; the next press
    // finds "意味" and goes back.
    if (std::strcmp(now, caption) == 0) {
        WinSetDlgItemText(hwnd, id, "意味");
        Refresh(hwnd, view, false);
    } else {
        WinSetDlgItemText(hwnd, id, caption);
        Refresh(hwnd, VIEW_MEANING, false);
    }
}

// Mode 0 searches with the headword as the search words. The idiom buffer is cleared first, and
// the idiom window opens whatever SrchEijukugo returns.
void OpenIdioms() {
    EIDATA &eid = SrchState.EIData;
    eid.nModeFlg = 0;
    eid.nEngSizeFlg = EngSizeFlag();
    DspCopyText(eid.szSrchBuf, sizeof eid.szSrchBuf, SrchState.EData.szMBuf);
    eid.szIdiomBuf[0] = '\0';
    SrchEijukugo(&eid, &KemFH);
    OpenViewerWindow(IDD_EIJYDSP);
}

}  // namespace

const DSPDEF &EiwaDspDef() { return dspEiwa; }

MRESULT EiwaDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MRESULT r;
    if (DspCommonMsg(dspEiwa, hwnd, msg, mp1, mp2, &r)) return r;
    switch (msg) {
    case UM_SETUP:
        DspSetup(dspEiwa, hwnd);
        Refresh(hwnd, VIEW_MEANING, true);
        return 0;
    case WM_COMMAND: {
        DspBeginCommand(hwnd);
        EDATA &ed = SrchState.EData;
        switch (static_cast<int>(mp1)) {
        case 2401: DspOpenList(); break;
        case 2402: OpenIdioms(); break;
        case 2403: SwitchView(hwnd, 2403, "変化形", VIEW_HENKA); break;
        case 2404: SwitchView(hwnd, 2404, "例文", VIEW_REIBUN); break;
        case 2405: DspHelp(dspEiwa); break;
        case 2406:
        case 2407:
            // ∧ (2406) sets mode 1 and ∨ (2407) sets mode 2.
            ed.nModeFlg = mp1 == 2406 ? 1 : 2;
            ed.nEngSizeFlg = EngSizeFlag();
            // A failed step leaves the window as it was.
            if (SrchEiwa(&ed, &KemFH) <= 0) break;
            // The newest slot is written only after a successful step.
            DspSaveState();
            Refresh(hwnd, VIEW_MEANING, true);
            break;
        }
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
