// Loading an English-Japanese entry: the headword, and the body rendered
// into meanings (numbered per part of speech), examples and inflections.
#include <cstring>

#include "t3eiwa.h"

namespace {

constexpr WORD kPosFirst = 0xEBC9, kPosLast = 0xEBD4;      // part-of-speech marks
constexpr WORD kPosGlyphFirst = 0xF952, kPosGlyphLast = 0xF95D;
constexpr WORD kLabelFirst = 0xEBD5, kLabelLast = 0xEBDC;  // inflection labels
constexpr WORD kNumberMark = 0x815F;                       // ＼
constexpr WORD kAcute = 0x814C, kGrave = 0x814D;
constexpr WORD kDiamond = 0x819F;                          // ◆
constexpr WORD kIdeoSpace = 0x8140;

bool IsPos(WORD w) { return w >= kPosFirst && w <= kPosLast; }
bool IsWideDigit(WORD w) { return w >= 0x824F && w <= 0x8258; }

// A text buffer that is never written past its capacity: once a piece does
// not fit, the text ends there (a display cut short beats an overrun).
struct Out {
    char *p;
    LONG iCap; // bytes before the terminator
    LONG iLen = 0;
    bool bFull = false;
    LONG iLastChar = 0; // bytes of the last character written (1 or 2)

