// The builder's own helpers; see kemudutl.h.
#include "kemudutl.h"

#include <string.h>

#include "kemvoice.h"
#include "knjlib.h"

bool is_key_skip(WORD w)
{
    // The engine's search form drops ヵ and ヶ like symbols; a key holding
    // them could never be reached.
    return w == KEM_SPACE || w == 0x8395 || w == 0x8396 || ismbcsymbol(w);
}

WORD key_fold(WORD w)
{
    if (w == 0x8394) // ヴ
        return 0x82A4;
    if (ismbckata(w))
        return static_cast<WORD>(mbctohira(w));
    // Ａ-Ｚ (0x8260-0x8279) plus 0x21 lands on ａ-ｚ (0x8281-0x829A); Ａ 0x8260 becomes ａ 0x8281.
    if (w >= 0x8260 && w <= 0x8279)
        return static_cast<WORD>(w + 0x21);
    return w;
}

LONG key_henkan(const char *lpSrc, LONG iLen, char *lpDst)
{
    LONG iOut = 0;
    WORD wPrev = 0;
    // The bound i + 1 < iLen ignores an unpaired last byte.
    for (LONG i = 0; i + 1 < iLen; i += 2) {
        WORD w = get_char(lpSrc + i);
        // A mark the check step left unjoined still voices its kana, so
        // the key is the one the engine makes of the same text.
        WORD wJoined = JoinVoicingMark(wPrev, w);
        // wPrev is the previous source character, even one that was skipped, not the last one
        // written.
        wPrev = w;
        if (wJoined != 0 && iOut >= 2) {
            // A joined mark overwrites the last key character instead of adding one, so the output
            // never exceeds the input: か゛ (4 bytes) gives 2.
            put_char(lpDst + iOut - 2, key_fold(wJoined));
            continue;
        }
        if (is_key_skip(w))
            continue;
        put_char(lpDst + iOut, key_fold(w));
        iOut += 2;
    }
    return iOut;
}

int compare_span(const char *a, LONG iA, const char *b, LONG iB)
{
    LONG n = iA < iB ? iA : iB;
    int r = memcmp(a, b, static_cast<size_t>(n));
    if (r != 0)
        return r;
    // Over equal common bytes the shorter span sorts first.
    return iA < iB ? -1 : iA > iB ? 1 : 0;
}

LONG midasi_len(const char *lpLine, LONG iLen, bool *lpSep)
{
    *lpSep = false;
    LONG i = 0;
    while (i + 1 < iLen) {
        char c0 = lpLine[i], c1 = lpLine[i + 1];
        // A line feed or NUL in either byte of a pair ends the headword, so the result is always
        // even.
        if (c0 == '\n' || c0 == '\0' || c1 == '\n' || c1 == '\0')
            break;
        if (get_char(lpLine + i) == KEM_SEP) {
            *lpSep = true;
            break;
        }
        i += 2;
    }
    return i;
}

LONG read_line(FILE *fp, char *lpBuf, LONG iSize)
{
    LONG n = 0;
    // At most iSize - 1 bytes are read, leaving room for the NUL; the rest of a longer line is
    // returned by the next call.
    while (n < iSize - 1) {
        int c = getc(fp);
        if (c == EOF) {
            if (ferror(fp))
                return -1;
            break;
        }
        // A CR not followed by LF is kept as CR, and the byte after it is pushed back for the next
        // read.
        if (c == '\r') {
            int d = getc(fp);
            if (d == '\n')
                c = '\n';
            else if (d != EOF)
                ungetc(d, fp);
            else if (ferror(fp))
                return -1;
        }
        lpBuf[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    lpBuf[n] = '\0';
    return n;
}

FILE *open_file(const char *lpszName, const char *lpszMode)
{
    return lpszName == nullptr ? nullptr : fopen(lpszName, lpszMode);
}

FILE *open_output(const char *lpszName, SAFEFILE **lppSafe)
{
    *lppSafe = lpszName == nullptr ? nullptr : SafeOpen(lpszName);
    return *lppSafe == nullptr ? nullptr : SafeStream(*lppSafe);
}

bool close_output(SAFEFILE *lpSafe, bool bKeep)
{
    if (bKeep)
        return SafeCommit(lpSafe);
    SafeAbort(lpSafe);
    return true;
}

bool write_bytes(FILE *fp, const void *lpBuf, size_t iCnt)
{
    return iCnt == 0 || fwrite(lpBuf, 1, iCnt, fp) == iCnt;
}
