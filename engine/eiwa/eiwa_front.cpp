// Forward English search: the headword scan from the index block, and the
// derived-form table that catches inflected words.
#include "record_index.h"
#include "t3eiwa.h"

LONG T3111Dic(LONG lOffset, LPCSTR lpszBuf, LPEDATA lpED, LPKEMFHDL lpFH) {
    // Every step moves forward by a whole record inside the area (T31Head
    // checks the lengths), so the scan ends at the marker or the area's end.
    for (;;) {
        lpED->lPresent = lOffset;
        EIWAHEAD head;
        if (T31Head(lOffset, &head, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (head.bEnd)
            return KEM_AFTER_LAST;
        char szHead[kEiwaMaxHead + 1];
        if (T3131MGet(lOffset, szHead, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG nCmp = CmpStrE(lpszBuf, szHead, 1);
        if (nCmp == 0)
            return KEM_OK;
        if (nCmp == 1)
            return KEM_NOT_FOUND;
        lOffset += head.nHead + head.nBody + 5;
    }
}

LONG T3112Hasei(LPCSTR lpszBuf, LONG *lpOutOffset, LPKEMFHDL lpFH) {
    LONG lIdx1 = 0;
    if (SrchIdx1(2, AREA_EH1, lpszBuf, &lIdx1, lpFH) != KEM_OK || lIdx1 == 0xFFFF)
        return KEM_NOT_FOUND;
    LONG lAt = 0;
    static const RECORDAREA kEh3 = {AREA_EH3, AREA_EH2, BLOCKS_SAMPLES, T31RecordLen, T31KeyNumber};
    WORDKEY wordKey = {0, false};
    wordKey.n = KeyStrE(lpszBuf, &wordKey.bWhole);
    LONG rb = BisectRecords(kEh3, 0, wordKey, [&](LONG at) {
        return T31SortsBefore(AREA_EH3, at, lpszBuf, 1, lpFH);
    }, lpFH, &lAt);
    if (rb < 0 || (rb == 0 && (SrchIdx2(2, 0, AREA_EH2, lIdx1, lpszBuf, &lAt, lpFH) != KEM_OK || lAt < 0)))
        return KEM_ERROR;
    // Records lie back to back; a read past the table's area fails, so the
    // walk is bounded by the area even without its end marker.
    for (;;) {
        unsigned char rec[1 + 3 + kEiwaMaxHead];
        if (ReadAreaAt(AREA_EH3, lAt, rec, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec[0] == 0xFF)
            return KEM_NOT_FOUND;
        LONG nLen = rec[0];
        if (nLen < 5 || nLen - 4 > kEiwaMaxHead ||
            ReadAreaAt(AREA_EH3, lAt + 1, rec + 1, nLen - 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        char szForm[kEiwaMaxHead + 1];
        CopyMem(szForm, reinterpret_cast<char *>(rec + 4), nLen - 4);
        szForm[nLen - 4] = '\0';
        LONG nCmp = CmpStrE(lpszBuf, szForm, 1);
        if (nCmp == 0) {
            *lpOutOffset = GetBE(rec + 1, 3);
            return KEM_OK;
        }
        if (nCmp == 1)
            return KEM_NOT_FOUND;
        lAt += nLen;
    }
}

LONG T311Front(LPEDATA lpED, LPKEMFHDL lpFH) {
    lpED->lTopEiwa = 0;
    if (lpED->szSrchBuf[0] == '\0') {
        lpED->lPresent = 0;
        return KEM_NO_WORD;
    }
    char szC[kEiwaMaxWord + 2];
    LONG lIdx1 = 0;
    LONG r = T31Prepare(lpED, false, AREA_EM1, szC, &lIdx1, lpFH);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r != KEM_OK) {
        lpED->lPresent = 0;
        return KEM_NO_WORD;
    }
    LONG lStart = 0;
    // Start right at the first headword that does not sort before the word,
    // where the scan from the index block would stop. Only letters count
    // here, so a headword whose number equals a whole word's is that word.
    static const RECORDAREA kEeig = {AREA_EEIG, AREA_EM2, BLOCKS_SAMPLES, T31RecordLen, T31KeyNumber};
    WORDKEY wordKey = {0, false};
    wordKey.n = KeyStrE(szC, &wordKey.bWhole);
    LONG rb = BisectRecords(kEeig, 0, wordKey, [&](LONG at) {
        return T31SortsBefore(AREA_EEIG, at, szC, 1, lpFH);
    }, lpFH, &lStart);
    if (rb < 0 || (rb == 0 && (SrchIdx2(2, 0, AREA_EM2, lIdx1, szC, &lStart, lpFH) != KEM_OK || lStart < 0)))
        return KEM_ERROR;
    r = T3111Dic(lStart, szC, lpED, lpFH);
    if (r == KEM_OK || r == KEM_ERROR)
        return r;
    if (r == -3)
        lpED->lPresent = lpED->lTopEiwa;
    // A failed derived-form lookup counts as finding none.
    LONG lBase = 0;
    if (T3112Hasei(szC, &lBase, lpFH) == KEM_OK) {
        // The base offset must name a real entry before the search uses it.
        EIWAHEAD head;
        if (T31Head(lBase, &head, lpFH) == KEM_OK && !head.bEnd) {
            lpED->lPresent = lBase;
            return KEM_OK;
        }
    }
    return r;
}
