// The English-Japanese search export: dispatch by mode, and the search step
// that chooses the direction, loads the entry and asks the idiom check.
#include "t3eiwa.h"

LONG T31Search(LPEDATA lpED, LPKEMFHDL lpFH) {
    // 1.
    const bool bForward = lpED->nDirectFlg == 0;
    LONG r = bForward ? T311Front(lpED, lpFH) : T312Behind(lpED, lpFH);
    if (!bForward && r == -3)
        r = -4;
    if (r == -1)
        return -1;
    // 2. A forward search always leaves an entry to show.
    if (r == 1 || bForward) {
        if (T3PageSet(lpED, lpFH) != 1 || T313DGet(lpED, lpFH) != 1)
            return -1;
    }
    // 3.
    T31IdiomCheck(lpED, lpFH);
    // 4.
    return r;
}

extern "C" KEMAPI LONG SrchEiwa(LPEDATA lpED, LPKEMFHDL lpFH) {
    if (!lpED || !lpFH || (lpED->nDirectFlg != 0 && lpED->nDirectFlg != 1))
        return -1;
    // The caller's buffer may arrive without a terminator.
    lpED->szSrchBuf[sizeof lpED->szSrchBuf - 1] = '\0';

    // 1.
    LONG r;
    switch (lpED->nModeFlg) {
    case 0:
        r = T31Search(lpED, lpFH);
        break;
    case 1:
        r = T32Prev(lpED, lpFH);
        if (r == -2)
            r = -5;
        break;
    case 2:
        r = T33Next(lpED, lpFH);
        if (r == -2)
            r = -6;
        break;
    case 3:
        r = T34History(lpED, lpFH);
        if (r == -2)
            r = -7;
        return r;
    default:
        return -1;
    }
    // 2. A read error leaves nothing consistent to record.
    if (r != -1 && (r == 1 || lpED->nDirectFlg == 0) && T35HsSet(lpED, lpFH) != 1)
        return -1;
    return r;
}
