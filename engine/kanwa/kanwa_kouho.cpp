// Kanji candidates: the candidate list of every condition (component,
// radical, total strokes, reading), then their intersection.
#include "t5kanwa.h"

namespace {

// Reads up to kMaxKanjiCand codes of a list in one piece.
LONG ReadList(const KOUHODATA &k, WORD *lpCodes, LONG *lpCnt, LPKEMFHDL lpFH) {
    // The count is clamped to kMaxKanjiCand, so neither raw nor lpCodes is overrun; a longer list
    // keeps only its first 1750 codes. A negative count fails before anything is read.
    LONG n = k.iKanjiCnt > kMaxKanjiCand ? kMaxKanjiCand : k.iKanjiCnt;
    unsigned char raw[2 * kMaxKanjiCand];
    if (n < 0 || ReadAreaAt(k.nFileHandle, k.lIdxOffset, raw, 2 * n, lpFH) != KEM_OK)
        return KEM_ERROR;
    for (LONG i = 0; i < n; ++i)
        lpCodes[i] = static_cast<WORD>((raw[2 * i] << 8) | raw[2 * i + 1]);
    *lpCnt = n;
    return KEM_OK;
}

} // namespace

LONG T51511SIdx3(LONG nFile, LONG lOffset, LPCSTR lpszCBuf, LPKOUHODATA lpKouho,
                 LPKEMFHDL lpFH) {
    // Candidate lists of kanji carry 2-byte entries, hence the entry size 2.
    return T5FindKey(nFile, lOffset, 2, lpszCBuf, lpKouho, lpFH);
}

LONG T5151Yomi(LONG nJoken, LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    // nJoken 1 selects the AREA_KWP1 index set and any other value AREA_KWO1; the three index
    // levels lie at a1, a1 + 1 and a1 + 2.
    const LONG a1 = nJoken == 1 ? AREA_KWP1 : AREA_KWO1;
    char cbuf[2 * kCondChars + 2];
    CnvStrSJ2C(cbuf, lpszBuf);
    LONG off = 0;
    // A missing first-level initial means the text is unusable, while a failure at the second
    // level, or no block, just finds nothing.
    LONG r = SrchIdx1(4, a1, cbuf, &off, lpFH);
    if (r == IDX_NO_INITIAL)
        return KANWA_BAD_TEXT;
    if (r != KEM_OK)
        return KEM_ERROR;
    LONG blk = -1;
    if (SrchIdx2(4, 0, a1 + 1, off, cbuf, &blk, lpFH) != KEM_OK || blk < 0)
        return KANWA_NONE;
    return T51511SIdx3(a1 + 2, blk, cbuf, lpKouho, lpFH);
}

LONG T5150KanjiBuhin(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    // Without the component file this is an error, not an empty result.
    if (!T5HasKP(lpFH))
        return KEM_ERROR;
    WORD jis;
    if (T5GaijiBack(T5FirstChar(lpszBuf), &jis) != KEM_OK)
        return KANWA_NONE;
    // Codes below row 0x30 are looked up as text through the component index, like a reading.
    if (jis < 0x3021)
        return T5151Yomi(1, lpszBuf, lpKouho, lpFH);
    const LONG lo = jis & 0xFF;
    if (jis >= 0x767F || lo < 0x21 || lo > 0x7E)
        return KANWA_NONE;
    // One 5-byte record per code, 94 per row from row 0x30; for 0x3122 the offset is 5 * ((0x31 -
    // 0x30) * 94 + (0x22 - 0x21)) = 475. Bytes 0-2 hold the list offset and bytes 3-4 the count.
    const LONG at = 5 * (((jis >> 8) - 0x30) * 94 + (lo - 0x21));
    unsigned char e[5];
    if (ReadAreaAt(AREA_KWKP1, at, e, 5, lpFH) != KEM_OK)
        return KEM_ERROR;
    const LONG off = GetBE(e, 3);
    const LONG n = (e[3] << 8) | e[4];
    // kNoOffset with count 0xFFFF marks a kanji without components, as does a zero count.
    if ((off == kNoOffset && n == 0xFFFF) || n == 0)
        return KANWA_NONE;
    *lpKouho = {AREA_KWKP2, n, off};
    return KEM_OK;
}

