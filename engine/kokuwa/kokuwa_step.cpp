// Stepping through a Japanese result, switching the headword between the
// two dictionaries, and the history record.
#include <cstring>

#include "t1kokugo.h"

namespace {

LONG CurrentTop(const JDATA *lpJD) {
    return lpJD->nDicFlg == 0 ? lpJD->lTopKoku : lpJD->lTopWaei;
}

// Whether the entry at a position belongs to the current dictionary's run:
// Kokugo holds every headword but no derived notation, Waei the headwords
// that have a Waei meaning.
LONG Serves(const JDATA *lpJD, LONG lPosition, bool *lpbServes, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    WDREC rec{};
    const bool bWaei = lpJD->nDicFlg != 0;
    if (T117Locate(lpJD, lPosition, &wd, &wdh, &bHasei, lpFH, bWaei ? &rec : nullptr) != 1)
        return -1;
    *lpbServes = bWaei ? rec.lWaei != kNoOffset : !bHasei;
    return 1;
}

// The search word in the form the scans of the current result compare.
void ScanWord(const JDATA *lpJD, char *lpszOut) {
    if (lpJD->nKindFlg == 0) {
        char code[sizeof lpJD->szSrchBuf];
        CnvStrSJ2C(code, lpJD->szSrchBuf);
        MoveRev(lpszOut, code, 1);
    } else if (lpJD->nDirectFlg != 0) {
        MoveRev(lpszOut, lpJD->szSrchBuf, 2);
    } else {
        std::memcpy(lpszOut, lpJD->szSrchBuf, std::strlen(lpJD->szSrchBuf) + 1);
    }
}

} // namespace

LONG T121PrevCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpJD->lPresent))
        return -1;
    LONG top = CurrentTop(lpJD);
    if (top == -1 || top == lpJD->lPresent)
        return -2;
    const bool bList = lpJD->nDirectFlg != 0; // Bwdm / Bhwd: 3-byte entries
    const LONG nArea = lpJD->nKindFlg == 0 ? AREA_WD : AREA_WDH;
    LONG at = lpJD->lPresent;
    for (;;) {
        if (bList) {
            at -= 3;
        } else {
            // The previous record's closing length byte.
            LONG len = 0;
            if (ReadBE(nArea, at - 1, 1, &len, lpFH) != 1 || len == 0)
                return -1;
            at -= len;
        }
        // Every entry from the top on belongs to the run; one before it
        // means the data or the position is not what the run says.
        if (at < top)
            return -1;
        bool bServes = false;
        if (Serves(lpJD, at, &bServes, lpFH) != 1)
            return -1;
        if (bServes || at == top) {
            *lpOutOffset = at;
            return 1;
        }
    }
}

LONG T131NextCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpJD->lPresent))
        return -1;
    if (CurrentTop(lpJD) == -1)
        return -2;
    if (lpJD->nKindFlg == 0 && lpJD->nDirectFlg == 0) {
        // The whole dictionary is the run of a forward reading result.
        WDREC rec;
        if (ReadWdRec(lpJD->lPresent, &rec, lpFH) != 1 || rec.bEnd)
            return -1;
        for (LONG at = lpJD->lPresent + rec.nLen + 11;; at += rec.nLen + 11) {
            if (ReadWdRec(at, &rec, lpFH) != 1)
                return -1;
            if (rec.bEnd)
                return -2;
            if (lpJD->nDicFlg == 0 || rec.lWaei != kNoOffset) {
                *lpOutOffset = at;
                return 1;
            }
        }
    }

    // The other kinds run only while entries still match the search word.
    char word[2 * sizeof lpJD->szSrchBuf];
    ScanWord(lpJD, word);
    LONG lKoku = -1, lWaei = -1;
    *(lpJD->nDicFlg == 0 ? &lWaei : &lKoku) = lpJD->lPresent;
    LONG r;
    if (lpJD->nKindFlg == 0) {
        r = T1131Table(lpJD, word, lpJD->lPresent + 3, &lKoku, &lWaei, lpFH);
    } else if (lpJD->nDirectFlg == 0) {
        WDHREC hrec;
        if (ReadWdhRec(lpJD->lPresent, &hrec, lpFH) != 1 || hrec.bEnd)
            return -1;
        r = T1142Data(lpJD, word, lpJD->lPresent + hrec.nLen, &lKoku, &lWaei, lpFH);
    } else {
        r = T1151Table(lpJD, word, lpJD->lPresent + 3, 0, &lKoku, &lWaei, lpFH);
    }
    if (r != 1)
        return r;
    *lpOutOffset = lpJD->nDicFlg == 0 ? lKoku : lWaei;
    return 1;
}

LONG T1PageSet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    LONG flags = 0, at = 0;
    LONG r = T121PrevCheck(lpJD, lpFH, &at);
    if (r == -1)
        return -1;
    if (r == 1)
        flags += 2;
    r = T131NextCheck(lpJD, lpFH, &at);
    if (r == -1)
        return -1;
    if (r == 1)
        flags += 1;
    lpJD->nPageFlg = flags;
    return 1;
}

