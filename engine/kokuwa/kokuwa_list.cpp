// List pages of Japanese results: up to ten one-line summaries from the
// current entry, paging, kana-row jumps and selection of a line.
#include <cstring>

#include "list_pager.h"
#include "t1kokugo.h"

namespace {

// A list line holds up to 20 characters in a 42-byte buffer, which leaves room for 20 two-byte
// characters and the terminator.
constexpr LONG kLineChars = 20;
constexpr WORD kSumiOpen = 0x8179, kSumiClose = 0x817A;  // 【 】
constexpr WORD kParenOpen = 0x8169, kParenClose = 0x816A; // （ ）
constexpr WORD kEllipsis = 0x8163;                        // …

// Whether the entry at a position carries the search word itself.
LONG SameWord(LPJDATA lpJD, LONG lPosition, bool *lpbSame, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    JDATA probe = *lpJD;
    if (T117Locate(&probe, lPosition, &wd, &wdh, &bHasei, lpFH) != KEM_OK)
        return KEM_ERROR;
    // In notation lists, the notation joined with kNakaguro must equal the search text byte for
    // byte. Reverse lists first map the position through AREA_BHWD.
    if (lpJD->nKindFlg == KEM_KIND_NOTATION) {
        LONG hit = lPosition;
        bool bEnd = false;
        if (lpJD->nDirectFlg != KEM_DIR_FORWARD &&
            (ReadListEntry(AREA_BHWD, lPosition, &hit, &bEnd, lpFH) != KEM_OK || bEnd))
            return KEM_ERROR;
        char text[kMaxNotationRec + 1];
        if (T1172HGet(hit, kNakaguro, text, sizeof text, lpFH) != KEM_OK)
            return KEM_ERROR;
        *lpbSame = std::strcmp(text, lpJD->szSrchBuf) == 0;
        return KEM_OK;
    }
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    // In reading lists, the search text is converted to the dictionary's code and compared with
    // the record key by CmpStrJ.
    char code[sizeof lpJD->szSrchBuf];
    CnvStrSJ2C(code, lpJD->szSrchBuf);
    *lpbSame = CmpStrJ(code, rec.szKey) == 0;
    return KEM_OK;
}

// Main and secondary text of one line.
LONG LineTexts(LPJDATA lpJD, LPLDATA lpLIST, LONG lPosition, char *lpszMain,
               char *lpszSub, WORD *lpwLeft, WORD *lpwRight, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lPosition, &wd, &wdh, &bHasei, lpFH) != KEM_OK)
        return KEM_ERROR;
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    char reading[2 * kMaxReading + 2];
    CnvStrC2SJ(reading, rec.szKey, 2);
    // The pairwise walk stops at a lone trailing byte, so no read passes the terminator.
    for (size_t i = 0; reading[i] && reading[i + 1]; i += 2) {
        if (reading[i] == '\x81' && reading[i + 1] == '\x7C')
            reading[i + 1] = '\x5B'; // ー, not －
    }
    *lpwLeft = kSumiOpen;
    *lpwRight = kSumiClose;
    lpszSub[0] = '\0';
    // Reading lists show the reading, with the notation in 【】 as the secondary text.
    if (lpJD->nKindFlg == KEM_KIND_READING) {
        std::strcpy(lpszMain, reading);
        return T1172HGet(rec.lWdh, 0, lpszSub, 2 * kMaxNotationRec, lpFH);
    }
    LONG hit = lPosition;
    bool bEnd = false;
    if (lpJD->nDirectFlg != KEM_DIR_FORWARD &&
        (ReadListEntry(AREA_BHWD, lPosition, &hit, &bEnd, lpFH) != KEM_OK || bEnd))
        return KEM_ERROR;
    // Notation lists show the notation. A derived notation gets its headword's main notation as
    // the secondary text, a same-word list gets the reading in parentheses, and otherwise there is
    // no secondary text.
    if (T1172Shown(hit, lpszMain, 2 * kMaxNotationRec, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (bHasei)
        return T1172HGet(rec.lWdh, 0, lpszSub, 2 * kMaxNotationRec, lpFH);
    if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD) {
        std::strcpy(lpszSub, reading);
        *lpwLeft = kParenOpen;
        *lpwRight = kParenClose;
    }
    return KEM_OK;
}

