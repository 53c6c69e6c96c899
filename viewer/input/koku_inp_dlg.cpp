// The Kokugo input dialog (1100), and the Kokugo and Waei search it shares
// with the Waei dialog.
#include <cstdio>
#include <iterator>

#include "dispatcher.h"
#include "input_dialogs.h"
#include "profile_settings.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

const DLGITEM aKokuInpItems[] = WORD_INPUT_ITEMS(1100);

// The layout is shared with the other word-input dialogs, using help panel 1040.
const WORDINPUT wiKoku = {IDD_KOKUINP, 1101, 1102, 1103, 1104, 1105, 1040, true};

}  // namespace

const DLGTEMPLATE dlgKokuInp = {IDD_KOKUINP, "検索語入力［国語］", 0, 0, WORD_INPUT_CX, WORD_INPUT_CY, 0,
                                aKokuInpItems, static_cast<int>(std::size(aKokuInpItems))};

// dicFlg 0 is Kokugo and 1 is Waei. The direction goes into that dictionary's remembered mode
// before the word is read, so it is kept even when the entry is refused.
void KokuWaSearch(HWND hwnd, int dicFlg, int entry, int combo) {
    nCurDicKind = dicFlg ? KIND_WAEI : KIND_KOKUGO;
    fListFromDisp = 0;
    int direction = ChosenDirection(hwnd, combo);
    (dicFlg ? SrchState.nWaeiMode : SrchState.nKokuMode) = direction;
    char word[101];
    if (!ReadSearchWord(hwnd, entry, word, sizeof word)) return;
    JDATA &jd = SrchState.JData;
    jd.nModeFlg = 0;
    jd.nDicFlg = dicFlg;
    jd.nDirectFlg = direction;
    // Only Waei sets the English size flag. A Kokugo search leaves whatever value JData held.
    if (dicFlg) jd.nEngSizeFlg = EngSizeFlag();
    std::snprintf(jd.szSrchBuf, sizeof jd.szSrchBuf, "%s", word);
    LONG r = SrchKokuWa(&SrchState.JData, &KemFH);
    SaveStateOf(hwnd);
    // nKindFlg is taken as JData holds it after the engine call. Example: r = -2 with the forward
    // direction and kind flag 0 is SRCH_OK.
    SRCHCLASS cls = ClassKokuWa(r, jd.nDirectFlg, jd.nKindFlg);
    // The relay may replace this dialog by an option window: hwnd is not
    // used after it.
    if (r < 0) RelaySearch(dicFlg ? Prf.szRelayWaei : Prf.szRelayKokugo, direction, word);
    if (ShowSearchError(cls)) return;
    // The list callback, the data and the display dialog all depend on dicFlg.
    OpenListOrDisplay(ListKokuWa, &SrchState.JData, dicFlg ? IDD_WAEIDSP : IDD_KOKUDSP);
}

MRESULT KokuInpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        // The tool-bar command picks the starting direction. Any other command keeps the last one,
        // out of two choices.
        if (mp1 == IDT_KOKUGO) SrchState.nKokuMode = 0;
        if (mp1 == IDT_KOKUGO_REV) SrchState.nKokuMode = 1;
        FillDirections(hwnd, 1102, 2, SrchState.nKokuMode);
        TakeAutoSearch(wiKoku, hwnd);
        return 0;
    case WM_COMMAND:
        if (mp1 == 1103) {
            KokuWaSearch(hwnd, 0, 1101, 1102);
            return 0;
        }
        break;
    }
    return WordInputMsg(wiKoku, hwnd, msg, mp1, mp2);
}
