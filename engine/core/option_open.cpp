// Recognising, opening and closing option dictionaries: user dictionaries
// (".usr", built by the user dictionary builder) and packaged dictionaries
// (".opt").
#include <cctype>
#include <climits>
#include <cstring>
#include <iterator>

#include "area_table.h"
#include "file_layer.h"
#include "kemmask.h"
#include "kemwsub.h"
#include "opt_layout.h"

namespace {

bool HasExtension(const char *lpszPath, size_t len, const char *lpszExt) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(lpszPath[len - 4 + i])) != lpszExt[i])
            return false;
    }
    return true;
}

// Reads the masked little-endian sizes of the listed areas, which follow one
// another from the file position, and places the areas back to back from
// lTop. A size table the file does not hold, or areas beyond what 32-bit
// offsets address, make the file unreadable.
bool ReadOptionSizes(LPKEMFHDL lpFH, LONG n, const LONG *aAreas, long iCnt,
                     long lTableAt, int64_t &lTop) {
    HFILE hFile = lpFH->hKemOption[n - 1];
    if (KemFileSize(hFile) < lTableAt + 4L * iCnt ||
        KemFileSeek(hFile, lTableAt, 0) != 1)
        return false;
    for (long i = 0; i < iCnt; ++i) {
        unsigned char b[4] = {};
        if (ReadKemdic(n * 100 + aAreas[i], reinterpret_cast<char *>(b), 4, lpFH) != 1)
            return false;
        uint32_t lSize = GetLE32(b);
        if (lTop + lSize > INT32_MAX)
            return false;
        SetOptionPlace(lpFH, n, aAreas[i], static_cast<LONG>(lTop), static_cast<LONG>(lSize));
        lTop += lSize;
    }
    return true;
}

} // namespace

extern "C" KEMAPI LONG CheckOption(LPCSTR lpszPath) {
    // The kind comes from the extension alone.
    size_t len = lpszPath ? std::strlen(lpszPath) : 0;
    if (len < 5)
        return KEM_OPT_NOT_OPTION;
    bool bPacked;
    if (HasExtension(lpszPath, len, ".opt"))
        bPacked = true;
    else if (HasExtension(lpszPath, len, ".usr"))
        bPacked = false;
    else
        return KEM_OPT_NOT_OPTION;

    // The header block is plain: read it without the mask.
    HFILE hFile = KemFileOpen(lpszPath);
    if (hFile == -1)
        return KEM_OPT_CANNOT_OPEN;
    unsigned char h[kOptHeaderSize];
    LONG nRet;
    if (KemFileSeek(hFile, kOptHeaderOffset, 0) != 1 ||
        KemFileRead(hFile, h, kOptHeaderSize) != kOptHeaderSize) {
        nRet = KEM_OPT_CANNOT_READ;
    } else {
        // Dictionary mark, kind mark, format bytes and (user) count.
        bool bFormat = OptHeaderFormat(h);
        bool bUserMark = OptHeaderUser(h);
        bool bCount = OptHeaderCount(h) != 0;
        if (bPacked)
            nRet = bFormat && !bUserMark ? KEM_OPT_PACKED : KEM_OPT_NOT_OPTION;
        else
            nRet = bFormat && bUserMark && bCount ? KEM_OPT_USER : KEM_OPT_NOT_OPTION;
    }
    // A failing close spoils any result.
    return KemFileClose(hFile) == 1 ? nRet : KEM_OPT_CANNOT_OPEN;
}

LONG OpenOption(LPKEMFHDL lpFH, LPCSTR lpszFile, LONG nNo) {
    if (!lpFH || nNo < 1 || nNo > 4)
        return -1;
    const LONG n = nNo;
    // Until this open succeeds the slot holds nothing that could be closed.
    lpFH->hKemOption[n - 1] = -1;
    LONG nKind = CheckOption(lpszFile);
    if (nKind < 0)
        return nKind;
    // Mapped, not read: opening costs the same for any size. The builders
    // replace a dictionary by renaming a new file over it, which leaves the
    // mapped file whole; this open keeps reading it until it is reopened.
    HFILE hFile = KemFileOpen(lpszFile);
    lpFH->hKemOption[n - 1] = hFile;
    if (hFile == -1)
        return -1;

    if (nKind == KEM_OPT_USER) {
        static const LONG kUserAreas[] = {OAREA_J1, OAREA_JM, OAREA_IMI};
        for (LONG k = OAREA_GAIJI; k <= OAREA_HGD; ++k)
            SetOptionHdl(lpFH, n, k, -1);
        for (LONG k : kUserAreas)
            SetOptionHdl(lpFH, n, k, n * 100 + k);
        int64_t lTop = kOptUserFirstArea;
        return ReadOptionSizes(lpFH, n, kUserAreas, kOptUserAreas, kOptSizesOffset, lTop) ? 1 : -2;
    }

    unsigned char byIndexFlag = 0;
    if (KemFileSeek(hFile, kOptIndexFlagOffset, 0) != 1 ||
        KemFileRead(hFile, &byIndexFlag, 1) != 1)
        return -2;
    bool bNotation = byIndexFlag == 1;
    for (LONG k = OAREA_GAIJI; k <= OAREA_HGD; ++k)
        SetOptionHdl(lpFH, n, k, (k <= OAREA_IMI || bNotation) ? n * 100 + k : -1);

    // The main areas lie in this order, the notation areas after them.
    static const LONG kMainAreas[] = {OAREA_GAIJI, OAREA_J1, OAREA_J2, OAREA_JM,
                                      OAREA_IMI,   OAREA_G1, OAREA_G2, OAREA_GM};
    static const LONG kNotationAreas[] = {OAREA_HJ1, OAREA_HJD, OAREA_HG1, OAREA_HGD};
    static_assert(std::size(kMainAreas) == kOptPackedAreas &&
                  std::size(kNotationAreas) == kOptNotationAreas);
    int64_t lTop = kOptPackedFirstArea;
    if (!ReadOptionSizes(lpFH, n, kMainAreas, kOptPackedAreas, kOptSizesOffset, lTop))
        return -2;
    if (bNotation && !ReadOptionSizes(lpFH, n, kNotationAreas, kOptNotationAreas,
                                      kOptNotationSizesOffset, lTop))
        return -2;
    return 1;
}

LONG CloseOption(LPKEMFHDL lpFH, LONG nNo) {
    if (!lpFH || nNo < 1 || nNo > 4)
        return -1;
    return KemFileClose(lpFH->hKemOption[nNo - 1]) == 1 ? 1 : -1;
}