size_t CharLen(const char *p) {
    // A lead byte followed by the terminator counts as one byte, so a cut text is never read past
    // its end.
    return CheckCode(static_cast<BYTE>(*p), 0) == 1 && p[1] ? 2 : 1;
}

void PutWord(char *line, size_t &at, WORD w) {
    line[at++] = static_cast<char>(w >> 8);
    line[at++] = static_cast<char>(w & 0xFF);
}

// Copies whole characters of a text while the line has fewer than 20;
// *lpLast is where the last one copied starts. Returns what is left.
const char *CopyChars(char *line, size_t &at, LONG &chars, size_t *lpLast, const char *p) {
    // The count is in characters, not bytes; a half-width character counts as one.
    while (*p && chars < kLineChars) {
        size_t w = CharLen(p);
        *lpLast = at;
        std::memcpy(line + at, p, w);
        at += w;
        p += w;
        ++chars;
    }
    return p;
}

} // namespace

void T1711Line(LPSTR lpszLine, LPCSTR lpszMain, LPCSTR lpszSub, WORD wLeft,
               WORD wRight, bool bCompare) {
    // The whole 42 bytes are cleared first, so whatever is written stays terminated.
    std::memset(lpszLine, 0, 42);
    size_t at = 0;
    LONG chars = 0;
    size_t last = 0; // where the last character written starts
    // A main text of more than 20 characters has its 20th character replaced by …, so the line
    // stays at 20 characters.
    if (*CopyChars(lpszLine, at, chars, &last, lpszMain)) {
        at = last;
        PutWord(lpszLine, at, kEllipsis);
        std::memset(lpszLine + at, 0, 42 - at);
        return;
    }
    // The secondary text is shown only if it is not empty, differs from the main text when
    // bCompare is set, and at least 3 slots remain for the opening bracket, one character and the
    // closing bracket. A main text of 17 characters still qualifies.
    bool bShow = lpszSub[0] && !(bCompare && std::strcmp(lpszMain, lpszSub) == 0) &&
                 chars <= kLineChars - 3;
    if (!bShow)
        return;
    PutWord(lpszLine, at, wLeft);
    ++chars;
    CopyChars(lpszLine, at, chars, &last, lpszSub);
    // Reaching 20 characters puts … in place of the last one and leaves out the closing bracket,
    // even when the secondary text ended exactly there. Otherwise at most 19 characters precede
    // the closing bracket: a 10-character main text with a 5-character secondary text makes 17.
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
    if (LineTexts(lpJD, lpLIST, lpLIST->alOffset[i], main, sub, &left, &right, lpFH) != KEM_OK)
        return KEM_ERROR;
    // Only reading lists drop a secondary text that repeats the main text.
    T1711Line(lpLIST->aszBuf[i], main, sub, left, right, lpJD->nKindFlg == KEM_KIND_READING);
    return KEM_OK;
}

// The Japanese side of the shared list pager.
LISTPAGER<JDATA> Pager(LPJDATA lpJD) {
    // Kana rows are the order of forward readings only.
    return {.lpRec = lpJD,
            .bNoSame = lpJD->nDirectFlg == KEM_DIR_REVERSE,
            .bJumps = lpJD->nKindFlg == KEM_KIND_READING && lpJD->nDirectFlg == KEM_DIR_FORWARD,
            .bNextEndsPage = false,
            .Line = PageLine,
            .Next = T131NextCheck,
            .Prev = T121PrevCheck,
            .Same = SameWord,
            .Skip = T172Skip,
            .PageSet = T1PageSet,
            .DGet = T117DGet,
            .HsSet = T16HsSet};
}

} // namespace

