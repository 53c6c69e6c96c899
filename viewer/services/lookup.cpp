// Lookups handed in from the desktop.
#include "lookup.h"

#include <cstring>
#include <deque>

#include "auto_search.h"
#include "dispatcher.h"
#include "knjlib.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// The word a lookup hands to the input dialog it opens; set only by LookupWord, which never stores
// an empty word, and emptied again by ClearLookupWord.
std::string strPendingWord;
bool fLookupPending;
// Words this viewer posted to itself; TakeNextLookup serves them, oldest first, before asking for
// text from another start.
std::deque<std::string> aOwnLookups;

// Sets *width only when it answers true, so callers must not read it after a false.
bool IsBlank(const std::string &s, size_t at, size_t *width) {
    if (s[at] == ' ' || s[at] == '\t') return (*width = 1), true;
    // The full-width space.
    if (at + 1 < s.size() && static_cast<unsigned char>(s[at]) == 0x81 &&
        static_cast<unsigned char>(s[at + 1]) == 0x40)
        return (*width = 2), true;
    return false;
}

void RaiseViewer() {
    SWP swp{};
    WinQueryWindowPos(hwndFrame, &swp);
    ULONG fl = SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER;
    // A minimized viewer is restored as well as raised, or the search would run in a window nobody
    // sees.
    if (swp.fl & SWP_MINIMIZE) fl |= SWP_RESTORE;
    WinSetWindowPos(hwndFrame, nullptr, 0, 0, 0, 0, fl);
}

}  // namespace

std::string LookupText(const std::string &sjis, size_t max) {
    // Character by character, so that a trail byte is never taken for a
    // line end or a blank.
    std::string out;
    size_t at = 0, width = 1;
    while (at < sjis.size() && IsBlank(sjis, at, &width)) at += width;
    size_t kept = 0;  // length without trailing blanks
    while (at < sjis.size() && sjis[at] != '\r' && sjis[at] != '\n' && sjis[at] != '\0') {
        // A lead byte in the last position has no trail byte and is taken alone.
        width = ismbblead(static_cast<unsigned char>(sjis[at])) && at + 1 < sjis.size() ? 2 : 1;
        // Stopping here, instead of taking one byte, keeps a double-byte character whole when only
        // one byte would still fit.
        if (out.size() + width > max) break;
        size_t blank;
        bool isBlank = IsBlank(sjis, at, &blank);
        out.append(sjis, at, width);
        if (!isBlank) kept = out.size();
        at += width;
    }
    out.resize(kept);
    return out;
}

void LookupWord(const std::string &sjis) {
    RaiseViewer();
    std::string word = LookupText(sjis);
    // The viewer is raised even when the word is then dropped.
    if (word.empty() || fEnvOpen || DragPending()) return;
    fForceNew = std::strcmp(Prf.szSrchOpenWindow, "NEW") == 0;
    int id = StartDictionaryOf(word);
    // No dictionary for the first character: the forced new window set just above must not be left
    // for a later search.
    if (!id) {
        fForceNew = 0;
        return;
    }
    // The timer must not search the same text again should it also be on
    // the clipboard (a selection falls back to it).
    std::memset(szLastClip, 0, sizeof szLastClip);
    // LookupText's default limit of 100 bytes lets the word fit szLastClip with the NUL the memset
    // left at the end.
    std::memcpy(szLastClip, word.data(), word.size());
    strPendingWord = word;
    fLookupPending = true;
    fAutoPending = 1;
    OpenViewerWindow(id);
}

void PostLookup(const std::string &sjis) {
    aOwnLookups.push_back(sjis);
    WinPostMsg(hwndClient, UM_LOOKUP);
}

void TakeNextLookup() {
    std::string word;
    if (!aOwnLookups.empty()) {
        word = aOwnLookups.front();
        aOwnLookups.pop_front();
    } else if (!WinQueryInstanceText(&word)) {
        return;
    }
    LookupWord(word);
}

// Peek followed by a clear, so the word is handed out once.
bool TakeLookupWord(std::string *word) {
    if (!PeekLookupWord(word)) return false;
    ClearLookupWord();
    return true;
}

bool PeekLookupWord(std::string *word) {
    if (!fLookupPending) return false;
    *word = strPendingWord;
    return true;
}

void ClearLookupWord() {
    fLookupPending = false;
    strPendingWord.clear();
}
