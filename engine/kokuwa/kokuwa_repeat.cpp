// The written form behind a notation record. A notation with the
// repetition mark 々 is stored twice: as written (偶々) and with every 々
// after its first character written out (偶偶), because a search writes
// the marks out in the word before it compares. A hit on the written-out
// record still shows the form the dictionary holds.
#include <cstring>

#include "t1kokugo.h"

namespace {

constexpr LONG kMaxDoubled = 4;     // doubled characters tried (16 forms)
constexpr LONG kMaxWalk = 4096;     // records passed while looking one up

bool SameChar(const char *a, const char *b) { return a[0] == b[0] && a[1] == b[1]; }

// Whether a non-derived notation record (or a derived one, with bHasei) of
// headword lWd holds exactly lpszForm. Looks it up like a notation search:
// its first character's run in Hwdi, crossed by bisection.
LONG HoldsNotation(LPCSTR lpszForm, LONG lWd, bool bHasei, bool *lpbFound, LPKEMFHDL lpFH) {
    *lpbFound = false;
    char key[2 * kMaxNotationRec + 2];
    std::strcpy(key, lpszForm);
    for (size_t i = 0; key[i] && key[i + 1]; i += 2) {
        if (static_cast<unsigned char>(key[i]) == (kNakaguro >> 8) &&
            static_cast<unsigned char>(key[i + 1]) == (kNakaguro & 0xFF)) {
            key[i] = '\0';
            break;
        }
    }
    LONG lAt = 0;
    LONG r = T1141HIdx(AREA_HWDI, key, &lAt, lpFH);
    if (r != KEM_OK)
        return r == KEM_ERROR ? KEM_ERROR : KEM_OK;
    if (T11Bisect(SCAN_WDH, key, lAt, &lAt, lpFH) < 0)
        return KEM_ERROR;
    for (LONG n = 0; n < kMaxWalk; ++n) {
        WDHREC rec;
        if (ReadWdhRec(lAt, &rec, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec.bEnd)
            return KEM_OK;
        char text[2 * kMaxNotationRec + 2];
        if (T1172HGet(lAt, 0, text, sizeof text, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (rec.lWd == lWd && rec.bHasei == bHasei && std::strcmp(text, lpszForm) == 0) {
            *lpbFound = true;
            return KEM_OK;
        }
        // Past the records that begin with the compared part: not there.
        if (CmpStrBin(key, text) == 1)
            return KEM_OK;
        lAt += rec.nLen;
    }
    return KEM_OK;
}

} // namespace

LONG T1172Shown(LONG lOffset, LPSTR lpszBuf, LONG iBufSize, LPKEMFHDL lpFH) {
    WDHREC rec;
    if (ReadWdhRec(lOffset, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    char text[2 * kMaxNotationRec + 2];
    if (T1172HGet(lOffset, 0, text, sizeof text, lpFH) != KEM_OK)
        return KEM_ERROR;
    // Characters that repeat the one before them may be written-out marks.
    size_t at[kMaxDoubled];
    LONG k = 0;
    const size_t len = std::strlen(text);
    for (size_t i = 2; i + 1 < len && k < kMaxDoubled; i += 2) {
        if (SameChar(text + i, text + i - 2) &&
            !(static_cast<unsigned char>(text[i]) == (kNoma >> 8) &&
              static_cast<unsigned char>(text[i + 1]) == (kNoma & 0xFF)))
            at[k++] = i;
    }
    // The forms with the most marks first; the first the data holds wins.
    for (LONG mask = (1 << k) - 1; mask > 0; --mask) {
        char form[sizeof text];
        std::memcpy(form, text, len + 1);
        for (LONG b = 0; b < k; ++b) {
            if (mask & (1 << b)) {
                form[at[b]] = static_cast<char>(kNoma >> 8);
                form[at[b] + 1] = static_cast<char>(kNoma & 0xFF);
            }
        }
        bool bFound = false;
        if (HoldsNotation(form, rec.lWd, rec.bHasei, &bFound, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (bFound) {
            std::memcpy(text, form, len + 1);
            break;
        }
    }
    // Cut like T1172HGet: whole characters only.
    LONG n = static_cast<LONG>(len);
    if (n > iBufSize - 1)
        n = (iBufSize - 1) & ~LONG{1};
    std::memcpy(lpszBuf, text, static_cast<size_t>(n));
    lpszBuf[n] = '\0';
    return KEM_OK;
}
