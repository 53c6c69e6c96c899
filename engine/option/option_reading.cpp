// Searching an option dictionary by reading, forwards (OJ1 -> OJ2 -> OJM)
// and in reverse (OG1 -> OG2 -> OGM, keys stored reversed).
#include <cstring>

#include "t6option.h"

namespace {

// First-character index of OJ1 / OG1: JIS rows 0x21-0x28, 94 cells each.
// A character without entries continues with the next one that has some,
// so a word between two initials lands on the later initial's block.
LONG FirstCharIdx(LONG nArea, LPCSTR lpszKey, LONG *lpOut, LPKEMFHDL lpFH) {
    WORD jis = OptJis(lpszKey);
    LONG h = jis >> 8, l = jis & 0xFF;
    if (h < 0x21 || h > 0x28 || l < 0x21 || l > 0x7E)
        return CHARIDX_EMPTY;
    for (;;) {
        LONG v;
        if (ReadBE(nArea, ((h - 0x21) * 94 + (l - 0x21)) * 3, 3, &v, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (v != kNoOffset) {
            *lpOut = v;
            return KEM_OK;
        }
        if (++l > 0x7E) {
            l = 0x21;
            if (++h > 0x28)
                return OPT_PAST_END;
        }
    }
}

// What a key reader needs besides the record's place.
struct KEYCTX {
    LPODATA lpOD;
    LONG nArea;
    LPKEMFHDL lpFH;
};

// An OJ2 / OG2 entry: its key in search form; the block's end byte ends
// the scan.
LONG Idx2Key(const void *lpContext, LONG lAt, LPSTR lpszKey, LONG *lpNext) {
    const auto &c = *static_cast<const KEYCTX *>(lpContext);
    LONG size;
    if (ReadBE(c.nArea, lAt, 1, &size, c.lpFH) != KEM_OK)
        return KEM_ERROR;
    if (size == 0xFF)
        return 0;
    if (size < 4 || ReadAreaAt(c.nArea, lAt + 4, lpszKey, size - 4, c.lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszKey[size - 4] = '\0';
    lpszKey[size - 3] = '\0';
    if (T611KigoCut(lpszKey, c.lpOD->nDirectFlg == KEM_DIR_FORWARD ? 1 : 0) < 0)
        return KEM_ERROR;
    *lpNext = lAt + size;
    return KEM_OK;
}

// An OJM / OGM headword record: its key in search form and its next link.
LONG HeadKey(const void *lpContext, LONG lAt, LPSTR lpszKey, LONG *lpNext) {
    const auto &c = *static_cast<const KEYCTX *>(lpContext);
    OREC rec;
    if (T6131MGet(c.lpOD, 'S', c.nArea, lAt, lpszKey, &rec, c.lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpNext = rec.lNext;
    return KEM_OK;
}

// The plain scan along the next links, with a budget of steps: more steps
// than records means a cycle.
LONG ScanHeads(LPODATA lpOD, LPCSTR lpszKey, LONG nArea, LONG at, LONG steps, LONG *lpOut,
               LPKEMFHDL lpFH) {
    char key[kOptMaxHead + 2];
    while (steps-- > 0) {
        if (T6131MGet(lpOD, 'S', nArea, at, key, nullptr, lpFH) != KEM_OK)
            return KEM_ERROR;
        LONG c = CmpStrBin(lpszKey, key);
        if (c != -1) {
            *lpOut = at;
            return c == 0 ? 1 : -2;
        }
        LONG next;
        LONG r = T6132PNCheck('N', at, nArea, &next, lpFH);
        if (r == -2)
            return OPT_PAST_END;
        if (r != KEM_OK)
            return KEM_ERROR;
        at = next;
    }
    return KEM_ERROR;
}

} // namespace

LONG T612Idx2Runs(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LONG *lpStop,
                  LPKEMFHDL lpFH) {
    const KEYCTX ctx{lpOD, OptHdl(lpOD, lpFH, lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_J2 : OAREA_G2),
                     lpFH};
    *lpStop = kNoOffset;
    OPTRUN run;
    // Only a whole block, read up to its end byte, stands for the scan.
    if (!OptRun(ctx.nArea, lStart, kNoOffset, Idx2Key, &ctx, lpFH, &run) || !run.bClosed)
        return T612Idx2(lpOD, lpszKey, lStart, lpOut, lpFH);
    LONG i = OptRunFind(run, lpszKey, Idx2Key, &ctx);
    if (i < 0)
        return KEM_ERROR;
    // The last entry sorting before the word, or the first entry.
    const LONG j = i == 0 ? 0 : i - 1;
    if (ReadBE(ctx.nArea, run.At(j) + 1, 3, lpOut, lpFH) != KEM_OK)
        return KEM_ERROR;
    // The next sample ends the headword run the search bisects.
    if (j + 1 < run.n && ReadBE(ctx.nArea, run.At(j + 1) + 1, 3, lpStop, lpFH) != KEM_OK)
        return KEM_ERROR;
    return KEM_OK;
}

LONG T612Idx2(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    const LONG nArea = OptHdl(lpOD, lpFH, lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_J2 : OAREA_G2);
    const LONG nCut = lpOD->nDirectFlg == KEM_DIR_FORWARD ? 1 : 0;
    LONG last = -1;
    // Entries are at least 4 bytes long and the offset only grows, so the
    // walk ends at the end of the area at the latest.
    for (LONG at = lStart;;) {
        LONG size;
        if (ReadBE(nArea, at, 1, &size, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (size == 0xFF)
            break;
        if (size < 4)
            return KEM_ERROR;
        LONG lRec;
        char key[256];
        if (ReadBE(nArea, at + 1, 3, &lRec, lpFH) != KEM_OK ||
            ReadAreaAt(nArea, at + 4, key, size - 4, lpFH) != KEM_OK)
            return KEM_ERROR;
        key[size - 4] = '\0';
        key[size - 3] = '\0';
        if (T611KigoCut(key, nCut) < 0)
            return KEM_ERROR;
        if (CmpStrBin(lpszKey, key) != -1) {
            *lpOut = last == -1 ? lRec : last;
            return KEM_OK;
        }
        last = lRec;
        at += size;
    }
    if (last == -1)
        return KEM_ERROR; // an empty block: the index is broken
    *lpOut = last;
    return KEM_OK;
}

LONG T613MSrch(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    const LONG k = lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_JM : OAREA_GM;
    return ScanHeads(lpOD, lpszKey, OptHdl(lpOD, lpFH, k), lStart, OptMaxSteps(lpOD, lpFH, k),
                     lpOut, lpFH);
}

LONG T613MSrchFrom(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG lStop, LONG *lpOut,
                   LPKEMFHDL lpFH) {
    const LONG k = lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_JM : OAREA_GM;
    const KEYCTX ctx{lpOD, OptHdl(lpOD, lpFH, k), lpFH};
    // The scan's budget, spent here a run at a time.
    LONG steps = OptMaxSteps(lpOD, lpFH, k);
    LONG at = lStart;
    OPTRUN run;
    while (steps > 0 && OptRun(ctx.nArea, at, lStop, HeadKey, &ctx, lpFH, &run)) {
        LONG i = OptRunFind(run, lpszKey, HeadKey, &ctx);
        if (i < 0)
            return KEM_ERROR;
        if (i < run.n) {
            if (i >= steps)
                return KEM_ERROR;
            char key[kOptMaxKey + 2];
            LONG next;
            if (HeadKey(&ctx, run.At(i), key, &next) != KEM_OK)
                return KEM_ERROR;
            *lpOut = run.At(i);
            return CmpStrBin(lpszKey, key) == 0 ? 1 : -2;
        }
        // Every record of the run sorts before the word: on after its last.
        steps -= run.n;
        LONG next;
        LONG r = T6132PNCheck('N', run.At(run.n - 1), ctx.nArea, &next, lpFH);
        if (r == -2)
            return OPT_PAST_END;
        if (r != KEM_OK || steps <= 0)
            return KEM_ERROR;
        at = next;
        lStop = kNoOffset;
    }
    return ScanHeads(lpOD, lpszKey, ctx.nArea, at, steps, lpOut, lpFH);
}

LONG T61Search(LPODATA lpOD, LPKEMFHDL lpFH) {
    const bool bForward = lpOD->nDirectFlg == KEM_DIR_FORWARD;
    // Forward results may step back as far as the first entry.
    if (bForward) {
        LONG top;
        if (T614TopGet(lpOD, &top, lpFH) != KEM_OK)
            return KEM_ERROR;
        lpOD->lTopPosition = top;
    } else if (!OptPacked(lpOD, lpFH)) {
        return KEM_ERROR;
    }

    // The search form.
    char form[sizeof lpOD->szSrchBuf + 2] = {};
    std::memcpy(form, lpOD->szSrchBuf, sizeof lpOD->szSrchBuf);
    form[sizeof lpOD->szSrchBuf - 1] = '\0';
    if (T611KigoCut(form, 1) < 0) {
        if (bForward)
            lpOD->lPresent = lpOD->lTopPosition;
        return KEM_NO_WORD;
    }
    std::memcpy(lpOD->szSrchBuf, form, std::strlen(form) + 1);

    // The first character's place in the index.
    char key[sizeof form + 2];
    if (bForward)
        std::memcpy(key, form, std::strlen(form) + 1);
    else
        MoveRev(key, form, 2);
    LONG start = 0;
    LONG r = FirstCharIdx(OptHdl(lpOD, lpFH, bForward ? OAREA_J1 : OAREA_G1), key, &start, lpFH);
    if (r == -3 && bForward)
        lpOD->lPresent = lpOD->lTopPosition;
    if (r <= 0)
        return r;

    // Packaged dictionaries narrow the block down through their second
    // level.
    LONG stop = kNoOffset;
    if (OptPacked(lpOD, lpFH) && T612Idx2Runs(lpOD, key, start, &start, &stop, lpFH) != KEM_OK)
        return KEM_ERROR;

    LONG pos = start;
    r = T613MSrchFrom(lpOD, key, start, stop, &pos, lpFH);
    if (r == KEM_OK) {
        lpOD->lPresent = pos;
        if (!bForward)
            lpOD->lTopPosition = pos;
    } else if (r == -2 && bForward) {
        lpOD->lPresent = pos;
    } else if (r == -3 && bForward) {
        lpOD->lPresent = lpOD->lTopPosition;
    }
    return r;
}
