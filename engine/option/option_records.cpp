// Option dictionary records: the dictionary a request names, its headword
// records and their links, and the first entry of the dictionary.
#include <algorithm>
#include <cstring>

#include "area_table.h"
#include "file_layer.h"
#include "record_index.h"
#include "t6option.h"

bool OptIsOpen(const KEMFHDL *lpFH, LONG n) {
    // A slot that OpenOption filled names its own index area; a zero-filled
    // or failed slot does not.
    return n >= 1 && n <= 4 && lpFH->hKemOption[n - 1] != -1 &&
           lpFH->nOJ1Hdl[n - 1] == n * 100 + OAREA_J1;
}

LONG OptHdl(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k) {
    const LONG i = lpOD->nOptionNo - 1;
    if (i < 0 || i > 3)
        return KEM_ERROR;
    switch (k) {
    case OAREA_GAIJI: return lpFH->nOGaijiHdl[i];
    case OAREA_J1: return lpFH->nOJ1Hdl[i];
    case OAREA_J2: return lpFH->nOJ2Hdl[i];
    case OAREA_JM: return lpFH->nOJMHdl[i];
    case OAREA_G1: return lpFH->nOG1Hdl[i];
    case OAREA_G2: return lpFH->nOG2Hdl[i];
    case OAREA_GM: return lpFH->nOGMHdl[i];
    case OAREA_IMI: return lpFH->nOImiHdl[i];
    case OAREA_HJ1: return lpFH->nOHJ1Hdl[i];
    case OAREA_HJD: return lpFH->nOHJDHdl[i];
    case OAREA_HG1: return lpFH->nOHG1Hdl[i];
    case OAREA_HGD: return lpFH->nOHGDHdl[i];
    default: return KEM_ERROR;
    }
}

LONG OptSize(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k) {
    KEMAREA area;
    LONG nHdl = OptHdl(lpOD, lpFH, k);
    if (nHdl == -1 || !LookupArea(nHdl, lpFH, &area))
        return 0;
    return area.lSize;
}

bool OptPacked(const ODATA *lpOD, const KEMFHDL *lpFH) {
    return OptHdl(lpOD, lpFH, OAREA_GM) != -1;
}

bool OptHasNotation(const ODATA *lpOD, const KEMFHDL *lpFH) {
    return OptHdl(lpOD, lpFH, OAREA_HJ1) != -1;
}

LONG OptHeadArea(const ODATA *lpOD, const KEMFHDL *lpFH) {
    bool bReverseReading = lpOD->nKindFlg == KEM_KIND_READING && lpOD->nDirectFlg != KEM_DIR_FORWARD;
    return OptHdl(lpOD, lpFH, bReverseReading ? OAREA_GM : OAREA_JM);
}

LONG OptMaxSteps(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k) {
    return OptSize(lpOD, lpFH, k) / 3 + 1;
}

