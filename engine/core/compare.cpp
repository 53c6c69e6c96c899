// String comparisons on the dictionary code (and raw bytes).
//
// Every routine returns 1 when the FIRST string (the search word) sorts
// before the second (the dictionary key), -1 when after, 0 when equal for the
// routine's purpose. None allocates.
#include "kemwsub.h"

namespace {

constexpr BYTE kLongVowel = 240;

// Longest key sequence CmpStrJ builds; the arrays hold one more slot for the
// terminating 0 key.
constexpr LONG kMaxKeys = 50;

inline BYTE ByteAt(LPCSTR lpsz, LONG i)
{
    return static_cast<BYTE>(lpsz[i]);
}

inline WORD Primary(WORD wKey)
{
    return static_cast<WORD>(wKey >> 8);
}

inline bool IsKanaPrimary(WORD wKey)
{
    return Primary(wKey) >= 0x01 && Primary(wKey) <= 0x33;
}

inline bool IsLetterPrimary(WORD wKey)
{
    return Primary(wKey) >= 0x34 && Primary(wKey) <= 0x4D;
}

// Builds the key sequence of a reading into aKeys (kMaxKeys + 1 slots) and
// returns its length; aKeys[length] is 0.
//
// A search word keeps only kana; a dictionary key keeps every code with a
// non-zero key (letters too). The long vowel becomes the small vowel of the
// previous sound with that sound's voicing. A search word that begins with
// the long vowel has no sequence: the result is then -1. A dictionary key
// that begins with it (the dictionaries contain none) skips it.
//
// Only the first nMax keys are built; the rest of a longer string is not
// read, so two strings that agree in their first kMaxKeys keys compare as
// those keys do.
LONG BuildKeys(LPCSTR lpsz, bool bSearch, WORD *aKeys, LONG nMax = kMaxKeys)
{
    LONG n = 0;
    for (LONG i = 0; lpsz[i] != '\0' && n < nMax; ++i) {
        const BYTE c = ByteAt(lpsz, i);
        if (c == kLongVowel) {
            if (n == 0) {
                if (bSearch)
                    return -1;
                continue;
            }
            const WORD wPrev = aKeys[n - 1];
            WORD wVowel = static_cast<WORD>(Primary(wPrev) % 5);
            if (wVowel == 0)
                wVowel = 5;
            aKeys[n++] = static_cast<WORD>((wVowel << 8) | 0x24 | (wPrev & 0xC0));
            continue;
        }
        const WORD wKey = GetSortKey(c);
        if (bSearch ? IsKanaPrimary(wKey) : wKey != 0)
            aKeys[n++] = wKey;
    }
    aKeys[n] = 0;
    return n;
}

// First difference of the bits under wMask, or 0.
LONG CompareBits(const WORD *aM, const WORD *aD, LONG n, WORD wMask)
{
    for (LONG i = 0; i < n; ++i) {
        const WORD m = static_cast<WORD>(aM[i] & wMask);
        const WORD d = static_cast<WORD>(aD[i] & wMask);
        if (m != d)
            return m < d ? 1 : -1;
    }
    return 0;
}

// Primary of the next letter from position *lpi on, or 0 at the end.
WORD NextLetter(LPCSTR lpsz, LONG *lpi)
{
    for (; lpsz[*lpi] != '\0'; ++*lpi) {
        const WORD wKey = GetSortKey(ByteAt(lpsz, *lpi));
        if (IsLetterPrimary(wKey)) {
            ++*lpi;
            return Primary(wKey);
        }
    }
    return 0;
}

// Key of the next kana from position *lpi on, or 0 at the end.
WORD NextKana(LPCSTR lpsz, LONG *lpi)
{
    for (; lpsz[*lpi] != '\0'; ++*lpi) {
        const WORD wKey = GetSortKey(ByteAt(lpsz, *lpi));
        if (IsKanaPrimary(wKey)) {
            ++*lpi;
            return wKey;
        }
    }
    return 0;
}

// Next item of the symbol pass: 0 for a letter, the code itself for a code
// whose key has a zero low byte (digits, blank, punctuation, long vowel);
// kana are skipped. -1 at the end.
LONG NextItem(LPCSTR lpsz, LONG *lpi)
{
    for (; lpsz[*lpi] != '\0'; ++*lpi) {
        const BYTE c = ByteAt(lpsz, *lpi);
        const WORD wKey = GetSortKey(c);
        if (IsLetterPrimary(wKey)) {
            ++*lpi;
            return 0;
        }
        if ((wKey & 0xFF) == 0) {
            ++*lpi;
            return c;
        }
    }
    return -1;
}

}  // namespace

LONG CmpStrJ(LPCSTR lpszMBuf, LPCSTR lpszDBuf)
{
    WORD aM[kMaxKeys + 1];
    WORD aD[kMaxKeys + 1];
    const LONG nM = BuildKeys(lpszMBuf, true, aM);
    if (nM < 0)
        return 1;  // search word begins with the long vowel
    BuildKeys(lpszDBuf, false, aD);

    // Primary pass. Every built key has a non-zero primary, so the
    // terminating 0 makes the shorter sequence sort first.
    for (LONG i = 0;; ++i) {
        const WORD m = Primary(aM[i]);
        const WORD d = Primary(aD[i]);
        if (m != d)
            return m < d ? 1 : -1;
        if (m == 0)
            break;
    }
    // Same length and primaries: voicing, then size. Script never counts.
    const LONG nVoicing = CompareBits(aM, aD, nM, 0xC0);
    if (nVoicing != 0)
        return nVoicing;
    return CompareBits(aM, aD, nM, 0x30);
}

