// Dictionary build: one pass over a sorted text writes the first-character
// index, the headword records and the meaning records into three work files;
// usr_bond joins them behind the header. The dictionary is assembled in a
// new file beside the old one, which it replaces only once it is complete.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kembuilder.h"
#include "kemudutl.h"
#include "knjlib.h"

namespace {

// Module-wide like every builder buffer: calls must not overlap.
char szLine[MAKE_LINE_MAX];
char aMidasi[MAKE_LINE_MAX];
char aImi[MAKE_LINE_MAX];

// Every byte pair a valid double-byte character, as the check leaves it.
bool IsDoubleByteText(const char *lp, LONG iLen)
{
    if (iLen % 2 != 0)
        return false;
    for (LONG i = 0; i < iLen; i += 2) {
        if (!ismbblead(static_cast<BYTE>(lp[i])) ||
            !ismbbtrail(static_cast<BYTE>(lp[i + 1])))
            return false;
    }
    return true;
}

// Builds the areas; 0 or the result code. lpCount receives the record count.
LONG make_areas(LPCSTR lpszText, LPCSTR lpszIdx, LPCSTR lpszMidasi,
                LPCSTR lpszImi, LONG *lpCount)
{
    FILE *fpText = open_file(lpszText, "rb");
    if (fpText == nullptr)
        return 1;
    FILE *fpIdx = open_file(lpszIdx, "wb");
    if (fpIdx == nullptr) {
        fclose(fpText);
        return 2;
    }
    FILE *fpMidasi = open_file(lpszMidasi, "wb");
    if (fpMidasi == nullptr) {
        fclose(fpText);
        fclose(fpIdx);
        return 3;
    }
    FILE *fpImi = open_file(lpszImi, "wb");
    if (fpImi == nullptr) {
        fclose(fpText);
        fclose(fpIdx);
        fclose(fpMidasi);
        return 4;
    }
    auto finish = [&](LONG nCode) {
        fclose(fpText);
        // A work file that could not be written counts as one that could
        // not be created.
        if (fclose(fpIdx) != 0 && nCode == 0)
            nCode = 2;
        if (fclose(fpMidasi) != 0 && nCode == 0)
            nCode = 3;
        if (fclose(fpImi) != 0 && nCode == 0)
            nCode = 4;
        return nCode;
    };

    BYTE aEmpty[OJ1_SIZE];
    memset(aEmpty, 0xFF, sizeof aEmpty);
    if (!write_bytes(fpIdx, aEmpty, sizeof aEmpty))
        return finish(2);
    if (fseek(fpIdx, 0, SEEK_SET) != 0)
        return finish(5);
    LONG lIdxPos = 0;

    LONG lCount = 0;
    LONG lMidasiSize = 0;
    LONG lImiSize = 0;
    LONG lPrev = kNoOffset;
    WORD wPrevKey = 0xFFFF; // differs from every key character
    for (;;) {
        LONG iLen = read_line(fpText, szLine, MAKE_LINE_MAX);
        if (iLen == 0)
            break;
        if (iLen < 0)
            return finish(6);
        lCount++;
        LONG iMidasi = 0, iImi = 0;
        LONG iPos = key_torikomi(szLine, iLen, 0, true, aMidasi, &iMidasi);
        if (iPos >= 0)
            iPos = key_torikomi(szLine, iLen, iPos, false, aImi, &iImi);
        // Only records as the check writes them can be stored: anything
        // else would overrun the one-byte headword length or the readers'
        // buffers. Such a text is not usable, like an unreadable one.
        if (iPos < 0 || iMidasi == 0 || iMidasi > MIDASI_BYTES_MAX ||
            iImi == 0 || iImi > IMI_BYTES_MAX ||
            !IsDoubleByteText(aMidasi, iMidasi) ||
            !IsDoubleByteText(aImi, iImi))
            return finish(6);
        LONG lRec = lMidasiSize;
        if (lRec + 10 + iMidasi >= kNoOffset ||
            lImiSize + 2 + iImi >= kNoOffset)
            return finish(6); // offsets no longer fit their three bytes
        if (!imi_out(fpImi, aImi, iImi))
            return finish(4);
        if (!midasi_shori(fpMidasi, aMidasi, iMidasi, lImiSize, lPrev, lRec))
            return finish(3);
        lImiSize += 2 + iImi;
        lMidasiSize += 10 + iMidasi;
        lPrev = lRec;

        WORD wKey = midasi_kakou(aMidasi, iMidasi);
        if (wKey != wPrevKey) {
            LONG nCode = no1idx_sakusei(fpIdx, wKey, lRec, &lIdxPos);
            if (nCode != 0)
                return finish(nCode);
            wPrevKey = wKey;
        }
    }
    // The last record has no next. An empty text has no last record, and a
    // dictionary without records would be unusable.
    if (lCount == 0 || fseek(fpMidasi, lPrev + 7, SEEK_SET) != 0)
        return finish(7);
    const BYTE aNone[3] = {0xFF, 0xFF, 0xFF};
    if (!write_bytes(fpMidasi, aNone, sizeof aNone))
        return finish(3);
    *lpCount = lCount;
    return finish(0);
}

} // namespace