LONG OptReadRec(LONG nArea, LONG lOffset, OREC *lpRec, LPSTR lpszHead, LPKEMFHDL lpFH) {
    unsigned char h[kOptRecHead];
    if (ReadAreaAt(nArea, lOffset, h, kOptRecHead, lpFH) != KEM_OK)
        return KEM_ERROR;
    // A jump record (length byte 0xFF) is never written into an area the
    // search walks; like any length over the limit it means bad data.
    LONG len = h[0];
    if (len > kOptMaxHead)
        return KEM_ERROR;
    if (ReadAreaAt(nArea, lOffset + kOptRecHead, lpszHead, len, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszHead[len] = '\0';
    lpRec->nLen = len;
    lpRec->lImi = GetBE(h + 1, 3);
    lpRec->lPrev = GetBE(h + 4, 3);
    lpRec->lNext = GetBE(h + 7, 3);
    return KEM_OK;
}

WORD OptJis(LPCSTR lpszChar) {
    const auto *p = reinterpret_cast<const unsigned char *>(lpszChar);
    if (!p[0] || !p[1])
        return 0;
    return CnvSJ2J(static_cast<WORD>((p[0] << 8) | p[1]));
}

LONG T6131MGet(LPODATA lpOD, char cFlg, LONG nArea, LONG lOffset, LPSTR lpszDest,
               OREC *lpRec, LPKEMFHDL lpFH) {
    OREC rec;
    char head[kOptMaxHead + 2];
    if (OptReadRec(nArea, lOffset, &rec, head, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (lpRec)
        *lpRec = rec;
    const bool bReverseArea = nArea == OptHdl(lpOD, lpFH, OAREA_GM);
    if (cFlg == 'S') {
        std::memcpy(lpszDest, head, static_cast<size_t>(rec.nLen) + 1);
        // Reverse keys keep their annotation unreversed: it is cut away.
        return T611KigoCut(lpszDest, lpOD->nDirectFlg != KEM_DIR_FORWARD ? 0 : 1) < 0 ? -1 : 1;
    }
    if (lpOD->nDirectFlg == KEM_DIR_FORWARD) {
        std::memcpy(lpszDest, head, static_cast<size_t>(rec.nLen) + 1);
        return KEM_OK;
    }
    // Display in reverse: the parenthesised parts, stored unreversed, go
    // after the headword, which is turned round again when it was stored
    // reversed (reading searches run over OGM).
    char parts[kOptMaxHead + 2], rest[kOptMaxHead + 2];
    size_t np = 0, nr = 0;
    bool bCut = false, bIn = false;
    const auto *p = reinterpret_cast<const unsigned char *>(head);
    for (LONG i = 0; i < rec.nLen;) {
        LONG w = (CheckCode(p[i], 0) == 1 && i + 1 < rec.nLen) ? 2 : 1;
        WORD c = w == 2 ? static_cast<WORD>((p[i] << 8) | p[i + 1]) : p[i];
        if (c == 0x8169)
            bIn = bCut = true;
        if (bIn) {
            std::memcpy(parts + np, p + i, static_cast<size_t>(w));
            np += static_cast<size_t>(w);
        } else if (!bCut) {
            std::memcpy(rest + nr, p + i, static_cast<size_t>(w));
            nr += static_cast<size_t>(w);
        }
        if (c == 0x816A)
            bIn = false;
        i += w;
    }
    parts[np] = '\0';
    rest[nr] = '\0';
    rest[nr + 1] = '\0';
    if (bReverseArea && lpOD->nKindFlg == KEM_KIND_READING)
        MoveRev(lpszDest, rest, 2);
    else
        std::memcpy(lpszDest, rest, nr + 1);
    std::strcat(lpszDest, parts);
    return KEM_OK;
}

LONG T6132PNCheck(char cFlg, LONG lOffset, LONG nArea, LONG *lpOut, LPKEMFHDL lpFH) {
    LONG v;
    if (ReadBE(nArea, lOffset + (cFlg == 'B' ? 4 : 7), 3, &v, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (v == kNoOffset)
        return KEM_NOT_FOUND;
    *lpOut = v;
    return KEM_OK;
}

namespace {

LONG ReadTop(LPODATA lpOD, LONG *lpOut, LPKEMFHDL lpFH);

// The first entry of the dictionary this thread asked for last: every
// forward search needs it, and it stays while the file is open (a new open
// never shares the serial of an old one).
struct TOPCACHE {
    uint64_t nSerial = 0;
    LONG nJ1 = -1;
    LONG lTop = 0;
};
thread_local TOPCACHE t_top;

} // namespace

LONG T614TopGet(LPODATA lpOD, LONG *lpOut, LPKEMFHDL lpFH) {
    const LONG nJ1 = OptHdl(lpOD, lpFH, OAREA_J1);
    KEMAREA area;
    const uint64_t serial =
        !bKemLinearScans && LookupArea(nJ1, lpFH, &area) ? KemFileSerial(area.hFile) : 0;
    if (serial != 0 && t_top.nSerial == serial && t_top.nJ1 == nJ1) {
        *lpOut = t_top.lTop;
        return KEM_OK;
    }
    LONG r = ReadTop(lpOD, lpOut, lpFH);
    if (r == KEM_OK && serial != 0)
        t_top = {serial, nJ1, *lpOut};
    return r;
}

namespace {

LONG ReadTop(LPODATA lpOD, LONG *lpOut, LPKEMFHDL lpFH) {
    const LONG nJ1 = OptHdl(lpOD, lpFH, OAREA_J1);
    const LONG size = OptSize(lpOD, lpFH, OAREA_J1) / 3 * 3;
    // Every forward search starts here, and the first rows (symbols) are
    // usually empty: read a row of entries at a time.
    unsigned char row[94 * 3];
    for (LONG at = 0; at < size;) {
        LONG n = size - at < LONG{sizeof row} ? size - at : LONG{sizeof row};
        if (ReadAreaAt(nJ1, at, row, n, lpFH) != KEM_OK)
            return KEM_ERROR;
        for (LONG i = 0; i < n; i += 3) {
            LONG v = GetBE(row + i, 3);
            if (v == kNoOffset)
                continue;
            if (!OptPacked(lpOD, lpFH)) {
                *lpOut = v;
                return KEM_OK;
            }
            // The first entry of the character's block in OJ2.
            LONG nSize;
            const LONG nJ2 = OptHdl(lpOD, lpFH, OAREA_J2);
            if (ReadBE(nJ2, v, 1, &nSize, lpFH) != KEM_OK || nSize == 0xFF || nSize < 4)
                return KEM_ERROR;
            return ReadBE(nJ2, v + 1, 3, lpOut, lpFH);
        }
        at += n;
    }
    // A dictionary without a single indexed entry is not usable.
    return KEM_ERROR;
}

} // namespace

// The search form of a headword: kana, letters and digits kept (katakana
// and capitals folded), everything else dropped.
LONG T611KigoCut(LPSTR lpszBuf, LONG nCutSw) {
    constexpr WORD kParenOpen = 0x8169, kParenClose = 0x816A; // （ ）
    auto *p = reinterpret_cast<unsigned char *>(lpszBuf);
    size_t in = 0, out = 0;
    bool bKanji = false;
    while (p[in] && p[in + 1]) {
        WORD w = static_cast<WORD>((p[in] << 8) | p[in + 1]);
        in += 2;
        if (nCutSw == 0 && w == kParenOpen) {
            // The annotation goes as a whole, up to its closing parenthesis.
            while (p[in] && p[in + 1] && ((p[in] << 8) | p[in + 1]) != kParenClose)
                in += 2;
            if (p[in] && p[in + 1])
                in += 2;
            continue;
        }
        WORD keep = 0;
        if (w >= 0x8260 && w <= 0x8279)
            keep = static_cast<WORD>(w + 0x21);          // Ａ-Ｚ -> ａ-ｚ
        else if (w >= 0x8340 && w <= 0x837E)
            keep = static_cast<WORD>(w - 0xA1);          // ァ-ミ -> ぁ-み
        else if (w >= 0x8380 && w <= 0x8393)
            keep = static_cast<WORD>(w - 0xA2);          // ム-ン -> む-ん
        else if (w == 0x8394)
            keep = 0x82A4;                               // ヴ -> う
        else if ((w >= 0x824F && w <= 0x8258) || (w >= 0x8281 && w <= 0x829A) ||
                 (w >= 0x829F && w <= 0x82F1))
            keep = w;
        else if (w >= 0x889F)
            bKanji = true;
        if (keep) {
            p[out++] = static_cast<unsigned char>(keep >> 8);
            p[out++] = static_cast<unsigned char>(keep & 0xFF);
        }
    }
    p[out] = '\0';
    if (out == 0)
        return KEM_ERROR;
    return bKanji ? -2 : 1;
}

namespace {

// Runs are kept under the start record, apart from the keys the record
// index of other families uses for its blocks.
int64_t RunKey(LONG nArea, LONG lStart) {
    return (int64_t{nArea} << 32) + 0x80000000LL + lStart;
}

// Walks the run from lStart into v: offsets, then 1 when the scan ends
// after the last of them, else 0. Nothing is kept for a start whose own
// record cannot be read: the scan reports that itself.
void BuildRun(LONG lStart, LONG lStop, OPTKEYFN fnKey, const void *lpContext,
              std::vector<LONG> &v) {
    char prev[kOptMaxKey + 2] = {}, key[kOptMaxKey + 2];
    bool bClosed = false;
    for (LONG at = lStart; static_cast<LONG>(v.size()) < kOptRunMax * kOptRunStride;) {
        LONG next = kNoOffset;
        LONG r = fnKey(lpContext, at, key, &next);
        if (r == 0)
            bClosed = true;
        // Keys out of order end the run there: the scan goes on from it.
        if (r != 1 || (!v.empty() && std::strcmp(key, prev) < 0))
            break;
        v.push_back(at);
        // The key's first bytes, padded with NULs.
        LONG prefix[kOptRunStride - 1] = {};
        std::memcpy(prefix, key, std::min(std::strlen(key), kOptRunPrefix));
        v.insert(v.end(), prefix, prefix + (kOptRunStride - 1));
        if (next == kNoOffset) {
            bClosed = true;
            break;
        }
        if (at == lStop)
            break;
        std::memcpy(prev, key, std::strlen(key) + 1);
        at = next;
    }
    if (v.empty())
        v.push_back(-1); // remembered: no run here
    else
        v.push_back(bClosed ? 1 : 0);
}

// The first kOptRunPrefix bytes as one number that orders like them.
uint64_t PrefixValue(const void *lpBytes) {
    const auto *p = static_cast<const unsigned char *>(lpBytes);
    uint64_t v = 0;
    for (size_t i = 0; i < kOptRunPrefix; ++i)
        v = v << 8 | p[i];
    return v;
}

} // namespace

bool OptRun(LONG nArea, LONG lStart, LONG lStop, OPTKEYFN fnKey, const void *lpContext,
            LPKEMFHDL lpFH, OPTRUN *lpRun) {
    KEMAREA area;
    if (bKemLinearScans || lStart < 0 || !LookupArea(nArea, lpFH, &area))
        return false;
    std::vector<LONG> *v = KemFileKeptList(area.hFile, RunKey(nArea, lStart));
    if (!v)
        return false;
    if (v->empty())
        BuildRun(lStart, lStop, fnKey, lpContext, *v);
    if (v->size() < 2)
        return false;
    lpRun->lpRec = v->data();
    lpRun->n = static_cast<LONG>(v->size() - 1) / kOptRunStride;
    lpRun->bClosed = v->back() == 1;
    return true;
}

LONG OptRunFind(const OPTRUN &run, LPCSTR lpszWord, OPTKEYFN fnKey, const void *lpContext) {
    static_assert(kOptRunPrefix == sizeof(uint64_t));
    unsigned char word[kOptRunPrefix] = {};
    std::memcpy(word, lpszWord, std::min(std::strlen(lpszWord), kOptRunPrefix));
    const uint64_t w = PrefixValue(word);
    return FirstNotBefore(0, run.n, [&](LONG i) -> LONG {
        // Keys and word differing in their first bytes compare as there.
        const uint64_t k = PrefixValue(&run.lpRec[i * kOptRunStride + 1]);
        if (k != w)
            return k < w ? 1 : 0;
        char key[kOptMaxKey + 2];
        LONG next;
        if (fnKey(lpContext, run.At(i), key, &next) != 1)
            return -1;
        return CmpStrBin(lpszWord, key) == -1 ? 1 : 0;
    });
}
