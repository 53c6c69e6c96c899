// The Waei display window (dialog 2300).
#include <iterator>

#include "display_windows.h"
#include "kokuwa_display.h"
#include "viewer_ids.h"

namespace {

// The layout matches the Kokugo display, except for the 国語 link at 2302 and the 英訳 label.
const DLGITEM aItems[] = {
    {WC_BUTTON, 2301, "一覧", 4, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2302, "国語", 42, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2303, "戻り", 80, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2304, "ﾍﾙﾌﾟ", 164, 134, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2305, "∧", 198, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2306, "∨", 228, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2310, "読み", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2307, "", 4, 119, 252, 12, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2311, "表記", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2308, "", 4, 97, 252, 20, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2312, "英訳", 0, 0, 0, 0, 0},
    {WC_MLE, 2309, "", 4, 4, 252, 90,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
const DLGTEMPLATE dlgWaeiDsp = {IDD_WAEIDSP, "和英辞書", 0, 0, 260, 150, 0, aItems,
                                static_cast<int>(std::size(aItems))};

const int aLeft[] = {2301, 2302, 2303, 0};
const int aRight[] = {2304, 2305, 2306, 0};
const int aWiden[] = {2307, 2308, 0};
const int aHideMin[] = {2309, 0};
// This pairs the 国語 button (2302) with IDT_KOKUGO, the mirror of the Kokugo display's pairing of
// 和英 with IDT_WAEI.
const int aDrag[] = {2302, IDT_KOKUGO, 0};

// 2301, 2305, 2306 and 2304 are this dialog's 一覧, ∧, ∨ and ﾍﾙﾌﾟ buttons.
const DSPDEF dspWaei = {IDD_WAEIDSP, &dlgWaeiDsp, 2308, 2301, 2305, 2306, 2304, 1370,
                        aLeft, aRight, aWiden, 2309, aHideMin, aDrag};
// Flag 1 marks Waei. The 国語 link therefore flips JData to 0 and opens IDD_KOKUDSP.
const KOKUWAIDS idsWaei = {2302, 2303, 2307, 2308, 2309, 1, IDD_KOKUDSP};

}  // namespace

const DSPDEF &WaeiDspDef() { return dspWaei; }

MRESULT WaeiDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Every message goes to the handler shared with the Kokugo display, with the Waei tables.
    return KokuWaDspMsg(dspWaei, idsWaei, hwnd, msg, mp1, mp2);
}
