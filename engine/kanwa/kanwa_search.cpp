// The kanji search export: dispatch by mode, and the condition search that
// chooses between a direct look-up, radical candidates and kanji candidates.
#include <cstring>

#include "t5kanwa.h"

LONG T51Search(LPKDATA lpKD, LPJOKEN lpJoken, LPKEMFHDL lpFH) {
    bool bAllEmpty = true;
    for (LONG i = 0; i < 4; ++i)
        bAllEmpty = bAllEmpty && T5CondBuf(lpJoken, i)[0] == '\0';
    if (bAllEmpty)
        return KANWA_NO_CONDITION;

    // Full width, at most 24 characters; the result always fits the field
    // (a cut text ends on a character boundary).
    for (LONG i = 0; i < 4; ++i) {
        char *buf = T5CondBuf(lpJoken, i);
        char wide[2 * kCondChars + 4] = {};
        CnvStrHan2Zen(wide, buf, kCondChars);
        wide[2 * kCondChars] = '\0';
        std::memcpy(buf, wide, 2 * kCondChars + 1);
    }

    // Direct look-ups.
    LONG r;
    switch (lpJoken->nJoken1) {
    case 5:
        r = T511Kanji(lpKD, lpJoken);
        if (r == KANWA_EMPTY)
            return KANWA_NO_CONDITION;
        return r == KANWA_NOT_A_CODE ? LONG{KEM_KANJI_NOT_JIS} : r;
    case 6:
    case 7:
    case 8:
        r = lpJoken->nJoken1 == 8 ? T512Kuten(lpKD, lpJoken) : T513Jis(lpKD, lpJoken);
        if (r == KANWA_EMPTY)
            return KANWA_NO_CONDITION;
        if (r == KANWA_NOT_A_CODE)
            return KEM_KANJI_BAD_TEXT;
        return r == KANWA_NO_SUCH_CODE ? LONG{KEM_KANJI_OUT_OF_RANGE} : r;
    default:
        break;
    }

    // Radical candidates first, unless the user already chose one.
    bool bRadical = false;
    for (LONG i = 0; i < 4; ++i)
        bRadical = bRadical || T5CondKind(lpJoken, i) == 2;
    if (bRadical && lpKD->nModeFlg == KEM_KMODE_SEARCH) {
        r = T514BusyuKouho(lpJoken, lpFH);
        if (r == KEM_OK)
            return KEM_KANJI_RADICALS;
        if (r != KANWA_RADICAL_KNOWN && r != KANWA_NO_RADICAL_TEXT)
            return r;
    }
    r = T515Kouho(lpJoken, lpFH);
    return r == KEM_OK ? KEM_KANJI_CANDIDATES : r;
}

extern "C" KEMAPI LONG SrchKanwa(LPKDATA lpKD, LPJOKEN lpJoken, LPKEMFHDL lpFH) {
    if (!lpKD || !lpFH)
        return KEM_ERROR;
    LONG r;
    switch (lpKD->nModeFlg) {
    case KEM_KMODE_SEARCH:
    case KEM_KMODE_RADICAL:
        if (!lpJoken)
            return KEM_ERROR;
        // The caller's texts may arrive without a terminator.
        for (LONG i = 0; i < 4; ++i)
            T5CondBuf(lpJoken, i)[sizeof lpJoken->szBuf1 - 1] = '\0';
        if (lpKD->nModeFlg == KEM_KMODE_SEARCH) {
            lpJoken->iBusyuCnt = 0;
            lpJoken->iKanjiCnt = 0;
        }
        r = T51Search(lpKD, lpJoken, lpFH);
        // The dispatch reports empty conditions as -6.
        return r == KANWA_NO_CONDITION ? LONG{KEM_KANJI_NO_CONDITION} : r;
    case KEM_KMODE_ENTRY:
        return T52DataGet(1, lpKD, lpFH);
    case KEM_KMODE_PREV:
        r = T53Prev(lpKD, lpFH);
        return r == KEM_NOT_FOUND ? KEM_KANJI_NO_FURTHER : r;
    case KEM_KMODE_NEXT:
        r = T54Next(lpKD, lpFH);
        return r == KEM_NOT_FOUND ? KEM_KANJI_NO_FURTHER : r;
    case KEM_KMODE_VARIANT:
        return T55ItaijiGet(lpKD, lpFH);
    case KEM_KMODE_HISTORY:
        // Only a kanji history record can be reopened here.
        if (!lpJoken || lpKD->aHistory[0] != 4)
            return KEM_ERROR;
        r = T52DataGet(1, lpKD, lpFH);
        if (r != KEM_OK)
            return r;
        std::memset(lpJoken->szBuf1, 0, sizeof lpJoken->szBuf1);
        lpJoken->szBuf1[0] = static_cast<char>(lpKD->aOyaji[0]);
        lpJoken->szBuf1[1] = static_cast<char>(lpKD->aOyaji[1]);
        lpJoken->szBuf2[0] = lpJoken->szBuf3[0] = lpJoken->szBuf4[0] = '\0';
        lpJoken->nJoken1 = 5;
        lpJoken->nJoken2 = lpJoken->nJoken3 = lpJoken->nJoken4 = 1;
        lpJoken->iBusyuCnt = lpJoken->iKanjiCnt = 0;
        return KEM_OK;
    default:
        return KEM_ERROR;
    }
}
