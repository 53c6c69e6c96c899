// Searching the Japanese dictionaries by reading, from the start of the
// word (two-level index over Wd) or from its end (over the reversed
// readings of Bwdm).
#include <cstring>

#include "record_index.h"
#include "t1kokugo.h"

namespace {

LONG CurrentTop(const JDATA *lpJD) {
    return lpJD->nDicFlg == KEM_DIC_KOKUGO ? lpJD->lTopKoku : lpJD->lTopWaei;
}

LONG WdKey(LONG, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey) {
    WDREC rec;
    if (ReadWdRec(lAt, &rec, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (rec.bEnd)
        return 0;
    *lpKey = KeyStrJ(rec.szKey, false);
    return 1;
}

} // namespace

LONG T1122TopSet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    lpJD->lTopKoku = 0;
    // The first headword with a Waei meaning; none at all leaves -1.
    lpJD->lTopWaei = -1;
    WDREC rec;
    for (LONG at = 0;; at += rec.nLen + 11) {
        if (ReadWdRec(at, &rec, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec.bEnd)
            return KEM_OK;
        if (rec.lWaei != kNoOffset) {
            lpJD->lTopWaei = at;
            return KEM_OK;
        }
    }
}

LONG T1121Dic(LPJDATA lpJD, LPCSTR lpszCBuf, LONG lOffset, LPKEMFHDL lpFH) {
    WDREC rec;
    for (LONG at = lOffset;; at += rec.nLen + 11) {
        if (ReadWdRec(at, &rec, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec.bEnd) {
            lpJD->lPresent = CurrentTop(lpJD);
            return KEM_AFTER_LAST;
        }
        LONG cmp = CmpStrJ(lpszCBuf, rec.szKey);
        if (cmp == -1)
            continue;
        lpJD->lPresent = at;
        if (lpJD->nDicFlg == KEM_DIC_KOKUGO || rec.lWaei != kNoOffset)
            return cmp == 0 ? 1 : -2;
    }
}

LONG T112Midashi(LPJDATA lpJD, LPKEMFHDL lpFH) {
    if (T1122TopSet(lpJD, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (lpJD->szSrchBuf[0] == '\0') {
        lpJD->lPresent = CurrentTop(lpJD);
        return KEM_NO_WORD;
    }
    char szCBuf[sizeof lpJD->szSrchBuf];
    CnvStrSJ2C(szCBuf, lpJD->szSrchBuf);
    LONG lFirst = 0, lBlock = 0;
    LONG r = SrchIdx1(lpJD->nDicFlg, AREA_WD1, szCBuf, &lFirst, lpFH);
    if (r == IDX_READ_ERROR)
        return KEM_ERROR;
    if (r == IDX_NO_INITIAL) {
        lpJD->lPresent = CurrentTop(lpJD);
        return KEM_NO_WORD;
    }
    // Bisection finds the first headword that does not sort before the
    // word, where the scan from the index block would stop. Equal primaries
    // still leave voicing and size to compare.
    static const RECORDAREA kWd = {AREA_WD, AREA_WD2, BLOCKS_SAMPLES, T1RecordLen, WdKey};
    LONG lStart = 0;
    LONG rb = BisectRecords(kWd, 0, {KeyStrJ(szCBuf, true), false}, [&](LONG lAt) -> LONG {
        WDREC rec;
        if (ReadWdRec(lAt, &rec, lpFH) != KEM_OK)
            return KEM_ERROR;
        return !rec.bEnd && CmpStrJ(szCBuf, rec.szKey) == -1 ? 1 : 0;
    }, lpFH, &lStart);
    if (rb < 0)
        return KEM_ERROR;
    if (rb == 1)
        return T1121Dic(lpJD, szCBuf, lStart, lpFH);
    if (SrchIdx2(lpJD->nDicFlg, 0, AREA_WD2, lFirst, szCBuf, &lBlock, lpFH) != KEM_OK)
        return KEM_ERROR;
    // An empty list means an empty dictionary: scan from its start.
    return T1121Dic(lpJD, szCBuf, lBlock < 0 ? 0 : lBlock, lpFH);
}

LONG T113GyMidashi(LPJDATA lpJD, LPKEMFHDL lpFH) {
    if (lpJD->szSrchBuf[0] == '\0')
        return T1_NOT_INDEXED;
    char szCBuf[sizeof lpJD->szSrchBuf];
    char szRev[sizeof lpJD->szSrchBuf + 1];
    CnvStrSJ2C(szCBuf, lpJD->szSrchBuf);
    MoveRev(szRev, szCBuf, 1);
    LONG lFirst = 0, lStart = 0;
    LONG r = SrchIdx1(lpJD->nDicFlg, AREA_BWD1, szRev, &lFirst, lpFH);
    if (r == IDX_READ_ERROR)
        return KEM_ERROR;
    if (r == IDX_NO_INITIAL)
        return T1_NOT_INDEXED;
    r = T11Bisect(SCAN_BWDM, szRev, 0, &lStart, lpFH);
    if (r < 0)
        return KEM_ERROR;
    if (r == 0) {
        if (SrchIdx2(lpJD->nDicFlg, 1, AREA_BWD2, lFirst, szRev, &lStart, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (lStart < 0)
            lStart = 0;
    }
    LONG lKoku = -1, lWaei = -1;
    r = T1131Table(lpJD, szRev, lStart, &lKoku, &lWaei, lpFH);
    if (r == KEM_OK) {
        lpJD->lTopKoku = lKoku;
        lpJD->lTopWaei = lWaei;
        lpJD->lPresent = CurrentTop(lpJD);
    }
    return r;
}
