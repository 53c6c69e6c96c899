// Reverse English search: headwords that end with the word, through the
// table of entries ordered by reversed headword.
#include <initializer_list>

#include "record_index.h"
#include "t3eiwa.h"

LONG T3121Table(LONG lOffset, LPCSTR lpszBuf, LONG *lpOutOffset, LPEDATA lpED,
                LPKEMFHDL lpFH) {
    (void)lpED;
    // Slots are read through the area bounds, so the walk ends at the
    // marker or at the area's end.
    for (LONG lSlot = lOffset;; lSlot += 3) {
        unsigned char b = 0;
        if (lSlot < 0 || ReadAreaAt(AREA_EGM3, lSlot, &b, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (b == 0xFF)
            return KEM_NOT_FOUND;
        char szRev[kEiwaMaxHead + 1];
        if (T31RevHead(lSlot, szRev, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG nCmp = CmpStrE(lpszBuf, szRev, 0);
        if (nCmp == 0) {
            *lpOutOffset = lSlot;
            return KEM_OK;
        }
        if (nCmp == 1)
            return KEM_NOT_FOUND;
    }
}

LONG T312Behind(LPEDATA lpED, LPKEMFHDL lpFH) {
    if (lpED->szSrchBuf[0] == '\0')
        return EIWA_NO_LETTER;
    char szC[kEiwaMaxWord + 2];
    LONG lIdx1 = 0;
    LONG r = T31Prepare(lpED, true, AREA_EGM1, szC, &lIdx1, lpFH);
    if (r != KEM_OK)
        return r;
    LONG lStart = 0;
    if (LONG nSlots = SlotCount(AREA_EGM3, lpFH->lEgm3Size, lpFH); nSlots >= 0) {
        // Bisect the slots to the first reversed headword that does not
        // sort before the word, where the scan from the index would stop.
        // A word matches the headwords it ends: a whole word's equal number
        // is such a headword.
        static const SLOTAREA kEgm3 = {AREA_EGM3, T31RevKeyNumber};
        WORDKEY wordKey = {0, false};
        wordKey.n = KeyStrE(szC, &wordKey.bWhole);
        LONG i = BisectSlots(kEgm3, 0, nSlots, wordKey, [&](LONG at) -> LONG {
            char szRev[kEiwaMaxHead + 1];
            if (T31RevHead(at, szRev, lpFH) != KEM_OK)
                return KEM_ERROR;
            return CmpStrE(szC, szRev, 0) == -1 ? 1 : 0;
        }, lpFH);
        if (i < 0)
            return KEM_ERROR;
        lStart = 3 * i;
    } else if (SrchIdx2(2, 0, AREA_EGM2, lIdx1, szC, &lStart, lpFH) != KEM_OK || lStart < 0) {
        return KEM_ERROR;
    }
    // The entries of this slot and the next are read next (the match, then
    // the page flags), each far from the other: start loading both.
    for (const LONG s : {lStart, lStart + 3}) {
        LONG lEntry = 0;
        if (ReadBE(AREA_EGM3, s, 3, &lEntry, lpFH) == KEM_OK)
            PrefetchAreaAt(AREA_EEIG, lEntry, lpFH);
    }
    LONG lSlot = 0;
    r = T3121Table(lStart, szC, &lSlot, lpED, lpFH);
    if (r != KEM_OK)
        return r;
    lpED->lPresent = lSlot;
    lpED->lTopEiwa = lSlot;
    return KEM_OK;
}
