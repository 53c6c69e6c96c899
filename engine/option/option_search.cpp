// The option dictionary search export: dispatch by mode, then load the
// current entry with its neighbours and history record.
#include <cstring>

#include "t1kokugo.h"
#include "t6option.h"

extern "C" KEMAPI LONG SrchOption(LPODATA lpOD, LPKEMFHDL lpFH) {
    if (!lpOD || !lpFH)
        return -1;
    lpOD->szSrchBuf[sizeof lpOD->szSrchBuf - 1] = '\0';
    const LONG mode = lpOD->nModeFlg;
    // Mode 3 finds its dictionary itself; the others need an open one.
    if (mode != 3 && !OptIsOpen(lpFH, lpOD->nOptionNo))
        return -1;

    // 1-2.
    LONG r;
    switch (mode) {
    case 0: {
        char wide[2 * 50 + 2] = {};
        CnvStrHan2Zen(wide, lpOD->szSrchBuf, 50);
        std::memcpy(lpOD->szSrchBuf, wide, sizeof wide);
        lpOD->nKindFlg = T111MjCheck(lpOD->szSrchBuf);
        if (lpOD->nKindFlg == 1 && !OptHasNotation(lpOD, lpFH))
            lpOD->nKindFlg = 0;
        r = lpOD->nKindFlg == 1 ? T68Hsrch(lpOD, lpFH) : T61Search(lpOD, lpFH);
        break;
    }
    case 1:
        r = T62Prev(lpOD, lpFH);
        if (r == -2)
            r = -5;
        break;
    case 2:
        r = T63Next(lpOD, lpFH);
        if (r == -2)
            r = -6;
        break;
    case 3:
        r = T64History(lpOD, lpFH);
        if (r == -2)
            r = -7;
        break;
    default:
        return -1;
    }

    // 3. A forward reading search always has a current entry to show; a
    // failed history search may not even have its dictionary open.
    const bool bForwardReading = lpOD->nKindFlg == 0 && lpOD->nDirectFlg == 0;
    const bool bLoad = r == 1 || (bForwardReading && r != -1 && mode != 3);
    if (bLoad) {
        if (T6PageSet(lpOD, lpFH) != 1 || T65DGet(lpOD, lpFH) != 1 || T66HsSet(lpOD, lpFH) != 1)
            return -1;
    }
    // 4.
    return r;
}