LONG key_torikomi(const char *lpLine, LONG iLen, LONG iPos, bool bToSep,
                  char *lpOut, LONG *lpOutLen)
{
    LONG o = 0;
    for (;;) {
        if (iPos >= iLen || lpLine[iPos] == '\n' || lpLine[iPos] == '\0') {
            *lpOutLen = o;
            return bToSep ? -1 : iPos;
        }
        if (iPos + 1 >= iLen) {
            // An unpaired last byte: keep it so that the caller sees an
            // odd length and rejects the line.
            lpOut[o++] = lpLine[iPos];
            *lpOutLen = o;
            return bToSep ? -1 : iPos + 1;
        }
        if (bToSep && get_char(lpLine + iPos) == KEM_SEP) {
            *lpOutLen = o;
            return iPos + 2;
        }
        if (lpLine[iPos + 1] == '\n') {
            lpOut[o++] = lpLine[iPos];
            *lpOutLen = o;
            return bToSep ? -1 : iPos + 1;
        }
        lpOut[o++] = lpLine[iPos];
        lpOut[o++] = lpLine[iPos + 1];
        iPos += 2;
    }
}

bool imi_out(FILE *fp, const char *lpImi, LONG iLen)
{
    const BYTE aLen[2] = {static_cast<BYTE>(iLen >> 8),
                          static_cast<BYTE>(iLen & 0xFF)};
    return write_bytes(fp, aLen, 2) &&
           write_bytes(fp, lpImi, static_cast<size_t>(iLen));
}

bool midasi_shori(FILE *fp, const char *lpMidasi, LONG iLen, LONG lImi,
                  LONG lPrev, LONG lRec)
{
    BYTE aRec[10];
    aRec[0] = static_cast<BYTE>(iLen);
    put_be3(aRec + 1, lImi);
    put_be3(aRec + 4, lPrev);
    put_be3(aRec + 7, lRec + 10 + iLen);
    return write_bytes(fp, aRec, sizeof aRec) &&
           write_bytes(fp, lpMidasi, static_cast<size_t>(iLen));
}

WORD midasi_kakou(const char *lpMidasi, LONG iLen)
{
    for (LONG i = 0; i + 1 < iLen; i += 2) {
        WORD w = get_char(lpMidasi + i);
        if (!is_key_skip(w))
            return key_fold(w);
    }
    return 0;
}

LONG no1idx_sakusei(FILE *fp, WORD wKey, LONG lRec, LONG *lpPos)
{
    unsigned int jis = mbcjmstojis(wKey);
    unsigned int h = jis >> 8, l = jis & 0xFF;
    // The index covers JIS rows 1-8 only; any other key character would be
    // written past its end.
    if (jis == 0 || h < 0x21 || h > 0x28 || l < 0x21 || l > 0x7E)
        return 11;
    LONG lPos = static_cast<LONG>(((h - 0x21) * 94 + (l - 0x21)) * 3);
    if (lPos != *lpPos && fseek(fp, lPos, SEEK_SET) != 0)
        return 12;
    BYTE aEntry[3];
    put_be3(aEntry, lRec);
    if (!write_bytes(fp, aEntry, sizeof aEntry))
        return 12;
    *lpPos = lPos + 3;
    return 0;
}

LONG UserMake(LPCSTR lpszText, LPCSTR lpszIdx, LPCSTR lpszMidasi,
              LPCSTR lpszImi, LPCSTR lpszDic)
{
    LONG lCount = 0;
    if (lpszDic == nullptr)
        return 81;
    LONG nCode = make_areas(lpszText, lpszIdx, lpszMidasi, lpszImi, &lCount);
    if (nCode != 0)
        return nCode;

    // The new dictionary is assembled beside the old one, which it replaces
    // only once it is complete (a dictionary reached through a symbolic
    // link is replaced where the link points, and the link stays).
    SAFEFILE *sfDic;
    FILE *fp = open_output(lpszDic, &sfDic);
    if (fp == nullptr)
        return 81;
    auto fail = [&](LONG n) {
        close_output(sfDic, false);
        return n;
    };
    nCode = usr_bond(fp, lpszIdx, lpszMidasi, lpszImi);
    if (nCode != 0)
        return fail(nCode);
    if (fseek(fp, DIC_COUNT_OFFSET, SEEK_SET) != 0)
        return fail(10);
    const uint32_t u = static_cast<uint32_t>(lCount);
    const BYTE aCount[4] = {static_cast<BYTE>(u), static_cast<BYTE>(u >> 8),
                            static_cast<BYTE>(u >> 16),
                            static_cast<BYTE>(u >> 24)};
    if (!write_bytes(fp, aCount, sizeof aCount) || fflush(fp) != 0)
        return fail(9);
    if (!close_output(sfDic, true))
        return 81;
    return 0;
}
