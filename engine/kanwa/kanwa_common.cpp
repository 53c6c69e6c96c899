// Small helpers every kanji step uses: user-defined glyphs, big-endian
// numbers, the condition fields as arrays.
#include "t5kanwa.h"

LONG T5GaijiBack(WORD wSjis, WORD *lpJis) {
    if (wSjis < kGaijiFirst) {
        *lpJis = CnvSJ2J(wSjis);
        return 1;
    }
    // The ranges the radical fonts hold; the three cells between them carry
    // other marks and cannot be searched.
    if (wSjis >= 0xF973 && wSjis <= 0xF97E) {
        *lpJis = static_cast<WORD>(wSjis - 0xF973 + 0x7621);
        return 1;
    }
    if ((wSjis >= 0xF980 && wSjis <= 0xF98B) || (wSjis >= 0xF98F && wSjis <= 0xF996)) {
        *lpJis = static_cast<WORD>(wSjis - 0xF973 + 0x7621 - 1);
        return 1;
    }
    return -2;
}

WORD T5FirstChar(LPCSTR lpszBuf) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszBuf);
    return static_cast<WORD>((p[0] << 8) | p[1]);
}

WORD T5Glyph(WORD wJis) { return ChangeGaiji(CnvJ2SJ(wJis), 0, 4); }

LONG T5ReadBE(LONG nArea, LONG lOffset, LONG iBytes, LONG *lpValue, LPKEMFHDL lpFH) {
    unsigned char b[3] = {};
    if (iBytes < 1 || iBytes > 3 || ReadAreaAt(nArea, lOffset, b, iBytes, lpFH) != 1)
        return -1;
    LONG v = 0;
    for (LONG i = 0; i < iBytes; ++i)
        v = (v << 8) | b[i];
    *lpValue = v;
    return 1;
}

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
