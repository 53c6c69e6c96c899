// Text sort: an external sort with fixed memory. Sort keys go to a key
// file, runs of 150 lines are sorted in memory and merged pairwise through
// run files, and the final run drives a copy of the input lines by offset.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kembuilder.h"
#include "kemudutl.h"

namespace {

const char kKeyFile[] = "key.@@s";

// Module-wide like every builder buffer: calls must not overlap.
char aTable[SORT_TABLE_LINES][SORT_LINE_MAX];
char szText[SORT_TEXT_MAX];
char szKey[SORT_LINE_MAX];
char szRun1[SORT_LINE_MAX];
char szRun2[SORT_LINE_MAX];

// The first field and the headword of a sort-key line, as spans.
struct KeyFields {
    const char *lpKey;
    LONG iKey;
    const char *lpMidasi;
    LONG iMidasi;
};

KeyFields SplitFields(const char *lpszLine)
{
    LONG iLen = static_cast<LONG>(strlen(lpszLine));
    KeyFields f{};
    bool bSep = false;
    f.lpKey = lpszLine;
    f.iKey = midasi_len(lpszLine, iLen, &bSep);
    if (!bSep) {
        f.lpMidasi = lpszLine + f.iKey;
        return f;
    }
    f.lpMidasi = lpszLine + f.iKey + 2;
    f.iMidasi = midasi_len(f.lpMidasi, iLen - f.iKey - 2, &bSep);
    return f;
}

// Reads one line of a key or run file; false at the end or on an error
// (told apart by ferror).
bool ReadKeyLine(FILE *fp, char *lpszLine)
{
    return read_line(fp, lpszLine, SORT_LINE_MAX) > 0;
}

bool WriteLine(FILE *fp, const char *lpszLine)
{
    return fputs(lpszLine, fp) >= 0;
}

// Writes the key line of one input line: headword＠headword＠offset. The
// headword is cut at the longest a checked headword can be, so that the
// line always fits one entry of the sort table.
bool WriteKeyLine(FILE *fp, const char *lpLine, LONG iLen, long lOffset)
{
    bool bSep = false;
    LONG iMidasi = midasi_len(lpLine, iLen, &bSep);
    if (iMidasi > SORT_MIDASI_MAX)
        iMidasi = SORT_MIDASI_MAX;
    return write_bytes(fp, lpLine, static_cast<size_t>(iMidasi)) &&
           fputs("\x81\x97", fp) >= 0 &&
           write_bytes(fp, lpLine, static_cast<size_t>(iMidasi)) &&
           fprintf(fp, "\x81\x97%ld\n", lOffset) >= 0;
}

} // namespace

void run_name(char *lpszName, size_t iSize, LONG n)
{
    snprintf(lpszName, iSize, "S%d.@@s", static_cast<int>(n));
}

void sort_henkan(const char *lpszKey, char *lpszSort)
{
    KeyFields f = SplitFields(lpszKey);
    LONG o = key_henkan(f.lpKey, f.iKey, lpszSort);
    // The rest (＠headword＠offset LF) is copied unchanged.
    strcpy(lpszSort + o, lpszKey + f.iKey);
}

LONG ofset_yomi(const char *lpszLine)
{
    KeyFields f = SplitFields(lpszLine);
    const char *p = f.lpMidasi + f.iMidasi;
    if (get_char(p) != 0x8197 || p[2] < '0' || p[2] > '9')
        return -1;
    char *lpEnd = nullptr;
    long l = strtol(p + 2, &lpEnd, 10);
    if (l < 0 || l > 0x7FFFFFFF)
        return -1;
    return static_cast<LONG>(l);
}

LONG ofset_hikaku(const char *lpszA, const char *lpszB)
{
    return ofset_yomi(lpszA) > ofset_yomi(lpszB) ? 1 : -1;
}

LONG sort_hikaku(const char *lpszA, const char *lpszB)
{
    KeyFields a = SplitFields(lpszA);
    KeyFields b = SplitFields(lpszB);
    int r = compare_span(a.lpKey, a.iKey, b.lpKey, b.iKey);
    if (r == 0)
        r = compare_span(a.lpMidasi, a.iMidasi, b.lpMidasi, b.iMidasi);
    if (r == 0)
        return ofset_hikaku(lpszA, lpszB);
    return r > 0 ? 1 : -1;
}

