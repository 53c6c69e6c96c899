// Stepping to the previous or next English headword, reopening an entry
// from the history record, and writing that record.
#include <cstring>

#include "t3eiwa.h"

LONG T321PrevCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpED->lPresent))
        return KEM_ERROR;
    if (lpED->lPresent == lpED->lTopEiwa)
        return KEM_NOT_FOUND;
    if (lpED->nDirectFlg != KEM_DIR_FORWARD) {
        if (lpED->lPresent < 3)
            return KEM_NOT_FOUND;
        *lpOutOffset = lpED->lPresent - 3;
        return KEM_OK;
    }
    if (lpED->lPresent <= 0)
        return KEM_NOT_FOUND;
    // The trailer of the preceding record gives its length; it must name a
    // record that really ends here, or a corrupt trailer would jump into
    // the middle of another record.
    LONG lLen = 0;
    if (ReadBE(AREA_EEIG, lpED->lPresent - 2, 2, &lLen, lpFH) != KEM_OK || lLen < 6 ||
        lLen > lpED->lPresent)
        return KEM_ERROR;
    LONG lPrev = lpED->lPresent - lLen;
    EIWAHEAD head;
    if (T31Head(lPrev, &head, lpFH) != KEM_OK || head.bEnd ||
        head.nHead + head.nBody + 5 != lLen)
        return KEM_ERROR;
    *lpOutOffset = lPrev;
    return KEM_OK;
}

LONG T331NextCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpED->lPresent))
        return KEM_ERROR;
    if (lpED->nDirectFlg != KEM_DIR_FORWARD) {
        char szC[kEiwaMaxWord + 2];
        T31WordCode(lpED, szC, true);
        return T3121Table(lpED->lPresent + 3, szC, lpOutOffset, lpED, lpFH);
    }
    EIWAHEAD head;
    if (T31Head(lpED->lPresent, &head, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (head.bEnd)
        return KEM_NOT_FOUND;
    LONG lNext = lpED->lPresent + head.nHead + head.nBody + 5;
    unsigned char b = 0;
    if (ReadAreaAt(AREA_EEIG, lNext, &b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b == 0xFF)
        return KEM_NOT_FOUND;
    *lpOutOffset = lNext;
    return KEM_OK;
}

namespace {

// Shows the entry at lPos: page flags, texts, idiom check.
LONG Show(LPEDATA lpED, LONG lPos, LPKEMFHDL lpFH) {
    lpED->lPresent = lPos;
    if (T3PageSet(lpED, lpFH) != KEM_OK || T313DGet(lpED, lpFH) != KEM_OK)
        return KEM_ERROR;
    T31IdiomCheck(lpED, lpFH);
    return KEM_OK;
}

} // namespace

LONG T32Prev(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lPos = 0;
    LONG r = T321PrevCheck(lpED, lpFH, &lPos);
    return r == KEM_OK ? Show(lpED, lPos, lpFH) : r;
}

LONG T33Next(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lPos = 0;
    LONG r = T331NextCheck(lpED, lpFH, &lPos);
    return r == KEM_OK ? Show(lpED, lPos, lpFH) : r;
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
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r != KEM_OK)
        return KEM_NOT_FOUND;
    // Entries with the same letters follow one another: step to the one
    // recorded. Offsets only grow, so the walk ends.
    while (lpED->lPresent != lStored) {
        if (lpED->lPresent > lStored)
            return KEM_NOT_FOUND;
        LONG lNext = 0;
        r = T331NextCheck(lpED, lpFH, &lNext);
        if (r != KEM_OK)
            return r;
        lpED->lPresent = lNext;
    }
    return Show(lpED, lpED->lPresent, lpFH);
}

LONG T35HsSet(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lEntry = 0;
    if (T31Entry(lpED, lpED->lPresent, &lEntry, lpFH) != KEM_OK)
        return KEM_ERROR;
    std::memset(lpED->aHistory, 0, sizeof lpED->aHistory);
    lpED->aHistory[0] = 2;
    // szMBuf holds at most 91 bytes and its NUL.
    size_t n = strnlen(lpED->szMBuf, sizeof lpED->szMBuf - 1);
    std::memcpy(lpED->aHistory + 1, lpED->szMBuf, n);
    for (int i = 0; i < 4; ++i)
        lpED->aHistory[252 + i] = static_cast<BYTE>((static_cast<uint32_t>(lEntry) >> (8 * i)) & 0xFF);
    return KEM_OK;
}
