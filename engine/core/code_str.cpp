// String conversions between the dictionary code and Shift-JIS, the
// full-width conversion of typed search words, and the clean-up of English
// search words.
//
// None of them allocates. Destination sizes are the caller's business, and
// each routine states the most it writes.
#include "kemvoice.h"
#include "kemwsub.h"

#include <cstddef>
#include <cstring>

namespace {

inline BYTE ByteAt(LPCSTR lpsz, LONG i)
{
    return static_cast<BYTE>(lpsz[i]);
}

inline void PutWord(LPSTR lpsz, WORD w)
{
    lpsz[0] = static_cast<char>(w >> 8);
    lpsz[1] = static_cast<char>(w & 0xFF);
}

inline WORD GetWord(LPCSTR lpsz)
{
    return static_cast<WORD>((static_cast<BYTE>(lpsz[0]) << 8) |
                             static_cast<BYTE>(lpsz[1]));
}

}  // namespace

// Writes at most 2 bytes per source code plus the NUL.
void CnvStrC2SJ(LPSTR lpszDest, LPCSTR lpszSrc, LONG nLetterSize)
{
    LONG o = 0;
    for (LONG i = 0; lpszSrc[i] != '\0'; ++i) {
        const BYTE c = ByteAt(lpszSrc, i);
        if (nLetterSize == 1) {
            const WORD wAsc = CnvC2Asc(c);
            if (wAsc != 0xFFFF) {
                lpszDest[o++] = static_cast<char>(wAsc);
                continue;
            }
        }
        PutWord(lpszDest + o, CnvC2SJ(c));
        o += 2;
    }
    lpszDest[o] = '\0';
}

// Writes at most one byte per source pair plus the NUL. A lone byte before
// the terminator is not a character and ends the conversion.
void CnvStrSJ2C(LPSTR lpszDest, LPCSTR lpszSrc)
{
    LONG o = 0;
    for (LONG i = 0; lpszSrc[i] != '\0' && lpszSrc[i + 1] != '\0'; i += 2) {
        const WORD wCode = CnvSJ2C(GetWord(lpszSrc + i));
        if (wCode != 0xFFFF)
            lpszDest[o++] = static_cast<char>(wCode);
    }
    lpszDest[o] = '\0';
}

// Counts source characters (a combining ゛/゜ that merges into the previous
// character does not count) and stops after iMaxCnt of them, so at most
// 2 * iMaxCnt bytes plus the NUL are written. A lead byte whose trail byte is
// the terminator ends the word without being written.
LPSTR CnvStrHan2Zen(LPSTR lpszDest, LPCSTR lpszSrc, LONG iMaxCnt)
{
    LONG o = 0;
    LONG i = 0;
    LONG count = 0;
    while (count < iMaxCnt && lpszSrc[i] != '\0') {
        const BYTE c = ByteAt(lpszSrc, i);
        const LONG nClass = CheckCode(c, 0);
        if (nClass < 0) {  // not a character: skipped, but counted
            ++i;
            ++count;
            continue;
        }
        WORD w;
        if (nClass == 1) {
            if (lpszSrc[i + 1] == '\0')
                break;
            w = GetWord(lpszSrc + i);
            i += 2;
        } else {
            w = CnvAsc2SJ(c);
            ++i;
        }

        if (o >= 2) {
            const WORD wPrev = GetWord(lpszDest + o - 2);
            const WORD wMerged = JoinVoicingMark(wPrev, w);
            if (wMerged != 0) {
                PutWord(lpszDest + o - 2, wMerged);
                continue;
            }
        }
        // The grave accent stays 0x0060 and so writes 0x00 0x60: the word
        // ends there for every reader of the result.
        PutWord(lpszDest + o, w);
        o += 2;
        ++count;
    }
    lpszDest[o] = '\0';
    return lpszDest + o;
}

void WidenSrchBuf(LPSTR lpszBuf, LONG iBufSize, LONG iMaxCnt)
{
    char wide[2 * kMaxWidenChars + 2];
    if (iMaxCnt > kMaxWidenChars)
        iMaxCnt = kMaxWidenChars;
    if (2 * iMaxCnt + 1 > iBufSize)
        iMaxCnt = (iBufSize - 1) / 2;
    CnvStrHan2Zen(wide, lpszBuf, iMaxCnt);
    // Only the word goes back: whatever the work buffer held after its
    // terminator (a grave accent's 0x60, or nothing defined at all) would
    // otherwise land in the caller's record.
    const size_t n = std::strlen(wide);
    std::memcpy(lpszBuf, wide, n);
    std::memset(lpszBuf + n, 0, static_cast<size_t>(iBufSize) - n);
}

LONG CheckEnglish(LPSTR lpszBuf)
{
    LONG o = 0;
    for (LONG i = 0; lpszBuf[i] != '\0'; ++i) {
        const BYTE c = ByteAt(lpszBuf, i);
        const bool bKeep = (c >= 205 && c <= 230) ||  // A-Z
                           (c >= 16 && c <= 41) ||    // a-z
                           (c >= 6 && c <= 15) ||     // 0-9
                           c == 4 || c == 5 ||        // / blank
                           c == 236 || c == 238 ||    // ' .
                           c == 240;                  // -
        if (bKeep)
            lpszBuf[o++] = static_cast<char>(c);
    }
    lpszBuf[o] = '\0';
    return o > 0 ? 1 : -1;
}

LONG T111MjCheck(LPCSTR lpszWord) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszWord);
    for (size_t i = 0; p[i] && p[i + 1]; i += 2) {
        if (((p[i] << 8) | p[i + 1]) > 0x889E)
            return 1;
    }
    return 0;
}
