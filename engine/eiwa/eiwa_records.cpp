// Reading the English-Japanese headword data: entry heads, headwords,
// positions in either direction, and the normalised search word.
#include <array>
#include <cstddef>
#include <cstring>

#include "area_table.h"
#include "step_flags.h"
#include "t3eiwa.h"

LONG T31Head(LONG lOffset, EIWAHEAD *lpHead, LPKEMFHDL lpFH) {
    unsigned char b[3] = {};
    if (lOffset < 0 || ReadAreaAt(AREA_EEIG, lOffset, b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpHead->bEnd = b[0] == 0xFF;
    lpHead->nHead = 0;
    lpHead->nBody = 0;
    if (lpHead->bEnd)
        return KEM_OK;
    if (ReadAreaAt(AREA_EEIG, lOffset, b, 3, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpHead->nHead = b[0];
    lpHead->nBody = (b[1] << 8) | b[2];
    // A head outside the format's limits, or a record that runs past the
    // area, would send every later step astray: treat it as a bad read.
    KEMAREA area;
    if (lpHead->nHead < 1 || lpHead->nHead > kEiwaMaxHead || lpHead->nBody > kEiwaMaxBody ||
        !LookupArea(AREA_EEIG, lpFH, &area) ||
        lOffset + lpHead->nHead + lpHead->nBody + 5 > area.lSize)
        return KEM_ERROR;
    return KEM_OK;
}

LONG T31Body(LONG lOffset, unsigned char *lpBody, LONG *lpnBody, LPKEMFHDL lpFH) {
    // T31Head keeps the body inside the area and within kEiwaMaxBody bytes.
    EIWAHEAD head;
    if (T31Head(lOffset, &head, lpFH) != KEM_OK || head.bEnd)
        return KEM_ERROR;
    if (head.nBody > 0 &&
        ReadAreaAt(AREA_EEIG, lOffset + 3 + head.nHead, lpBody, head.nBody, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpnBody = head.nBody;
    return KEM_OK;
}

LONG T3131MGet(LONG lOffset, LPSTR lpszBuf, LPKEMFHDL lpFH) {
    EIWAHEAD head;
    if (T31Head(lOffset, &head, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (head.bEnd) {
        lpszBuf[0] = static_cast<char>(0xFF);
        lpszBuf[1] = '\0';
        return KEM_OK;
    }
    if (ReadAreaAt(AREA_EEIG, lOffset + 3, lpszBuf, head.nHead, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszBuf[head.nHead] = '\0';
    return KEM_OK;
}

LONG T31SortedWord(LONG nArea, LONG lAt, LPSTR lpszWord, bool *lpbEnd, LPKEMFHDL lpFH) {
    static_assert(kEiwaSortedWord >= kEiwaMaxHead);
    *lpbEnd = false;
    if (nArea == AREA_EEIG) {
        if (T3131MGet(lAt, lpszWord, lpFH) != KEM_OK)
            return KEM_ERROR;
        *lpbEnd = static_cast<unsigned char>(lpszWord[0]) == 0xFF;
        return KEM_OK;
    }
    // Eh3: length of the whole record, 3-byte entry, form. Ee3: length of
    // the word, the word, then its idiom list.
    unsigned char len = 0;
    if (ReadAreaAt(nArea, lAt, &len, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (len == 0xFF) {
        *lpbEnd = true;
        return KEM_OK;
    }
    const bool bForm = nArea == AREA_EH3;
    const LONG n = bForm ? len - 4 : len;
    if (n < 1 || n > (bForm ? kEiwaMaxHead : kEiwaSortedWord) ||
        ReadAreaAt(nArea, lAt + (bForm ? 4 : 1), lpszWord, n, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszWord[n] = '\0';
    return KEM_OK;
}

LONG T31SortsBefore(LONG nArea, LONG lAt, LPCSTR lpszWord, LONG nMatchFlag, LPKEMFHDL lpFH) {
    char szSorted[kEiwaSortedWord + 1];
    bool bEnd = false;
    if (T31SortedWord(nArea, lAt, szSorted, &bEnd, lpFH) != KEM_OK)
        return KEM_ERROR;
    return !bEnd && CmpStrE(lpszWord, szSorted, nMatchFlag) == -1 ? 1 : 0;
}

LONG T31KeyNumber(LONG nArea, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey) {
    char szWord[kEiwaSortedWord + 1];
    bool bEnd = false;
    if (T31SortedWord(nArea, lAt, szWord, &bEnd, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (bEnd)
        return 0;
    *lpKey = KeyStrE(szWord);
    return 1;
}

LONG T31RevHead(LONG lSlot, LPSTR lpszRev, LPKEMFHDL lpFH) {
    LONG lEntry = 0;
    char szHead[kEiwaMaxHead + 1];
    if (ReadBE(AREA_EGM3, lSlot, 3, &lEntry, lpFH) != KEM_OK || T3131MGet(lEntry, szHead, lpFH) != KEM_OK ||
        static_cast<unsigned char>(szHead[0]) == 0xFF)
        return KEM_ERROR;
    MoveRev(lpszRev, szHead, 1);
    return KEM_OK;
}

LONG T31RevKeyNumber(LONG, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey) {
    char szRev[kEiwaMaxHead + 1];
    if (T31RevHead(lAt, szRev, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpKey = KeyStrE(szRev);
    return 1;
}

LONG T31Entry(LPEDATA lpED, LONG lPos, LONG *lpOffset, LPKEMFHDL lpFH) {
    if (lpED->nDirectFlg == KEM_DIR_FORWARD) {
        *lpOffset = lPos;
        return KEM_OK;
    }
    LONG v = 0;
    if (lPos < 0 || ReadBE(AREA_EGM3, lPos, 3, &v, lpFH) != KEM_OK || (v >> 16) == 0xFF)
        return KEM_ERROR;
    *lpOffset = v;
    return KEM_OK;
}

void T31Widen(LPEDATA lpED) {
    WidenSrchBuf(lpED->szSrchBuf, sizeof lpED->szSrchBuf, kEiwaMaxWord);
}

void T31WordCode(const EDATA *lpED, LPSTR lpszCBuf, bool bReverse) {
    // Widened again in a copy: a word the search already widened stays as
    // it is, and the record is left alone.
    char wide[2 * kEiwaMaxWord + 2];
    CnvStrHan2Zen(wide, lpED->szSrchBuf, kEiwaMaxWord);
    // Dictionary code, reversed for the reverse search, English only.
    char c[kEiwaMaxWord + 2];
    CnvStrSJ2C(c, wide);
    if (bReverse)
        MoveRev(lpszCBuf, c, 1);
    else
        std::memcpy(lpszCBuf, c, sizeof c);
    CheckEnglish(lpszCBuf);
}

LONG T31Prepare(LPEDATA lpED, bool bReverse, LONG nIdx1, LPSTR lpszCBuf, LONG *lpIdx1,
               LPKEMFHDL lpFH) {
    T31Widen(lpED);
    T31WordCode(lpED, lpszCBuf, bReverse);
    LONG r = SrchIdx1(2, nIdx1, lpszCBuf, lpIdx1, lpFH);
    if (r == IDX_READ_ERROR)
        return KEM_ERROR;
    return r == KEM_OK ? LONG{KEM_OK} : LONG{EIWA_NO_LETTER};
}

LONG T3PageSet(LPEDATA lpED, LPKEMFHDL lpFH) {
    return SetPageFlags(lpED, lpFH, T321PrevCheck, T331NextCheck);
}

void T31IdiomCheck(LPEDATA lpED, LPKEMFHDL lpFH) {
    // A check-only request reads the word and writes no text: clear just
    // the head of the record, not its 17 KB of result buffer.
    EIDATA eid;
    std::memset(&eid, 0, offsetof(EIDATA, szIdiomBuf));
    eid.szIdiomBuf[0] = '\0';
    eid.aHistory[0] = 0;
    eid.nModeFlg = KEM_IMODE_CHECK;
    eid.nEngSizeFlg = lpED->nEngSizeFlg;
    static_assert(sizeof eid.szSrchBuf >= sizeof lpED->szMBuf);
    std::memcpy(eid.szSrchBuf, lpED->szMBuf, sizeof lpED->szMBuf);
    eid.szSrchBuf[sizeof lpED->szMBuf - 1] = '\0';
    lpED->nEijukugoFlg = SrchEijukugo(&eid, lpFH) >= 1 ? 1 : 0;
}

namespace {

// What one byte converts to, NULs removed: rendering an entry converts every
// byte of it, and the conversion depends on nothing but the byte and the
// width flag (for the Latin files, which all English texts are).
struct CDPIECE {
    char s[4];
    LONG n; // as T3CdChange returns
};
using CDTABLE = std::array<CDPIECE, 256>;

LONG CdChangeStripped(BYTE byCode, LPSTR lpszBuf, LONG nSize, LONG nFile, LPKEMFHDL lpFH) {
    LONG n = T11731CdChange(byCode, lpszBuf, nSize, nFile, lpFH);
    LONG out = 0;
    for (LONG i = 0; i < n; ++i)
        if (lpszBuf[i] != '\0')
            lpszBuf[out++] = lpszBuf[i];
    // A code that converts to nothing but NULs still consumed its byte;
    // report it as no output rather than as a lead byte.
    return n > 0 && out == 0 ? -1 : out;
}

CDTABLE MakeCdTable(LONG nSize) {
    CDTABLE t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<size_t>(c)].n =
            CdChangeStripped(static_cast<BYTE>(c), t[static_cast<size_t>(c)].s, nSize, AREA_EEIG, nullptr);
    return t;
}

} // namespace

LONG T3CdChange(BYTE byCode, LPSTR lpszBuf, LONG nSize, LONG nFile, LPKEMFHDL lpFH) {
    if (nFile != AREA_EEIG && nFile != AREA_EKAN)
        return CdChangeStripped(byCode, lpszBuf, nSize, nFile, lpFH);
    static const CDTABLE kHalf = MakeCdTable(1), kFull = MakeCdTable(0);
    const CDPIECE &p = (nSize == 1 ? kHalf : kFull)[byCode];
    for (LONG i = 0; i < p.n; ++i)
        lpszBuf[i] = p.s[i];
    return p.n;
}

LONG T31RecordLen(LONG nArea, LONG lAt, LPKEMFHDL lpFH) {
    unsigned char b = 0;
    if (ReadAreaAt(nArea, lAt, &b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b == 0xFF)
        return 0;
    if (nArea == AREA_EE3) {
        // Idiom words: word length, word, idiom count, 3-byte idiom list.
        unsigned char c[2];
        if (b == 0 || ReadAreaAt(nArea, lAt + 1 + b, c, 2, lpFH) != KEM_OK)
            return KEM_ERROR;
        return 1 + b + 2 + 3 * ((c[0] << 8) | c[1]);
    }
    if (nArea == AREA_EH3) {
        // Derived forms: the length byte counts the whole record.
        return b < 5 ? -1 : b;
    }
    // English entries: headword and body lengths, no closing length.
    unsigned char h[3];
    if (ReadAreaAt(nArea, lAt, h, 3, lpFH) != KEM_OK || h[0] == 0)
        return KEM_ERROR;
    return h[0] + ((h[1] << 8) | h[2]) + 5;
}
