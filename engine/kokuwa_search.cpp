// The Japanese search export: dispatch by mode, and the search step that
// chooses between reading and notation, forward and reverse.
#include <cstring>

#include "t1kokugo.h"

LONG T111MjCheck(LPCSTR lpszWord) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszWord);
    for (size_t i = 0; p[i] && p[i + 1]; i += 2) {
        if (((p[i] << 8) | p[i + 1]) > 0x889E)
            return 1;
    }
    return 0;
}

void T116KanaCut(LPSTR lpszWord) {
    auto *p = reinterpret_cast<unsigned char *>(lpszWord);
    size_t in = 0, out = 0;
    bool bAfterKanji = false;
    while (p[in] && p[in + 1]) {
        unsigned w = (p[in] << 8) | p[in + 1];
        bool bKana = (w >= 0x829F && w <= 0x82F1) || (w >= 0x8340 && w <= 0x8396);
        if (!(bAfterKanji && bKana)) {
            p[out++] = p[in];
            p[out++] = p[in + 1];
        }
        // Only the one kana right after a kanji is dropped.
        bAfterKanji = w > 0x889E;
        in += 2;
    }
    p[out] = '\0';
}

LONG T11Search(LPJDATA lpJD, LPKEMFHDL lpFH) {
    // 1. The word and the kind of search.
    if (lpJD->nModeFlg == 0) {
        char wide[2 * 50 + 2];
        CnvStrHan2Zen(wide, lpJD->szSrchBuf, 50);
        std::memcpy(lpJD->szSrchBuf, wide, sizeof wide);
        lpJD->nKindFlg = T111MjCheck(lpJD->szSrchBuf);
    } else {
        lpJD->nKindFlg = lpJD->nModeFlg == 5 ? 0 : 1;
    }

    // 2.
    const bool bForwardReading = lpJD->nKindFlg == 0 && lpJD->nDirectFlg == 0;
    LONG r;
    if (lpJD->nKindFlg == 1 && lpJD->nDirectFlg == 0) {
        r = T114Hyouki(lpJD, lpFH);
        if (r == -2 && lpJD->nModeFlg == 0) {
            T116KanaCut(lpJD->szSrchBuf);
            r = T114Hyouki(lpJD, lpFH);
        }
    } else if (lpJD->nKindFlg == 1) {
        r = T115GyHyouki(lpJD, lpFH);
    } else if (lpJD->nDirectFlg == 0) {
        r = T112Midashi(lpJD, lpFH);
    } else {
        r = T113GyMidashi(lpJD, lpFH);
    }
    if (r == -3 && !bForwardReading)
        r = -4;

    // 3. Only a forward reading search loads an entry when it misses.
    if (r == -1 || lpJD->nModeFlg == 4 || (!bForwardReading && r != 1))
        return r;
    // 4.
    if (T1PageSet(lpJD, lpFH) != 1 || T117DGet(lpJD, lpFH) != 1)
        return -1;
    return r;
}

extern "C" KEMAPI LONG SrchKokuWa(LPJDATA lpJD, LPKEMFHDL lpFH) {
    if (!lpJD || !lpFH || (lpJD->nDicFlg != 0 && lpJD->nDicFlg != 1) ||
        (lpJD->nDirectFlg != 0 && lpJD->nDirectFlg != 1))
        return -1;
    // The caller's buffer may arrive without a terminator.
    lpJD->szSrchBuf[sizeof lpJD->szSrchBuf - 1] = '\0';

    LONG r;
    switch (lpJD->nModeFlg) {
    case 0:
    case 4:
    case 6:
        r = T11Search(lpJD, lpFH);
        break;
    case 1:
        r = T12Prev(lpJD, lpFH);
        if (r == -2)
            r = -5;
        break;
    case 2:
        r = T13Next(lpJD, lpFH);
        if (r == -2)
            r = -6;
        break;
    case 3:
        r = T14Link(lpJD, lpFH);
        if (r == -2)
            r = -7;
        break;
    case 5:
        r = T15History(lpJD, lpFH);
        if (r == -2)
            r = -8;
        break;
    default:
        return -1;
    }
    // The history record follows every loaded entry; a failed notation or
    // reverse search loaded nothing. A link keeps the headword, so only
    // the dictionary byte changes; a failed link changes nothing.
    if (lpJD->nModeFlg == 3) {
        if (r == 1)
            lpJD->aHistory[0] = static_cast<BYTE>(lpJD->nDicFlg);
        return r;
    }
    bool bFailedNoLoad = r != 1 && (lpJD->nKindFlg != 0 || lpJD->nDirectFlg != 0);
    if (lpJD->nModeFlg != 4 && lpJD->nModeFlg != 5 && !bFailedNoLoad &&
        T16HsSet(lpJD, lpFH) != 1)
        r = -1;
    return r;
}
