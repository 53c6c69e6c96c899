// List pages of Japanese results: up to ten one-line summaries from the
// current entry, paging, kana-row jumps and selection of a line.
#include <cstring>

#include "t1kokugo.h"

namespace {

constexpr LONG kLineChars = 20;
constexpr WORD kSumiOpen = 0x8179, kSumiClose = 0x817A;  // 【 】
constexpr WORD kParenOpen = 0x8169, kParenClose = 0x816A; // （ ）
constexpr WORD kEllipsis = 0x8163;                        // …

// Runs a step from another position than the current one, leaving the
// current one as it was.
template <typename Step>
LONG StepFrom(LPJDATA lpJD, LONG lFrom, LONG *lpOut, LPKEMFHDL lpFH, Step step) {
    LONG saved = lpJD->lPresent;
    lpJD->lPresent = lFrom;
    LONG r = step(lpJD, lpFH, lpOut);
    lpJD->lPresent = saved;
    return r;
}

// Whether the entry at a position carries the search word itself.
LONG SameWord(LPJDATA lpJD, LONG lPosition, bool *lpbSame, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    JDATA probe = *lpJD;
    if (T117Locate(&probe, lPosition, &wd, &wdh, &bHasei, lpFH) != 1)
        return -1;
    if (lpJD->nKindFlg == 1) {
        LONG hit = lPosition;
        bool bEnd = false;
        if (lpJD->nDirectFlg != 0 &&
            (ReadListEntry(AREA_BHWD, lPosition, &hit, &bEnd, lpFH) != 1 || bEnd))
            return -1;
        char text[kMaxNotationRec + 1];
        if (T1172HGet(hit, kNakaguro, text, sizeof text, lpFH) != 1)
            return -1;
        *lpbSame = std::strcmp(text, lpJD->szSrchBuf) == 0;
        return 1;
    }
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != 1 || rec.bEnd)
        return -1;
    char code[sizeof lpJD->szSrchBuf];
    CnvStrSJ2C(code, lpJD->szSrchBuf);
    *lpbSame = CmpStrJ(code, rec.szKey) == 0;
    return 1;
}

// Main and secondary text of one line.
LONG LineTexts(LPJDATA lpJD, LPLDATA lpLIST, LONG lPosition, char *lpszMain,
               char *lpszSub, WORD *lpwLeft, WORD *lpwRight, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lPosition, &wd, &wdh, &bHasei, lpFH) != 1)
        return -1;
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != 1 || rec.bEnd)
        return -1;
    char reading[2 * kMaxReading + 2];
    CnvStrC2SJ(reading, rec.szKey, 2);
    for (size_t i = 0; reading[i] && reading[i + 1]; i += 2) {
        if (reading[i] == '\x81' && reading[i + 1] == '\x7C')
            reading[i + 1] = '\x5B'; // ー, not －
    }
    *lpwLeft = kSumiOpen;
    *lpwRight = kSumiClose;
    lpszSub[0] = '\0';
    if (lpJD->nKindFlg == 0) {
        std::strcpy(lpszMain, reading);
        return T1172HGet(rec.lWdh, 0, lpszSub, 2 * kMaxNotationRec, lpFH);
    }
    LONG hit = lPosition;
    bool bEnd = false;
    if (lpJD->nDirectFlg != 0 &&
        (ReadListEntry(AREA_BHWD, lPosition, &hit, &bEnd, lpFH) != 1 || bEnd))
        return -1;
    if (T1172Shown(hit, lpszMain, 2 * kMaxNotationRec, lpFH) != 1)
        return -1;
    if (bHasei)
        return T1172HGet(rec.lWdh, 0, lpszSub, 2 * kMaxNotationRec, lpFH);
    if (lpLIST->nDispFlg == 0) {
        std::strcpy(lpszSub, reading);
        *lpwLeft = kParenOpen;
        *lpwRight = kParenClose;
    }
    return 1;
}

size_t CharLen(const char *p) {
    return CheckCode(static_cast<BYTE>(*p), 0) == 1 && p[1] ? 2 : 1;
}

void PutWord(char *line, size_t &at, WORD w) {
    line[at++] = static_cast<char>(w >> 8);
    line[at++] = static_cast<char>(w & 0xFF);
}

} // namespace

