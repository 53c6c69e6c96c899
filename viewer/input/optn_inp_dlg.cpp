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

const DLGITEM aOptnInpItems[] = {
    {WC_STATIC, 1506, "検索語", 6, 30, 30, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, 1501, "", 38, 30, 156, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_COMBOBOX, 1502, "検索方向", 6, 8, 50, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    {WC_BUTTON, 1503, "検索", 62, 6, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, 1504, "ｷｬﾝｾﾙ", 106, 6, 40, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 1505, "ﾍﾙﾌﾟ", 150, 6, 40, 14, WS_VISIBLE | WS_TABSTOP},
};

const WORDINPUT wiOptn = {IDD_OPTNINP, 1501, 1502, 1503, 1504, 1505, 40, true};

// Option dictionary 1-4 of the command that opened the dialog. Kept with
// the window rather than in the working state, which another option
// dialog's set-up would overwrite.
int OptionOf(int cmdId) { return (cmdId - IDT_OPT_FIRST) / 2 + 1; }

void SetUp(HWND hwnd, int cmdId) {
    if (cmdId < IDT_OPT_FIRST || cmdId > IDT_OPT_LAST) return;
    int n = OptionOf(cmdId);
    SrchState.OData.nOptionNo = n;
    SrchState.nOptDirect = 0;
    if (anOptCheck[n - 1] == 1) {
        FillDirections(hwnd, 1502, 1, 0);
    } else {
        if ((cmdId - IDT_OPT_FIRST) % 2 == 1) SrchState.nOptDirect = 1;
        FillDirections(hwnd, 1502, 2, SrchState.nOptDirect);
    }
    char title[100];
    std::snprintf(title, sizeof title, "検索語入力［%s］", Prf.szOptionName[n - 1]);
    WinSetWindowText(hwnd, title);
}

void OptionSearch(HWND hwnd) {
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
    nCurDicKind = KIND_OPTION1 - 1 + n;
    if (ShowSearchError(ClassOption(r, od.nDirectFlg, od.nKindFlg))) return;
    if (r < 0) {
        OpenViewerWindow(IDD_OPTNDSP);
        return;
    }
    SrchState.ListData.nModeFlg = -1;
    SrchState.ListData.nDispFlg = 0;
    LONG list = ListOption(&SrchState.OData, &SrchState.ListData, &KemFH);
    OpenViewerWindow(list == 1 ? IDD_LIST : IDD_OPTNDSP);
}

}  // namespace

const DLGTEMPLATE dlgOptnInp = {IDD_OPTNINP, "検索語入力［］", 0, 0, 200, 46, 0,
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