LONG CmpStrK(LPCSTR lpszMBuf, LPCSTR lpszDBuf)
{
    LONG i = 0;
    LONG j = 0;
    for (;;) {
        const WORD wM = NextKana(lpszMBuf, &i);
        if (wM == 0)
            return 0;  // the search word is a prefix of the key
        const WORD wD = NextKana(lpszDBuf, &j);
        if (wD == 0)
            return -1;
        // Script bits cleared: hiragana and katakana match.
        const WORD m = static_cast<WORD>(wM & 0xFFF3);
        const WORD d = static_cast<WORD>(wD & 0xFFF3);
        if (m != d)
            return m < d ? 1 : -1;
    }
}

// nMatchFlag: 0 prefix match, 1 match on letters, 2 exact match.
LONG CmpStrE(LPCSTR lpszMBuf, LPCSTR lpszDBuf, LONG nMatchFlag)
{
    LONG i = 0;
    LONG j = 0;
    WORD m;
    WORD d;
    for (;;) {
        m = NextLetter(lpszMBuf, &i);
        d = NextLetter(lpszDBuf, &j);
        if (m == 0 || d == 0)
            break;
        if (m != d)
            return m < d ? 1 : -1;
    }
    if (m != 0)
        return -1;  // the key ran out of letters first
    if (nMatchFlag == 0)
        return 0;
    if (d != 0)
        return 1;
    if (nMatchFlag == 1)
        return 0;

    i = 0;
    j = 0;
    for (;;) {
        const LONG a = NextItem(lpszMBuf, &i);
        const LONG b = NextItem(lpszDBuf, &j);
        if (a < 0 || b < 0) {
            if (a == b)
                return 0;
            return a < 0 ? 1 : -1;
        }
        if (a != b)
            return SetKigoKey(static_cast<WORD>(a)) < SetKigoKey(static_cast<WORD>(b)) ? 1 : -1;
    }
}

LONG CmpStrBin(LPCSTR lpszMBuf, LPCSTR lpszDBuf)
{
    for (LONG i = 0; lpszMBuf[i] != '\0'; ++i) {
        const BYTE m = ByteAt(lpszMBuf, i);
        const BYTE d = ByteAt(lpszDBuf, i);
        if (m != d)
            return m > d ? -1 : 1;
    }
    return 0;
}

// ---- Ordered numbers for the first units of a string --------------------------

namespace {

// v moved up by nBits; an empty string (all nBits to fill) is 0, without a
// shift by the whole width, which C++ leaves undefined.
uint64_t PadUp(uint64_t v, LONG nBits)
{
    return nBits >= 64 ? 0 : v << nBits;
}

}  // namespace
//
// Each packs the units its comparison looks at first, most significant
// first, into a number below 2^63, zero-padded after the string's last unit.
// When the numbers of a word and a key differ, the comparison decides at a
// unit inside the packed prefix, the same way; when they are equal only the
// comparison itself can tell.

uint64_t KeyStrJ(LPCSTR lpsz, bool bSearch)
{
    constexpr LONG kUnits = 8; // a byte each
    WORD aKeys[kUnits + 1];
    const LONG n = BuildKeys(lpsz, bSearch, aKeys, kUnits);
    uint64_t v = 0;
    for (LONG i = 0; i < kUnits; ++i) {
        // The primary pass stops at the first zero primary: so does the key.
        const WORD p = i < n ? Primary(aKeys[i]) : 0;
        if (p == 0)
            return PadUp(v, 8 * (kUnits - i));
        // Primaries stay below 0x7F; one that did not would saturate the
        // rest, which keeps the order (a larger unit never packs smaller).
        if (p >= 0x7F) {
            for (; i < kUnits; ++i)
                v = (v << 8) | 0x7F;
            return v;
        }
        v = (v << 8) | p;
    }
    return v;
}

uint64_t KeyStrE(LPCSTR lpsz, bool *lpbWhole)
{
    constexpr LONG kUnits = 12; // 26 letters: five bits each
    uint64_t v = 0;
    LONG i = 0;
    for (LONG n = 0; n < kUnits; ++n) {
        const WORD p = NextLetter(lpsz, &i);
        v = (v << 5) | (p == 0 ? 0 : static_cast<uint64_t>(p - 0x33));
        if (p == 0) {
            if (lpbWhole)
                *lpbWhole = true;
            return PadUp(v, 5 * (kUnits - 1 - n));
        }
    }
    if (lpbWhole)
        *lpbWhole = NextLetter(lpsz, &i) == 0;
    return v;
}

uint64_t KeyStrK(LPCSTR lpsz, bool *lpbWhole)
{
    constexpr LONG kUnits = 4; // kana keys below 0x3400 with the script bits cleared
    uint64_t v = 0;
    LONG i = 0;
    for (LONG n = 0; n < kUnits; ++n) {
        const WORD w = NextKana(lpsz, &i);
        if (w == 0) {
            if (lpbWhole)
                *lpbWhole = true;
            return PadUp(v, 16 * (kUnits - n));
        }
        v = (v << 16) | static_cast<WORD>(w & 0xFFF3);
    }
    if (lpbWhole)
        *lpbWhole = NextKana(lpsz, &i) == 0;
    return v;
}

uint64_t KeyStrBin(LPCSTR lpsz, bool *lpbWhole)
{
    constexpr LONG kUnits = 7; // bytes
    uint64_t v = 0;
    for (LONG i = 0; i < kUnits; ++i) {
        const BYTE c = ByteAt(lpsz, i);
        if (c == 0) {
            if (lpbWhole)
                *lpbWhole = true;
            return PadUp(v, 8 * (kUnits - i));
        }
        v = (v << 8) | c;
    }
    if (lpbWhole)
        *lpbWhole = ByteAt(lpsz, kUnits) == 0;
    return v;
}
