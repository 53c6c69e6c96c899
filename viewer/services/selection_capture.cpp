// Capturing the selection of the newest window: a tool-bar button clicked
// (or dragged) while text is selected searches that text in the chosen
// dictionary.
#include <cstring>
#include <string>

#include "auto_search.h"
#include "dispatcher.h"
#include "kpdlg.h"
#include "lookup.h"
#include "viewer_state.h"
#include "window_table.h"

char szLastClip[101];  // shared with the automatic search

void CaptureSelection() {
    fAutoPending = 0;
    ClearLookupWord();
    if (WinTbl.iCount == 0) return;
    int focusId = WinTbl.anFocusId[WinTbl.iCount - 1];
    if (focusId == 0) return;
    HWND ctl = WinWindowFromID(WinTbl.ahwnd[WinTbl.iCount - 1], focusId);
    MRESULT code = WinSendMsg(ctl, WM_QUERYDLGCODE);
    if (code != DLGC_ENTRYFIELD && code != DLGC_MLE) return;
    MRESULT sel = WinSendMsg(ctl, EM_QUERYSEL);
    if (SHORT1FROMMP(sel) == SHORT2FROMMP(sel)) return;
    WinSendMsg(ctl, EM_COPY);
    fAutoPending = 1;
    // The timer must not take the same text again.
    std::string clip;
    if (!WinQueryClipbrdText(&clip)) {
        fAutoPending = 0;
        return;
    }
    std::memset(szLastClip, 0, sizeof szLastClip);
    std::strncpy(szLastClip, clip.c_str(), sizeof szLastClip - 1);
}
