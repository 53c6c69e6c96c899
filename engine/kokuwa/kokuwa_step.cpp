// Stepping through a Japanese result, switching the headword between the
// two dictionaries, and the history record.
#include <cstring>

#include "t1kokugo.h"

namespace {

LONG CurrentTop(const JDATA *lpJD) {
    return lpJD->nDicFlg == KEM_DIC_KOKUGO ? lpJD->lTopKoku : lpJD->lTopWaei;
}

// Whether the entry at a position belongs to the current dictionary's run:
// Kokugo holds every headword but no derived notation, Waei the headwords
// that have a Waei meaning.
LONG Serves(const JDATA *lpJD, LONG lPosition, bool *lpbServes, LPKEMFHDL lpFH) {
    LONG wd, wdh;
    bool bHasei;
    WDREC rec{};
    const bool bWaei = lpJD->nDicFlg != KEM_DIC_KOKUGO;
    if (T117Locate(lpJD, lPosition, &wd, &wdh, &bHasei, lpFH, bWaei ? &rec : nullptr) != KEM_OK)
        return KEM_ERROR;
    *lpbServes = bWaei ? rec.lWaei != kNoOffset : !bHasei;
    return KEM_OK;
}

// The search word in the form the scans of the current result compare.
void ScanWord(const JDATA *lpJD, char *lpszOut) {
    if (lpJD->nKindFlg == KEM_KIND_READING) {
        char code[sizeof lpJD->szSrchBuf];
        CnvStrSJ2C(code, lpJD->szSrchBuf);
        MoveRev(lpszOut, code, 1);
    } else if (lpJD->nDirectFlg != KEM_DIR_FORWARD) {
        MoveRev(lpszOut, lpJD->szSrchBuf, 2);
    } else {
        std::memcpy(lpszOut, lpJD->szSrchBuf, std::strlen(lpJD->szSrchBuf) + 1);
    }
}

} // namespace

LONG T121PrevCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpJD->lPresent))
        return KEM_ERROR;
    LONG top = CurrentTop(lpJD);
    if (top == -1 || top == lpJD->lPresent)
        return KEM_NOT_FOUND;
    const bool bList = lpJD->nDirectFlg != KEM_DIR_FORWARD; // Bwdm / Bhwd: 3-byte entries
    const LONG nArea = lpJD->nKindFlg == KEM_KIND_READING ? AREA_WD : AREA_WDH;
    LONG at = lpJD->lPresent;
    for (;;) {
        if (bList) {
            at -= 3;
        } else {
            // The previous record's closing length byte.
            LONG len = 0;
            if (ReadBE(nArea, at - 1, 1, &len, lpFH) != KEM_OK || len == 0)
                return KEM_ERROR;
            at -= len;
        }
        // Every entry from the top on belongs to the run; one before it
        // means the data or the position is not what the run says.
        if (at < top)
            return KEM_ERROR;
        bool bServes = false;
        if (Serves(lpJD, at, &bServes, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (bServes || at == top) {
            *lpOutOffset = at;
            return KEM_OK;
        }
    }
}

LONG T131NextCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset) {
    if (!PositionOk(lpJD->lPresent))
        return KEM_ERROR;
    if (CurrentTop(lpJD) == -1)
        return KEM_NOT_FOUND;
    if (lpJD->nKindFlg == KEM_KIND_READING && lpJD->nDirectFlg == KEM_DIR_FORWARD) {
        // The whole dictionary is the run of a forward reading result.
        WDREC rec;
        if (ReadWdRec(lpJD->lPresent, &rec, lpFH) != KEM_OK || rec.bEnd)
            return KEM_ERROR;
        for (LONG at = lpJD->lPresent + rec.nLen + 11;; at += rec.nLen + 11) {
            if (ReadWdRec(at, &rec, lpFH) != KEM_OK)
                return KEM_ERROR;
            if (rec.bEnd)
                return KEM_NOT_FOUND;
            if (lpJD->nDicFlg == KEM_DIC_KOKUGO || rec.lWaei != kNoOffset) {
                *lpOutOffset = at;
                return KEM_OK;
            }
        }
    }

    // The other kinds run only while entries still match the search word.
    char word[2 * sizeof lpJD->szSrchBuf];
    ScanWord(lpJD, word);
    LONG lKoku = -1, lWaei = -1;
    *(lpJD->nDicFlg == KEM_DIC_KOKUGO ? &lWaei : &lKoku) = lpJD->lPresent;
    LONG r;
    if (lpJD->nKindFlg == KEM_KIND_READING) {
        r = T1131Table(lpJD, word, lpJD->lPresent + 3, &lKoku, &lWaei, lpFH);
    } else if (lpJD->nDirectFlg == KEM_DIR_FORWARD) {
        WDHREC hrec;
        if (ReadWdhRec(lpJD->lPresent, &hrec, lpFH) != KEM_OK || hrec.bEnd)
            return KEM_ERROR;
        r = T1142Data(lpJD, word, lpJD->lPresent + hrec.nLen, &lKoku, &lWaei, lpFH);
    } else {
        r = T1151Table(lpJD, word, lpJD->lPresent + 3, 0, &lKoku, &lWaei, lpFH);
    }
    if (r != KEM_OK)
        return r;
    *lpOutOffset = lpJD->nDicFlg == KEM_DIC_KOKUGO ? lKoku : lWaei;
    return KEM_OK;
}

