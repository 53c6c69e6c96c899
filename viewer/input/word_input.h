// What the four word-input dialogs (国語, 和英, 英和, option) share: their
// controls by role, the handling of every message but set-up and search,
// reading the search word, and the hand-over of an automatic search.
#ifndef KEM_VIEWER_WORD_INPUT_H
#define KEM_VIEWER_WORD_INPUT_H

#include <cstddef>

#include "kpdlg.h"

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

// Relay of a failed search to an option dictionary (relay setting value
// "OPTION1".."OPTION4" or "<なし>"): when the option dictionary finds the
// word its display window opens. True when it opened.
bool RelaySearch(const char *relay, int direction, const char *word);

#endif
