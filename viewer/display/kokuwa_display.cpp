// Refresh and commands of the Kokugo and Waei displays.
#include "kokuwa_display.h"

#include "dispatcher.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

void KokuWaRefresh(const DSPDEF &d, const KOKUWAIDS &k, HWND hwnd) {
    const JDATA &jd = SrchState.JData;
    DspSetFont(hwnd, d.idFont);
    // "戻り" leads back to the kanji display the entry was reached from.
    WinEnableControl(hwnd, k.idBack, nCurDicKind == KIND_KANWA);
    // For Kokugo (flag 0) the link is enabled only when the record carries a Waei flag and Waei is
    // available. For Waei, it is enabled whenever Kokugo is available.
    bool link = k.nDicFlg == 0 ? jd.nWaeiFlg != 0 && WaeiAvailable() : KokugoAvailable();
    WinEnableControl(hwnd, k.idLink, link);
    DspSetPaging(hwnd, d, jd.nPageFlg);
    // Each text buffer is handed over together with its size.
    const DSPFIELD fields[] = {{k.idReading, jd.szMBuf, sizeof jd.szMBuf},
                               {k.idNotation, jd.szHBuf, sizeof jd.szHBuf},
                               {k.idMeaning, jd.szIBuf, sizeof jd.szIBuf}};
    DspSetFields(hwnd, fields, 3);
    // Because refresh runs on every page, each entry shown, including the ones reached by ∧/∨,
    // goes to the history.
    DspPushHistory(jd.aHistory);
}

MRESULT KokuWaDspMsg(const DSPDEF &d, const KOKUWAIDS &k, HWND hwnd, ULONG msg, MPARAM mp1,
                     MPARAM mp2) {
    MRESULT r;
    // The shared handler sees each message first. Anything it takes is answered with its result
    // and never reaches the switch.
    if (DspCommonMsg(d, hwnd, msg, mp1, mp2, &r)) return r;
    JDATA &jd = SrchState.JData;
    switch (msg) {
    case UM_SETUP:
        DspSetup(d, hwnd);
        KokuWaRefresh(d, k, hwnd);
        return 0;
    case WM_COMMAND: {
        DspBeginCommand(hwnd);
        int id = static_cast<int>(mp1);
        if (id == d.idList) {
            jd.nDicFlg = k.nDicFlg;
            DspOpenList();
        } else if (id == k.idLink) {
            // 1 - flag swaps the dictionary: Kokugo 0 becomes 1 (Waei) and Waei 1 becomes 0.
            // EngSizeFlag is refreshed only when the target is Waei. The search writes into the
            // same JData before the other display opens.
            jd.nModeFlg = 3;
            jd.nDicFlg = 1 - k.nDicFlg;
            if (jd.nDicFlg == 1) jd.nEngSizeFlg = EngSizeFlag();
            SrchKokuWa(&jd, &KemFH);
            OpenViewerWindow(k.linkTarget);
        } else if (id == k.idBack) {
            OpenViewerWindow(IDD_KANWDSP);
        } else if (id == d.idPrev || id == d.idNext) {
            // ∧ asks the engine for mode 1 and ∨ for mode 2, always in this display's own
            // dictionary.
            jd.nModeFlg = id == d.idPrev ? 1 : 2;
            jd.nDicFlg = k.nDicFlg;
            SrchKokuWa(&jd, &KemFH);  // whatever it leaves is shown
            // The state is saved before the refresh, so the stored state matches what the window
            // is about to show.
            DspSaveState();
            KokuWaRefresh(d, k, hwnd);
        } else if (id == d.idHelp) {
            DspHelp(d);
        }
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
