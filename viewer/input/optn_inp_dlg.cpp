// The option dictionary input dialog (1500), one for the four option
// dictionaries; the tool-bar button that opened it names the dictionary.
#include <cstdio>
#include <iterator>

#include "dispatcher.h"
#include "input_dialogs.h"
#include "profile_settings.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_table.h"
#include "word_input.h"

namespace {

// The layout is shared with the other word-input dialogs, with ids counted from 1500.
const DLGITEM aOptnInpItems[] = WORD_INPUT_ITEMS(1500);

// The help panel here is 40.
const WORDINPUT wiOptn = {IDD_OPTNINP, 1501, 1502, 1503, 1504, 1505, 40, true};

// Option dictionary 1-4 of the command that opened the dialog. Kept with
// the window rather than in the working state, which another option
// dialog's set-up would overwrite.
int OptionOf(int cmdId) { return (cmdId - IDT_OPT_FIRST) / 2 + 1; }

// Option commands come in pairs per dictionary, forward then reverse. Example: IDT_OPT_FIRST + 3
// is dictionary 2, reverse.
void SetUp(HWND hwnd, int cmdId) {
    // A command outside the option range leaves the dialog unchanged.
    if (cmdId < IDT_OPT_FIRST || cmdId > IDT_OPT_LAST) return;
    int n = OptionOf(cmdId);
    SrchState.OData.nOptionNo = n;
    SrchState.nOptDirect = 0;
    // When a dictionary is checked as 1, it gets a single direction, and nOptDirect stays 0 even
    // if the reverse command opened the dialog.
    if (anOptCheck[n - 1] == 1) {
        FillDirections(hwnd, 1502, 1, 0);
    } else {
        if ((cmdId - IDT_OPT_FIRST) % 2 == 1) SrchState.nOptDirect = 1;
        FillDirections(hwnd, 1502, 2, SrchState.nOptDirect);
    }
    char title[100];
    // The window title gets the dictionary's profile name, filling the empty brackets of the
    // template title.
    std::snprintf(title, sizeof title, "検索語入力［%s］", Prf.szOptionName[n - 1]);
    WinSetWindowText(hwnd, title);
}

void OptionSearch(HWND hwnd) {
    // The dictionary number is worked out again from this window's command, not from
    // OData.nOptionNo, which another option dialog's set-up may have changed.
    int cmdId = WindowCmdId(hwnd);
    if (cmdId < IDT_OPT_FIRST || cmdId > IDT_OPT_LAST) return;
    int n = OptionOf(cmdId);
    SrchState.nOptDirect = ChosenDirection(hwnd, 1502);
    fListFromDisp = 0;
    char word[101];
    if (!ReadSearchWord(hwnd, 1501, word, sizeof word)) return;
    ODATA &od = SrchState.OData;
    od.nOptionNo = n;
    od.nModeFlg = 0;
    od.nDirectFlg = SrchState.nOptDirect;
    od.nEngSizeFlg = EngSizeFlag();
    std::snprintf(od.szSrchBuf, sizeof od.szSrchBuf, "%s", word);
    LONG r = SrchOption(&SrchState.OData, &KemFH);
    SaveStateOf(hwnd);
    // Example: n = 1 gives KIND_OPTION1, and n = 4 gives KIND_OPTION1 + 3. This is set after the
    // search, even when it fails.
    nCurDicKind = KIND_OPTION1 - 1 + n;
    if (ShowSearchError(ClassOption(r, od.nDirectFlg, od.nKindFlg))) return;
    // A negative result that passed the check, such as a forward near match, opens the display
    // directly and skips the list.
    if (r < 0) {
        OpenViewerWindow(IDD_OPTNDSP);
        return;
    }
    OpenListOrDisplay(ListOption, &SrchState.OData, IDD_OPTNDSP);
}

}  // namespace

// The empty brackets in the title are filled by SetUp.
const DLGTEMPLATE dlgOptnInp = {IDD_OPTNINP, "検索語入力［］", 0, 0, WORD_INPUT_CX, WORD_INPUT_CY, 0,
                                aOptnInpItems, static_cast<int>(std::size(aOptnInpItems))};

MRESULT OptnInpDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        SetUp(hwnd, static_cast<int>(mp1));
        return 0;
    case WM_COMMAND:
        if (mp1 == 1503) {
            OptionSearch(hwnd);
            return 0;
        }
        break;
    }
    return WordInputMsg(wiOptn, hwnd, msg, mp1, mp2);
}
