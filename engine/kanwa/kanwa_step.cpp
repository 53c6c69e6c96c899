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

LONG T531PrevCheck(WORD wCode, WORD *lpPrev) {
    if (!InTable(wCode) || wCode == 0x2121)
        return -2;
    if (wCode == 0x3021)
        *lpPrev = 0x287E;
    else if ((wCode & 0xFF) == 0x21)
        *lpPrev = static_cast<WORD>(wCode - 0x100 + 0x5D);
    else
        *lpPrev = static_cast<WORD>(wCode - 1);
    return 1;
}

LONG T541NextCheck(WORD wCode, WORD *lpNext) {
    if (!InTable(wCode) || wCode == 0x747E)
        return -2;
    if (wCode == 0x287E)
        *lpNext = 0x3021;
    else if ((wCode & 0xFF) == 0x7E)
        *lpNext = static_cast<WORD>(wCode + 0x100 - 0x5D);
    else
        *lpNext = static_cast<WORD>(wCode + 1);
    return 1;
}

LONG T53Prev(LPKDATA lpKD, LPKEMFHDL lpFH) {
    WORD w;
    if (T531PrevCheck(OyajiJis(lpKD), &w) != 1)
        return -2;
    SetOyaji(lpKD, w);
    return T52DataGet(1, lpKD, lpFH);
}

LONG T54Next(LPKDATA lpKD, LPKEMFHDL lpFH) {
    WORD w;
    if (T541NextCheck(OyajiJis(lpKD), &w) != 1)
        return -2;
    SetOyaji(lpKD, w);
    return T52DataGet(1, lpKD, lpFH);
}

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
