// English-Japanese list pages: homographs with the start of their meaning,
// or a plain headword list with initial-letter jumps; and opening a line.
#include <cstring>

#include "t3eiwa.h"

namespace {

// Size of the meaning snippet buffer in PageLine; T3612GetImi can fill at most 44 bytes plus the
// NUL, which this static-asserted margin covers.
constexpr LONG kImiBytes = 50;

// The previous or next position of lPos, as the stepping checks see it.
LONG StepFrom(LPEDATA lpED, LONG lPos, bool bNext, LONG *lpOut, LPKEMFHDL lpFH) {
    // The stepping checks read the position from lpED->lPresent, so it is set to lPos for the call
    // and restored afterwards; the caller's current entry is unchanged whatever the check returns.
    const LONG lSaved = lpED->lPresent;
    lpED->lPresent = lPos;
    LONG r = bNext ? T331NextCheck(lpED, lpFH, lpOut) : T321PrevCheck(lpED, lpFH, lpOut);
    lpED->lPresent = lSaved;
    return r;
}

// The headword (C-code) at position lPos.
LONG HeadAt(LPEDATA lpED, LONG lPos, LPSTR lpszHead, LPKEMFHDL lpFH) {
    LONG lEntry = 0;
    // A headword whose first byte is 0xFF is treated as a failure, the same as a failed read.
    if (T31Entry(lpED, lPos, &lEntry, lpFH) != KEM_OK || T3131MGet(lEntry, lpszHead, lpFH) != KEM_OK ||
        static_cast<unsigned char>(lpszHead[0]) == 0xFF)
        return KEM_ERROR;
    return KEM_OK;
}

// The search word's letters in C-code (szSrchBuf is kept widened).
void WordCode(const EDATA *lpED, LPSTR lpszC) { T31WordCode(lpED, lpszC, false); }

// Sort-key letter number (0x34-0x4D) of the first letter of a key, or 0.
LONG FirstLetter(LPCSTR lpszKey) {
    // Characters whose sort key's high byte falls outside 0x34–0x4D, such as marks or digits, are
    // skipped, so the first letter that counts may not be the first byte.
    for (const auto *p = reinterpret_cast<const unsigned char *>(lpszKey); *p; ++p) {
        LONG k = GetSortKey(*p) >> 8;
        if (k >= 0x34 && k <= 0x4D)
            return k;
    }
    return 0;
}

LONG SetFlags(LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const LONG iMax = lpLIST->iMaxLine;
    lpLIST->nPageFlg = 0;
    LONG lPrev = 0;
    LONG r = StepFrom(lpED, lpLIST->alOffset[0], false, &lPrev, lpFH);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r == KEM_OK) {
        bool bShow = true;
        if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD) {
            char szC[kEiwaMaxWord + 2];
            char szHead[kEiwaMaxHead + 1];
            WordCode(lpED, szC);
            if (HeadAt(lpED, lPrev, szHead, lpFH) != KEM_OK)
                return KEM_ERROR;
            bShow = CmpStrE(szC, szHead, 1) == 0;
        }
        if (bShow)
            lpLIST->nPageFlg += 2;
    }
    if (lpLIST->alOffset[iMax] != -1)
        lpLIST->nPageFlg += 1;

    lpLIST->nMojiFlg = 0;
    if (lpLIST->nDispFlg == KEM_LIST_BROWSE && lpED->nDirectFlg == KEM_DIR_FORWARD) {
        r = T362Skip(-4, 0, lpED, lpLIST, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r == KEM_OK)
            lpLIST->nMojiFlg += 2;
        r = T362Skip(-5, 0, lpED, lpLIST, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r == KEM_OK)
            lpLIST->nMojiFlg += 1;
    }
    return KEM_OK;
}

} // namespace

