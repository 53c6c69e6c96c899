// The dual-position scan: walks candidates of a sorted list from a start
// offset and finds, in one pass, the first match for Kokugo and the first
// match for Waei (a candidate may serve one dictionary, the other or both).
#include <algorithm>
#include <cstring>

#include "record_index.h"
#include "t1kokugo.h"

namespace {

// The compared key of a candidate and which dictionaries it serves.
struct CANDIDATE {
    bool bEnd;
    LONG nStep;
    LONG lWdh;  // notation record (Wdh, Bhwd)
    LONG lWd;   // headword record
    bool bHasei;
    char szKey[2 * kMaxNotationRec + 2];
};

// The key of the candidate at lAt: enough to compare, not yet whom it
// serves (most candidates are passed over unseen).
LONG ReadCandidate(SCANKIND kind, LONG lAt, CANDIDATE *c, LPKEMFHDL lpFH) {
    c->bEnd = false;
    c->nStep = 3;
    LONG wdh = lAt;
    if (kind == SCAN_BWDM) {
        if (ReadListEntry(AREA_BWDM, lAt, &c->lWd, &c->bEnd, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (c->bEnd)
            return KEM_OK;
        WDREC rec;
        if (ReadWdRec(c->lWd, &rec, lpFH) != KEM_OK || rec.bEnd)
            return KEM_ERROR;
        MoveRev(c->szKey, rec.szKey, 1);
        return KEM_OK;
    }
    if (kind == SCAN_BHWD) {
        if (ReadListEntry(AREA_BHWD, lAt, &wdh, &c->bEnd, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (c->bEnd)
            return KEM_OK;
    }
    WDHREC hrec;
    if (ReadWdhRec(wdh, &hrec, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (hrec.bEnd) {
        if (kind == SCAN_BHWD)
            return KEM_ERROR; // a list entry must point at a record
        c->bEnd = true;
        return KEM_OK;
    }
    char text[kMaxNotationRec + 2];
    if (T1172HGet(wdh, kNakaguro, text, sizeof text, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (kind == SCAN_BHWD)
        MoveRev(c->szKey, text, 2);
    else
        std::memcpy(c->szKey, text, std::strlen(text) + 1);
    if (kind == SCAN_WDH)
        c->nStep = hrec.nLen;
    c->lWdh = wdh;
    c->lWd = hrec.lWd;
    c->bHasei = hrec.bHasei;
    return KEM_OK;
}

// Whom a candidate serves: derived notations are Waei forms only; every
// other candidate serves Kokugo, and Waei when its headword has a Waei
// meaning.
LONG Serving(SCANKIND kind, const CANDIDATE &c, bool *lpbKoku, bool *lpbWaei,
             LPKEMFHDL lpFH) {
    if (kind != SCAN_BWDM && c.bHasei) {
        *lpbKoku = false;
        *lpbWaei = true;
        return KEM_OK;
    }
    WDREC rec;
    if (ReadWdRec(c.lWd, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    *lpbKoku = true;
    *lpbWaei = rec.lWaei != kNoOffset;
    return KEM_OK;
}

LONG Compare(SCANKIND kind, LPCSTR lpszWord, LPCSTR lpszKey) {
    return kind == SCAN_BWDM ? CmpStrK(lpszWord, lpszKey) : CmpStrBin(lpszWord, lpszKey);
}

LONG DualScan(SCANKIND kind, LPJDATA lpJD, LPCSTR lpszWord, LONG lStart,
              LONG *lpKoku, LONG *lpWaei, LPKEMFHDL lpFH) {
    bool bOpenKoku = *lpKoku == -1;
    bool bOpenWaei = *lpWaei == -1;
    bool bFoundKoku = false, bFoundWaei = false;
    LONG lAt = lStart;
    CANDIDATE c;
    while (bOpenKoku || bOpenWaei) {
        if (ReadCandidate(kind, lAt, &c, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (c.bEnd)
            break;
        LONG cmp = Compare(kind, lpszWord, c.szKey);
        if (cmp != -1) {
            bool bMatch = cmp == 0;
            bool bKoku = false, bWaei = false;
            if (Serving(kind, c, &bKoku, &bWaei, lpFH) != KEM_OK)
                return KEM_ERROR;
            if (bOpenKoku && bKoku) {
                bOpenKoku = false;
                if (bMatch) {
                    *lpKoku = lAt;
                    bFoundKoku = true;
                }
            }
            if (bOpenWaei && bWaei) {
                bOpenWaei = false;
                if (bMatch) {
                    *lpWaei = lAt;
                    bFoundWaei = true;
                }
            }
            if (!bMatch)
                break;
        }
        lAt += c.nStep;
    }
    bool bFound = lpJD->nDicFlg == KEM_DIC_KOKUGO ? bFoundKoku : bFoundWaei;
    return bFound ? 1 : -2;
}

} // namespace

LONG T11ScanKey(SCANKIND kind, LONG lAt, LPSTR lpszKey, bool *lpbEnd, LPKEMFHDL lpFH) {
    CANDIDATE c;
    if (ReadCandidate(kind, lAt, &c, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpbEnd = c.bEnd;
    if (!c.bEnd)
        std::memcpy(lpszKey, c.szKey, std::strlen(c.szKey) + 1);
    return KEM_OK;
}

LONG T1131Table(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG *lpKoku,
                LONG *lpWaei, LPKEMFHDL lpFH) {
    return DualScan(SCAN_BWDM, lpJD, lpszWord, lStart, lpKoku, lpWaei, lpFH);
}

LONG T1142Data(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG *lpKoku,
               LONG *lpWaei, LPKEMFHDL lpFH) {
    return DualScan(SCAN_WDH, lpJD, lpszWord, lStart, lpKoku, lpWaei, lpFH);
}

LONG T1151Table(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG nSkip,
                LONG *lpKoku, LONG *lpWaei, LPKEMFHDL lpFH) {
    if (nSkip == 0)
        return DualScan(SCAN_BHWD, lpJD, lpszWord, lStart, lpKoku, lpWaei, lpFH);

    // Coarse step: cross a long last-character run in strides while the
    // entry there still sorts before the word, then back off one stride.
    // The result is a start offset for the fine scan.
    LONG lAt = lStart;
    bool bMoved = false;
    for (;;) {
        CANDIDATE c;
        if (ReadCandidate(SCAN_BHWD, lAt, &c, lpFH) != KEM_OK || c.bEnd)
            break;
        if (CmpStrBin(lpszWord, c.szKey) != -1)
            break;
        if (lAt + 3 * nSkip > lpFH->lBhwdSize)
            break;
        lAt += 3 * nSkip;
        bMoved = true;
    }
    if (bMoved)
        lAt -= 3 * nSkip;
    *lpKoku = lAt;
    return KEM_OK;
}

namespace {

// The compared key at lAt: 1 with it, 0 at the end, -1 on a read error.
LONG ScanKeyAt(SCANKIND kind, LONG lAt, LPSTR lpszKey, LPKEMFHDL lpFH) {
    bool bEnd = false;
    if (T11ScanKey(kind, lAt, lpszKey, &bEnd, lpFH) != KEM_OK)
        return KEM_ERROR;
    return bEnd ? 0 : 1;
}

template <SCANKIND kind> LONG ScanKeyNumber(LONG, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey) {
    char key[2 * kMaxNotationRec + 2];
    const LONG r = ScanKeyAt(kind, lAt, key, lpFH);
    if (r == 1)
        *lpKey = kind == SCAN_BWDM ? KeyStrK(key) : KeyStrBin(key);
    return r;
}

} // namespace

LONG T11Bisect(SCANKIND kind, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    *lpOut = lStart;
    if (bKemLinearScans)
        return 0;
    auto before = [&](LONG lAt) -> LONG {
        char key[2 * kMaxNotationRec + 2];
        const LONG r = ScanKeyAt(kind, lAt, key, lpFH);
        if (r != 1)
            return r;
        LONG cmp = kind == SCAN_BWDM ? CmpStrK(lpszWord, key) : CmpStrBin(lpszWord, key);
        return cmp == -1 ? 1 : 0;
    };
    // Both comparisons let a word match a key it begins: a key whose number
    // equals a whole word's never sorts before it.
    WORDKEY wordKey = {0, false};
    wordKey.n = kind == SCAN_BWDM ? KeyStrK(lpszWord, &wordKey.bWhole) : KeyStrBin(lpszWord, &wordKey.bWhole);
    if (kind == SCAN_WDH) {
        static const RECORDAREA kWdh = {AREA_WDH, AREA_HWDI, BLOCKS_CELLS, T1RecordLen,
                                        ScanKeyNumber<SCAN_WDH>};
        // lStart begins a first-character run, one of the blocks.
        return BisectRecords(kWdh, lStart, wordKey, before, lpFH, lpOut);
    }
    // Bwdm and Bhwd are arrays of 3-byte entries, closed by an entry (or a
    // lone byte) that starts with 0xFF.
    LONG nArea = kind == SCAN_BWDM ? AREA_BWDM : AREA_BHWD;
    LONG size = kind == SCAN_BWDM ? lpFH->lBwdmSize : lpFH->lBhwdSize;
    LONG count = SlotCount(nArea, size, lpFH);
    if (count < 0 || lStart % 3 != 0 || lStart < 0 || lStart / 3 > count)
        return 0;
    static const SLOTAREA kBwdm = {AREA_BWDM, ScanKeyNumber<SCAN_BWDM>};
    static const SLOTAREA kBhwd = {AREA_BHWD, ScanKeyNumber<SCAN_BHWD>};
    LONG i = BisectSlots(kind == SCAN_BWDM ? kBwdm : kBhwd, lStart / 3, count, wordKey, before, lpFH);
    if (i < 0)
        return KEM_ERROR;
    *lpOut = 3 * i;
    return KEM_OK;
}
