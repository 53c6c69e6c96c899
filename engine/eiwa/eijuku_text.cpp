// The idiom result text: each idiom after "◆", its meaning on the next
// line after a full-width blank.
#include <cstring>

#include "t3eiwa.h"
#include "t4eijuku.h"

namespace {
constexpr WORD kDiamond = 0x819F;
constexpr WORD kIdeoSpace = 0x8140;
} // namespace

LONG T43IGet(LPEISDATA lpEIS, LPEIDATA lpEID, LPKEMFHDL lpFH) {
    char *p = lpEID->szIdiomBuf;
    const LONG iCap = LONG{sizeof lpEID->szIdiomBuf} - 1;
    LONG n = 0;
    bool bFull = false;
    // Pieces that do not fit end the text: a cut result beats an overrun.
    auto put = [&](const char *s, LONG k) {
        if (bFull || n + k > iCap) {
            bFull = true;
            return;
        }
        std::memcpy(p + n, s, static_cast<size_t>(k));
        n += k;
    };
    auto putWord = [&](WORD w) {
        char b[2] = {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
        put(b, 2);
    };
    p[0] = '\0';
    LONG iCnt = lpEIS->iAndCnt; // a copy: the record is packed
    if (iCnt > kEijukuMaxAnd)
        iCnt = kEijukuMaxAnd;
    for (LONG k = 0; k < iCnt && !bFull; ++k) {
        unsigned char rec[256];
        const LONG lAt = lpEIS->lAndOffset[k];
        if (ReadAreaAt(AREA_EKAN, lAt, rec, 1, lpFH) != KEM_OK || rec[0] < 1 ||
            (rec[0] > 1 && ReadAreaAt(AREA_EKAN, lAt + 1, rec + 1, rec[0] - 1, lpFH) != KEM_OK)) {
            p[n] = '\0';
            return KEM_ERROR;
        }
        const LONG iLen = rec[0];
        if (k > 0)
            put("\r\n", 2);
        putWord(kDiamond);
        LONG i = 1;
        // The idiom, in dictionary code, up to 0x04.
        for (; i < iLen; ++i) {
            const BYTE c = rec[i];
            if (c == 0x04) {
                put("\r\n", 2);
                putWord(kIdeoSpace);
                ++i;
                break;
            }
            WORD a = lpEID->nEngSizeFlg == 1 ? CnvC2Asc(c) : 0xFFFF;
            if (a == 0xFFFF)
                a = CnvC2SJ(c);
            // A one-byte character goes in alone: no NUL inside the text.
            if (a > 0xFF) {
                putWord(a);
            } else if (a != 0) {
                char b = static_cast<char>(a);
                put(&b, 1);
            }
        }
        // The meaning, in the meaning-text code.
        while (i < iLen) {
            const BYTE c = rec[i++];
            char piece[4];
            LONG w = T3CdChange(c, piece, lpEID->nEngSizeFlg, AREA_EKAN, lpFH);
            if (w < 0)
                continue;
            if (w > 0) {
                put(piece, w);
                continue;
            }
            if (i >= iLen)
                break;
            WORD code = static_cast<WORD>((c << 8) | rec[i++]);
            if (lpEID->nEngSizeFlg == 1 && code >= 0x824F && code <= 0x8258) {
                char d = static_cast<char>(code - 0x824F + 0x30);
                put(&d, 1);
            } else {
                putWord(code);
            }
        }
    }
    p[n] = '\0';
    return KEM_OK;
}