namespace {

// Moves to the neighbour a check finds and loads it; the check's own
// result when there is none.
LONG MoveTo(LPJDATA lpJD, LPKEMFHDL lpFH, LONG (*check)(LPJDATA, LPKEMFHDL, LONG *)) {
    LONG at;
    LONG r = check(lpJD, lpFH, &at);
    if (r < 0)
        return r;
    lpJD->lPresent = at;
    if (T1PageSet(lpJD, lpFH) != KEM_OK || T117DGet(lpJD, lpFH) != KEM_OK)
        return KEM_ERROR;
    return KEM_OK;
}

} // namespace

LONG T12Prev(LPJDATA lpJD, LPKEMFHDL lpFH) { return MoveTo(lpJD, lpFH, T121PrevCheck); }

LONG T13Next(LPJDATA lpJD, LPKEMFHDL lpFH) { return MoveTo(lpJD, lpFH, T131NextCheck); }

LONG T14Link(LPJDATA lpJD, LPKEMFHDL lpFH) {
    // A Waei entry without its Waei meaning has nothing to link from.
    if (lpJD->nDicFlg == 1 && lpJD->nWaeiFlg == 0)
        return -2;
    // The headword record behind the present entry.
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lpJD->lPresent, &wd, &wdh, &bHasei, lpFH) != 1)
        return -1;
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != 1 || rec.bEnd)
        return -1;
    // A link into Waei needs a Waei meaning.
    if (lpJD->nDicFlg == 1 && rec.lWaei == kNoOffset)
        return -2;
    // The meaning of the other dictionary.
    LONG r = lpJD->nDicFlg == 0
                 ? T1173IGet(AREA_IMI, rec.lImi, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH)
                 : T1173IGet(AREA_WAEI, rec.lWaei, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH);
    if (r != 1)
        return -1;
    // A derived notation is no part of a Kokugo run.
    if (lpJD->nHaseiFlg == 1 && lpJD->nDicFlg == 0) {
        lpJD->nPageFlg = 0;
        return 1;
    }
    return T1PageSet(lpJD, lpFH) == 1 ? 1 : -1;
}

LONG T16HsSet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    BYTE *h = lpJD->aHistory;
    h[0] = static_cast<BYTE>(lpJD->nDicFlg);
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lpJD->lPresent, &wd, &wdh, &bHasei, lpFH) != 1)
        return -1;
    // reading 【notation】: both buffers are terminated and short, so the
    // text always ends well before the offset field.
    size_t at = 1;
    size_t m = strnlen(lpJD->szMBuf, sizeof lpJD->szMBuf - 1);
    size_t n = strnlen(lpJD->szHBuf, sizeof lpJD->szHBuf - 1);
    std::memcpy(h + at, lpJD->szMBuf, m);
    at += m;
    h[at++] = 0x81;
    h[at++] = 0x79;
    std::memcpy(h + at, lpJD->szHBuf, n);
    at += n;
    h[at++] = 0x81;
    h[at++] = 0x7A;
    h[at] = 0;
    for (int i = 0; i < 4; ++i)
        h[252 + i] = static_cast<BYTE>(static_cast<uint32_t>(wd) >> (8 * i));
    return 1;
}

LONG T15History(LPJDATA lpJD, LPKEMFHDL lpFH) {
    const BYTE *h = lpJD->aHistory;
    if (h[0] > 1)
        return -2;
    // The reading: the text before 【.
    size_t out = 0;
    for (size_t i = 1; i + 1 < 252 && h[i] && out + 2 < sizeof lpJD->szSrchBuf; i += 2) {
        if (h[i] == 0x81 && h[i + 1] == 0x79)
            break;
        lpJD->szSrchBuf[out++] = static_cast<char>(h[i]);
        lpJD->szSrchBuf[out++] = static_cast<char>(h[i + 1]);
    }
    lpJD->szSrchBuf[out] = '\0';
    lpJD->nDirectFlg = 0;
    lpJD->nDicFlg = h[0];
    // Search the reading again.
    if (T11Search(lpJD, lpFH) < 0)
        return -2;
    // Walk the homonyms up to the recorded headword.
    LONG target = static_cast<LONG>(h[252] | (h[253] << 8) | (h[254] << 16) |
                                    (static_cast<uint32_t>(h[255]) << 24));
    if (lpJD->lPresent == target)
        return 1;
    while (lpJD->lPresent != target) {
        if (lpJD->lPresent > target)
            return -2;
        LONG next;
        LONG r = T131NextCheck(lpJD, lpFH, &next);
        if (r < 0)
            return r;
        lpJD->lPresent = next;
    }
    // Step flags and entry text of the recorded headword.
    if (T1PageSet(lpJD, lpFH) != 1 || T117DGet(lpJD, lpFH) != 1)
        return -1;
    return 1;
}
