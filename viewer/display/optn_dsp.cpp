// The option dictionary display window (dialog 2700), titled with the name
// the user gave the dictionary it shows.
#include <iterator>

#include "display_windows.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

// The three labels are zero-sized and hidden, as in the Kokugo and Waei displays. Only the
// headword field and the meaning MLE show text.
const DLGITEM aItems[] = {
    {WC_BUTTON, 2701, "一覧", 4, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2702, "ﾍﾙﾌﾟ", 164, 134, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2703, "∧", 198, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2704, "∨", 228, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2707, "見出し語", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2705, "", 4, 112, 252, 20, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2708, "意味", 0, 0, 0, 0, 0},
    {WC_MLE, 2706, "", 4, 4, 252, 105,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
// The title starts empty. Refresh replaces it with the user's name for the option dictionary.
const DLGTEMPLATE dlgOptnDsp = {IDD_OPTNDSP, "", 0, 0, 260, 150, 0, aItems,
                                static_cast<int>(std::size(aItems))};

const int aLeft[] = {2701, 0};
const int aRight[] = {2702, 2703, 2704, 0};
const int aWiden[] = {2705, 0};
const int aHideMin[] = {2706, 0};

// Unlike the Kokugo and Waei displays, no drag list is given (nullptr).
const DSPDEF dspOptn = {IDD_OPTNDSP, &dlgOptnDsp, 2705, 2701, 2703, 2704, 2702, 40,
                        aLeft, aRight, aWiden, 2706, aHideMin, nullptr};

// This reads the shared SrchState.OData and pushes the record to the history on each call,
// including after each ∧/∨ page.
void Refresh(HWND hwnd) {
    const ODATA &od = SrchState.OData;
    DspSetFont(hwnd, dspOptn.idFont);
    long n = od.nOptionNo;
    // Only slots 1-4 have a name. For example, nOptionNo 3 takes szOptionName[2]. Zero or any
    // out-of-range number leaves the title empty instead of indexing outside the array.
    WinSetWindowText(hwnd, n >= 1 && n <= 4 ? Prf.szOptionName[n - 1] : "");
    DspSetPaging(hwnd, dspOptn, od.nPageFlg);
    const DSPFIELD fields[] = {{2705, od.szMBuf, sizeof od.szMBuf},
                               {2706, od.szIBuf, sizeof od.szIBuf}};
    DspSetFields(hwnd, fields, 2);
    DspPushHistory(od.aHistory);
}

}  // namespace

const DSPDEF &OptnDspDef() { return dspOptn; }

MRESULT OptnDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MRESULT r;
    // Messages the shared handler takes are answered by it and skip the switch.
    if (DspCommonMsg(dspOptn, hwnd, msg, mp1, mp2, &r)) return r;
    switch (msg) {
    case UM_SETUP:
        DspSetup(dspOptn, hwnd);
        Refresh(hwnd);
        return 0;
    case WM_COMMAND: {
        DspBeginCommand(hwnd);
        ODATA &od = SrchState.OData;
        switch (static_cast<int>(mp1)) {
        case 2701: DspOpenList(); break;
        case 2702: DspHelp(dspOptn); break;
        case 2703:
        case 2704:
            // 2703 (∧) gives mode 1 and 2704 (∨) gives mode 2. nOptionNo is left as it was, so the
            // same dictionary is paged.
            od.nModeFlg = mp1 == 2703 ? 1 : 2;
            // The English size flag is read again before every paging search.
            od.nEngSizeFlg = EngSizeFlag();
            SrchOption(&od, &KemFH);
            // The state is saved before Refresh, so it matches what the window then shows.
            DspSaveState();
            Refresh(hwnd);
            break;
        }
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