void T1711Line(LPSTR lpszLine, LPCSTR lpszMain, LPCSTR lpszSub, WORD wLeft,
               WORD wRight, bool bCompare) {
    std::memset(lpszLine, 0, 42);
    size_t at = 0;
    LONG chars = 0;
    size_t last = 0; // where the last character written starts
    const char *p = lpszMain;
    while (*p && chars < kLineChars) {
        size_t w = CharLen(p);
        last = at;
        std::memcpy(lpszLine + at, p, w);
        at += w;
        p += w;
        ++chars;
    }
    if (*p) {
        at = last;
        PutWord(lpszLine, at, kEllipsis);
        std::memset(lpszLine + at, 0, 42 - at);
        return;
    }
    bool bShow = lpszSub[0] && !(bCompare && std::strcmp(lpszMain, lpszSub) == 0) &&
                 chars <= kLineChars - 3;
    if (!bShow)
        return;
    PutWord(lpszLine, at, wLeft);
    ++chars;
    const char *q = lpszSub;
    while (*q && chars < kLineChars) {
        size_t w = CharLen(q);
        last = at;
        std::memcpy(lpszLine + at, q, w);
        at += w;
        q += w;
        ++chars;
    }
    if (chars == kLineChars) {
        at = last;
        PutWord(lpszLine, at, kEllipsis);
        std::memset(lpszLine + at, 0, 42 - at);
    } else {
        PutWord(lpszLine, at, wRight);
    }
}

namespace {

// Formats line i of a page from the entry at alOffset[i].
LONG PageLine(LPJDATA lpJD, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    char main[2 * kMaxNotationRec + 2], sub[2 * kMaxNotationRec + 2];
    WORD left, right;
    if (LineTexts(lpJD, lpLIST, lpLIST->alOffset[i], main, sub, &left, &right, lpFH) != 1)
        return -1;
    T1711Line(lpLIST->aszBuf[i], main, sub, left, right, lpJD->nKindFlg == 0);
    return 1;
}

// A page belongs to the search that built it: reading and notation
// results, forward and reverse, count positions in different areas. A line
// is selectable only while the current result still shows it as the page
// does, so a stale or made-up page is refused instead of loading some
// other entry.
bool LineStillShown(LPJDATA lpJD, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    LISTDATA probe = *lpLIST;
    return PageLine(lpJD, &probe, i, lpFH) == 1 &&
           std::memcmp(probe.aszBuf[i], lpLIST->aszBuf[i], sizeof probe.aszBuf[i]) == 0;
}

} // namespace

LONG T171Page(LPJDATA lpJD, LPLDATA lpLIST, LONG nMode, LPKEMFHDL lpFH) {
    const LONG lines = lpLIST->iMaxLine;
    LONG i = 0;
    for (;; ++i) {
        if (PageLine(lpJD, lpLIST, i, lpFH) != 1)
            return -1;
        LONG next;
        LONG r = StepFrom(lpJD, lpLIST->alOffset[i], &next, lpFH, T131NextCheck);
        if (r == -1)
            return -1;
        if (r != 1)
            break;
        if (lpLIST->nDispFlg == 0) {
            bool bSame = false;
            if (SameWord(lpJD, next, &bSame, lpFH) != 1)
                return -1;
            if (!bSame)
                break;
        }
        lpLIST->alOffset[i + 1] = next;
        if (i + 1 == lines)
            return 1;
    }
    if (nMode == -1 && lpLIST->nDispFlg == 0 && i == 0)
        return -2;
    for (LONG k = i + 1; k <= lines; ++k)
        lpLIST->alOffset[k] = -1;
    for (LONG k = i + 1; k < lines; ++k)
        std::memset(lpLIST->aszBuf[k], 0, sizeof lpLIST->aszBuf[k]);
    return 1;
}

LONG T172Skip(LPJDATA lpJD, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH) {
    // The row to start from.
    LONG row;
    if (nMode == -5) {
        const auto *t = reinterpret_cast<const unsigned char *>(lpLIST->aszBuf[0]);
        WORD code = t[0] && t[1] ? CnvSJ2C(static_cast<WORD>((t[0] << 8) | t[1])) : 0xFFFF;
        row = code == 0xFFFF ? 0 : GetSortKey(code) >> 8;
    } else {
        LONG prev;
        LONG r = StepFrom(lpJD, lpLIST->alOffset[0], &prev, lpFH, T121PrevCheck);
        if (r != 1)
            return r == -1 ? -1 : -2;
        WDREC rec;
        if (ReadWdRec(prev, &rec, lpFH) != 1 || rec.bEnd)
            return -1;
        row = (GetSortKey(static_cast<unsigned char>(rec.szKey[0])) >> 8) + 1;
    }
    const LONG step = nMode == -5 ? 1 : -1;
    const LONG missing = nMode == -5 ? -3 : -2;
    for (;;) {
        // The next kana row in the chosen direction.
        row += step;
        if (row < 1 || row > 51)
            return missing;
        // The block the first level names for the row, if it holds it.
        LONG lList, lBlock, len, first;
        if (ReadBE(AREA_WD1, 2 * row, 2, &lList, lpFH) != 1 ||
            ReadBE(AREA_WD2, lList, 1, &len, lpFH) != 1)
            return -1;
        if (len == 0xFF)
            continue;
        if (len < 6 || ReadBE(AREA_WD2, lList + 1, 3, &lBlock, lpFH) != 1 ||
            ReadBE(AREA_WD2, lList + 4, 1, &first, lpFH) != 1)
            return -1;
        LONG primary = GetSortKey(static_cast<WORD>(first)) >> 8;
        if (primary == row || (step > 0 ? primary > row : primary < row)) {
            // Waei lists start at a Waei headword.
            WDREC rec;
            if (ReadWdRec(lBlock, &rec, lpFH) != 1 || rec.bEnd)
                return -1;
            if (lpJD->nDicFlg == 1 && rec.lWaei == kNoOffset) {
                LONG next;
                LONG r = StepFrom(lpJD, lBlock, &next, lpFH, T131NextCheck);
                if (r != 1)
                    return r == -1 ? -1 : -3;
                lBlock = next;
            }
            // Only a real jump moves the page.
            if (nSet == 1)
                lpLIST->alOffset[0] = lBlock;
            return 1;
        }
    }
}

