// Searching the Japanese dictionaries by notation (the written form), from
// its first character (Hwdi into Wdh) or its last (Bhwdi into Bhwd).
#include <cstring>

#include "t1kokugo.h"

namespace {

constexpr LONG kReverseStride = 40;

// 人々 is stored as 人人: every repetition mark after the first character
// becomes the character before it.
void ExpandRepeat(char *lpsz) {
    size_t len = std::strlen(lpsz);
    size_t prev = len; // start of the previous character; none yet
    for (size_t i = 0; i < len;) {
        size_t w = (CheckCode(static_cast<BYTE>(lpsz[i]), 0) == 1 && i + 1 < len) ? 2 : 1;
        bool bNoma = w == 2 && static_cast<unsigned char>(lpsz[i]) == (kNoma >> 8) &&
                     static_cast<unsigned char>(lpsz[i + 1]) == (kNoma & 0xFF);
        if (bNoma && prev != len && i - prev == 2) {
            lpsz[i] = lpsz[prev];
            lpsz[i + 1] = lpsz[prev + 1];
        }
        prev = i;
        i += w;
    }
}

void PresetPositions(const JDATA *lpJD, LONG *lpKoku, LONG *lpWaei) {
    *lpKoku = -1;
    *lpWaei = -1;
    // An existence check looks for the current dictionary only.
    if (lpJD->nModeFlg == KEM_JMODE_CHECK)
        *(lpJD->nDicFlg == KEM_DIC_KOKUGO ? lpWaei : lpKoku) = 0;
}

LONG TakePositions(LPJDATA lpJD, LONG r, LONG lKoku, LONG lWaei) {
    if (r < 0)
        return r;
    lpJD->lTopKoku = lKoku;
    lpJD->lTopWaei = lWaei;
    lpJD->lPresent = lpJD->nDicFlg == KEM_DIC_KOKUGO ? lKoku : lWaei;
    return KEM_OK;
}

} // namespace

LONG T1141HIdx(LONG nFile, LPCSTR lpszChar, LONG *lpOffset, LPKEMFHDL lpFH) {
    return ReadCharIndex(nFile, lpszChar, kLastSymbolRow, lpOffset, lpFH);
}

LONG T114Hyouki(LPJDATA lpJD, LPKEMFHDL lpFH) {
    char *word = lpJD->szSrchBuf;
    if (word[0] == '\0' || word[1] == '\0')
        return T1_NOT_INDEXED;
    ExpandRepeat(word);
    LONG lStart = 0;
    LONG r = T1141HIdx(AREA_HWDI, word, &lStart, lpFH);
    if (r != KEM_OK)
        return r;
    // A long first-character run is crossed by bisection where possible.
    if (T11Bisect(SCAN_WDH, word, lStart, &lStart, lpFH) < 0)
        return KEM_ERROR;
    LONG lKoku, lWaei;
    PresetPositions(lpJD, &lKoku, &lWaei);
    r = T1142Data(lpJD, word, lStart, &lKoku, &lWaei, lpFH);
    return TakePositions(lpJD, r, lKoku, lWaei);
}

LONG T115GyHyouki(LPJDATA lpJD, LPKEMFHDL lpFH) {
    char *word = lpJD->szSrchBuf;
    if (word[0] == '\0' || word[1] == '\0')
        return T1_NOT_INDEXED;
    ExpandRepeat(word);
    char rev[sizeof lpJD->szSrchBuf + 2];
    MoveRev(rev, word, 2);
    if (rev[0] == '\0')
        return T1_NOT_INDEXED;
    LONG lStart = 0;
    LONG r = T1141HIdx(AREA_BHWDI, rev, &lStart, lpFH);
    if (r != KEM_OK)
        return r;
    // Cross a long run of the same last character: by bisection where
    // possible, else in strides.
    LONG lFrom = lStart, unused = 0;
    r = T11Bisect(SCAN_BHWD, rev, lStart, &lFrom, lpFH);
    if (r < 0)
        return KEM_ERROR;
    if (r == 0)
        T1151Table(lpJD, rev, lStart, kReverseStride, &lFrom, &unused, lpFH);
    LONG lKoku, lWaei;
    PresetPositions(lpJD, &lKoku, &lWaei);
    r = T1151Table(lpJD, rev, lFrom, 0, &lKoku, &lWaei, lpFH);
    return TakePositions(lpJD, r, lKoku, lWaei);
}
