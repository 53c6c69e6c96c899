// Text conversion: a user dictionary back to its source text. The headword
// and meaning areas are copied, unmasked, to two work files; the headword
// records are then walked through their next links.
#include <stdio.h>
#include <sys/stat.h>

#include "kembuilder.h"
#include "kemmask.h"
#include "kemudutl.h"

namespace {

// Module-wide like every builder buffer: calls must not overlap.
BYTE aCopy[2048];
BYTE aRec[9 + 255];     // a headword record after its length byte
BYTE aImi[0x10000];     // one meaning; its length has two bytes

bool CopyUnmasked(FILE *fpDic, FILE *fpOut, LONG iSize)
{
    while (iSize > 0) {
        size_t n = iSize < static_cast<LONG>(sizeof aCopy)
                       ? static_cast<size_t>(iSize)
                       : sizeof aCopy;
        if (!file_read(fpDic, aCopy, static_cast<LONG>(n)) ||
            !write_bytes(fpOut, aCopy, n))
            return false;
        iSize -= static_cast<LONG>(n);
    }
    return true;
}

// Copies the two areas; 0 or the result code. lpMidasiSize receives the
// size of the headword area.
LONG copy_areas(LPCSTR lpszDic, LPCSTR lpszMidasi, LPCSTR lpszImi,
                LONG *lpMidasiSize, LONG *lpImiSize)
{
    FILE *fpDic = open_file(lpszDic, "rb");
    if (fpDic == nullptr)
        return 1;
    SAFEFILE *sfMidasi, *sfImi;
    FILE *fpMidasi = open_output(lpszMidasi, &sfMidasi);
    if (fpMidasi == nullptr) {
        fclose(fpDic);
        return 2;
    }
    FILE *fpImi = open_output(lpszImi, &sfImi);
    if (fpImi == nullptr) {
        fclose(fpDic);
        close_output(sfMidasi, false);
        return 3;
    }
    auto finish = [&](LONG nCode) {
        fclose(fpDic);
        if (!close_output(sfMidasi, nCode == 0) && nCode == 0)
            nCode = 2;
        if (!close_output(sfImi, nCode == 0) && nCode == 0)
            nCode = 3;
        return nCode;
    };
    BYTE aSizes[12];
    if (fseek(fpDic, DIC_SIZES_OFFSET, SEEK_SET) != 0 ||
        !file_read(fpDic, aSizes, sizeof aSizes))
        return finish(4);
    LONG lJ1 = long_henkan1(aSizes);
    LONG lJM = long_henkan1(aSizes + 4);
    LONG lImi = long_henkan1(aSizes + 8);
    // The sizes must describe areas inside the file; a damaged table would
    // otherwise have us copy from nowhere.
    struct stat st;
    if (fstat(fileno(fpDic), &st) != 0 || lJ1 < 0 || lJM < 0 || lImi < 0 ||
        static_cast<long long>(DIC_AREAS_OFFSET) + lJ1 + lJM + lImi >
            static_cast<long long>(st.st_size))
        return finish(5);
    if (fseek(fpDic, DIC_AREAS_OFFSET + lJ1, SEEK_SET) != 0)
        return finish(5);
    if (!midasi_write(fpDic, fpMidasi, lJM))
        return finish(2);
    if (!imi_write(fpDic, fpImi, lImi))
        return finish(3);
    *lpMidasiSize = lJM;
    *lpImiSize = lImi;
    return finish(0);
}

// Walks the headword records and writes the text; 0 or the result code.
LONG walk_records(FILE *fpMidasi, FILE *fpImi, FILE *fpOut, LONG lMidasiSize,
                  LONG lImiSize)
{
    // Every record takes at least 10 bytes, so a walk longer than this has
    // met a cycle in a damaged chain.
    LONG iStepsLeft = lMidasiSize / 10 + 1;
    LONG lPos = 0;
    for (;;) {
        if (--iStepsLeft < 0)
            return 11;
        int c = getc(fpMidasi);
        if (c == EOF)
            return 9;
        if (c == 0xFF) {
            if (fread(aRec, 1, 9, fpMidasi) != 9)
                return 9;
            LONG lJump = get_be3(aRec + 6);
            if (lJump == kNoOffset)
                return 0;
            if (lJump >= lMidasiSize || fseek(fpMidasi, lJump, SEEK_SET) != 0)
                return 9;
            lPos = lJump;
            continue;
        }
        size_t iLen = static_cast<size_t>(c);
        if (fread(aRec, 1, iLen + 9, fpMidasi) != iLen + 9)
            return 9;
        LONG lImi = get_be3(aRec);
        LONG lNext = get_be3(aRec + 6);
        BYTE aLen[2];
        if (lImi + 2 > lImiSize || fseek(fpImi, lImi, SEEK_SET) != 0 ||
            fread(aLen, 1, 2, fpImi) != 2)
            return 10;
        size_t iImi = static_cast<size_t>((aLen[0] << 8) | aLen[1]);
        if (lImi + 2 + static_cast<LONG>(iImi) > lImiSize ||
            fread(aImi, 1, iImi, fpImi) != iImi)
            return 10;
        if (!write_bytes(fpOut, aRec + 9, iLen) ||
            fputs("\x81\x97", fpOut) < 0 || !write_bytes(fpOut, aImi, iImi) ||
            fputc('\n', fpOut) == EOF)
            return 8;
        if (lNext == kNoOffset)
            return 0;
        if (lNext >= lMidasiSize || lNext == lPos ||
            fseek(fpMidasi, lNext, SEEK_SET) != 0)
            return 11;
        lPos = lNext;
    }
}

} // namespace