LONG T5152Sokakusu(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    LONG s = 0;
    // T5StrokeCount limits s to 1..33, so the record index s - 1 is never negative.
    if (LONG r = T5StrokeCount(lpszBuf, 33, &s); r != KEM_OK)
        return r;
    LONG off, n;
    // AREA_KWS1 holds a 4-byte record per stroke count, a 2-byte offset then a 2-byte count; s = 5
    // reads at 16 and 18.
    if (ReadBE(AREA_KWS1, 4 * (s - 1), 2, &off, lpFH) != KEM_OK ||
        ReadBE(AREA_KWS1, 4 * (s - 1) + 2, 2, &n, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (n == 0)
        return KANWA_NONE;
    *lpKouho = {AREA_KWS2, n, off};
    return KEM_OK;
}

LONG T5153BusyuNo(const JOKEN *lpJoken, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    LONG cnt = lpJoken->iBusyuCnt;
    if (cnt < 0 || cnt > kMaxBusyuCand)
        cnt = kMaxBusyuCand;
    LONG r = -1;
    // With no listed radicals, the first radical number in iBusyuNoBuf is used directly.
    if (cnt == 0) {
        r = lpJoken->iBusyuNoBuf[0];
    } else {
        const auto *g = reinterpret_cast<const unsigned char *>(lpJoken->szBusyuBuf);
        // szBusyuBuf holds 2-byte glyphs and ends at a zero lead byte; the index of the glyph
        // equal to aSelBusyu picks its number.
        for (LONG k = 0; k < cnt && g[2 * k]; ++k) {
            if (g[2 * k] == lpJoken->aSelBusyu[0] && g[2 * k + 1] == lpJoken->aSelBusyu[1]) {
                r = lpJoken->iBusyuNoBuf[k];
                break;
            }
        }
    }
    // A choice that is not in the list, or a number no radical has, finds
    // nothing.
    if (r < 1 || r > 0x7FF)
        return KANWA_NONE;
    LONG off, n;
    // Same 4-byte layout as the stroke table: r = 3 reads at 8 and 10.
    if (ReadBE(AREA_KWB1, 4 * (r - 1), 2, &off, lpFH) != KEM_OK ||
        ReadBE(AREA_KWB1, 4 * (r - 1) + 2, 2, &n, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (n == 0)
        return KANWA_NONE;
    *lpKouho = {AREA_KWB2, n, off};
    return KEM_OK;
}

LONG T5154Matching(LPJOKEN lpJoken, const KOUHODATA *lpKouho, LPKEMFHDL lpFH) {
    WORD work[kMaxKanjiCand], other[kMaxKanjiCand];
    LONG iWork = 0;
    LONG i = 0;
    // Conditions with empty text keep the zeroed iKanjiCnt and are skipped here.
    while (i < 4 && lpKouho[i].iKanjiCnt <= 0)
        ++i;
    if (i == 4)
        return KANWA_NONE;
    if (ReadList(lpKouho[i], work, &iWork, lpFH) != KEM_OK)
        return KEM_ERROR;
    // A merge walk over lists sorted by code.
    bool bMerged = false;
    for (++i; i < 4; ++i) {
        if (lpKouho[i].iKanjiCnt <= 0)
            continue;
        LONG iOther = 0;
        if (ReadList(lpKouho[i], other, &iOther, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG a = 0, b = 0, out = 0;
        // The intersection is written in place; out never passes a, so no unread entry is
        // overwritten. {0x3021, 0x3022, 0x3030} with {0x3022, 0x3030, 0x3040} leaves {0x3022,
        // 0x3030}.
        while (a < iWork && b < iOther) {
            if (work[a] == other[b]) {
                work[out++] = work[a++];
                ++b;
            } else if (work[a] < other[b]) {
                ++a;
            } else {
                ++b;
            }
        }
        iWork = out;
        bMerged = true;
    }
    if (bMerged && iWork == 0)
        return KANWA_NONE;
    for (LONG k = 0; k < iWork; ++k) {
        // Each result is stored as a 2-byte Shift-JIS pair, so 1750 codes fill the 3500-byte
        // szKanjiBuf.
        const WORD sj = CnvJ2SJ(work[k]);
        lpJoken->szKanjiBuf[2 * k] = static_cast<char>(sj >> 8);
        lpJoken->szKanjiBuf[2 * k + 1] = static_cast<char>(sj & 0xFF);
    }
    lpJoken->iKanjiCnt = iWork;
    return KEM_OK;
}

LONG T515Kouho(LPJOKEN lpJoken, LPKEMFHDL lpFH) {
    // Zeroed, so a condition without text has a count of 0 and takes no part in the matching.
    KOUHODATA kouho[4] = {};
    for (LONG i = 0; i < 4; ++i) {
        LPCSTR text = T5CondBuf(lpJoken, i);
        if (text[0] == '\0')
            continue;
        LONG r;
        switch (T5CondKind(lpJoken, i)) {
        case 1: r = T5150KanjiBuhin(text, &kouho[i], lpFH); break;
        case 2: r = T5153BusyuNo(lpJoken, &kouho[i], lpFH); break;
        case 3: r = T5152Sokakusu(text, &kouho[i], lpFH); break;
        case 4: r = T5151Yomi(4, text, &kouho[i], lpFH); break;
        default: r = 1; break; // other kinds take no part
        }
        // Any negative result ends the search, KANWA_NONE included, because one empty list already
        // makes the intersection empty.
        if (r < 0)
            return r;
    }
    return T5154Matching(lpJoken, kouho, lpFH);
}
