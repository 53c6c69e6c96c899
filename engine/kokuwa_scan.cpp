// The dual-position scan: walks candidates of a sorted list from a start
// offset and finds, in one pass, the first match for Kokugo and the first
// match for Waei (a candidate may serve one dictionary, the other or both).
#include <cstring>

#include "t1kokugo.h"

namespace {

// The compared key of a candidate and which dictionaries it serves.
struct CANDIDATE {
    bool bEnd;
    LONG nStep;
    bool bKoku, bWaei;
    char szKey[2 * kMaxNotationRec + 2];
};

// The notation of a Wdh record up to its first ・, optionally reversed in
// two-byte units, and whom the record serves.
LONG NotationCandidate(LONG lWdh, bool bReverse, CANDIDATE *c, LPKEMFHDL lpFH) {
    WDHREC hrec;
    if (ReadWdhRec(lWdh, &hrec, lpFH) != 1)
        return -1;
    if (hrec.bEnd) {
        c->bEnd = true;
        return 1;
    }
    char text[kMaxNotationRec + 2];
    if (T1172HGet(lWdh, kNakaguro, text, sizeof text, lpFH) != 1)
        return -1;
    if (bReverse)
        MoveRev(c->szKey, text, 2);
    else
        std::memcpy(c->szKey, text, std::strlen(text) + 1);
    c->nStep = hrec.nLen;
    if (hrec.bHasei) {
        // Derived notations are Waei forms only.
        c->bKoku = false;
        c->bWaei = true;
        return 1;
    }
    WDREC rec;
    if (ReadWdRec(hrec.lWd, &rec, lpFH) != 1 || rec.bEnd)
        return -1;
    c->bKoku = true;
    c->bWaei = rec.lWaei != kNoOffset;
    return 1;
}

LONG ReadCandidate(SCANKIND kind, LONG lAt, CANDIDATE *c, LPKEMFHDL lpFH) {
    c->bEnd = false;
    LONG target = 0;
    switch (kind) {
    case SCAN_BWDM: {
        if (ReadListEntry(AREA_BWDM, lAt, &target, &c->bEnd, lpFH) != 1)
            return -1;
        if (c->bEnd)
            return 1;
        WDREC rec;
        if (ReadWdRec(target, &rec, lpFH) != 1 || rec.bEnd)
            return -1;
        MoveRev(c->szKey, rec.szKey, 1);
        c->nStep = 3;
        c->bKoku = true;
        c->bWaei = rec.lWaei != kNoOffset;
        return 1;
    }
    case SCAN_WDH:
        return NotationCandidate(lAt, false, c, lpFH);
    case SCAN_BHWD:
        if (ReadListEntry(AREA_BHWD, lAt, &target, &c->bEnd, lpFH) != 1)
            return -1;
        if (c->bEnd)
            return 1;
        if (NotationCandidate(target, true, c, lpFH) != 1)
            return -1;
        c->nStep = 3;
        return 1;
    }
    return -1;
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
        if (ReadCandidate(kind, lAt, &c, lpFH) != 1)
            return -1;
        if (c.bEnd)
            break;
        LONG cmp = Compare(kind, lpszWord, c.szKey);
        if (cmp != -1) {
            bool bMatch = cmp == 0;
            if (bOpenKoku && c.bKoku) {
                bOpenKoku = false;
                if (bMatch) {
                    *lpKoku = lAt;
                    bFoundKoku = true;
                }
            }
            if (bOpenWaei && c.bWaei) {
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
    bool bFound = lpJD->nDicFlg == 0 ? bFoundKoku : bFoundWaei;
    return bFound ? 1 : -2;
}

} // namespace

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
        if (ReadCandidate(SCAN_BHWD, lAt, &c, lpFH) != 1 || c.bEnd)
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
    return 1;
}
