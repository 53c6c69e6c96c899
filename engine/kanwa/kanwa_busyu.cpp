// Radical candidates of a radical condition: by the radical's stroke count,
// by its reading, or straight from a kanji or radical glyph.
#include <cstring>

#include <cstddef>

#include "t5kanwa.h"

namespace {

// Records read from a Kwkbi chunk at a time keep the scan cheap.
constexpr LONG kKbiChunk = 256;

} // namespace

// Reads a string of full-width Shift-JIS digits, two bytes per character, as a decimal number; for
// example "１７" (0x8250, 0x8256) gives 1, then 17. An empty string, a lone trailing byte or any
// non-digit gives KANWA_NOT_A_NUMBER. A value past 65535 is held at 65536 while the rest of the
// string is still checked, then reported as KANWA_TOO_BIG without writing *lpKakusu.
LONG T51411Str2Int(LPCSTR lpszBuf, LONG *lpKakusu) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszBuf);
    if (!p[0])
        return KANWA_NOT_A_NUMBER;
    LONG value = 0;
    bool bBig = false;
    for (size_t i = 0; p[i]; i += 2) {
        if (!p[i + 1])
            return KANWA_NOT_A_NUMBER;
        WORD w = static_cast<WORD>((p[i] << 8) | p[i + 1]);
        if (w < 0x824F || w > 0x8258)
            return KANWA_NOT_A_NUMBER;
        value = value * 10 + (w - 0x824F);
        if (value > 65535) {
            bBig = true;
            value = 65536; // keeps the arithmetic bounded
        }
    }
    if (bBig)
        return KANWA_TOO_BIG;
    *lpKakusu = value;
    return KEM_OK;
}

// The stroke count must be 1 to 17. AREA_KWBK1 holds one 3-byte record per count: a 2-byte offset,
// then a 1-byte radical count. For example, 3 strokes reads the offset at byte 6 and the count at
// byte 8.
LONG T5141BKakusu(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    LONG s = 0;
    if (LONG r = T5StrokeCount(lpszBuf, 17, &s); r != KEM_OK)
        return r;
    LONG off, cnt;
    if (ReadBE(AREA_KWBK1, 3 * (s - 1), 2, &off, lpFH) != KEM_OK ||
        ReadBE(AREA_KWBK1, 3 * (s - 1) + 2, 1, &cnt, lpFH) != KEM_OK)
        return KEM_ERROR;
    // An offset of 0xFFFF or a count of zero means no radical has that stroke count.
    if (off == 0xFFFF || cnt == 0)
        return KANWA_NONE;
    *lpKouho = {AREA_KWBK2, cnt, off};
    return KEM_OK;
}

// The reading is converted to the internal code before the search. IDX_NO_INITIAL means its first
// character has no index entry, so the text is reported as unusable rather than as a read error.
LONG T5142BYomi(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    char cbuf[2 * kCondChars + 2];
    CnvStrSJ2C(cbuf, lpszBuf);
    LONG off = 0;
    LONG r = SrchIdx1(4, AREA_KWBY1, cbuf, &off, lpFH);
    if (r == IDX_NO_INITIAL)
        return KANWA_BAD_TEXT;
    if (r != KEM_OK)
        return KEM_ERROR;
    // The entries of a radical reading are 4 bytes each.
    return T5FindKey(AREA_KWBY2, off, 4, cbuf, lpKouho, lpFH);
}

