// The Eiwa input dialog (1300): English headwords forwards and in reverse,
// and idioms.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "input_dialogs.h"
#include "profile_settings.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

// The item list comes from the same WORD_INPUT_ITEMS layout as the other word-input dialogs, with
// control ids counted from 1300.
const DLGITEM aEiwaInpItems[] = WORD_INPUT_ITEMS(1300);

// The fields are in the same order as wiKanw: entry 1301, direction combo 1302, search 1303, then
// 1304 and 1305, and help panel 1130. The closing flag is false here, while the Kokugo, Kanwa and
// option dialogs set it true.
const WORDINPUT wiEiwa = {IDD_EIWAINP, 1301, 1302, 1303, 1304, 1305, 1130, false};

// Idiom searches use EIData, not EData, and run without a relay. Only a negative result is an
// error (ClassIdiom). A hit opens the idiom display directly, with no list step.
void IdiomSearch(HWND hwnd, const char *word) {
    EIDATA &eid = SrchState.EIData;
    eid.nModeFlg = 0;
    eid.nEngSizeFlg = EngSizeFlag();
    std::snprintf(eid.szSrchBuf, sizeof eid.szSrchBuf, "%s", word);
    // The idiom buffer is zeroed before each call, so nothing from an earlier idiom search reaches
    // the engine.
    std::memset(eid.szIdiomBuf, 0, sizeof eid.szIdiomBuf);
    LONG r = SrchEijukugo(&SrchState.EIData, &KemFH);
    // The state is saved before any error is shown, so it is stored even when the search fails.
    SaveStateOf(hwnd);
    if (ShowSearchError(ClassIdiom(r))) return;
    OpenViewerWindow(IDD_EIJYDSP);
}

void EiwaSearch(HWND hwnd) {
    nCurDicKind = KIND_EIWA;
    fListFromDisp = 0;
    // The direction is stored before the word is read, so the chosen direction is kept even when
    // ReadSearchWord refuses the entry. Index 2, the third of the three directions, means idioms.
    int direction = ChosenDirection(hwnd, 1302);
    SrchState.nEiwaMode = direction;
    char word[101];
    if (!ReadSearchWord(hwnd, 1301, word, sizeof word)) return;
    if (direction == 2) {
        IdiomSearch(hwnd, word);
        return;
    }
    EDATA &ed = SrchState.EData;
    ed.nModeFlg = 0;
    ed.nDirectFlg = direction;
    ed.nEngSizeFlg = EngSizeFlag();
    std::snprintf(ed.szSrchBuf, sizeof ed.szSrchBuf, "%s", word);
    LONG r = SrchEiwa(&SrchState.EData, &KemFH);
    SaveStateOf(hwnd);
    // The class is taken before the relay runs. Example: r = -2 in the forward direction is
    // SRCH_OK, but in reverse it is SRCH_E2.
    SRCHCLASS cls = ClassEiwaInput(r, ed.nDirectFlg);
    // hwnd may be gone after the relay (an option window replaced it).
    if (r < 0) RelaySearch(Prf.szRelayEiwa, direction, word);
    if (ShowSearchError(cls)) return;
    OpenListOrDisplay(ListEiwa, &SrchState.EData, IDD_EIWADSP);
}

}  // namespace

const DLGTEMPLATE dlgEiwaInp = {IDD_EIWAINP, "検索語入力［英和］", 0, 0, WORD_INPUT_CX, WORD_INPUT_CY, 0,
                                aEiwaInpItems, static_cast<int>(std::size(aEiwaInpItems))};

MRESULT EiwaInpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        // mp1 is the tool-bar command that opened the dialog and it picks the starting direction.
        // Other commands keep the last one. For an idiom, the pending idiom text goes into the
        // entry once and is then cleared.
        if (mp1 == IDT_EIWA) SrchState.nEiwaMode = 0;
        if (mp1 == IDT_EIWA_REV) SrchState.nEiwaMode = 1;
        if (mp1 == IDT_IDIOM) {
            SrchState.nEiwaMode = 2;
            WinSetDlgItemText(hwnd, 1301, szIdiomText);
            szIdiomText[0] = 0;
        }
        FillDirections(hwnd, 1302, 3, SrchState.nEiwaMode);
        TakeAutoSearch(wiEiwa, hwnd);
        return 0;
    case WM_COMMAND:
        if (mp1 == 1303) {
            EiwaSearch(hwnd);
            return 0;
        }
        break;
    }
    // Every other message, including commands other than 1303, goes to the shared word-input
    // handling.
    return WordInputMsg(wiEiwa, hwnd, msg, mp1, mp2);
}
