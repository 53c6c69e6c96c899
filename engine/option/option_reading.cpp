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

} // namespace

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
    const LONG nArea = OptHdl(lpOD, lpFH, lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_JM : OAREA_GM);
    // Links may point anywhere; more steps than records means a cycle.
    LONG steps = OptMaxSteps(lpOD, lpFH, lpOD->nDirectFlg == KEM_DIR_FORWARD ? OAREA_JM : OAREA_GM);
    LONG at = lStart;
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
    if (OptPacked(lpOD, lpFH) && T612Idx2(lpOD, key, start, &start, lpFH) != KEM_OK)
        return KEM_ERROR;

    LONG pos = start;
    r = T613MSrch(lpOD, key, start, &pos, lpFH);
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