void shell_sort(char (*lpTable)[SORT_LINE_MAX], LONG n)
{
    LONG h = 1;
    while (h < n / 9)
        h = 3 * h + 1;
    for (; h > 0; h /= 3) {
        for (LONG i = h; i < n; i++) {
            for (LONG j = i; j >= h; j -= h) {
                if (sort_hikaku(lpTable[j - h], lpTable[j]) <= 0)
                    break;
                char aSwap[SORT_LINE_MAX];
                memcpy(aSwap, lpTable[j - h], SORT_LINE_MAX);
                memcpy(lpTable[j - h], lpTable[j], SORT_LINE_MAX);
                memcpy(lpTable[j], aSwap, SORT_LINE_MAX);
            }
        }
    }
}

LONG merge_shori(LONG nIn1, LONG nIn2, LONG nOut)
{
    char szName[32];
    run_name(szName, sizeof szName, nIn1);
    FILE *fp1 = open_file(szName, "rb");
    if (fp1 == nullptr)
        return 15;
    run_name(szName, sizeof szName, nIn2);
    FILE *fp2 = open_file(szName, "rb");
    if (fp2 == nullptr) {
        fclose(fp1);
        return 16;
    }
    run_name(szName, sizeof szName, nOut);
    FILE *fpOut = open_file(szName, "wb");
    if (fpOut == nullptr) {
        fclose(fp1);
        fclose(fp2);
        return 17;
    }
    auto finish = [&](LONG nCode) {
        fclose(fp1);
        fclose(fp2);
        if (fclose(fpOut) != 0 && nCode == 0)
            nCode = 17;
        return nCode;
    };
    bool b1 = ReadKeyLine(fp1, szRun1);
    if (!b1 && ferror(fp1))
        return finish(18);
    bool b2 = ReadKeyLine(fp2, szRun2);
    if (!b2 && ferror(fp2))
        return finish(19);
    while (b1 && b2) {
        if (sort_hikaku(szRun1, szRun2) < 0) {
            if (!WriteLine(fpOut, szRun1))
                return finish(20);
            b1 = ReadKeyLine(fp1, szRun1);
            if (!b1 && ferror(fp1))
                return finish(21);
        } else {
            if (!WriteLine(fpOut, szRun2))
                return finish(22);
            b2 = ReadKeyLine(fp2, szRun2);
            if (!b2 && ferror(fp2))
                return finish(23);
        }
    }
    while (b1) {
        if (!WriteLine(fpOut, szRun1))
            return finish(24);
        b1 = ReadKeyLine(fp1, szRun1);
        if (!b1 && ferror(fp1))
            return finish(25);
    }
    while (b2) {
        if (!WriteLine(fpOut, szRun2))
            return finish(26);
        b2 = ReadKeyLine(fp2, szRun2);
        if (!b2 && ferror(fp2))
            return finish(27);
    }
    return finish(0);
}

