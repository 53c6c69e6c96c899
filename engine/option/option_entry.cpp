// Loading the current option dictionary entry: headword for display and
// the decoded meaning.
#include <array>
#include <cstring>
#include <string>

#include "file_layer.h"
#include "t6option.h"

namespace {

// OptGaiji reads this value as two bytes, high byte first, at this many bytes from the start of a
// packed option file.
constexpr long kTopCodeOffset = 88; // user-defined-character top code

// Writes w high byte first and advances at by 2; callers check that both bytes fit before calling.
void PutWord(LPSTR lpszBuf, LONG &at, WORD w) {
    lpszBuf[at++] = static_cast<char>(w >> 8);
    lpszBuf[at++] = static_cast<char>(w & 0xFF);
}

// A one-byte meaning-text code: its character, and that character as
// narrowed for nEngSizeFlg 1. Meanings of packaged dictionaries are mostly
// such codes: the table is built once instead of converting each twice.
struct ONEBYTE {
    WORD wChar;
    WORD wHalf;
};

// The table is filled on the first call as a function-local static, so later calls only index it;
// wHalf is wChar passed through T6511Zen2Han.
const ONEBYTE &OneByte(BYTE b) {
    static const std::array<ONEBYTE, 256> kTable = [] {
        std::array<ONEBYTE, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].wChar = CnvKemAsc2SJ(static_cast<BYTE>(i));
            t[i].wHalf = T6511Zen2Han(t[i].wChar);
        }
        return t;
    }();
    return kTable[b];
}

} // namespace

// A result that differs from wCode is taken by callers as a one-byte character and written as its
// low byte; an equal result keeps the two-byte form.
WORD T6511Zen2Han(WORD wCode) {
    // Kana and Japanese punctuation stay full width.
    if (wCode >= 0x829F && wCode <= 0x8396)
        return wCode;
    switch (wCode) {
    case 0x815B: case 0x8142: case 0x8175: case 0x8176:
    case 0x8141: case 0x8145: case 0x814A: case 0x814B:
        return wCode;
    default:
        return CnvSJ2Asc(wCode);
    }
}

// With nEngSizeFlg 1, each two-byte character that narrows becomes one byte, so the output is
// never longer than the input; a lead byte followed by NUL is copied alone.
void T6502MSmall(LPSTR lpszDest, LPCSTR lpszSrc, LONG nEngSizeFlg) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszSrc);
    size_t in = 0, out = 0;
    while (p[in]) {
        if (CheckCode(p[in], 0) == 1 && p[in + 1]) {
            WORD w = static_cast<WORD>((p[in] << 8) | p[in + 1]);
            WORD h = nEngSizeFlg == 1 ? T6511Zen2Han(w) : w;
            if (h != w) {
                lpszDest[out++] = static_cast<char>(h);
            } else {
                lpszDest[out++] = static_cast<char>(p[in]);
                lpszDest[out++] = static_cast<char>(p[in + 1]);
            }
            in += 2;
        } else {
            lpszDest[out++] = static_cast<char>(p[in++]);
        }
    }
    lpszDest[out] = '\0';
}

// Gives ChangeGaiji its dictionary number and top code: 6 with top 0 for an unpacked file, 5 with
// the header's top code for a packed one.
LONG OptGaiji(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpnDic, WORD *lpwTop) {
    if (!OptPacked(lpOD, lpFH)) {
        *lpnDic = 6;
        *lpwTop = 0;
        return KEM_OK;
    }
    // The top code lies in the plain header block.
    unsigned char b[2];
    HFILE hFile = lpFH->hKemOption[lpOD->nOptionNo - 1];
    if (KemFileSeek(hFile, kTopCodeOffset, 0) != KEM_OK || KemFileRead(hFile, b, 2) != 2)
        return KEM_ERROR;
    *lpnDic = 5;
    *lpwTop = static_cast<WORD>((b[0] << 8) | b[1]);
    return KEM_OK;
}

