// Stepping to the previous or next character in JIS order, and cycling
// through the variant forms of the entry shown.
#include "t5kanwa.h"

namespace {

// Rows 0x21-0x28 (symbols, kana, ...) and 0x30-0x74 (kanji) are stepped.
bool InTable(WORD wCode) {
    const LONG hi = wCode >> 8, lo = wCode & 0xFF;
    return lo >= 0x21 && lo <= 0x7E &&
           ((hi >= 0x21 && hi <= 0x28) || (hi >= 0x30 && hi <= 0x74));
}

void SetOyaji(LPKDATA lpKD, WORD wJis) {
    const WORD sj = CnvJ2SJ(wJis);
    lpKD->aOyaji[0] = static_cast<BYTE>(sj >> 8);
    lpKD->aOyaji[1] = static_cast<BYTE>(sj & 0xFF);
}

WORD OyajiJis(const KDATA *lpKD) {
    return CnvSJ2J(static_cast<WORD>((lpKD->aOyaji[0] << 8) | lpKD->aOyaji[1]));
}

} // namespace

namespace {

// The character before (nDir -1) or after (+1) a JIS code in the stepped
// rows: across a row's end to the next row, and across the gap between the
// non-kanji rows (up to 0x28) and the kanji (from 0x30).
LONG StepCode(WORD wCode, LONG nDir, WORD *lpOut) {
    const bool bBack = nDir < 0;
    if (!InTable(wCode) || wCode == (bBack ? 0x2121 : 0x747E))
        return KANWA_NO_NEIGHBOUR;
    if (wCode == (bBack ? 0x3021 : 0x287E))
        *lpOut = bBack ? 0x287E : 0x3021;
    else if ((wCode & 0xFF) == (bBack ? 0x21 : 0x7E))
        *lpOut = static_cast<WORD>(bBack ? wCode - 0x100 + 0x5D : wCode + 0x100 - 0x5D);
    else
        *lpOut = static_cast<WORD>(wCode + nDir);
    return KEM_OK;
}

// Shows the neighbour in direction nDir of the character shown.
LONG StepEntry(LPKDATA lpKD, LONG nDir, LPKEMFHDL lpFH) {
    WORD w;
    if (StepCode(OyajiJis(lpKD), nDir, &w) != KEM_OK)
        return KANWA_NO_NEIGHBOUR;
    SetOyaji(lpKD, w);
    return T52DataGet(1, lpKD, lpFH);
}

} // namespace

LONG T531PrevCheck(WORD wCode, WORD *lpPrev) { return StepCode(wCode, -1, lpPrev); }

LONG T541NextCheck(WORD wCode, WORD *lpNext) { return StepCode(wCode, 1, lpNext); }

LONG T53Prev(LPKDATA lpKD, LPKEMFHDL lpFH) { return StepEntry(lpKD, -1, lpFH); }

LONG T54Next(LPKDATA lpKD, LPKEMFHDL lpFH) { return StepEntry(lpKD, 1, lpFH); }

LONG T55ItaijiGet(LPKDATA lpKD, LPKEMFHDL lpFH) {
    LONG iCnt = lpKD->iItaijiCnt;
    if (iCnt < 0 || iCnt > kMaxItaiji)
        iCnt = 0;
    // A variant number from the caller's record: anything outside the
    // table (INT32_MAX included, which cannot be stepped) starts over.
    LONG no = lpKD->iItaijiNo >= 0 && lpKD->iItaijiNo < iCnt ? lpKD->iItaijiNo + 1 : 0;
    lpKD->iItaijiNo = no;
    SetOyaji(lpKD, static_cast<WORD>((lpKD->aItaijiTbl[2 * no] << 8) |
                                     lpKD->aItaijiTbl[2 * no + 1]));
    return T52DataGet(0, lpKD, lpFH);
}
