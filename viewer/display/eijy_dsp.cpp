// The English idiom window (dialog 2500): the idioms found, a way back to
// the English-Japanese entry they came from, and a new idiom search.
#include <iterator>

#include "dispatcher.h"
#include "display_windows.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

const DLGITEM aItems[] = {
    {WC_BUTTON, 2501, "入力", 4, 144, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2503, "戻り", 42, 144, 36, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2504, "ﾍﾙﾌﾟ", 224, 144, 32, 13, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2505, "熟語", 0, 0, 0, 0, 0},
    {WC_MLE, 2502, "", 4, 4, 252, 137,
     WS_VISIBLE | WS_TABSTOP | ES_READONLY | MLS_WORDWRAP | MLS_VSCROLL},
};
const DLGTEMPLATE dlgEijyDsp = {IDD_EIJYDSP, "英熟語", 0, 0, 260, 160, 0, aItems,
                                static_cast<int>(std::size(aItems))};

const int aLeft[] = {2501, 2503, 0};
const int aRight[] = {2504, 0};
const int aHideMin[] = {2502, 0};

const DSPDEF dspEijy = {IDD_EIJYDSP, &dlgEijyDsp, 0, 0, 0, 0, 2504, 1130,
                        aLeft, aRight, nullptr, 2502, aHideMin, nullptr};

void Refresh(HWND hwnd) {
    const EIDATA &eid = SrchState.EIData;
    // Idioms from an idiom search have no entry to go back to.
    WinEnableControl(hwnd, 2503, SrchState.nEiwaMode != 2);
    const DSPFIELD f = {2502, eid.szIdiomBuf, sizeof eid.szIdiomBuf};
    DspSetFields(hwnd, &f, 1);
    DspPushHistory(eid.aHistory);
}

}  // namespace

const DSPDEF &EijyDspDef() { return dspEijy; }

MRESULT EijyDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MRESULT r;
    if (DspCommonMsg(dspEijy, hwnd, msg, mp1, mp2, &r)) return r;
    switch (msg) {
    case UM_SETUP:
        DspSetup(dspEijy, hwnd);
        Refresh(hwnd);
        return 0;
    case WM_COMMAND:
        DspBeginCommand(hwnd);
        switch (static_cast<int>(mp1)) {
        case 2501:
            // The idiom input dialog shows these words and clears them.
            DspCopyText(szIdiomText, sizeof szIdiomText, SrchState.EIData.szSrchBuf);
            OpenViewerWindow(IDT_IDIOM);
            break;
        case 2503: OpenViewerWindow(IDD_EIWADSP); break;
        case 2504: DspHelp(dspEijy); break;
        }
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