LONG T172Skip(LPJDATA lpJD, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH) {
    // The row to start from.
    LONG row;
    // Mode -5 jumps forward from the row of the first line's first character; an empty or
    // unconvertible line starts at 0, so row 1 is tried first. Backward jumps start one past the
    // row of the entry before the page, so the first step back tries that entry's own row.
    if (nMode == -5) {
        const auto *t = reinterpret_cast<const unsigned char *>(lpLIST->aszBuf[0]);
        WORD code = t[0] && t[1] ? CnvSJ2C(static_cast<WORD>((t[0] << 8) | t[1])) : 0xFFFF;
        row = code == 0xFFFF ? 0 : GetSortKey(code) >> 8;
    } else {
        LONG prev;
        LONG r = StepFrom(lpJD, lpLIST->alOffset[0], &prev, lpFH, T121PrevCheck);
        if (r != KEM_OK)
            return r == KEM_ERROR ? -1 : -2;
        WDREC rec;
        if (ReadWdRec(prev, &rec, lpFH) != KEM_OK || rec.bEnd)
            return KEM_ERROR;
        row = (GetSortKey(static_cast<unsigned char>(rec.szKey[0])) >> 8) + 1;
    }
    const LONG step = nMode == -5 ? 1 : -1;
    // A forward jump beyond the last row returns -3 and a backward jump before the first returns
    // -2.
    const LONG missing = nMode == -5 ? -3 : -2;
    for (;;) {
        // The next kana row in the chosen direction.
        row += step;
        if (row < 1 || row > 51)
            return missing;
        // The block the first level names for the row, if it holds it.
        LONG lList, lBlock, len, first;
        // AREA_WD1 holds a 2-byte list offset per row at 2 * row. In AREA_WD2, length 0xFF marks a
        // row without a block. Otherwise bytes 1-3 give the block and byte 4 its first character.
        if (ReadBE(AREA_WD1, 2 * row, 2, &lList, lpFH) != KEM_OK ||
            ReadBE(AREA_WD2, lList, 1, &len, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (len == 0xFF)
            continue;
        if (len < 6 || ReadBE(AREA_WD2, lList + 1, 3, &lBlock, lpFH) != KEM_OK ||
            ReadBE(AREA_WD2, lList + 4, 1, &first, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG primary = GetSortKey(static_cast<WORD>(first)) >> 8;
        // A block is accepted when its first character belongs to the row, or to a row beyond it
        // in the direction of the jump.
        if (primary == row || (step > 0 ? primary > row : primary < row)) {
            // Waei lists start at a Waei headword.
            WDREC rec;
            if (ReadWdRec(lBlock, &rec, lpFH) != KEM_OK || rec.bEnd)
                return KEM_ERROR;
            // A Waei list moves on to the next entry when the block's headword has no Waei
            // meaning; if there is none, the result is -3.
            if (lpJD->nDicFlg == KEM_DIC_WAEI && rec.lWaei == kNoOffset) {
                LONG next;
                LONG r = StepFrom(lpJD, lBlock, &next, lpFH, T131NextCheck);
                if (r != KEM_OK)
                    return r == KEM_ERROR ? -1 : -3;
                lBlock = next;
            }
            // Only a real jump moves the page.
            if (nSet == 1)
                lpLIST->alOffset[0] = lBlock;
            return KEM_OK;
        }
    }
}

extern "C" KEMAPI LONG ListKokuWa(LPJDATA lpJD, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    // A page holds 1 to 10 lines, and only the Kokugo and Waei dictionaries are listed.
    if (!lpJD || !lpLIST || !lpFH || lpLIST->iMaxLine < 1 || lpLIST->iMaxLine > 10 ||
        (lpJD->nDicFlg != KEM_DIC_KOKUGO && lpJD->nDicFlg != KEM_DIC_WAEI))
        return KEM_ERROR;
    // The caller's search text is terminated before any comparison reads it.
    lpJD->szSrchBuf[sizeof lpJD->szSrchBuf - 1] = '\0';
    const LISTPAGER<JDATA> pg = Pager(lpJD);
    return ListCommand(&pg, lpLIST, lpFH);
}
