// Text merge: two sorted texts into one, by merge key and headword; of two
// equal lines the first text's comes first.
#include <stdio.h>
#include <string.h>

#include "kembuilder.h"
#include "kemudutl.h"

namespace {

// Module-wide like every builder buffer: calls must not overlap.
char szLine1[MERGE_LINE_MAX];
char szLine2[MERGE_LINE_MAX];
char szKey1[MERGE_LINE_MAX];
char szKey2[MERGE_LINE_MAX];

struct MergeText {
    FILE *fp;
    char *lpszLine;
    char *lpKey;
    LONG iLen;    // 0 at the end, -1 after a read error
    LONG iKey;
    LONG iMidasi;
};

bool ReadNext(MergeText *t)
{
    t->iLen = read_line(t->fp, t->lpszLine, MERGE_LINE_MAX);
    if (t->iLen > 0)
        t->iKey = mid_henkan(t->lpszLine, t->iLen, t->lpKey, &t->iMidasi);
    return t->iLen >= 0;
}

// A line that lacks its LF (the last of a file, or a piece of an overlong
// one) gets one, so that it cannot run into the next line written.
bool WriteLine(FILE *fp, const MergeText &t)
{
    if (!write_bytes(fp, t.lpszLine, static_cast<size_t>(t.iLen)))
        return false;
    return t.lpszLine[t.iLen - 1] == '\n' || fputc('\n', fp) != EOF;
}

} // namespace

LONG mid_henkan(const char *lpLine, LONG iLen, char *lpKey,
                LONG *lpMidasiLen)
{
    bool bSep = false;
    *lpMidasiLen = midasi_len(lpLine, iLen, &bSep);
    return key_henkan(lpLine, *lpMidasiLen, lpKey);
}

LONG TextMerge(LPCSTR lpszFirst, LPCSTR lpszSecond, LPCSTR lpszOutput)
{
    MergeText a{open_file(lpszFirst, "rb"), szLine1, szKey1, 0, 0, 0};
    if (a.fp == nullptr)
        return 1;
    MergeText b{open_file(lpszSecond, "rb"), szLine2, szKey2, 0, 0, 0};
    if (b.fp == nullptr) {
        fclose(a.fp);
        return 2;
    }
    SAFEFILE *sfOut;
    FILE *fpOut = open_output(lpszOutput, &sfOut);
    if (fpOut == nullptr) {
        fclose(a.fp);
        fclose(b.fp);
        return 3;
    }
    auto finish = [&](LONG nCode) {
        fclose(a.fp);
        fclose(b.fp);
        if (!close_output(sfOut, nCode == 0) && nCode == 0)
            nCode = 3;
        return nCode;
    };
    if (!ReadNext(&a))
        return finish(4);
    if (!ReadNext(&b))
        return finish(5);
    while (a.iLen > 0 && b.iLen > 0) {
        int r = compare_span(a.lpKey, a.iKey, b.lpKey, b.iKey);
        if (r == 0)
            r = compare_span(a.lpszLine, a.iMidasi, b.lpszLine, b.iMidasi);
        if (r <= 0) {
            if (!WriteLine(fpOut, a))
                return finish(6);
            if (!ReadNext(&a))
                return finish(7);
        } else {
            if (!WriteLine(fpOut, b))
                return finish(8);
            if (!ReadNext(&b))
                return finish(9);
        }
    }
    while (a.iLen > 0) {
        if (!WriteLine(fpOut, a))
            return finish(10);
        if (!ReadNext(&a))
            return finish(11);
    }
    while (b.iLen > 0) {
        if (!WriteLine(fpOut, b))
            return finish(12);
        if (!ReadNext(&b))
            return finish(13);
    }
    return finish(0);
}