// Copies the start of an entry's meaning: text stops at the example block (0x02) or the inflection
// block (0xFF), and a pronunciation in brackets is skipped whole. T3CdChange returns a negative
// width for a byte to drop, a positive width for a finished piece, and 0 for the first byte of a
// two-byte code.
LONG T3612GetImi(LONG lOffset, LPSTR lpszBuf, LONG nESize, LPKEMFHDL lpFH) {
    lpszBuf[0] = '\0';
    unsigned char body[kEiwaMaxBody];
    LONG nBody = 0;
    if (T31Body(lOffset, body, &nBody, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG n = 0;
    bool bPron = false;
    for (LONG i = 0; i < nBody;) {
        BYTE c = body[i++];
        if (c == 0x02 || c == 0xFF)
            break;
        const bool bLead = CheckCode(c, 0) == 1 && !(c >= 0xFC && c <= 0xFE) &&
                           !(c >= 0xED && c <= 0xEF);
        // Inside brackets, a lead byte also consumes its partner so a trail byte equal to ']'
        // cannot end the pronunciation early; lead bytes 0xED–0xEF and 0xFC–0xFE do not consume a
        // partner.
        if (bPron) {
            if (c == ']')
                bPron = false;
            else if (bLead)
                ++i;
            continue;
        }
        if (c == '[') {
            bPron = true;
            continue;
        }
        char piece[4];
        LONG w = T3CdChange(c, piece, nESize, AREA_EEIG, lpFH);
        if (w < 0)
            continue;
        if (w > 0) {
            std::memcpy(lpszBuf + n, piece, static_cast<size_t>(w));
            n += w;
            // The snippet ends once it passes 40 bytes; a single piece of up to 4 bytes can bring
            // it to 44.
            if (n > 40)
                break;
            continue;
        }
        // A two-byte code is written only while n is at most 38, so that path ends at 40 or below.
        if (i >= nBody || n > 38)
            break;
        WORD code = static_cast<WORD>((c << 8) | body[i++]);
        // With the width flag, a full-width digit becomes ASCII: 0x8252 gives 0x30 + 3, the
        // character '3'.
        if (nESize == 1 && code >= 0x824F && code <= 0x8258) {
            lpszBuf[n++] = static_cast<char>(code - 0x824F + 0x30);
        } else {
            code = ChangeGaiji(code, 0, 2);
            lpszBuf[n++] = static_cast<char>(code >> 8);
            lpszBuf[n++] = static_cast<char>(code & 0xFF);
        }
    }
    static_assert(kImiBytes > 44, "a converted code may add four bytes past 40");
    lpszBuf[n] = '\0';
    return KEM_OK;
}

namespace {

// Formats line i of a page from the entry at alOffset[i].
LONG PageLine(LPEDATA lpED, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    // The meaning snippet is fetched only for a homograph list; otherwise the line is built with
    // an empty one.
    LONG lEntry = 0;
    char szHead[kEiwaMaxHead + 1];
    if (T31Entry(lpED, lpLIST->alOffset[i], &lEntry, lpFH) != KEM_OK ||
        T3131MGet(lEntry, szHead, lpFH) != KEM_OK || static_cast<unsigned char>(szHead[0]) == 0xFF)
        return KEM_ERROR;
    char szSJ[2 * kEiwaMaxHead + 1];
    CnvStrC2SJ(szSJ, szHead, lpED->nEngSizeFlg);
    char szImi[kImiBytes] = "";
    if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD && T3612GetImi(lEntry, szImi, lpED->nEngSizeFlg, lpFH) != KEM_OK)
        return KEM_ERROR;
    return T3611Line(i, szSJ, szImi, lpLIST, lpFH);
}

// A page belongs to the search that built it: its positions mean nothing
// in another result (a reverse result counts table slots, a forward one
// entry records). A line is selectable only while the current result still
// shows it as the page does, so a stale or made-up page is refused instead
// of loading some other entry.
bool LineStillShown(LPEDATA lpED, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    // The line is rebuilt on a copy so the caller's page is left as it was, and the whole line
    // buffer is compared byte for byte.
    LISTDATA probe = *lpLIST;
    return PageLine(lpED, &probe, i, lpFH) == KEM_OK &&
           std::memcmp(probe.aszBuf[i], lpLIST->aszBuf[i], sizeof probe.aszBuf[i]) == 0;
}

} // namespace

LONG T361Page(LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const LONG iMax = lpLIST->iMaxLine;
    const bool bHomograph = lpLIST->nDispFlg == KEM_LIST_SAME_WORD;
    char szC[kEiwaMaxWord + 2];
    WordCode(lpED, szC);
    LONG i = 0;
    for (;;) {
        if (i >= iMax)
            return KEM_OK;
        if (PageLine(lpED, lpLIST, i, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG lNext = 0;
        if (StepFrom(lpED, lpLIST->alOffset[i], true, &lNext, lpFH) != KEM_OK)
            break;
        if (bHomograph) {
            char szNext[kEiwaMaxHead + 1];
            if (HeadAt(lpED, lNext, szNext, lpFH) != 1 || CmpStrE(szC, szNext, 1) != 0)
                break;
        }
        lpLIST->alOffset[i + 1] = lNext;
        ++i;
    }
    // A first homograph page with a single line means the word has no other entries, which
    // ListEiwa reports as KEM_LIST_NONE.
    if (lpLIST->nModeFlg == KEM_LIST_FIRST && bHomograph && i == 0)
        return KEM_NOT_FOUND;
    for (LONG j = i + 1; j < iMax; ++j)
        std::memset(lpLIST->aszBuf[j], 0, sizeof lpLIST->aszBuf[j]);
    for (LONG j = i + 1; j <= iMax; ++j)
        lpLIST->alOffset[j] = -1;
    return KEM_OK;
}

// Finds the first entry of a neighbouring initial letter through the per-letter index in AREA_EM1
// (two bytes per letter at 2*(t-0x33)). Going back starts from the entry before the page, so its
// own letter is tried first: from a page starting at the first 'c' entry it reaches the first 'b'.
// Going forward starts from the next letter. A 0xFF record means the letter has no entries and the
// next one is tried.
LONG T362Skip(LONG nMode, LONG nSet, LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const bool bBack = nMode == -4;
    const LONG nNo = bBack ? -2 : -3;
    char szHead[kEiwaMaxHead + 1];
    LONG lStart = lpLIST->alOffset[0];
    if (bBack) {
        LONG r = StepFrom(lpED, lStart, false, &lStart, lpFH);
        if (r != KEM_OK)
            return r == KEM_ERROR ? -1 : nNo;
    } else if (lStart < 0) {
        return nNo;
    }
    if (HeadAt(lpED, lStart, szHead, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG nLetter = FirstLetter(szHead);
    if (nLetter == 0)
        return nNo;
    // Each letter number is tried once.
    for (LONG t = bBack ? nLetter : nLetter + 1; t >= 0x34 && t <= 0x4D; t += bBack ? -1 : 1) {
        LONG lIdx2 = 0;
        if (ReadBE(AREA_EM1, 2 * (t - 0x33), 2, &lIdx2, lpFH) != KEM_OK)
            return KEM_ERROR;
        unsigned char rec[4 + kEiwaMaxWord + 2] = {};
        if (ReadAreaAt(AREA_EM2, lIdx2, rec, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec[0] == 0xFF)
            continue;
        LONG nLen = rec[0];
        // Records are a length byte, a 3-byte entry offset and the key from byte 4; the bounds
        // keep the read inside rec and the nLen-5 key bytes inside szKey.
        if (nLen < 5 || nLen - 1 > LONG{sizeof rec} - 1 ||
            ReadAreaAt(AREA_EM2, lIdx2 + 1, rec + 1, nLen - 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        char szKey[kEiwaMaxWord + 2];
        CopyMem(szKey, reinterpret_cast<char *>(rec + 4), nLen - 5);
        szKey[nLen - 5] = '\0';
        LONG d = FirstLetter(szKey);
        // An index record may point at a later or earlier letter than t; it is accepted if it lies
        // on the side being searched.
        if (d == t || (bBack && d != 0 && d < t) || (!bBack && d > t)) {
            if (nSet == 1)
                lpLIST->alOffset[0] = GetBE(rec + 1, 3);
            return KEM_OK;
        }
    }
    return nNo;
}

// A non-negative nModeFlg opens that line of the shown page; negative values are page and letter
// commands.
extern "C" KEMAPI LONG ListEiwa(LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    if (!lpED || !lpLIST || !lpFH || lpLIST->iMaxLine < 1 || lpLIST->iMaxLine > 10 ||
        (lpED->nDirectFlg != KEM_DIR_FORWARD && lpED->nDirectFlg != KEM_DIR_REVERSE))
        return KEM_ERROR;
    // The search word is forced to end inside its buffer before any comparison reads it.
    lpED->szSrchBuf[sizeof lpED->szSrchBuf - 1] = '\0';
    const LONG iMax = lpLIST->iMaxLine;
    const LONG nCmd = lpLIST->nModeFlg;

    if (nCmd >= 0) {
        if (nCmd >= iMax)
            return KEM_ERROR;
        if (lpLIST->alOffset[nCmd] == -1)
            return KEM_LIST_EMPTY_LINE;
        if (!LineStillShown(lpED, lpLIST, nCmd, lpFH))
            return KEM_ERROR;
        lpED->lPresent = lpLIST->alOffset[nCmd];
        // The page state is set before the entry text is loaded and T35HsSet runs last; the idiom
        // check's result does not affect the return value.
        if (T3PageSet(lpED, lpFH) != KEM_OK || T313DGet(lpED, lpFH) != KEM_OK ||
            T35HsSet(lpED, lpFH) != KEM_OK)
            return KEM_ERROR;
        T31IdiomCheck(lpED, lpFH);
        return KEM_OK;
    }

    LONG r;
    switch (nCmd) {
    case KEM_LIST_FIRST:
        if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD && lpED->nDirectFlg == KEM_DIR_REVERSE)
            return KEM_LIST_NONE;
        lpLIST->alOffset[0] = lpED->lPresent;
        r = T361Page(lpED, lpLIST, lpFH);
        if (r == KEM_NOT_FOUND)
            return KEM_LIST_NONE;
        break;
    case KEM_LIST_PREV_PAGE: {
        // When a command is not available, its own code is returned. Stepping back stops early at
        // the first entry: with iMax 5 and three earlier entries, the page starts at the first
        // entry.
        if ((lpLIST->nPageFlg & 2) == 0)
            return KEM_LIST_PREV_PAGE;
        LONG lPos = lpLIST->alOffset[0];
        for (LONG i = 0; i < iMax; ++i) {
            LONG lPrev = 0;
            LONG s = StepFrom(lpED, lPos, false, &lPrev, lpFH);
            if (s == KEM_ERROR)
                return KEM_ERROR;
            if (s != KEM_OK)
                break;
            lPos = lPrev;
        }
        lpLIST->alOffset[0] = lPos;
        r = T361Page(lpED, lpLIST, lpFH);
        break;
    }
    case KEM_LIST_NEXT_PAGE:
        if ((lpLIST->nPageFlg & 1) == 0 || lpLIST->alOffset[iMax] == -1)
            return KEM_LIST_NEXT_PAGE;
        lpLIST->alOffset[0] = lpLIST->alOffset[iMax];
        r = T361Page(lpED, lpLIST, lpFH);
        break;
    case KEM_LIST_PREV_ROW:
    case KEM_LIST_NEXT_ROW: {
        // These bits come from the nMojiFlg set by the last SetFlags call.
        if ((lpLIST->nMojiFlg & (nCmd == KEM_LIST_PREV_ROW ? 2 : 1)) == 0)
            return nCmd;
        LONG s = T362Skip(nCmd, 1, lpED, lpLIST, lpFH);
        if (s == KEM_ERROR)
            return KEM_ERROR;
        if (s != KEM_OK)
            return nCmd;
        r = T361Page(lpED, lpLIST, lpFH);
        break;
    }
    default:
        return KEM_ERROR;
    }
    if (r != KEM_OK)
        return r;
    // Each new page gets fresh flags, so the next command sees what this page allows.
    return SetFlags(lpED, lpLIST, lpFH);
}