    void Put(const char *s, LONG n) {
        if (bFull || iLen + n > iCap) {
            bFull = true;
            return;
        }
        // Pieces are a character or two: a library call costs more.
        for (LONG i = 0; i < n; ++i)
            p[iLen + i] = s[i];
        iLen += n;
        // Pieces are one single-byte character, line breaks, or runs of
        // two-byte characters.
        iLastChar = n == 1 || (n == 2 && s[0] == '\r') ? 1 : 2;
    }
    void PutWord(WORD w) {
        char b[2] = {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
        Put(b, 2);
    }
    void CrLf() { Put("\r\n", 2); }
    void End() { p[iLen] = '\0'; }
    BYTE At(LONG i) const { return static_cast<BYTE>(p[i]); }
};

WORD Pair(const unsigned char *b, LONG i) {
    return static_cast<WORD>((b[i] << 8) | b[i + 1]);
}

// Meaning number k as its circled-number glyph.
WORD NumberGlyph(LONG k) {
    return static_cast<WORD>(k <= 18 ? 0xF8EA + k : 0xF8EA + k + 0x43);
}

// The accented form of the character before the accent, or 0.
WORD Accented(WORD wPrev, bool bAcute) {
    static const WORD kTable[][3] = {
        {0x8281, 0xF9BA, 0xF9C5}, {'a', 0xF9BA, 0xF9C5},
        {0x8285, 0xF9BB, 0xF9C6}, {'e', 0xF9BB, 0xF9C6},
        {0x8289, 0xF9BC, 0xF9C7}, {'i', 0xF9BC, 0xF9C7},
        {0x828F, 0xF9BD, 0xF9C8}, {'o', 0xF9BD, 0xF9C8},
        {0x8295, 0xF9BE, 0xF9C9}, {'u', 0xF9BE, 0xF9C9},
        {0x83C3, 0xF9BF, 0xF9CA}, {0xF9B0, 0xF9D0, 0xF9D1},
        {0xF9B1, 0xF9C0, 0xF9CB}, {0xF9B2, 0xF9C1, 0xF9CC},
        {0xF9B3, 0xF9C2, 0xF9CD}, {0xF9B4, 0xF9C3, 0xF9CE},
        {0xF9B9, 0xF9C4, 0xF9CF},
    };
    for (const auto &row : kTable)
        if (row[0] == wPrev)
            return bAcute ? row[1] : row[2];
    return 0;
}

bool IsTrail(BYTE b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
bool IsLead(BYTE b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Replaces the last character written by its accented glyph, or writes the
// accent itself when there is no matching character. The character is the
// one really written last: judged from the bytes alone, an ASCII vowel after
// a two-byte character would pass for the second half of a pair.
void PutAccent(Out &out, WORD wAccent) {
    const bool bAcute = wAccent == kAcute;
    if (out.iLen >= out.iLastChar && out.iLastChar > 0) {
        const LONG at = out.iLen - out.iLastChar;
        WORD wPrev = out.iLastChar == 2 ? static_cast<WORD>((out.At(at) << 8) | out.At(at + 1))
                                        : out.At(at);
        bool bValid = out.iLastChar == 2 ? IsLead(out.At(at)) && IsTrail(out.At(at + 1))
                                         : IsTrail(out.At(at));
        WORD w = bValid ? Accented(wPrev, bAcute) : 0;
        if (w != 0) {
            out.iLen = at;
            out.PutWord(w);
            return;
        }
    }
    out.PutWord(wAccent);
}

// A single-byte code through the shared meaning-code conversion; returns
// whether the byte was taken (not: the first byte of a pair).
bool PutSingle(Out &out, BYTE b, LPEDATA lpED, LPKEMFHDL lpFH) {
    char piece[4];
    LONG n = T3CdChange(b, piece, lpED->nEngSizeFlg, AREA_EEIG, lpFH);
    if (n == 0)
        return false;
    if (n > 0)
        out.Put(piece, n);
    return true;
}

// Full-width digits become ASCII with the width flag; others pass.
void PutPlain(Out &out, WORD w, LPEDATA lpED) {
    if (lpED->nEngSizeFlg == 1 && IsWideDigit(w)) {
        char c = static_cast<char>(w - 0x824F + 0x30);
        out.Put(&c, 1);
    } else {
        out.PutWord(w);
    }
}

} // namespace

LONG T31321ReiGet(LONG iSize, LPCSTR lpszBuf, LONG *lpiIdx, LPEDATA lpED, LPKEMFHDL lpFH) {
    const auto *b = reinterpret_cast<const unsigned char *>(lpszBuf);
    Out out{lpED->szReibunBuf, LONG{sizeof lpED->szReibunBuf} - 1};
    out.PutWord(kDiamond);
    bool bJapanese = false;
    LONG i = *lpiIdx;
    const LONG iEnd = *lpiIdx + iSize;
    LONG iLeft = 0;
    while (i < iEnd) {
        BYTE c = b[i++];
        if (c == 0xFF) {
            iLeft = iEnd - i;
            break;
        }
        if (c == '/' && bJapanese) {
            out.CrLf();
            out.PutWord(kDiamond);
            bJapanese = false;
            continue;
        }
        if (PutSingle(out, c, lpED, lpFH))
            continue;
        if (i >= iEnd) // a lead byte without its partner ends the block
            break;
        WORD w = static_cast<WORD>((c << 8) | b[i++]);
        if (w == kNumberMark) {
            out.CrLf();
            out.PutWord(kIdeoSpace);
            bJapanese = true;
        } else {
            PutPlain(out, w, lpED);
        }
    }
    out.End();
    *lpiIdx = i;
    return iLeft;
}

LONG T31322HenkaGet(LONG iSize, LPCSTR lpszBuf, LONG iIdx, LPEDATA lpED, LPKEMFHDL lpFH) {
    const auto *b = reinterpret_cast<const unsigned char *>(lpszBuf);
    Out out{lpED->szHenkaBuf, LONG{sizeof lpED->szHenkaBuf} - 1};
    bool bPosJust = false;
    LONG i = iIdx;
    const LONG iEnd = iIdx + iSize;
    while (i < iEnd) {
        BYTE c = b[i++];
        if (PutSingle(out, c, lpED, lpFH)) {
            bPosJust = false;
            continue;
        }
        if (i >= iEnd)
            break;
        WORD w = static_cast<WORD>((c << 8) | b[i++]);
        if (w >= kLabelFirst && w <= kLabelLast) {
            if (bPosJust) {
                bPosJust = false;
            } else {
                if (out.iLen > 0)
                    out.CrLf();
                out.PutWord(kIdeoSpace);
            }
            WORD k = static_cast<WORD>(w - kLabelFirst);
            out.PutWord(static_cast<WORD>(0xF95F + 2 * k));
            out.PutWord(static_cast<WORD>(0xF960 + 2 * k));
        } else if (IsPos(w)) {
            bPosJust = true;
            if (out.iLen > 0)
                out.CrLf();
            out.PutWord(ChangeGaiji(w, 0, 2));
        } else {
            bPosJust = false;
            PutPlain(out, w, lpED);
        }
    }
    out.End();
    return KEM_OK;
}

void T313Render(const unsigned char *lpBody, LONG iSize, LPEDATA lpED, LPKEMFHDL lpFH) {
    const unsigned char *b = lpBody;
    const auto *sz = reinterpret_cast<LPCSTR>(lpBody);
    lpED->szReibunBuf[0] = '\0';
    lpED->szHenkaBuf[0] = '\0';
    Out out{lpED->szIBuf, LONG{sizeof lpED->szIBuf} - 1};
    LONG iCount = 0;
    bool bPron = false;
    auto writeNumber = [&](LONG k) {
        iCount = k;
        out.PutWord(NumberGlyph(k));
    };
    // The pair starting at i, or 0 when the text has no two bytes there.
    auto pairAt = [&](LONG i) -> WORD { return i + 1 < iSize ? Pair(b, i) : 0; };

    // The opening.
    if (iSize > 0 && ((b[0] >= 0x80 && b[0] <= 0x9F) || (b[0] >= 0xE0 && b[0] <= 0xEC))) {
        if (!IsPos(pairAt(0)))
            writeNumber(1);
    } else if (iSize > 0 && b[0] == '[') {
        bPron = true;
    } else {
        writeNumber(1);
    }

    for (LONG i = 0; i < iSize;) {
        BYTE c = b[i++];
        // The meaning text ends where an example or inflection block begins.
        if (c == 0x02) {
            LONG iIdx = i;
            LONG iLeft = T31321ReiGet(iSize - i, sz, &iIdx, lpED, lpFH);
            if (iLeft > 0)
                T31322HenkaGet(iLeft, sz, iSize - iLeft, lpED, lpFH);
            break;
        }
        if (c == 0xFF) {
            T31322HenkaGet(iSize - i, sz, i, lpED, lpFH);
            break;
        }
        // Codes 3 and 4 start a new line.
        if (c == 0x03 || c == 0x04)
            out.CrLf();
        // A one-byte code: a letter, a mark or a pronunciation bracket.
        if (PutSingle(out, c, lpED, lpFH)) {
            if (c == ']') {
                if (IsPos(pairAt(i)))
                    bPron = false;
                else if (bPron) {
                    out.CrLf();
                    writeNumber(1);
                    bPron = false;
                }
            }
            continue;
        }
        // A lead byte at the very end of the text has no character.
        if (i >= iSize)
            break;
        WORD w = static_cast<WORD>((c << 8) | b[i++]);
        if (IsPos(w)) {
            if (out.iLen > 0) {
                WORD wLast = out.iLen >= 2
                                 ? static_cast<WORD>((out.At(out.iLen - 2) << 8) | out.At(out.iLen - 1))
                                 : 0;
                if (wLast < kPosGlyphFirst || wLast > kPosGlyphLast)
                    out.CrLf();
            }
            out.PutWord(static_cast<WORD>(w + 0x0D89));
            // Nothing follows a mark that ends the text.
            if (i < iSize) {
                WORD wNext = pairAt(i);
                if (IsPos(wNext))
                    ;
                else if (b[i] == '[')
                    bPron = true;
                else
                    writeNumber(1);
            }
        } else if (w == kNumberMark) {
            writeNumber(iCount + 1);
        } else if (w == kAcute || w == kGrave) {
            PutAccent(out, w);
        } else if (lpED->nEngSizeFlg == 1 && IsWideDigit(w)) {
            PutPlain(out, w, lpED);
        } else {
            out.PutWord(ChangeGaiji(w, 0, 2));
        }
    }
    out.End();
}

LONG T3132IGet(LONG lOffset, LPEDATA lpED, LPKEMFHDL lpFH) {
    lpED->szReibunBuf[0] = '\0';
    lpED->szHenkaBuf[0] = '\0';
    unsigned char body[kEiwaMaxBody];
    LONG nBody = 0;
    if (T31Body(lOffset, body, &nBody, lpFH) != KEM_OK)
        return KEM_ERROR;
    T313Render(body, nBody, lpED, lpFH);
    return KEM_OK;
}

LONG T313DGet(LPEDATA lpED, LPKEMFHDL lpFH) {
    LONG lEntry = 0;
    if (T31Entry(lpED, lpED->lPresent, &lEntry, lpFH) != KEM_OK)
        return KEM_ERROR;
    char szHead[kEiwaMaxHead + 1];
    if (T3131MGet(lEntry, szHead, lpFH) != KEM_OK || static_cast<unsigned char>(szHead[0]) == 0xFF)
        return KEM_ERROR;
    // 46 full-width characters would need 93 bytes with the NUL: cut the
    // headword at a character boundary so that szMBuf always holds it.
    char szWide[2 * kEiwaMaxHead + 1];
    CnvStrC2SJ(szWide, szHead, lpED->nEngSizeFlg);
    const LONG iMax = LONG{sizeof lpED->szMBuf} - 1;
    LONG n = 0;
    while (szWide[n] != '\0') {
        LONG w = CheckCode(static_cast<BYTE>(szWide[n]), 0) == 1 && szWide[n + 1] ? 2 : 1;
        if (n + w > iMax)
            break;
        n += w;
    }
    std::memcpy(lpED->szMBuf, szWide, static_cast<size_t>(n));
    lpED->szMBuf[n] = '\0';
    return T3132IGet(lEntry, lpED, lpFH);
}
