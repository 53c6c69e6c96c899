// Stepping to the previous or next English headword, reopening an entry
// from the history record, and writing that record.
#include <cstring>

#include "t3eiwa.h"

LONG T321PrevCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpED->lPresent))
        return -1;
    if (lpED->lPresent == lpED->lTopEiwa)
        return -2;
    if (lpED->nDirectFlg != 0) {
        if (lpED->lPresent < 3)
            return -2;
        *lpOutOffset = lpED->lPresent - 3;
        return 1;
    }
    if (lpED->lPresent <= 0)
        return -2;
    // The trailer of the preceding record gives its length; it must name a
    // record that really ends here, or a corrupt trailer would jump into
    // the middle of another record.
    LONG lLen = 0;
    if (ReadBE(AREA_EEIG, lpED->lPresent - 2, 2, &lLen, lpFH) != 1 || lLen < 6 ||
        lLen > lpED->lPresent)
        return -1;
    LONG lPrev = lpED->lPresent - lLen;
    EIWAHEAD head;
    if (T31Head(lPrev, &head, lpFH) != 1 || head.bEnd ||
        head.nHead + head.nBody + 5 != lLen)
        return -1;
    *lpOutOffset = lPrev;
    return 1;
}

LONG T331NextCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpED->lPresent))
        return -1;
    if (lpED->nDirectFlg != 0) {
        char szC[kEiwaMaxWord + 2];
        T31WordCode(lpED, szC, true);
        return T3121Table(lpED->lPresent + 3, szC, lpOutOffset, lpED, lpFH);
    }
    EIWAHEAD head;
    if (T31Head(lpED->lPresent, &head, lpFH) != 1)
        return -1;
    if (head.bEnd)
        return -2;
    LONG lNext = lpED->lPresent + head.nHead + head.nBody + 5;
    unsigned char b = 0;
    if (ReadAreaAt(AREA_EEIG, lNext, &b, 1, lpFH) != 1)
        return -1;
    if (b == 0xFF)
        return -2;
    *lpOutOffset = lNext;
    return 1;
}

namespace {

// Shows the entry at lPos: page flags, texts, idiom check.
LONG Show(LPEDATA lpED, LONG lPos, LPKEMFHDL lpFH) {
    lpED->lPresent = lPos;
    if (T3PageSet(lpED, lpFH) != 1 || T313DGet(lpED, lpFH) != 1)
        return -1;
    T31IdiomCheck(lpED, lpFH);
    return 1;
}

} // namespace

LONG T32Prev(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lPos = 0;
    LONG r = T321PrevCheck(lpED, lpFH, &lPos);
    return r == 1 ? Show(lpED, lPos, lpFH) : r;
}

LONG T33Next(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lPos = 0;
    LONG r = T331NextCheck(lpED, lpFH, &lPos);
    return r == 1 ? Show(lpED, lPos, lpFH) : r;
}

LONG T34History(LPEDATA lpED, LPKEMFHDL lpFH) {
    // The headword, bounded by the record whatever it holds.
    const LONG iMax = LONG{sizeof lpED->szMBuf} - 1;
    LONG n = 0;
    while (n < iMax && lpED->aHistory[1 + n] != 0)
        ++n;
    std::memcpy(lpED->szSrchBuf, lpED->aHistory + 1, static_cast<size_t>(n));
    lpED->szSrchBuf[n] = '\0';
    const LONG lStored = static_cast<LONG>(
        static_cast<uint32_t>(lpED->aHistory[252]) | (static_cast<uint32_t>(lpED->aHistory[253]) << 8) |
        (static_cast<uint32_t>(lpED->aHistory[254]) << 16) | (static_cast<uint32_t>(lpED->aHistory[255]) << 24));

    lpED->nDirectFlg = 0;
    LONG r = T311Front(lpED, lpFH);
    if (r == -1)
        return -1;
    if (r != 1)
        return -2;
    // Entries with the same letters follow one another: step to the one
    // recorded. Offsets only grow, so the walk ends.
    while (lpED->lPresent != lStored) {
        if (lpED->lPresent > lStored)
            return -2;
        LONG lNext = 0;
        r = T331NextCheck(lpED, lpFH, &lNext);
        if (r != 1)
            return r;
        lpED->lPresent = lNext;
    }
    return Show(lpED, lpED->lPresent, lpFH);
}

LONG T35HsSet(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lEntry = 0;
    if (T31Entry(lpED, lpED->lPresent, &lEntry, lpFH) != 1)
        return -1;
    std::memset(lpED->aHistory, 0, sizeof lpED->aHistory);
    lpED->aHistory[0] = 2;
    // szMBuf holds at most 91 bytes and its NUL.
    size_t n = strnlen(lpED->szMBuf, sizeof lpED->szMBuf - 1);
    std::memcpy(lpED->aHistory + 1, lpED->szMBuf, n);
    for (int i = 0; i < 4; ++i)
        lpED->aHistory[252 + i] = static_cast<BYTE>((static_cast<uint32_t>(lEntry) >> (8 * i)) & 0xFF);
    return 1;
}
