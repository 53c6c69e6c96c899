// The English-Japanese search export: dispatch by mode, and the search step
// that chooses the direction, loads the entry and asks the idiom check.
#include "t3eiwa.h"

LONG T31Search(LPEDATA lpED, LPKEMFHDL lpFH) {
    const bool bForward = lpED->nDirectFlg == KEM_DIR_FORWARD;
    LONG r = bForward ? T311Front(lpED, lpFH) : T312Behind(lpED, lpFH);
    if (!bForward && r == KEM_AFTER_LAST)
        r = KEM_NO_WORD;
    if (r == KEM_ERROR)
        return KEM_ERROR;
    // A forward search always leaves an entry to show.
    if (r == KEM_OK || bForward) {
        if (T3PageSet(lpED, lpFH) != KEM_OK || T313DGet(lpED, lpFH) != KEM_OK)
            return KEM_ERROR;
    }
    // Whether an idiom holds the headword shown.
    T31IdiomCheck(lpED, lpFH);
    return r;
}

extern "C" KEMAPI LONG SrchEiwa(LPEDATA lpED, LPKEMFHDL lpFH) {
    if (!lpED || !lpFH || (lpED->nDirectFlg != KEM_DIR_FORWARD && lpED->nDirectFlg != KEM_DIR_REVERSE))
        return KEM_ERROR;
    // The caller's buffer may arrive without a terminator.
    lpED->szSrchBuf[sizeof lpED->szSrchBuf - 1] = '\0';

    LONG r;
    switch (lpED->nModeFlg) {
    case KEM_MODE_SEARCH:
        r = T31Search(lpED, lpFH);
        break;
    case KEM_MODE_PREV:
        r = T32Prev(lpED, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_PREV;
        break;
    case KEM_MODE_NEXT:
        r = T33Next(lpED, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_NEXT;
        break;
    case KEM_MODE_HISTORY:
        r = T34History(lpED, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_HISTORY;
        return r;
    default:
        return KEM_ERROR;
    }
    // The history record of the entry shown; a read error leaves nothing
    // consistent to record.
    if (r != KEM_ERROR && (r == KEM_OK || lpED->nDirectFlg == KEM_DIR_FORWARD) &&
        T35HsSet(lpED, lpFH) != KEM_OK)
        return KEM_ERROR;
    return r;
}
