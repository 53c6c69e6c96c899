// Positioned, unmasked reading of dictionary areas.
#include "area_table.h"
#include "file_layer.h"
#include "kemmask.h"
#include "kemwsub.h"

LONG SeekKemdic(LONG nHdl, LONG lOffset, LONG nPos, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (!lpFH || !LookupArea(nHdl, lpFH, &area))
        return -1;
    // Offsets are not checked against the area: callers stay inside, and a
    // position past the end of the file only makes the next read short.
    switch (nPos) {
    case 0:
        return KemFileSeek(area.hFile, int64_t{area.lTopAddr} + lOffset, 0);
    case 2:
        return KemFileSeek(area.hFile,
                           int64_t{area.lTopAddr} + area.lSize + lOffset, 0);
    default:
        return KemFileSeek(area.hFile, lOffset, 1);
    }
}

LONG ReadKemdic(LONG nHdl, LPSTR lpBuf, LONG iCnt, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (!lpFH || !LookupArea(nHdl, lpFH, &area))
        return -1;
    return KemFileRead(area.hFile, lpBuf, iCnt, KEM_DATA_MASK) < 0 ? -1 : 1;
}

LONG ReadAreaAt(LONG nArea, LONG lOffset, void *lpBuf, LONG iCnt, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (!lpFH || !LookupArea(nArea, lpFH, &area) || lOffset < 0 || iCnt < 0)
        return -1;
    // Imi and Waei run to the end of the file, which the file layer checks.
    if (nArea != AREA_IMI && nArea != AREA_WAEI && int64_t{lOffset} + iCnt > area.lSize)
        return -1;
    if (iCnt == 0)
        return 1;
    // Straight from the file's bytes, unmasked on the way: no file position
    // is involved.
    return KemFileReadAt(area.hFile, int64_t{area.lTopAddr} + lOffset, lpBuf, iCnt, KEM_DATA_MASK);
}

void PrefetchAreaAt(LONG nArea, LONG lOffset, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (lpFH && LookupArea(nArea, lpFH, &area) && lOffset >= 0 && lOffset < area.lSize)
        KemFilePrefetch(area.hFile, int64_t{area.lTopAddr} + lOffset);
}

void MoveRev(LPSTR lpszDest, LPCSTR lpszSrc, LONG nCode) {
    size_t len = 0;
    while (lpszSrc[len])
        ++len;
    if (nCode == 1) {
        for (size_t i = 0; i < len; ++i)
            lpszDest[i] = lpszSrc[len - 1 - i];
        lpszDest[len] = '\0';
        return;
    }
    // Pairs stay in order; an odd trailing byte cannot form a pair and is
    // dropped rather than split from its partner.
    size_t pairs = len / 2;
    for (size_t i = 0; i < pairs; ++i) {
        lpszDest[2 * i] = lpszSrc[2 * (pairs - 1 - i)];
        lpszDest[2 * i + 1] = lpszSrc[2 * (pairs - 1 - i) + 1];
    }
    lpszDest[2 * pairs] = '\0';
    lpszDest[2 * pairs + 1] = '\0';
}

void CopyMem(LPSTR lpszDest, LPCSTR lpszSrc, LONG iCnt) {
    for (LONG i = 0; i < iCnt; ++i)
        lpszDest[i] = lpszSrc[i];
}

LONG ReadBE(LONG nArea, LONG lOffset, LONG iBytes, LONG *lpValue, LPKEMFHDL lpFH) {
    unsigned char b[3] = {};
    if (iBytes < 1 || iBytes > 3 || ReadAreaAt(nArea, lOffset, b, iBytes, lpFH) != 1)
        return -1;
    *lpValue = GetBE(b, static_cast<int>(iBytes));
    return 1;
}