bool file_read(FILE *fp, BYTE *lpBuf, LONG n)
{
    if (fread(lpBuf, 1, static_cast<size_t>(n), fp) != static_cast<size_t>(n))
        return false;
    for (LONG i = 0; i < n; i++)
        lpBuf[i] ^= KEM_DATA_MASK;
    return true;
}

LONG long_henkan1(const BYTE *lpBuf)
{
    return static_cast<LONG>(static_cast<uint32_t>(lpBuf[0]) |
                             (static_cast<uint32_t>(lpBuf[1]) << 8) |
                             (static_cast<uint32_t>(lpBuf[2]) << 16) |
                             (static_cast<uint32_t>(lpBuf[3]) << 24));
}

bool midasi_write(FILE *fpDic, FILE *fpOut, LONG iSize)
{
    return CopyUnmasked(fpDic, fpOut, iSize);
}

bool imi_write(FILE *fpDic, FILE *fpOut, LONG iSize)
{
    return CopyUnmasked(fpDic, fpOut, iSize);
}

LONG TextConv(LPCSTR lpszDic, LPCSTR lpszMidasi, LPCSTR lpszImi,
              LPCSTR lpszOutput)
{
    LONG lMidasiSize = 0, lImiSize = 0;
    LONG nCode = copy_areas(lpszDic, lpszMidasi, lpszImi, &lMidasiSize,
                            &lImiSize);
    if (nCode != 0)
        return nCode;
    FILE *fpMidasi = open_file(lpszMidasi, "rb");
    if (fpMidasi == nullptr)
        return 6;
    FILE *fpImi = open_file(lpszImi, "rb");
    if (fpImi == nullptr) {
        fclose(fpMidasi);
        return 7;
    }
    SAFEFILE *sfOut;
    FILE *fpOut = open_output(lpszOutput, &sfOut);
    if (fpOut == nullptr) {
        fclose(fpMidasi);
        fclose(fpImi);
        return 8;
    }
    nCode = walk_records(fpMidasi, fpImi, fpOut, lMidasiSize, lImiSize);
    fclose(fpMidasi);
    fclose(fpImi);
    if (!close_output(sfOut, nCode == 0) && nCode == 0)
        nCode = 8;
    return nCode;
}
