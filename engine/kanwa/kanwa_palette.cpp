// The radical palette: every radical glyph in radical-number order.
#include "t5kanwa.h"

extern "C" KEMAPI LONG SetBusyu(LPSTR lpszBuf, LPKEMFHDL lpFH) {
    if (!lpszBuf || !lpFH)
        return KEM_ERROR;
    LONG iCnt = 0;
    // Records are at least five bytes long, so the walk leaves the area (a
    // read error) if the end marker is missing.
    for (LONG off = 0; iCnt < kMaxBusyuAll;) {
        unsigned char head[5];
        if (ReadAreaAt(AREA_KWBD, off, head, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (head[0] == 0xFF)
            break;
        if (ReadAreaAt(AREA_KWBD, off, head, 5, lpFH) != KEM_OK)
            return KEM_ERROR;
        const WORD glyph = T5Glyph(static_cast<WORD>((head[2] << 8) | head[3]));
        lpszBuf[2 * iCnt] = static_cast<char>(glyph >> 8);
        lpszBuf[2 * iCnt + 1] = static_cast<char>(glyph & 0xFF);
        ++iCnt;
        off += 5 + head[4];
    }
    lpszBuf[2 * iCnt] = '\0';
    return iCnt;
}
