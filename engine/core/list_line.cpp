// One list line of the word dictionaries: headword and the start of its
// meaning within 40 bytes.
#include <cstring>

#include "kemwsub.h"

namespace {

constexpr size_t kLineBytes = 40;
constexpr WORD kEllipsis = 0x8163;  // …
constexpr WORD kIdeoSpace = 0x8140;

size_t CharLen(const char *p) {
    return CheckCode(static_cast<BYTE>(*p), 0) == 1 && p[1] ? 2 : 1;
}

void PutWord(char *line, size_t &at, WORD w) {
    line[at++] = static_cast<char>(w >> 8);
    line[at++] = static_cast<char>(w & 0xFF);
}

// Copies a text from `at` on. A character goes in when the rest of the text
// fits, or when "…" still fits after it; otherwise "…" ends the line.
// Returns whether the whole text went in.
bool CopyText(char *line, size_t &at, const char *lpszText) {
    size_t rest = std::strlen(lpszText);
    const char *p = lpszText;
    while (*p) {
        size_t w = CharLen(p);
        if (at + rest > kLineBytes && at + w + 2 > kLineBytes) {
            PutWord(line, at, kEllipsis);
            return false;
        }
        std::memcpy(line + at, p, w);
        at += w;
        p += w;
        rest -= w;
    }
    return true;
}

} // namespace

LONG T3611Line(LONG iNo, LPCSTR lpszBuf, LPCSTR lpszImi, LPLDATA lpLIST, LPKEMFHDL) {
    if (iNo < 0 || iNo >= 10)
        return KEM_ERROR;
    char *line = lpLIST->aszBuf[iNo];
    std::memset(line, 0, sizeof lpLIST->aszBuf[iNo]);
    size_t at = 0;
    if (CopyText(line, at, lpszBuf) && lpszImi && lpszImi[0] && at <= kLineBytes - 6) {
        PutWord(line, at, kIdeoSpace);
        CopyText(line, at, lpszImi);
    }
    return KEM_OK;
}
