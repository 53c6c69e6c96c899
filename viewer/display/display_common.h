// What the six display windows share: the member table that describes each
// of them, the refresh steps every family runs (font, paging buttons, fields,
// history), the layout rule that keeps a display below the tool bar and never
// smaller than created, and the messages they all handle the same way.
#ifndef KEM_VIEWER_DISPLAY_COMMON_H
#define KEM_VIEWER_DISPLAY_COMMON_H

#include <cstddef>

#include "kpdlg.h"

// One display window's members. Lists of control ids end with 0.
struct DSPDEF {
    int dlgId;
    const DLGTEMPLATE *tmpl;
    int idFont;          // field that gets FontName on every refresh
    int idList;          // "一覧", 0 when the window has none
    int idPrev, idNext;  // "∧", "∨", 0 when none
    int idHelp, helpPanel;
    const int *aLeft;    // keep their distance from the top
    const int *aRight;   // keep their distance from the top-right corner
    const int *aWiden;   // single-line fields: widen and keep to the top
    int idMle;           // the multi-line field: widens and grows
    const int *aHideMin; // hidden while the window is minimised
    // Link buttons that start a drag with mouse button 2, and the input
    // dialog each drag opens (pairs, ending with 0).
    const int *aDrag;
};

// A text field and the record buffer it shows (its size bounds the text
// when a damaged record lacks the terminating NUL).
struct DSPFIELD {
    int id;
    const char *text;
    size_t size;
};

// Refresh steps.
void DspSetFont(HWND hwnd, int id);
// "∧", "∨" and "一覧" from the engine's paging flags: 1 a next entry
// exists, 2 a previous one, 3 both, 0 neither (and no list).
void DspSetPaging(HWND hwnd, const DSPDEF &d, LONG nPageFlg);
void DspSetFields(HWND hwnd, const DSPFIELD *fields, int count);
// The record's 256-byte history block into the history list.
void DspPushHistory(const unsigned char *aHistory);

// Messages every display handles alike (placement, layout, minimising,
// drag start, help key, close, destroy). Returns true when it handled msg;
// *result is then the answer. UM_SETUP is only partly common: DspSetup loads
// the icon, the window then refreshes.
bool DspCommonMsg(const DSPDEF &d, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2,
                  MRESULT *result);
void DspSetup(const DSPDEF &d, HWND hwnd);
// First step of every command: the working state from the newest slot and
// the dictionary kind this window was registered with.
void DspBeginCommand(HWND hwnd);
// The working state into the newest slot (after paging).
void DspSaveState();
// "一覧": the list window, told that a display opened it.
void DspOpenList();
void DspHelp(const DSPDEF &d);

// The record's text copied into a fixed buffer, cut without splitting a
// double-byte character.
void DspCopyText(char *to, int size, const char *from);

// The layout rule applied to a position record about to take effect (the
// window's own WM_ADJUSTWINDOWPOS); exposed for the tests of the rule.
void DspAdjustPos(const DSPDEF &d, HWND hwnd, SWP *swp);

#endif
