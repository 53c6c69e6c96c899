// Small helpers every kanji step uses: user-defined glyphs, big-endian
// numbers, the condition fields as arrays.
#include "t5kanwa.h"

LONG T5GaijiBack(WORD wSjis, WORD *lpJis) {
    if (wSjis < kGaijiFirst) {
        *lpJis = CnvSJ2J(wSjis);
        return KEM_OK;
    }
    // The ranges the radical fonts hold; the three cells between them carry
    // other marks and cannot be searched.
    if (wSjis >= 0xF973 && wSjis <= 0xF97E) {
        *lpJis = static_cast<WORD>(wSjis - 0xF973 + 0x7621);
        return KEM_OK;
    }
    if ((wSjis >= 0xF980 && wSjis <= 0xF98B) || (wSjis >= 0xF98F && wSjis <= 0xF996)) {
        *lpJis = static_cast<WORD>(wSjis - 0xF973 + 0x7621 - 1);
        return KEM_OK;
    }
    return KANWA_NONE;
}

WORD T5FirstChar(LPCSTR lpszBuf) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszBuf);
    return static_cast<WORD>((p[0] << 8) | p[1]);
}

WORD T5Glyph(WORD wJis) { return ChangeGaiji(CnvJ2SJ(wJis), 0, 4); }

LPSTR T5CondBuf(LPJOKEN lpJoken, LONG i) {
    switch (i) {
    case 0: return lpJoken->szBuf1;
    case 1: return lpJoken->szBuf2;
    case 2: return lpJoken->szBuf3;
    default: return lpJoken->szBuf4;
    }
}

LONG T5CondKind(const JOKEN *lpJoken, LONG i) {
    switch (i) {
    case 0: return lpJoken->nJoken1;
    case 1: return lpJoken->nJoken2;
    case 2: return lpJoken->nJoken3;
    default: return lpJoken->nJoken4;
    }
}

bool T5HasKP(const KEMFHDL *lpFH) {
    return lpFH->hKemdicKP != -1 && lpFH->nKwkp1Hdl != -1 && lpFH->nKwkp2Hdl != -1 &&
           lpFH->nKwkbiHdl != -1;
}

LONG T5FindKey(LONG nFile, LONG lOffset, LONG iEntry, LPCSTR lpszCBuf,
               LPKOUHODATA lpKouho, LPKEMFHDL lpFH) {
    // Every record moves the offset forward: the walk ends at the end marker
    // or, in a corrupt area, with a read error at the area's end.
    for (LONG off = lOffset;;) {
        unsigned char y;
        if (ReadAreaAt(nFile, off, &y, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (y == 0xFF)
            return KANWA_NONE;
        char key[256] = {};
        LONG n;
        if (ReadAreaAt(nFile, off + 1, key, y, lpFH) != KEM_OK ||
            ReadBE(nFile, off + 1 + y, 2, &n, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG r = CmpStrK(lpszCBuf, key);
        if (r == KEM_OK)
            return KANWA_NONE;
        if (r == 0) {
            if (n == 0)
                return KANWA_NONE;
            *lpKouho = {nFile, n, off + 1 + y + 2};
            return KEM_OK;
        }
        off += 1 + y + 2 + iEntry * n;
    }
}

LONG T5StrokeCount(LPCSTR lpszBuf, LONG iMax, LONG *lpCount) {
    LONG r = T51411Str2Int(lpszBuf, lpCount);
    if (r == KANWA_NOT_A_NUMBER)
        return KANWA_BAD_TEXT;
    if (r == KANWA_TOO_BIG || *lpCount < 1 || *lpCount > iMax)
        return KANWA_OUT_OF_RANGE;
    return KEM_OK;
}
