// Loading a Japanese entry: reading, notation and the decoded meaning text.
#include <algorithm>
#include <cstring>

#include "t1kokugo.h"

namespace {

constexpr WORD kStartGlyphKoku = 0xF94F;
constexpr WORD kStartGlyphWaei = 0xF95E;
constexpr WORD kMaru = 0x8142; // 。

// Output of the decoder: never written past its capacity. Once a piece does
// not fit, the text ends there; a display text cut short beats an overrun.
struct TextOut {
    char *p = nullptr;
    LONG iCap = 0; // bytes available before the terminator
    LONG iLen = 0;
    bool bFull = false;

    bool Put(const char *s, LONG n) {
        if (bFull || iLen + n > iCap) {
            bFull = true;
            return false;
        }
        std::memcpy(p + iLen, s, static_cast<size_t>(n));
        iLen += n;
        return true;
    }
    bool PutWord(WORD w) {
        char b[2] = {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
        return Put(b, 2);
    }
    bool EndsWith(const char *s) const {
        return iLen >= 2 && p[iLen - 2] == s[0] && p[iLen - 1] == s[1];
    }
    bool EndsWithMaru() const { return EndsWith("\x81\x42"); }
    bool EndsWithCrLf() const { return EndsWith("\r\n"); }
};

// Reads a meaning text byte by byte in chunks, within its record.
struct TextIn {
    LONG nArea = 0;
    LONG lAt = 0;
    LONG iLeft = 0;
    unsigned char buf[256] = {};
    LONG iPos = 0, iHave = 0;

