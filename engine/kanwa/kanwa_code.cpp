// Direct look-up of one kanji: typed, or by its JIS, Shift-JIS or kuten code.
#include <cstddef>

#include "t5kanwa.h"

namespace {

// The high byte goes first, as the other byte-pair fields expect.
void SetOyaji(LPKDATA lpKD, WORD wSjis) {
    lpKD->aOyaji[0] = static_cast<BYTE>(wSjis >> 8);
    lpKD->aOyaji[1] = static_cast<BYTE>(wSjis & 0xFF);
}

// The value of one full-width digit, or -1.
LONG DigitValue(WORD w, bool bHex) {
    if (w >= 0x824F && w <= 0x8258)
        return w - 0x824F;
    if (bHex && w >= 0x8260 && w <= 0x8265) // Ａ-Ｆ
        return w - 0x8260 + 10;
    if (bHex && w >= 0x8281 && w <= 0x8286) // ａ-ｆ
        return w - 0x8281 + 10;
    return -1;
}

} // namespace

// Sorts a JIS code: -1 if the row is outside 0x21–0x74 or the cell is outside 0x21–0x7E, or if the
// row is 0x29–0x2F. It gives 2 for rows 0x21–0x28, 1 for 0x3021–0x7426 (for example 0x3021), and 3
// for the rest of row 0x74. Callers treat anything at or below zero as invalid.
LONG T5111CodeCheck(WORD wJisCode) {
    const LONG lo = wJisCode & 0xFF;
    if (wJisCode <= 0x20FF || wJisCode >= 0x7500 || lo < 0x21 || lo > 0x7E)
        return -1;
    if (wJisCode <= 0x287E)
        return 2;
    if (wJisCode < 0x3021)
        return -1;
    if (wJisCode <= 0x7426)
        return 1;
    return 3;
}

// Kinds 6 and 7 read hex digits. Any other kind reads decimal digits, still packed one per nibble,
// so kuten "１６０１" gives 0x1601. Exactly four digits are accepted; extra digits are checked and
// then rejected by the count.
LONG T5121Str2Hexa(LONG nKind, LPCSTR lpszBuf, WORD *lpCode) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszBuf);
    const bool bHex = nKind == 6 || nKind == 7;
    LONG iCnt = 0, value = 0;
    // The text is full width (two bytes per character) and at most 24
    // characters long; a stray single byte is not a digit.
    for (size_t i = 0; p[i]; i += 2) {
        if (!p[i + 1])
            return KANWA_NOT_DIGITS;
        LONG d = DigitValue(static_cast<WORD>((p[i] << 8) | p[i + 1]), bHex);
        if (d < 0)
            return KANWA_NOT_DIGITS;
        if (++iCnt <= 4)
            value = value * 16 + d;
    }
    if (iCnt != 4)
        return KANWA_NOT_A_CODE;
    *lpCode = static_cast<WORD>(value);
    return KEM_OK;
}

LONG T511Kanji(LPKDATA lpKD, LPJOKEN lpJoken) {
    const char *s = lpJoken->szBuf1;
    // The kanji needs both bytes of a double-byte character.
    if (s[0] == '\0' || s[1] == '\0')
        return KANWA_EMPTY;
    WORD w = T5FirstChar(s);
    if (T5111CodeCheck(CnvSJ2J(w)) <= 0)
        return KANWA_NOT_A_CODE;
    SetOyaji(lpKD, w);
    return KEM_OK;
}

LONG T513Jis(LPKDATA lpKD, LPJOKEN lpJoken) {
    if (lpJoken->szBuf1[0] == '\0')
        return KANWA_EMPTY;
    WORD code = 0;
    if (T5121Str2Hexa(lpJoken->nJoken1, lpJoken->szBuf1, &code) != KEM_OK)
        return KANWA_NOT_A_CODE;
    // Kind 7 holds a Shift-JIS code, which is converted to JIS before the check.
    WORD jis = lpJoken->nJoken1 == 7 ? CnvSJ2J(code) : code;
    if (T5111CodeCheck(jis) <= 0)
        return KANWA_NO_SUCH_CODE;
    SetOyaji(lpKD, CnvJ2SJ(jis));
    return KEM_OK;
}

LONG T512Kuten(LPKDATA lpKD, LPJOKEN lpJoken) {
    if (lpJoken->szBuf1[0] == '\0')
        return KANWA_EMPTY;
    WORD digits = 0;
    if (T5121Str2Hexa(8, lpJoken->szBuf1, &digits) != KEM_OK)
        return KANWA_NOT_A_CODE;
    // For example, 0x1601 gives ku 16 and ten 1, and the line below gives (16+0x20)*256 + 1+0x20 =
    // 0x3021.
    const LONG ku = 10 * (digits >> 12) + ((digits >> 8) & 0xF);
    const LONG ten = 10 * ((digits >> 4) & 0xF) + (digits & 0xF);
    const LONG jis = (ku + 0x20) * 256 + ten + 0x20;
    if (jis > 0xFFFF || T5111CodeCheck(static_cast<WORD>(jis)) <= 0)
        return KANWA_NO_SUCH_CODE;
    SetOyaji(lpKD, CnvJ2SJ(static_cast<WORD>(jis)));
    return KEM_OK;
}
