// The Japanese search export: dispatch by mode, and the search step that
// chooses between reading and notation, forward and reverse.
#include <cstring>

#include "t1kokugo.h"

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
    // The word and the kind of search.
    if (lpJD->nModeFlg == KEM_MODE_SEARCH) {
        WidenSrchBuf(lpJD->szSrchBuf, sizeof lpJD->szSrchBuf, kMaxWidenChars);
        lpJD->nKindFlg = T111MjCheck(lpJD->szSrchBuf);
    } else {
        lpJD->nKindFlg = lpJD->nModeFlg == KEM_JMODE_HISTORY ? 0 : 1;
    }

    // Notation or reading, forward or reverse; a notation that misses is
    // tried again without the kana after its kanji.
    const bool bForwardReading = lpJD->nKindFlg == KEM_KIND_READING && lpJD->nDirectFlg == KEM_DIR_FORWARD;
    LONG r;
    if (lpJD->nKindFlg == KEM_KIND_NOTATION && lpJD->nDirectFlg == KEM_DIR_FORWARD) {
        r = T114Hyouki(lpJD, lpFH);
        if (r == KEM_NOT_FOUND && lpJD->nModeFlg == KEM_MODE_SEARCH) {
            T116KanaCut(lpJD->szSrchBuf);
            r = T114Hyouki(lpJD, lpFH);
        }
    } else if (lpJD->nKindFlg == KEM_KIND_NOTATION) {
        r = T115GyHyouki(lpJD, lpFH);
    } else if (lpJD->nDirectFlg == KEM_DIR_FORWARD) {
        r = T112Midashi(lpJD, lpFH);
    } else {
        r = T113GyMidashi(lpJD, lpFH);
    }
    if (r == KEM_AFTER_LAST && !bForwardReading)
        r = KEM_NO_WORD;

    // Only a forward reading search loads an entry when it misses.
    if (r == KEM_ERROR || lpJD->nModeFlg == KEM_JMODE_CHECK ||
        (!bForwardReading && r != KEM_OK))
        return r;
    // The neighbours and the entry itself.
    if (T1PageSet(lpJD, lpFH) != KEM_OK || T117DGet(lpJD, lpFH) != KEM_OK)
        return KEM_ERROR;
    return r;
}

extern "C" KEMAPI LONG SrchKokuWa(LPJDATA lpJD, LPKEMFHDL lpFH) {
    if (!lpJD || !lpFH || (lpJD->nDicFlg != KEM_DIC_KOKUGO && lpJD->nDicFlg != KEM_DIC_WAEI) ||
        (lpJD->nDirectFlg != KEM_DIR_FORWARD && lpJD->nDirectFlg != KEM_DIR_REVERSE))
        return KEM_ERROR;
    // The caller's buffer may arrive without a terminator.
    lpJD->szSrchBuf[sizeof lpJD->szSrchBuf - 1] = '\0';

    LONG r;
    switch (lpJD->nModeFlg) {
    case KEM_MODE_SEARCH:
    case KEM_JMODE_CHECK:
    case KEM_JMODE_NOTATION:
        r = T11Search(lpJD, lpFH);
        break;
    case KEM_MODE_PREV:
        r = T12Prev(lpJD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_PREV;
        break;
    case KEM_MODE_NEXT:
        r = T13Next(lpJD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_NEXT;
        break;
    case KEM_JMODE_LINK:
        r = T14Link(lpJD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_NO_LINK;
        break;
    case KEM_JMODE_HISTORY:
        r = T15History(lpJD, lpFH);
        if (r == KEM_NOT_FOUND)
            r = KEM_KW_NO_HISTORY;
        break;
    default:
        return KEM_ERROR;
    }
    // The history record follows every loaded entry; a failed notation or
    // reverse search loaded nothing. A link keeps the headword, so only
    // the dictionary byte changes; a failed link changes nothing.
    if (lpJD->nModeFlg == KEM_JMODE_LINK) {
        if (r == KEM_OK)
            lpJD->aHistory[0] = static_cast<BYTE>(lpJD->nDicFlg);
        return r;
    }
    bool bFailedNoLoad = r != KEM_OK && (lpJD->nKindFlg != KEM_KIND_READING || lpJD->nDirectFlg != KEM_DIR_FORWARD);
    if (lpJD->nModeFlg != KEM_JMODE_CHECK && lpJD->nModeFlg != KEM_JMODE_HISTORY &&
        !bFailedNoLoad && T16HsSet(lpJD, lpFH) != KEM_OK)
        r = KEM_ERROR;
    return r;
}
