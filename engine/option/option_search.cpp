// The option dictionary search export: dispatch by mode, then load the
// current entry with its neighbours and history record.
#include <cstring>

#include "t6option.h"

extern "C" KEMAPI LONG SrchOption(LPODATA lpOD, LPKEMFHDL lpFH) {
    if (!lpOD || !lpFH)
        return KEM_ERROR;
    lpOD->szSrchBuf[sizeof lpOD->szSrchBuf - 1] = '\0';
    const LONG mode = lpOD->nModeFlg;
    // Mode 3 finds its dictionary itself; the others need an open one.
    if (mode != KEM_MODE_HISTORY && !OptIsOpen(lpFH, lpOD->nOptionNo))
        return KEM_ERROR;

    LONG r;
    switch (mode) {
    case KEM_MODE_SEARCH: {
        WidenSrchBuf(lpOD->szSrchBuf, sizeof lpOD->szSrchBuf, kMaxWidenChars);
        lpOD->nKindFlg = T111MjCheck(lpOD->szSrchBuf);
        if (lpOD->nKindFlg == KEM_KIND_NOTATION && !OptHasNotation(lpOD, lpFH))
            lpOD->nKindFlg = 0;
        r = lpOD->nKindFlg == KEM_KIND_NOTATION ? T68Hsrch(lpOD, lpFH) : T61Search(lpOD, lpFH);
        break;
    }
    case KEM_MODE_PREV:
        r = T62Prev(lpOD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_PREV;
        break;
    case KEM_MODE_NEXT:
        r = T63Next(lpOD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_NEXT;
        break;
    case KEM_MODE_HISTORY:
        r = T64History(lpOD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_HISTORY;
        break;
    default:
        return KEM_ERROR;
    }

    // A forward reading search always has a current entry to show; a
    // failed history search may not even have its dictionary open.
    const bool bForwardReading = lpOD->nKindFlg == KEM_KIND_READING && lpOD->nDirectFlg == KEM_DIR_FORWARD;
    const bool bLoad =
        r == KEM_OK || (bForwardReading && r != KEM_ERROR && mode != KEM_MODE_HISTORY);
    if (bLoad) {
        // The history record takes the meaning offset the entry was
        // loaded with, instead of reading the record once more.
        LONG lImi;
        if (T6PageSet(lpOD, lpFH) != KEM_OK || OptDGetImi(lpOD, lpFH, &lImi) != KEM_OK ||
            OptHsSetImi(lpOD, lpFH, lImi) != KEM_OK)
            return KEM_ERROR;
    }
    return r;
}