    // Returns 1 with the next byte, 0 at the end of the text, -1 on error.
    LONG Next(unsigned char *b, LPKEMFHDL lpFH) {
        if (iPos == iHave) {
            if (iLeft == 0)
                return 0;
            LONG n = iLeft < LONG{sizeof buf} ? iLeft : LONG{sizeof buf};
            if (ReadAreaAt(nArea, lAt, buf, n, lpFH) != KEM_OK)
                return KEM_ERROR;
            lAt += n;
            iLeft -= n;
            iHave = n;
            iPos = 0;
        }
        *b = buf[iPos++];
        return 1;
    }
};

} // namespace

LONG T1171MGet(LONG lOffset, LPSTR lpszBuf, LPKEMFHDL lpFH) {
    WDREC rec;
    if (ReadWdRec(lOffset, &rec, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (rec.bEnd) {
        lpszBuf[0] = static_cast<char>(0xFF);
        lpszBuf[1] = '\0';
        return KEM_OK;
    }
    std::memcpy(lpszBuf, rec.szKey, static_cast<size_t>(rec.nLen) + 1);
    return KEM_OK;
}

LONG T1173IGet(LONG nFile, LONG lOffset, LPSTR lpszBuf, LONG iBufSize,
               LPJDATA lpJD, LPKEMFHDL lpFH) {
    if (iBufSize < 1)
        return KEM_ERROR;
    const bool bWaei = nFile == AREA_WAEI;
    TextOut out;
    out.p = lpszBuf;
    out.iCap = iBufSize - 1;
    lpszBuf[0] = '\0';

    // The length field.
    LONG n;
    if (ReadBE(nFile, lOffset, bWaei ? 2 : 1, &n, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG lText = lOffset + (bWaei ? 2 : 1);
    TextIn in;
    in.nArea = nFile;
    in.lAt = lText;
    in.iLeft = n;

    // The start glyph, unless the text opens with its own mark.
    unsigned char head[2] = {0, 0};
    if (n > 0 && ReadAreaAt(nFile, lText, head, n >= 2 ? 2 : 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    bool bOwnMark = false;
    if (n > 0) {
        if (CheckCode(head[0], 0) == 1 && n >= 2)
            bOwnMark = (CnvSJ2J(static_cast<WORD>((head[0] << 8) | head[1])) >> 8) == 0x76;
        else if (head[0] >= 1 && head[0] <= 5)
            bOwnMark = true;
        else if (bWaei && (head[0] == '{' || head[0] == '['))
            bOwnMark = true;
    }
    if (!bOwnMark)
        out.PutWord(bWaei ? kStartGlyphWaei : kStartGlyphKoku);

    // The text.
    for (LONG i = 0; !out.bFull; ++i) {
        unsigned char b;
        LONG r = in.Next(&b, lpFH);
        if (r < 0)
            return KEM_ERROR;
        if (r == 0)
            break;
        if (bWaei && (b == '{' || b == '[') && i > 0) {
            if (!out.EndsWithCrLf())
                out.Put("\r\n", 2);
        } else if (bWaei && b == '|') {
            if (i + 1 < n && !out.EndsWithCrLf())
                out.Put("\r\n", 2);
            continue;
        } else if (!bWaei && b >= 1 && b <= 5) {
            // A code that opens the text ends no sentence.
            if (out.iLen > 0 && !out.EndsWithMaru())
                out.PutWord(kMaru);
            if (b == 2)
                out.Put("\r\n", 2);
        }
        char piece[4];
        LONG w = T11731CdChange(b, piece, lpJD->nEngSizeFlg, nFile, lpFH);
        if (w > 0) {
            // A one-byte code without a character (code 1 among them, after
            // the sentence end it marks in Kokugo) keeps its place as the
            // pair 0xFF 0xFF; the display decides how that looks.
            out.Put(piece, w);
            continue;
        }
        unsigned char t;
        r = in.Next(&t, lpFH);
        ++i;
        if (r < 0)
            return KEM_ERROR;
        if (r == 0)
            break; // a lead byte with nothing after it: the text is cut
        WORD s = static_cast<WORD>((b << 8) | t);
        if (bWaei && lpJD->nEngSizeFlg == 1 && s >= 0x824F && s <= 0x8258) {
            char digit = static_cast<char>('0' + (s - 0x824F));
            out.Put(&digit, 1);
        } else {
            out.PutWord(ChangeGaiji(s, 0, lpJD->nDicFlg));
        }
    }

    // Kokugo sentences always end.
    if (!bWaei && !out.EndsWithMaru())
        out.PutWord(kMaru);
    lpszBuf[out.iLen] = '\0';
    return KEM_OK;
}

LONG T117Locate(const JDATA *lpJD, LONG lPosition, LONG *lpWd, LONG *lpWdh,
                bool *lpbHasei, LPKEMFHDL lpFH, WDREC *lpRec) {
    bool bEnd = false;
    *lpbHasei = false;
    WDREC rec;
    if (lpJD->nKindFlg == KEM_KIND_READING) {
        LONG wd = lPosition;
        if (lpJD->nDirectFlg != KEM_DIR_FORWARD &&
            (ReadListEntry(AREA_BWDM, lPosition, &wd, &bEnd, lpFH) != KEM_OK || bEnd))
            return KEM_ERROR;
        if (ReadWdRec(wd, &rec, lpFH) != KEM_OK || rec.bEnd)
            return KEM_ERROR;
        *lpWd = wd;
        *lpWdh = rec.lWdh;
        if (lpRec)
            *lpRec = rec;
        return KEM_OK;
    }
    LONG wdh = lPosition;
    if (lpJD->nDirectFlg != KEM_DIR_FORWARD &&
        (ReadListEntry(AREA_BHWD, lPosition, &wdh, &bEnd, lpFH) != KEM_OK || bEnd))
        return KEM_ERROR;
    WDHREC hrec;
    if (ReadWdhRec(wdh, &hrec, lpFH) != KEM_OK || hrec.bEnd)
        return KEM_ERROR;
    *lpWd = hrec.lWd;
    *lpWdh = wdh;
    // A derived notation stands for its headword's main notation.
    if (hrec.bHasei || lpRec) {
        if (ReadWdRec(hrec.lWd, &rec, lpFH) != KEM_OK || rec.bEnd)
            return KEM_ERROR;
        if (lpRec)
            *lpRec = rec;
    }
    if (hrec.bHasei) {
        *lpWdh = rec.lWdh;
        *lpbHasei = true;
    }
    return KEM_OK;
}

LONG T117DGet(LPJDATA lpJD, LPKEMFHDL lpFH) {
    // Which headword and notation the position stands for.
    LONG wd, wdh;
    bool bHasei;
    if (T117Locate(lpJD, lpJD->lPresent, &wd, &wdh, &bHasei, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpJD->nHaseiFlg = bHasei ? 1 : 0;

    // The reading, full width, with ー for the long vowel.
    WDREC rec;
    if (ReadWdRec(wd, &rec, lpFH) != KEM_OK || rec.bEnd)
        return KEM_ERROR;
    char wide[2 * kMaxReading + 2];
    CnvStrC2SJ(wide, rec.szKey, 2);
    size_t cut = std::min(std::strlen(wide), sizeof lpJD->szMBuf - 1) & ~size_t{1};
    std::memcpy(lpJD->szMBuf, wide, cut);
    lpJD->szMBuf[cut] = '\0';
    for (size_t i = 0; i + 1 < cut; i += 2) {
        if (lpJD->szMBuf[i] == '\x81' && lpJD->szMBuf[i + 1] == '\x7C')
            lpJD->szMBuf[i + 1] = '\x5B';
    }

    // The notation, whole, as the dictionary writes it.
    LONG r = lpJD->nKindFlg == KEM_KIND_NOTATION && !bHasei
                 ? T1172Shown(wdh, lpJD->szHBuf, sizeof lpJD->szHBuf, lpFH)
                 : T1172HGet(wdh, 0, lpJD->szHBuf, sizeof lpJD->szHBuf, lpFH);
    if (r != KEM_OK)
        return KEM_ERROR;

    // The meaning of the current dictionary.
    lpJD->nWaeiFlg = rec.lWaei != kNoOffset ? 1 : 0;
    if (lpJD->nDicFlg == KEM_DIC_KOKUGO)
        return T1173IGet(AREA_IMI, rec.lImi, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH);
    if (rec.lWaei == kNoOffset)
        return KEM_ERROR;
    return T1173IGet(AREA_WAEI, rec.lWaei, lpJD->szIBuf, sizeof lpJD->szIBuf, lpJD, lpFH);
}
