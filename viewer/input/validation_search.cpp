// The validation search: with viewer windows open, a tool-bar button of
// 国語, 和英, 英和 or 英熟語 first searches the clipboard text, so that a
// text the dictionary cannot place is reported before any window opens.
#include <cstring>
#include <string>

#include "dispatcher.h"
#include "knjlib.h"
#include "kpsys.h"
#include "lookup.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_table.h"
#include "word_input.h"

namespace {

// The clipboard text, at most 101 bytes and never half a character.
void ClipboardWord(char *word, size_t size) {
    std::string clip;
    // A word handed in from the desktop stands where the clipboard would.
    if (!PeekLookupWord(&clip) && !WinQueryClipbrdText(&clip)) clip.clear();
    size_t n = 0;
    while (n < clip.size() && clip[n]) {
        size_t w = ismbblead(static_cast<unsigned char>(clip[n])) ? 2 : 1;
        if (n + w > size - 1) break;
        n += w;
    }
    std::memcpy(word, clip.data(), n);
    word[n] = 0;
}

}  // namespace

bool ValidationSearch(int cmdId) {
    if (cmdId < IDT_KOKUGO || cmdId > IDT_IDIOM) return true;
    RestoreWindowState();
    char word[102];
    ClipboardWord(word, sizeof word);
    SRCHCLASS cls;
    if (cmdId <= IDT_WAEI_REV) {
        JDATA &jd = SrchState.JData;
        jd.nModeFlg = 0;
        jd.nDicFlg = cmdId >= IDT_WAEI ? 1 : 0;
        jd.nDirectFlg = (cmdId - IDT_KOKUGO) % 2;
        jd.nEngSizeFlg = EngSizeFlag();
        std::memcpy(jd.szSrchBuf, word, sizeof jd.szSrchBuf);
        LONG r = SrchKokuWa(&SrchState.JData, &KemFH);
        cls = ClassKokuWa(r, jd.nDirectFlg, jd.nKindFlg);
    } else if (cmdId <= IDT_EIWA_REV) {
        EDATA &ed = SrchState.EData;
        ed.nModeFlg = 0;
        ed.nDirectFlg = cmdId - IDT_EIWA;
        ed.nEngSizeFlg = EngSizeFlag();
        std::memcpy(ed.szSrchBuf, word, sizeof ed.szSrchBuf);
        LONG r = SrchEiwa(&SrchState.EData, &KemFH);
        cls = ClassEiwaValidation(r, ed.nDirectFlg);
    } else {
        EIDATA &eid = SrchState.EIData;
        eid.nModeFlg = 0;
        eid.nEngSizeFlg = EngSizeFlag();
        std::memcpy(eid.szSrchBuf, word, sizeof eid.szSrchBuf);
        std::memset(eid.szIdiomBuf, 0, sizeof eid.szIdiomBuf);
        LONG r = SrchEijukugo(&SrchState.EIData, &KemFH);
        cls = ClassIdiom(r);
    }
    SaveWindowState();
    if (ShowSearchError(cls) == SRCH_OK) return true;
    fForceNew = 0;
    return false;
}
