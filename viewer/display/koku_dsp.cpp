// The Kokugo display window (dialog 2200).
#include <iterator>

#include "display_windows.h"
#include "kokuwa_display.h"
#include "viewer_ids.h"

namespace {

// The three WC_STATIC labels have zero size and no WS_VISIBLE style; the six buttons share the row
// at y 134, and the meaning MLE fills the bottom from y 4.
const DLGITEM aItems[] = {
    {WC_BUTTON, 2201, "一覧", 4, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2202, "和英", 42, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2203, "戻り", 80, 134, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2204, "ﾍﾙﾌﾟ", 164, 134, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2205, "∧", 198, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2206, "∨", 228, 134, 28, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2210, "読み", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2207, "", 4, 119, 252, 12, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2211, "表記", 0, 0, 0, 0, 0},
    {WC_ENTRYFIELD, 2208, "", 4, 97, 252, 20, WS_VISIBLE | WS_TABSTOP | ES_READONLY},
    {WC_STATIC, 2212, "語義", 0, 0, 0, 0, 0},
    {WC_MLE, 2209, "", 4, 4, 252, 90,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
const DLGTEMPLATE dlgKokuDsp = {IDD_KOKUDSP, "国語辞書", 0, 0, 260, 150, 0, aItems,
                                static_cast<int>(std::size(aItems))};

// These lists are passed to DSPDEF without counts, and each one is closed by a 0.
const int aLeft[] = {2201, 2202, 2203, 0};
const int aRight[] = {2204, 2205, 2206, 0};
const int aWiden[] = {2207, 2208, 0};
const int aHideMin[] = {2209, 0};
// This pairs the 和英 button (2202) with IDT_WAEI. The Waei display pairs its 国語 button with
// IDT_KOKUGO in the same way.
const int aDrag[] = {2202, IDT_WAEI, 0};

// 2201, 2205, 2206 and 2204 are this dialog's 一覧, ∧, ∨ and ﾍﾙﾌﾟ buttons.
const DSPDEF dspKoku = {IDD_KOKUDSP, &dlgKokuDsp, 2208, 2201, 2205, 2206, 2204, 1040,
                        aLeft, aRight, aWiden, 2209, aHideMin, aDrag};
// The 和英 button (2202) is the link and 戻り (2203) is back, followed by the three text fields. A
// flag of 0 marks Kokugo, so the link searches Waei and opens IDD_WAEIDSP.
const KOKUWAIDS idsKoku = {2202, 2203, 2207, 2208, 2209, 0, IDD_WAEIDSP};

}  // namespace

const DSPDEF &KokuDspDef() { return dspKoku; }

MRESULT KokuDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // All behaviour is shared with the Waei display. Only these two tables tell the two apart.
    return KokuWaDspMsg(dspKoku, idsKoku, hwnd, msg, mp1, mp2);
}
