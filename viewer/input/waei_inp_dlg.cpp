// The Waei input dialog (1200).
#include <iterator>

#include "input_dialogs.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

const DLGITEM aWaeiInpItems[] = WORD_INPUT_ITEMS(1200);

const WORDINPUT wiWaei = {IDD_WAEIINP, 1201, 1202, 1203, 1204, 1205, 1370, true};

}  // namespace

const DLGTEMPLATE dlgWaeiInp = {IDD_WAEIINP, "検索語入力［和英］", 0, 0, WORD_INPUT_CX, WORD_INPUT_CY, 0,
                                aWaeiInpItems, static_cast<int>(std::size(aWaeiInpItems))};

MRESULT WaeiInpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        // The button or menu id in mp1 picks the mode: IDT_WAEI gives 0 and IDT_WAEI_REV gives 1.
        // Any other value keeps the mode from the last set-up.
        if (mp1 == IDT_WAEI) SrchState.nWaeiMode = 0;
        if (mp1 == IDT_WAEI_REV) SrchState.nWaeiMode = 1;
        // A count of 2 offers only "順引き" and "逆引き", so the mode is also the index of the item
        // selected.
        FillDirections(hwnd, 1202, 2, SrchState.nWaeiMode);
        // This runs after the combo is filled, so the search it posts reads the chosen direction.
        TakeAutoSearch(wiWaei, hwnd);
        return 0;
    case WM_COMMAND:
        // The search button is handled here and never reaches WordInputMsg, which has no case for
        // it.
        if (mp1 == 1203) {
            KokuWaSearch(hwnd, 1, 1201, 1202);
            return 0;
        }
        break;
    }
    return WordInputMsg(wiWaei, hwnd, msg, mp1, mp2);
}
