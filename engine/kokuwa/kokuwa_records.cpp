// Readers of the records of the Japanese headword file. Every read is
// bounded by its area and every record is checked against its own length
// bytes, so corrupt data surfaces as a read error.
#include <cstring>

#include "t1kokugo.h"

LONG T1RecordLen(LONG nArea, LONG lAt, LPKEMFHDL lpFH) {
    unsigned char b = 0;
    if (ReadAreaAt(nArea, lAt, &b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b == 0xFF)
        return 0;
    // A Wd record's first byte is its reading length, a Wdh record's holds
    // its own length; both records end with their length.
    LONG len = nArea == AREA_WD ? b + 11 : (b & 0x7F);
    unsigned char tail = 0;
    if (len < 7 || ReadAreaAt(nArea, lAt + len - 1, &tail, 1, lpFH) != KEM_OK || tail != len)
        return KEM_ERROR;
    return len;
}

LONG ReadListEntry(LONG nArea, LONG lOffset, LONG *lpValue, bool *lpbEnd,
                   LPKEMFHDL lpFH) {
    unsigned char b[3];
    // The end marker may be a single byte at the very end of the area.
    if (ReadAreaAt(nArea, lOffset, b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpbEnd = b[0] == 0xFF;
    if (*lpbEnd)
        return KEM_OK;
    if (ReadAreaAt(nArea, lOffset, b, 3, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpValue = GetBE(b, 3);
    return KEM_OK;
}

LONG ReadWdRec(LONG lOffset, WDREC *lpRec, LPKEMFHDL lpFH) {
    unsigned char b[11 + kMaxReading];
    lpRec->lOffset = lOffset;
    lpRec->bEnd = false;
    if (ReadAreaAt(AREA_WD, lOffset, b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b[0] == 0xFF) {
        lpRec->bEnd = true;
        lpRec->szKey[0] = '\0';
        return KEM_OK;
    }
    LONG n = b[0];
    if (n == 0 || n > kMaxReading || ReadAreaAt(AREA_WD, lOffset, b, n + 11, lpFH) != KEM_OK ||
        b[10 + n] != n + 11)
        return KEM_ERROR;
    lpRec->nLen = n;
    lpRec->lWdh = GetBE(b + 1, 3);
    lpRec->lImi = GetBE(b + 4, 3);
    lpRec->lWaei = GetBE(b + 7, 3);
    std::memcpy(lpRec->szKey, b + 10, static_cast<size_t>(n));
    lpRec->szKey[n] = '\0';
    return KEM_OK;
}

LONG ReadWdhRec(LONG lOffset, WDHREC *lpRec, LPKEMFHDL lpFH) {
    unsigned char b[4];
    lpRec->bEnd = false;
    if (ReadAreaAt(AREA_WDH, lOffset, b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b[0] == 0xFF) {
        lpRec->bEnd = true;
        return KEM_OK;
    }
    LONG len = b[0] & 0x7F;
    unsigned char tail = 0;
    // Length byte, offset, at least one character, closing length byte.
    if (len < 7 || ReadAreaAt(AREA_WDH, lOffset, b, 4, lpFH) != KEM_OK ||
        ReadAreaAt(AREA_WDH, lOffset + len - 1, &tail, 1, lpFH) != KEM_OK || tail != len)
        return KEM_ERROR;
    lpRec->nLen = len;
    lpRec->bHasei = (b[0] & 0x80) != 0;
    lpRec->lWd = GetBE(b + 1, 3);
    return KEM_OK;
}
