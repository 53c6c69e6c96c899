// What the four word-input dialogs (国語, 和英, 英和, option) share: their
// controls by role, the handling of every message but set-up and search,
// reading the search word, and the hand-over of an automatic search.
#ifndef KEM_VIEWER_WORD_INPUT_H
#define KEM_VIEWER_WORD_INPUT_H

#include <cstddef>

#include "dispatcher.h"
#include "kpdlg.h"
#include "viewer_ids.h"
#include "viewer_state.h"

// The layout the four dialogs share; control ids from the dialog id: +1
// entry, +2 direction combo, +3 検索, +4 ｷｬﾝｾﾙ, +5 ﾍﾙﾌﾟ, +6 the label.
#define WORD_INPUT_ITEMS(base)                                                                  \
    {{WC_STATIC, base + 6, "検索語", 6, 30, 30, 10, WS_VISIBLE},                                \
     {WC_ENTRYFIELD, base + 1, "", 38, 30, 156, 10, WS_VISIBLE | WS_TABSTOP},                   \
     {WC_COMBOBOX, base + 2, "検索方向", 6, 8, 50, 12,                                           \
      WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},                                              \
     {WC_BUTTON, base + 3, "検索", 62, 6, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},        \
     {WC_BUTTON, base + 4, "ｷｬﾝｾﾙ", 106, 6, 40, 14, WS_VISIBLE | WS_TABSTOP},                  \
     {WC_BUTTON, base + 5, "ﾍﾙﾌﾟ", 150, 6, 40, 14, WS_VISIBLE | WS_TABSTOP}}
enum : int { WORD_INPUT_CX = 200, WORD_INPUT_CY = 46 };

struct WORDINPUT {
    int dlgId;
    int entry, combo, search, cancel, help;
    int panel;     // help panel of ﾍﾙﾌﾟ
    bool imeOn;    // input method on when placed
};

// Input dialogs' messages other than UM_SETUP and the search button.
MRESULT WordInputMsg(const WORDINPUT &wi, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Fills the direction combo with the first `count` of "順引き", "逆引き",
// "英熟語" and selects `select`.
void FillDirections(HWND hwnd, int combo, int count, int select);
// The direction chosen (0 when none is).
int ChosenDirection(HWND hwnd, int combo);
// An automatic search was handed over: paste the clipboard into the empty
// entry and press the search button.
void TakeAutoSearch(const WORDINPUT &wi, HWND hwnd);

// Reads a search word (at most size-1 bytes) from an entry. A text with
// characters Shift-JIS lacks cannot be searched: says so and returns false.
bool ReadSearchWord(HWND hwnd, int entry, char *word, size_t size);
// The width flag of searched English: half width unless pasted English is
// to be full width.
int EngSizeFlag();
// Working state into the window's own slot after a search changed it.
void SaveStateOf(HWND hwnd);

// After a search that found something: the first list page at the entry;
// several candidates open the list window, else the display window.
template <class REC>
void OpenListOrDisplay(LONG (*list)(REC *, LPLDATA, LPKEMFHDL), REC *rec, int display) {
    SrchState.ListData.nModeFlg = -1;
    SrchState.ListData.nDispFlg = 0;
    LONG r = list(rec, &SrchState.ListData, &KemFH);
    OpenViewerWindow(r == 1 ? IDD_LIST : display);
}

// Relay of a failed search to an option dictionary (relay setting value
// "OPTION1".."OPTION4" or "<なし>"): when the option dictionary finds the
// word its display window opens. True when it opened.
bool RelaySearch(const char *relay, int direction, const char *word);

#endif
