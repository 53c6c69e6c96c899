// Readers of the records of the Japanese headword file. Every read is
// bounded by its area and every record is checked against its own length
// bytes, so corrupt data surfaces as a read error.
#include <cstring>

#include "t1kokugo.h"

LONG ReadBE(LONG nArea, LONG lOffset, LONG iBytes, LONG *lpValue, LPKEMFHDL lpFH) {
    unsigned char b[4] = {};
    if (iBytes < 1 || iBytes > 3 || ReadAreaAt(nArea, lOffset, b, iBytes, lpFH) != 1)
        return -1;
    LONG v = 0;
    for (LONG i = 0; i < iBytes; ++i)
        v = (v << 8) | b[i];
    *lpValue = v;
    return 1;
}

LONG ReadListEntry(LONG nArea, LONG lOffset, LONG *lpValue, bool *lpbEnd,
                   LPKEMFHDL lpFH) {
    unsigned char b[3];
    // The end marker may be a single byte at the very end of the area.
    if (ReadAreaAt(nArea, lOffset, b, 1, lpFH) != 1)
        return -1;
    *lpbEnd = b[0] == 0xFF;
    if (*lpbEnd)
        return 1;
    if (ReadAreaAt(nArea, lOffset, b, 3, lpFH) != 1)
        return -1;
    *lpValue = (b[0] << 16) | (b[1] << 8) | b[2];
    return 1;
}

LONG ReadWdRec(LONG lOffset, WDREC *lpRec, LPKEMFHDL lpFH) {
    unsigned char b[11 + kMaxReading];
    lpRec->lOffset = lOffset;
    lpRec->bEnd = false;
    if (ReadAreaAt(AREA_WD, lOffset, b, 1, lpFH) != 1)
        return -1;
    if (b[0] == 0xFF) {
        lpRec->bEnd = true;
        lpRec->szKey[0] = '\0';
        return 1;
    }
    LONG n = b[0];
    if (n == 0 || n > kMaxReading || ReadAreaAt(AREA_WD, lOffset, b, n + 11, lpFH) != 1 ||
        b[10 + n] != n + 11)
        return -1;
    lpRec->nLen = n;
    lpRec->lWdh = (b[1] << 16) | (b[2] << 8) | b[3];
    lpRec->lImi = (b[4] << 16) | (b[5] << 8) | b[6];
    lpRec->lWaei = (b[7] << 16) | (b[8] << 8) | b[9];
    std::memcpy(lpRec->szKey, b + 10, static_cast<size_t>(n));
    lpRec->szKey[n] = '\0';
    return 1;
}

LONG ReadWdhRec(LONG lOffset, WDHREC *lpRec, LPKEMFHDL lpFH) {
    unsigned char b[4];
    lpRec->bEnd = false;
    if (ReadAreaAt(AREA_WDH, lOffset, b, 1, lpFH) != 1)
        return -1;
    if (b[0] == 0xFF) {
        lpRec->bEnd = true;
        return 1;
    }
    LONG len = b[0] & 0x7F;
    unsigned char tail = 0;
    // Length byte, offset, at least one character, closing length byte.
    if (len < 7 || ReadAreaAt(AREA_WDH, lOffset, b, 4, lpFH) != 1 ||
        ReadAreaAt(AREA_WDH, lOffset + len - 1, &tail, 1, lpFH) != 1 || tail != len)
        return -1;
    lpRec->nLen = len;
    lpRec->bHasei = (b[0] & 0x80) != 0;
    lpRec->lWd = (b[1] << 16) | (b[2] << 8) | b[3];
    return 1;
}
