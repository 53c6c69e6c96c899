// Readers of the Japanese headword file's records (see the header).
#include "headword_records.h"

#include <cstring>

// The value is a 3-byte big-endian number; any entry whose first byte is 0xFF counts as the end
// marker, so the list cannot hold values from 0xFF0000 up.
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

// Layout: byte 0 is N, bytes 1-9 are the three 3-byte offsets, bytes 10 to 9+N are the key, and
// the closing byte at 10+N must equal N+11. For example, N=4 reads 15 bytes and needs b[14] to be
// 15.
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
    // The low 7 bits give the length and the high bit the derived flag. The closing byte, at
    // lOffset+len-1, must repeat the length: len 9 puts it at lOffset+8.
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

LONG T1172HGet(LONG lOffset, WORD wEndCode, LPSTR lpszBuf, LONG iBufSize,
               LPKEMFHDL lpFH) {
    WDHREC rec;
    char text[kMaxNotationRec];
    if (iBufSize < 1 || ReadWdhRec(lOffset, &rec, lpFH) != KEM_OK || rec.bEnd ||
        ReadAreaAt(AREA_WDH, lOffset + 4, text, rec.nLen - 5, lpFH) != KEM_OK)
        return KEM_ERROR;
    // The text lies between the 4-byte head and the closing length byte, so it is nLen-5 bytes
    // long. nLen is at most 127, so it fits text.
    LONG n = rec.nLen - 5;
    LONG out = 0;
    // Notations are double-byte text; an odd last byte is dropped.
    for (LONG i = 0; i + 1 < n; i += 2) {
        WORD w = static_cast<WORD>((static_cast<unsigned char>(text[i]) << 8) |
                                   static_cast<unsigned char>(text[i + 1]));
        if (wEndCode != 0 && w == wEndCode)
            break;
        // One byte is kept for the NUL. With iBufSize 5, two characters fit (out reaches 4) and
        // the NUL goes at index 4; iBufSize 1 gives an empty string.
        if (out + 2 > iBufSize - 1)
            break;
        lpszBuf[out++] = text[i];
        lpszBuf[out++] = text[i + 1];
    }
    lpszBuf[out] = '\0';
    return KEM_OK;
}
