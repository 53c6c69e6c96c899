// The idiom search export: the words, each word's idiom list, the AND of
// the lists and the result text.
#include <cstring>

#include "area_table.h"
#include "record_index.h"
#include "t3eiwa.h"
#include "t4eijuku.h"

namespace {
constexpr LONG kMaxWordRec = 50; // word bytes in an Ee3 record
} // namespace

LONG T412Idx3(LPCSTR lpszBuf, LONG *lpOffset, LONG *lpCnt, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (!LookupArea(AREA_EE3, lpFH, &area))
        return KEM_ERROR;
    // Every step moves forward past a whole record inside the area.
    for (LONG lAt = *lpOffset;;) {
        unsigned char w = 0;
        if (lAt < 0 || ReadAreaAt(AREA_EE3, lAt, &w, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (w == 0xFF)
            return KEM_IDIOM_NONE;
        if (w < 1 || w > kMaxWordRec)
            return KEM_ERROR;
        unsigned char rec[kMaxWordRec + 2];
        if (ReadAreaAt(AREA_EE3, lAt + 1, rec, w + 2, lpFH) != KEM_OK)
            return KEM_ERROR;
        char szWord[kMaxWordRec + 1];
        CopyMem(szWord, reinterpret_cast<char *>(rec), w);
        szWord[w] = '\0';
        const LONG nCnt = (rec[w] << 8) | rec[w + 1];
        const LONG lList = lAt + 1 + w + 2;
        // A list that runs past its area is as bad as a failed read.
        if (lList + 3 * nCnt > area.lSize)
            return KEM_ERROR;
        LONG nCmp = CmpStrE(lpszBuf, szWord, 2);
        if (nCmp == 0) {
            *lpOffset = lList;
            *lpCnt = nCnt;
            return KEM_OK;
        }
        if (nCmp == 1)
            return KEM_IDIOM_NONE;
        lAt = lList + 3 * nCnt;
    }
}

LONG T41Search(LPEIDATA lpEID, LPEISDATA lpEIS, LPKEMFHDL lpFH) {
    if (T411TangoCut(lpEID, lpEIS) != KEM_OK)
        return KEM_IDIOM_NO_WORD;
    char *aWords[3] = {lpEIS->szTango1Buf, lpEIS->szTango2Buf, lpEIS->szTango3Buf};
    bool bAny = false;
    for (int k = 0; k < 3; ++k) {
        lpEIS->iKouhoCnt[k] = 0;
        lpEIS->lOffset[k] = 0;
        char *w = aWords[k];
        CheckEnglish(w);
        LONG lIdx1 = 0;
        LONG r = SrchIdx1(3, AREA_EE1, w, &lIdx1, lpFH);
        if (r == IDX_READ_ERROR)
            return KEM_ERROR;
        if (r != KEM_OK) {
            if (w[0] != '\0')
                return KEM_IDIOM_NONE;
            continue;
        }
        if (lIdx1 == 0xFFFF)
            return KEM_IDIOM_NONE;
        LONG lAt = 0;
        // Straight to the first word that does not sort before this one,
        // where the scan from the index block would stop.
        static const RECORDAREA kEe3 = {AREA_EE3, AREA_EE2, BLOCKS_SAMPLES, T31RecordLen, T31KeyNumber};
        // Exact matching goes on to the marks between the letters: equal
        // numbers are compared in full.
        LONG rb = BisectRecords(kEe3, 0, {KeyStrE(w), false}, [&](LONG at) {
            return T31SortsBefore(AREA_EE3, at, w, 2, lpFH);
        }, lpFH, &lAt);
        if (rb < 0 || (rb == 0 && (SrchIdx2(3, 0, AREA_EE2, lIdx1, w, &lAt, lpFH) != KEM_OK || lAt < 0)))
            return KEM_ERROR;
        LONG nCnt = 0;
        r = T412Idx3(w, &lAt, &nCnt, lpFH);
        if (r != KEM_OK)
            return r;
        // A word listed without idioms has none to offer.
        if (nCnt == 0)
            return KEM_IDIOM_NONE;
        lpEIS->lOffset[k] = lAt;
        lpEIS->iKouhoCnt[k] = nCnt;
        bAny = true;
    }
    return bAny ? 1 : -3;
}

extern "C" KEMAPI LONG SrchEijukugo(LPEIDATA lpEID, LPKEMFHDL lpFH) {
    if (!lpEID || !lpFH || lpEID->nModeFlg < KEM_IMODE_SEARCH ||
        lpEID->nModeFlg > KEM_IMODE_HISTORY)
        return KEM_ERROR;
    const LONG nMode = lpEID->nModeFlg;
    // The words recorded in the history come back as the request.
    if (nMode == KEM_IMODE_HISTORY) {
        size_t n = strnlen(reinterpret_cast<const char *>(lpEID->aHistory + 1),
                           sizeof lpEID->szSrchBuf - 1);
        std::memcpy(lpEID->szSrchBuf, lpEID->aHistory + 1, n);
        lpEID->szSrchBuf[n] = '\0';
    }
    lpEID->szSrchBuf[sizeof lpEID->szSrchBuf - 1] = '\0';
    EIJUKUSRCH eis;
    std::memset(&eis, 0, sizeof eis);
    LONG r = T41Search(lpEID, &eis, lpFH);
    if (nMode == KEM_IMODE_HISTORY && r == KEM_IDIOM_NONE)
        r = KEM_IDIOM_NO_HISTORY;
    if (r != KEM_OK)
        return r;
    // The idioms that hold every word.
    r = T42Matching(nMode, &eis, lpFH);
    if (nMode == KEM_IMODE_HISTORY && r == KEM_IDIOM_NONE)
        r = KEM_IDIOM_NO_HISTORY;
    if (r < 0)
        return r;
    if (nMode == KEM_IMODE_CHECK)
        return KEM_OK;
    // Their texts, and the history record of a new search.
    if (T43IGet(&eis, lpEID, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (nMode == KEM_IMODE_SEARCH) {
        std::memset(lpEID->aHistory, 0, sizeof lpEID->aHistory);
        lpEID->aHistory[0] = 3;
        std::memcpy(lpEID->aHistory + 1, lpEID->szSrchBuf, strnlen(lpEID->szSrchBuf, sizeof lpEID->szSrchBuf - 1));
    }
    return KEM_OK;
}
