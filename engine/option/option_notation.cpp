// Searching a packaged option dictionary by notation (the written form in
// kanji): forwards through OHJ1 -> OHJD, in reverse through OHG1 -> OHGD.
#include <cstring>

#include "t6option.h"

namespace {

constexpr WORD kIdeoSpace = 0x8140;
constexpr WORD kNakaguro = 0x8145; // ・ ends the compared part of a notation

// The notation of the OHJD record an OHGD entry names. -2 at the end mark.
LONG TableNotation(LPODATA lpOD, LONG lOffset, LPSTR lpszNotation, LPKEMFHDL lpFH) {
    const LONG nGD = OptHdl(lpOD, lpFH, OAREA_HGD);
    LONG first;
    if (ReadBE(nGD, lOffset, 1, &first, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (first == 0xFF)
        return OPT_END_MARK;
    LONG lRec, size, ojm;
    if (ReadBE(nGD, lOffset, 3, &lRec, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG r = T68221HGet(lpOD, lRec, &size, &ojm, lpszNotation, lpFH);
    return r == -2 ? -1 : r; // an entry must name a record
}

struct NOTCTX {
    LPODATA lpOD;
    LPKEMFHDL lpFH;
};

// An OHJD record: its notation as compared, and the record after it.
LONG NotationKey(const void *lpContext, LONG lAt, LPSTR lpszKey, LONG *lpNext) {
    const auto &c = *static_cast<const NOTCTX *>(lpContext);
    LONG size, ojm;
    LONG r = T68221HGet(c.lpOD, lAt, &size, &ojm, lpszKey, c.lpFH);
    if (r == OPT_END_MARK)
        return 0;
    if (r != KEM_OK)
        return KEM_ERROR;
    *lpNext = lAt + size;
    return KEM_OK;
}

// T6822SData from a start the first-character index gave, bisecting over
// cached runs of OHJD records; the plain scan where no run can be made.
LONG FindNotation(LPODATA lpOD, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    const NOTCTX ctx{lpOD, lpFH};
    const LONG nJD = OptHdl(lpOD, lpFH, OAREA_HJD);
    LONG at = lStart;
    OPTRUN run;
    while (OptRun(nJD, at, kNoOffset, NotationKey, &ctx, lpFH, &run)) {
        LONG i = OptRunFind(run, lpszWord, NotationKey, &ctx);
        if (i < 0)
            return KEM_ERROR;
        if (i < run.n)
            return T6822SData(lpOD, lpszWord, run.At(i), lpOut, lpFH);
        char key[kOptMaxKey + 2];
        LONG next;
        if (NotationKey(&ctx, run.At(run.n - 1), key, &next) != KEM_OK)
            return KEM_ERROR;
        at = next;
    }
    return T6822SData(lpOD, lpszWord, at, lpOut, lpFH);
}

} // namespace

void T681SpcCut(LPSTR lpszBuf) {
    auto *p = reinterpret_cast<unsigned char *>(lpszBuf);
    size_t in = 0, out = 0;
    while (p[in] && p[in + 1]) {
        if (((p[in] << 8) | p[in + 1]) != kIdeoSpace) {
            p[out++] = p[in];
            p[out++] = p[in + 1];
        }
        in += 2;
    }
    p[out] = '\0';
}

LONG T6821HIdx1(LONG nArea, LPCSTR lpszChar, LONG *lpOut, LPKEMFHDL lpFH) {
    // Notation indexes hold the symbol rows up to 0x28, then the kanji.
    return ReadCharIndex(nArea, lpszChar, 0x28, lpOut, lpFH);
}

LONG T68221HGet(LPODATA lpOD, LONG lOffset, LONG *lpSize, LONG *lpOJM,
                LPSTR lpszNotation, LPKEMFHDL lpFH) {
    const LONG nJD = OptHdl(lpOD, lpFH, OAREA_HJD);
    LONG size;
    if (ReadBE(nJD, lOffset, 1, &size, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (size == 0xFF)
        return OPT_END_MARK;
    // Size byte, offset, notation and the closing size byte.
    if (size < 5 || ReadBE(nJD, lOffset + 1, 3, lpOJM, lpFH) != KEM_OK ||
        ReadAreaAt(nJD, lOffset + 4, lpszNotation, size - 5, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszNotation[size - 5] = '\0';
    const auto *p = reinterpret_cast<const unsigned char *>(lpszNotation);
    for (LONG i = 0; i + 1 < size - 5; i += 2) {
        if (((p[i] << 8) | p[i + 1]) == kNakaguro) {
            lpszNotation[i] = '\0';
            break;
        }
    }
    *lpSize = size;
    return KEM_OK;
}

LONG T6822SData(LPODATA lpOD, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    // Every record is at least 5 bytes, so the walk leaves the area.
    char notation[kOptMaxNotation + 2];
    for (LONG at = lStart;;) {
        LONG size, ojm;
        LONG r = T68221HGet(lpOD, at, &size, &ojm, notation, lpFH);
        if (r != KEM_OK)
            return r;
        LONG c = CmpStrBin(lpszWord, notation);
        if (c == 0) {
            *lpOut = at;
            return KEM_OK;
        }
        if (c != -1)
            return KEM_NOT_FOUND;
        at += size;
    }
}

LONG T682HJunbiki(LPODATA lpOD, LPKEMFHDL lpFH) {
    const char *word = lpOD->szSrchBuf;
    if (!word[0] || !word[1])
        return OPT_NOT_INDEXED;
    LONG start;
    LONG r = T6821HIdx1(OptHdl(lpOD, lpFH, OAREA_HJ1), word, &start, lpFH);
    if (r != KEM_OK)
        return r;
    LONG found;
    r = FindNotation(lpOD, word, start, &found, lpFH);
    if (r != KEM_OK)
        return r;
    lpOD->lPresent = lpOD->lTopPosition = found;
    return KEM_OK;
}

LONG T6831STable(LPODATA lpOD, LPCSTR lpszRev, LONG lStart, LONG nStep, LONG *lpOut,
                 LPKEMFHDL lpFH) {
    const LONG size = OptSize(lpOD, lpFH, OAREA_HGD);
    char notation[kOptMaxNotation + 2], rev[kOptMaxNotation + 4];
    LONG at = lStart;
    for (;;) {
        LONG r = TableNotation(lpOD, at, notation, lpFH);
        if (r != KEM_OK) {
            if (nStep == 0)
                return r;
            break;
        }
        MoveRev(rev, notation, 2);
        LONG c = CmpStrBin(lpszRev, rev);
        if (nStep == 0) {
            if (c == 0) {
                *lpOut = at;
                return KEM_OK;
            }
            if (c != -1)
                return KEM_NOT_FOUND;
            at += 3;
            continue;
        }
        if (c != -1)
            break;
        at += 3 * nStep;
        if (at > size)
            break;
    }
    // The coarse scan ends one stride past the last entry sorting before
    // the word; start there, or at the start itself.
    *lpOut = at == lStart ? lStart : at - 3 * nStep;
    return KEM_OK;
}

LONG T683HGyakubiki(LPODATA lpOD, LPKEMFHDL lpFH) {
    char rev[sizeof lpOD->szSrchBuf + 2];
    MoveRev(rev, lpOD->szSrchBuf, 2);
    if (!rev[0])
        return OPT_NOT_INDEXED;
    LONG start;
    LONG r = T6821HIdx1(OptHdl(lpOD, lpFH, OAREA_HG1), rev, &start, lpFH);
    if (r != KEM_OK)
        return r;
    LONG from = start, found;
    if (T6831STable(lpOD, rev, start, 40, &from, lpFH) != KEM_OK)
        return KEM_ERROR;
    r = T6831STable(lpOD, rev, from, 0, &found, lpFH);
    if (r != KEM_OK)
        return r;
    lpOD->lPresent = lpOD->lTopPosition = found;
    return KEM_OK;
}

LONG T68Hsrch(LPODATA lpOD, LPKEMFHDL lpFH) {
    T681SpcCut(lpOD->szSrchBuf);
    LONG r = lpOD->nDirectFlg == KEM_DIR_FORWARD ? T682HJunbiki(lpOD, lpFH) : T683HGyakubiki(lpOD, lpFH);
    return r == -3 ? -4 : r;
}
