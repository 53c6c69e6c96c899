// The two-level index every headword search starts with: a first-level table
// indexed by the search word's initial gives a place in a sorted list of
// sample keys, and the list gives the data block the word would lie in.
#include "area_table.h"
#include "kemwsub.h"

namespace {

constexpr LONG kMaxRecord = 55; // length byte + offset + 50-byte key + end byte
constexpr LONG kMinRecord = 5;

bool IsEnglish(LONG nDic) { return nDic == 2 || nDic == 3; }

} // namespace

LONG SrchIdx1(LONG nDic, LONG nFile, LPCSTR lpszCBuf, LONG *lpOffset,
              LPKEMFHDL lpFH) {
    // English keys are indexed by letter, all others by kana sound.
    const unsigned lo = IsEnglish(nDic) ? 0x34 : 0x01;
    const unsigned hi = IsEnglish(nDic) ? 0x4D : 0x33;

    // The first character of the right kind; others are passed over.
    LONG i = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(lpszCBuf); *p; ++p) {
        unsigned primary = GetSortKey(*p) >> 8;
        if (primary >= lo && primary <= hi) {
            i = static_cast<LONG>(primary) - (IsEnglish(nDic) ? 0x33 : 0);
            break;
        }
    }
    if (i == 0)
        return IDX_NO_INITIAL;

    // The entry for that initial. A table too short to hold it is
    // corrupt, which the callers treat like a failed read.
    KEMAREA area;
    if (!LookupArea(nFile, lpFH, &area) || 2 * i + 2 > area.lSize)
        return IDX_READ_ERROR;
    unsigned char b[2];
    if (SeekKemdic(nFile, 2 * i, 0, lpFH) != KEM_OK ||
        ReadKemdic(nFile, reinterpret_cast<char *>(b), 2, lpFH) != KEM_OK)
        return IDX_READ_ERROR;
    *lpOffset = (b[0] << 8) | b[1];
    return KEM_OK;
}

LONG SrchIdx2(LONG nDic, LONG nDirect, LONG nFile, LONG lOffset,
              LPCSTR lpszCBuf, LONG *lpOutOffset, LPKEMFHDL lpFH) {
    // Every record must lie inside the list: a list corrupted into running
    // past its area, or a bad starting offset, is a read error, never an
    // endless scan.
    KEMAREA area;
    if (!LookupArea(nFile, lpFH, &area) || lOffset < 0 || lOffset >= area.lSize)
        return KEM_ERROR;

    if (SeekKemdic(nFile, lOffset, 0, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG lPrevious = -1;
    bool bFirst = true;
    LONG lAt = lOffset;
    for (;;) {
        // The end marker gives the last block before it; the list must
        // hold its own.
        if (lAt >= area.lSize)
            return KEM_ERROR;
        unsigned char byLen = 0;
        if (ReadKemdic(nFile, reinterpret_cast<char *>(&byLen), 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (byLen == 0xFF) {
            *lpOutOffset = lPrevious;
            return KEM_OK;
        }
        if (byLen < kMinRecord || byLen > kMaxRecord || lAt + byLen > area.lSize)
            return KEM_ERROR;

        // Block offset and key.
        unsigned char aRec[kMaxRecord] = {};
        if (ReadKemdic(nFile, reinterpret_cast<char *>(aRec), byLen - 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG lBlock = GetBE(aRec, 3);
        char szKey[kMaxRecord];
        CopyMem(szKey, reinterpret_cast<char *>(aRec + 3), byLen - 5);
        szKey[byLen - 5] = '\0';

        // Compare in the collation of the area.
        LONG nCmp;
        if ((nDic == 0 || nDic == 1) && nDirect == 0)
            nCmp = CmpStrJ(lpszCBuf, szKey);
        else if (IsEnglish(nDic))
            nCmp = CmpStrE(lpszCBuf, szKey, 0);
        else
            nCmp = CmpStrK(lpszCBuf, szKey);

        // Stop at the first sample key not smaller than the word.
        if (nCmp != -1) {
            *lpOutOffset = bFirst ? lBlock : lPrevious;
            return KEM_OK;
        }
        lPrevious = lBlock;
        bFirst = false;
        lAt += byLen;
    }
}

LONG ReadCharIndex(LONG nArea, LPCSTR lpszChar, LONG nLastLowRow, LONG *lpOffset,
                   LPKEMFHDL lpFH) {
    const WORD wChar = static_cast<WORD>((static_cast<BYTE>(lpszChar[0]) << 8) |
                                         static_cast<BYTE>(lpszChar[1]));
    const WORD jis = CnvSJ2J(wChar);
    const LONG row = jis >> 8, col = jis & 0xFF;
    if (col < 0x21 || col > 0x7E)
        return CHARIDX_NO_CELL;
    // Rows 0x21 to nLastLowRow, then the kanji rows from 0x30, back to back.
    LONG cell;
    if (row >= 0x21 && row <= nLastLowRow)
        cell = (row - 0x21) * 94 + (col - 0x21);
    else if (row >= 0x30 && row <= 0x74)
        cell = (row - 0x30 + nLastLowRow - 0x20) * 94 + (col - 0x21);
    else
        return CHARIDX_NO_CELL;
    LONG v;
    if (ReadBE(nArea, cell * 3, 3, &v, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (v == kNoOffset)
        return CHARIDX_EMPTY;
    *lpOffset = v;
    return KEM_OK;
}