namespace {

// The key file: one key line per input line. 0 or the result code.
LONG WriteKeys(LPCSTR lpszInput)
{
    FILE *fpIn = open_file(lpszInput, "rb");
    if (fpIn == nullptr)
        return 1;
    FILE *fpKey = open_file(kKeyFile, "wb");
    if (fpKey == nullptr) {
        fclose(fpIn);
        return 2;
    }
    for (;;) {
        long lOffset = ftell(fpIn);
        LONG iLen = read_line(fpIn, szText, SORT_TEXT_MAX);
        if (iLen == 0)
            break;
        if (iLen < 0 || lOffset < 0) {
            fclose(fpIn);
            fclose(fpKey);
            return 3;
        }
        if (!WriteKeyLine(fpKey, szText, iLen, lOffset)) {
            fclose(fpIn);
            fclose(fpKey);
            return 2;
        }
    }
    fclose(fpIn);
    if (fclose(fpKey) != 0)
        return 2;
    return 0;
}

// Sorted runs of SORT_TABLE_LINES key lines each, counted in *lpnRuns.
// 0 or the result code.
LONG WriteRuns(LONG *lpnRuns)
{
    FILE *fpKey = open_file(kKeyFile, "rb");
    if (fpKey == nullptr)
        return 4;
    LONG nRuns = 0;
    for (;;) {
        LONG n = 0;
        FILE *fpRun = nullptr;
        while (n < SORT_TABLE_LINES && ReadKeyLine(fpKey, szKey)) {
            if (fpRun == nullptr) {
                char szName[32];
                run_name(szName, sizeof szName, nRuns);
                fpRun = open_file(szName, "wb");
                if (fpRun == nullptr) {
                    fclose(fpKey);
                    return 6;
                }
            }
            sort_henkan(szKey, aTable[n++]);
        }
        if (ferror(fpKey)) {
            if (fpRun != nullptr)
                fclose(fpRun);
            fclose(fpKey);
            return 5;
        }
        if (fpRun == nullptr)
            break;
        shell_sort(aTable, n);
        bool bOk = true;
        for (LONG i = 0; i < n && bOk; i++)
            bOk = WriteLine(fpRun, aTable[i]);
        if (fclose(fpRun) != 0)
            bOk = false;
        if (!bOk) {
            fclose(fpKey);
            return 7;
        }
        nRuns++;
    }
    fclose(fpKey);
    *lpnRuns = nRuns;
    return 0;
}

// Merge passes: an odd run out is first merged into the last but one, then
// the runs are merged pairwise until one is left, whose number goes to
// *lpnLast. 0 or the result code.
LONG MergeRuns(LONG nRuns, LONG *lpnLast)
{
    LONG r = nRuns;
    LONG s = nRuns;
    while (r > 1) {
        if (r % 2 == 1) {
            LONG nCode = merge_shori(s - 2, s - 1, s);
            if (nCode != 0)
                return nCode;
            char szFrom[32], szTo[32];
            run_name(szFrom, sizeof szFrom, s);
            run_name(szTo, sizeof szTo, s - 2);
            remove(szTo);
            rename(szFrom, szTo);
            r--;
            s--;
        }
        LONG nFirst = s - r;
        for (LONG k = 0; k < r / 2; k++) {
            LONG nCode = merge_shori(nFirst + 2 * k, nFirst + 2 * k + 1, s);
            if (nCode != 0)
                return nCode;
            s++;
        }
        r /= 2;
    }
    *lpnLast = s - 1;
    return 0;
}

// The output: the input lines in the order of run nRun. 0 or the result
// code.
LONG WriteSorted(LPCSTR lpszInput, LPCSTR lpszOutput, LONG nRun)
{
    FILE *fpIn = open_file(lpszInput, "rb");
    if (fpIn == nullptr)
        return 8;
    char szName[32];
    run_name(szName, sizeof szName, nRun);
    FILE *fpRun = open_file(szName, "rb");
    if (fpRun == nullptr) {
        fclose(fpIn);
        return 9;
    }
    SAFEFILE *sfOut;
    FILE *fpOut = open_output(lpszOutput, &sfOut);
    if (fpOut == nullptr) {
        fclose(fpIn);
        fclose(fpRun);
        return 10;
    }
    auto finish = [&](LONG nCode) {
        fclose(fpIn);
        fclose(fpRun);
        if (!close_output(sfOut, nCode == 0) && nCode == 0)
            nCode = 14;
        return nCode;
    };
    while (ReadKeyLine(fpRun, szKey)) {
        LONG lOffset = ofset_yomi(szKey);
        if (lOffset < 0 || fseek(fpIn, lOffset, SEEK_SET) != 0)
            return finish(12);
        LONG iLen = read_line(fpIn, szText, SORT_TEXT_MAX);
        if (iLen <= 0)
            return finish(13);
        // A last line without LF must not run into the next one written.
        if (!write_bytes(fpOut, szText, static_cast<size_t>(iLen)) ||
            (szText[iLen - 1] != '\n' && fputc('\n', fpOut) == EOF))
            return finish(14);
    }
    if (ferror(fpRun))
        return finish(11);
    return finish(0);
}

} // namespace

LONG TextSort(LPCSTR lpszInput, LPCSTR lpszOutput)
{
    LONG nRuns = 0;
    LONG nLast = 0;
    LONG nCode = WriteKeys(lpszInput);
    if (nCode == 0)
        nCode = WriteRuns(&nRuns);
    if (nCode == 0)
        nCode = MergeRuns(nRuns, &nLast);
    if (nCode == 0)
        nCode = WriteSorted(lpszInput, lpszOutput, nLast);
    return nCode;
}