extern "C" KEMAPI LONG ListKokuWa(LPJDATA lpJD, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    if (!lpJD || !lpLIST || !lpFH || lpLIST->iMaxLine < 1 || lpLIST->iMaxLine > 10 ||
        (lpJD->nDicFlg != 0 && lpJD->nDicFlg != 1))
        return -1;
    lpJD->szSrchBuf[sizeof lpJD->szSrchBuf - 1] = '\0';
    const LONG lines = lpLIST->iMaxLine;
    const LONG mode = lpLIST->nModeFlg;
    LONG r;
    switch (mode) {
    case -1:
        if (lpLIST->nDispFlg == 0 && lpJD->nDirectFlg == 1)
            return -7;
        lpLIST->alOffset[0] = lpJD->lPresent;
        r = T171Page(lpJD, lpLIST, mode, lpFH);
        if (r == -2)
            return -7;
        break;
    case -3:
        if (!(lpLIST->nPageFlg & 1))
            return -3;
        lpLIST->alOffset[0] = lpLIST->alOffset[lines];
        r = T171Page(lpJD, lpLIST, mode, lpFH);
        break;
    case -2: {
        if (!(lpLIST->nPageFlg & 2))
            return -2;
        LONG at = lpLIST->alOffset[0];
        LONG steps = 0;
        for (; steps < lines; ++steps) {
            LONG prev;
            LONG s = StepFrom(lpJD, at, &prev, lpFH, T121PrevCheck);
            if (s == -1)
                return -1;
            if (s != 1)
                break;
            at = prev;
        }
        if (steps == 0)
            return -2;
        lpLIST->alOffset[0] = at;
        r = T171Page(lpJD, lpLIST, mode, lpFH);
        break;
    }
    case -5:
    case -4: {
        if (!(lpLIST->nMojiFlg & (mode == -5 ? 1 : 2)))
            return mode;
        r = T172Skip(lpJD, lpLIST, mode, 1, lpFH);
        if (r == -3 || r == -2)
            return mode;
        if (r == 1)
            r = T171Page(lpJD, lpLIST, mode, lpFH);
        break;
    }
    default:
        if (mode < 0 || mode >= lines)
            return -1;
        if (lpLIST->alOffset[mode] == -1)
            return -6;
        if (!LineStillShown(lpJD, lpLIST, mode, lpFH))
            return -1;
        lpJD->lPresent = lpLIST->alOffset[mode];
        if (T1PageSet(lpJD, lpFH) != 1 || T117DGet(lpJD, lpFH) != 1 ||
            T16HsSet(lpJD, lpFH) != 1)
            return -1;
        return 1;
    }
    if (r != 1)
        return r;

    // Page and row flags of the page just built.
    LONG flags = 0, prev;
    LONG s = StepFrom(lpJD, lpLIST->alOffset[0], &prev, lpFH, T121PrevCheck);
    if (s == -1)
        return -1;
    if (s == 1) {
        bool bSame = true;
        if (lpLIST->nDispFlg == 0 && SameWord(lpJD, prev, &bSame, lpFH) != 1)
            return -1;
        if (bSame)
            flags += 2;
    }
    if (lpLIST->alOffset[lines] != -1)
        flags += 1;
    lpLIST->nPageFlg = flags;
    lpLIST->nMojiFlg = 0;
    if (lpLIST->nDispFlg == 1 && lpJD->nKindFlg == 0 && lpJD->nDirectFlg == 0) {
        LONG up = T172Skip(lpJD, lpLIST, -4, 0, lpFH);
        LONG down = T172Skip(lpJD, lpLIST, -5, 0, lpFH);
        if (up == -1 || down == -1)
            return -1;
        if (up == 1)
            lpLIST->nMojiFlg += 2;
        if (down == 1)
            lpLIST->nMojiFlg += 1;
    }
    return 1;
}