// A meaning record is a two-byte big-endian length n followed by n bytes, which replace the
// contents of lpText.
LONG OptReadImi(LPODATA lpOD, LONG lOffset, std::string *lpText, LONG *lpnDic, WORD *lpwTop,
                LPKEMFHDL lpFH) {
    if (OptGaiji(lpOD, lpFH, lpnDic, lpwTop) != KEM_OK)
        return KEM_ERROR;
    const LONG nImi = OptHdl(lpOD, lpFH, OAREA_IMI);
    LONG n;
    if (ReadBE(nImi, lOffset, 2, &n, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpText->assign(static_cast<size_t>(n), '\0');
    return ReadAreaAt(nImi, lOffset + 2, lpText->data(), n, lpFH) == KEM_OK ? 1 : -1;
}

// Any code that does not fit before the NUL fails the whole call rather than cutting the text; for
// example, with iBufSize 5 only two two-byte characters fit and a third returns KEM_ERROR.
LONG T651IGet(LPODATA lpOD, LONG lOffset, LPSTR lpszBuf, LONG iBufSize, LPKEMFHDL lpFH) {
    LONG nDic;
    WORD wTop;
    // Kept between calls so that a request allocates nothing.
    thread_local std::string text;
    if (OptReadImi(lpOD, lOffset, &text, &nDic, &wTop, lpFH) != KEM_OK)
        return KEM_ERROR;
    const LONG n = static_cast<LONG>(text.size());
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const LONG iLimit = iBufSize - 1; // room for the NUL
    LONG at = 0;
    bool bLineStart = true;            // no break at the start or after one
    for (LONG i = 0; i < n;) {
        WORD w;
        const ONEBYTE *lpOne = nullptr;
        if (CheckCode(p[i], 0) == 1) {
            if (i + 1 >= n)
                return KEM_ERROR; // a lead byte without its partner
            w = static_cast<WORD>((p[i] << 8) | p[i + 1]);
            i += 2;
        } else {
            lpOne = &OneByte(p[i]);
            w = lpOne->wChar;
            i += 1;
            if (w == kNoCharacter) {
                // Its place is kept, as in every dictionary's text; it is no
                // character to widen or relocate.
                if (at + 2 > iLimit)
                    return KEM_ERROR;
                PutWord(lpszBuf, at, kNoCharacter);
                bLineStart = false;
                continue;
            }
        }
        // A line mark at the start or right after another break is dropped, so mark, A, mark,
        // mark, B gives A, CR LF, B.
        if (w == kOptLineMark) {
            if (bLineStart)
                continue;
            if (at + 2 > iLimit)
                return KEM_ERROR;
            lpszBuf[at++] = '\r';
            lpszBuf[at++] = '\n';
            bLineStart = true;
            continue;
        }
        bLineStart = false;
        // One-byte codes take their narrowed form from the table; two-byte codes are narrowed on
        // each use.
        WORD h = lpOD->nEngSizeFlg != 1 ? w : lpOne ? lpOne->wHalf : T6511Zen2Han(w);
        if (h != w) {
            if (at + 1 > iLimit)
                return KEM_ERROR;
            lpszBuf[at++] = static_cast<char>(h);
        } else {
            if (at + 2 > iLimit)
                return KEM_ERROR;
            // Only characters kept at full width are relocated by ChangeGaiji; narrowed ones are
            // written as they are.
            PutWord(lpszBuf, at, ChangeGaiji(w, wTop, nDic));
        }
    }
    lpszBuf[at] = '\0';
    return KEM_OK;
}

// Reading searches and unpacked files use the position as the record offset directly. Otherwise a
// reverse position is first turned into a record offset through the three bytes at it in HGD,
// where a first byte of 0xFF marks the end; the HJD record there must have a size byte other than
// 0xFF and of at least 5, and its next three bytes are the result.
LONG T6501MOfsGet(LPODATA lpOD, LONG lPosition, LONG *lpOut, LPKEMFHDL lpFH) {
    if (!OptPacked(lpOD, lpFH) || lpOD->nKindFlg == KEM_KIND_READING) {
        *lpOut = lPosition;
        return KEM_OK;
    }
    LONG lRec = lPosition;
    if (lpOD->nDirectFlg != KEM_DIR_FORWARD) {
        LONG first;
        const LONG nGD = OptHdl(lpOD, lpFH, OAREA_HGD);
        if (ReadBE(nGD, lPosition, 1, &first, lpFH) != KEM_OK || first == 0xFF ||
            ReadBE(nGD, lPosition, 3, &lRec, lpFH) != KEM_OK)
            return KEM_ERROR;
    }
    const LONG nJD = OptHdl(lpOD, lpFH, OAREA_HJD);
    LONG size;
    if (ReadBE(nJD, lRec, 1, &size, lpFH) != KEM_OK || size == 0xFF || size < 5)
        return KEM_ERROR;
    return ReadBE(nJD, lRec + 1, 3, lpOut, lpFH);
}

// Loads the entry as OptDGetImi does and discards the meaning offset.
LONG T65DGet(LPODATA lpOD, LPKEMFHDL lpFH) {
    LONG lImi;
    return OptDGetImi(lpOD, lpFH, &lImi);
}

// *lpImi is set before the meaning is decoded, so it holds the offset even when decoding into
// szIBuf fails.
LONG OptDGetImi(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpImi) {
    LONG lRec;
    if (T6501MOfsGet(lpOD, lpOD->lPresent, &lRec, lpFH) != KEM_OK)
        return KEM_ERROR;
    char head[kOptMaxHead + 2];
    OREC rec;
    if (T6131MGet(lpOD, 'D', OptHeadArea(lpOD, lpFH), lRec, head, &rec, lpFH) != KEM_OK)
        return KEM_ERROR;
    T6502MSmall(lpOD->szMBuf, head, lpOD->nEngSizeFlg);
    *lpImi = rec.lImi;
    return T651IGet(lpOD, rec.lImi, lpOD->szIBuf, sizeof lpOD->szIBuf, lpFH);
}