LONG T1PageSet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    LONG flags = 0, at = 0;
    LONG r = T121PrevCheck(lpJD, lpFH, &at);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r == KEM_OK)
        flags += 2;
    r = T131NextCheck(lpJD, lpFH, &at);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r == KEM_OK)
        flags += 1;
    lpJD->nPageFlg = flags;
    return KEM_OK;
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
    if (lpJD->nDicFlg == KEM_DIC_WAEI && lpJD->nWaeiFlg == 0)
        return KEM_NOT_FOUND;
    // The headword record behind the present entry.
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lpJD->lPresent, &wd, &wdh, &bHasei, lpFH) != KEM_OK)
        return KEM_ERROR;
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    // A link into Waei needs a Waei meaning.
    if (lpJD->nDicFlg == KEM_DIC_WAEI && rec.lWaei == kNoOffset)
        return KEM_NOT_FOUND;
    // The meaning of the other dictionary.
    LONG r = lpJD->nDicFlg == KEM_DIC_KOKUGO
                 ? T1173IGet(AREA_IMI, rec.lImi, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH)
                 : T1173IGet(AREA_WAEI, rec.lWaei, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH);
    if (r != KEM_OK)
        return KEM_ERROR;
    // A derived notation is no part of a Kokugo run.
    if (lpJD->nHaseiFlg == 1 && lpJD->nDicFlg == KEM_DIC_KOKUGO) {
        lpJD->nPageFlg = 0;
        return KEM_OK;
    }
    return T1PageSet(lpJD, lpFH) == KEM_OK ? 1 : -1;
}

LONG T16HsSet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    BYTE *h = lpJD->aHistory;
    h[0] = static_cast<BYTE>(lpJD->nDicFlg);
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lpJD->lPresent, &wd, &wdh, &bHasei, lpFH) != KEM_OK)
        return KEM_ERROR;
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
    return KEM_OK;
}

LONG T15History(LPJDATA lpJD, LPKEMFHDL lpFH) {
    const BYTE *h = lpJD->aHistory;
    if (h[0] > 1)
        return KEM_NOT_FOUND;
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
        return KEM_NOT_FOUND;
    // Walk the homonyms up to the recorded headword.
    LONG target = static_cast<LONG>(h[252] | (h[253] << 8) | (h[254] << 16) |
                                    (static_cast<uint32_t>(h[255]) << 24));
    if (lpJD->lPresent == target)
        return KEM_OK;
    while (lpJD->lPresent != target) {
        if (lpJD->lPresent > target)
            return KEM_NOT_FOUND;
        LONG next;
        LONG r = T131NextCheck(lpJD, lpFH, &next);
        if (r < 0)
            return r;
        lpJD->lPresent = next;
    }
    // Step flags and entry text of the recorded headword.
    if (T1PageSet(lpJD, lpFH) != KEM_OK || T117DGet(lpJD, lpFH) != KEM_OK)
        return KEM_ERROR;
    return KEM_OK;
}