// Needs every KP handle. The glyph, which may be a user-defined radical glyph, is mapped back to
// JIS. Kwkbi is a run of 4-byte records (JIS code, radical number) sorted by code and ended by FF
// FF FF FF. A code above the sought one ends the scan with KANWA_NONE.
LONG T5143BKanji(LPCSTR lpszBuf, LPJOKEN lpJoken, LPKEMFHDL lpFH) {
    if (!T5HasKP(lpFH))
        return KEM_ERROR;
    const WORD w = T5FirstChar(lpszBuf);
    WORD jis;
    if (T5GaijiBack(w, &jis) != KEM_OK)
        return KANWA_NONE;
    const LONG lSize = lpFH->lKwkbiSize;
    for (LONG off = 0;; ) {
        unsigned char rec[4 * kKbiChunk];
        // The chunk size comes from the bytes left; for example, with 2000 bytes and off 1024 it
        // is 244 records, and 256 at most.
        LONG iRecs = (lSize - off) / 4;
        if (iRecs <= 0)
            return KEM_ERROR; // no end record: corrupt
        if (iRecs > kKbiChunk)
            iRecs = kKbiChunk;
        if (ReadAreaAt(AREA_KWKBI, off, rec, 4 * iRecs, lpFH) != KEM_OK)
            return KEM_ERROR;
        for (LONG k = 0; k < iRecs; ++k) {
            const unsigned char *p = rec + 4 * k;
            const WORD code = static_cast<WORD>((p[0] << 8) | p[1]);
            if (code == 0xFFFF && p[2] == 0xFF && p[3] == 0xFF)
                return KANWA_NONE;
            if (code > jis)
                return KANWA_NONE;
            if (code == jis) {
                const WORD glyph = ChangeGaiji(CnvJ2SJ(jis), 0, 4);
                lpJoken->szBusyuBuf[0] = static_cast<char>(glyph >> 8);
                lpJoken->szBusyuBuf[1] = static_cast<char>(glyph & 0xFF);
                lpJoken->szBusyuBuf[2] = '\0';
                // A match fills in the one radical directly and returns KANWA_RADICAL_KNOWN, not a
                // candidate list, so the count stays 0.
                lpJoken->iBusyuCnt = 0;
                lpJoken->iBusyuNoBuf[0] = (p[2] << 8) | p[3];
                lpJoken->aSelBusyu[0] = static_cast<BYTE>(glyph >> 8);
                lpJoken->aSelBusyu[1] = static_cast<BYTE>(glyph & 0xFF);
                return KANWA_RADICAL_KNOWN;
            }
        }
        off += 4 * iRecs;
    }
}

// The first of the four conditions with kind 2 and non-empty text is used. Its first character
// picks the path: a full-width digit (JIS 0x2330–0x2339) searches by stroke count, a kanji or
// user-defined glyph looks up the radical directly, and anything else searches by reading.
LONG T514BusyuKouho(LPJOKEN lpJoken, LPKEMFHDL lpFH) {
    LPCSTR text = nullptr;
    for (LONG i = 0; i < 4 && !text; ++i) {
        if (T5CondKind(lpJoken, i) == 2 && T5CondBuf(lpJoken, i)[0] != '\0')
            text = T5CondBuf(lpJoken, i);
    }
    if (!text)
        return KANWA_NO_RADICAL_TEXT;

    const WORD jis = CnvSJ2J(T5FirstChar(text));
    KOUHODATA kouho{};
    LONG r;
    if (jis >= 0x2330 && jis <= 0x2339)
        r = T5141BKakusu(text, &kouho, lpFH);
    else if (jis >= 0x3021 || T5FirstChar(text) >= kGaijiFirst)
        return T5143BKanji(text, lpJoken, lpFH);
    else
        r = T5142BYomi(text, &kouho, lpFH);

    // The caller's buffers hold 49 radicals; a longer list is cut.
    if (r < 0)
        return r;
    // Each candidate entry is 4 bytes: a JIS code and a radical number.
    LONG n = kouho.iKanjiCnt > kMaxBusyuCand ? kMaxBusyuCand : kouho.iKanjiCnt;
    unsigned char ent[4 * kMaxBusyuCand];
    if (ReadAreaAt(kouho.nFileHandle, kouho.lIdxOffset, ent, 4 * n, lpFH) != KEM_OK)
        return KEM_ERROR;
    for (LONG k = 0; k < n; ++k) {
        const WORD glyph = T5Glyph(static_cast<WORD>((ent[4 * k] << 8) | ent[4 * k + 1]));
        lpJoken->szBusyuBuf[2 * k] = static_cast<char>(glyph >> 8);
        lpJoken->szBusyuBuf[2 * k + 1] = static_cast<char>(glyph & 0xFF);
        lpJoken->iBusyuNoBuf[k] = (ent[4 * k + 2] << 8) | ent[4 * k + 3];
    }
    // The terminator sits at byte 2n, so szBusyuBuf needs room for 2 * kMaxBusyuCand + 1 bytes.
    lpJoken->szBusyuBuf[2 * n] = '\0';
    lpJoken->iBusyuCnt = n;
    return KEM_OK;
}
