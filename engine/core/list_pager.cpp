// The list pager of the word dictionaries (see list_pager.h).
#include "list_pager.h"

#include <cstring>

namespace {

// A page belongs to the search that built it: its positions mean another
// entry in another result. A line is selectable only while the current
// result still shows it as the page does, so a stale or made-up page is
// refused instead of loading some other entry.
bool LineStillShown(const LISTPAGER *lpPg, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    // The probe is a copy of the whole list, so Line rebuilds line i from the same alOffset[i]
    // without touching the caller's page. The line counts as still shown only when the rebuilt
    // text matches byte for byte.
    LISTDATA probe = *lpLIST;
    return lpPg->Line(lpPg->lpRec, &probe, i, lpFH) == KEM_OK &&
           std::memcmp(probe.aszBuf[i], lpLIST->aszBuf[i], sizeof probe.aszBuf[i]) == 0;
}

// Page and jump flags of the page just built.
LONG SetFlags(const LISTPAGER *lpPg, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    LONG flags = 0, prev;
    // Value 2 means a previous page exists: an earlier entry exists and, in a same-word list
    // (nDispFlg 0), is still the searched word. In other lists bSame stays true, so any earlier
    // entry counts.
    LONG s = lpPg->Step(lpPg->lpRec, lpLIST->alOffset[0], false, &prev, lpFH);
    if (s == KEM_ERROR)
        return KEM_ERROR;
    if (s == KEM_OK) {
        bool bSame = true;
        if (lpLIST->nDispFlg == 0 && lpPg->Same(lpPg->lpRec, prev, &bSame, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (bSame)
            flags += 2;
    }
    // Value 1 means a next page exists: ListPage leaves alOffset[iMaxLine] holding the first entry
    // past a full page, or -1.
    if (lpLIST->alOffset[lpLIST->iMaxLine] != -1)
        flags += 1;
    lpLIST->nPageFlg = flags;
    lpLIST->nMojiFlg = 0;
    // Skip is called with nSet 0 here, so it only reports whether a previous (2) or next (1)
    // initial exists, without moving alOffset[0].
    if (lpLIST->nDispFlg == 1 && lpPg->bJumps) {
        LONG back = lpPg->Skip(lpPg->lpRec, lpLIST, KEM_LIST_PREV_ROW, 0, lpFH);
        LONG fwd = lpPg->Skip(lpPg->lpRec, lpLIST, KEM_LIST_NEXT_ROW, 0, lpFH);
        if (back == KEM_ERROR || fwd == KEM_ERROR)
            return KEM_ERROR;
        if (back == KEM_OK)
            lpLIST->nMojiFlg += 2;
        if (fwd == KEM_OK)
            lpLIST->nMojiFlg += 1;
    }
    return KEM_OK;
}

} // namespace

LONG ListPage(const LISTPAGER *lpPg, LPLDATA lpLIST, LONG nMode, LPKEMFHDL lpFH) {
    const LONG lines = lpLIST->iMaxLine;
    LONG i = 0;
    // Each pass formats line i, then looks for the entry after it. The loop stops at the first
    // line whose successor is missing or, in a same-word list, is another word.
    for (;; ++i) {
        if (lpPg->Line(lpPg->lpRec, lpLIST, i, lpFH) != KEM_OK)
            return KEM_ERROR;
        // The next entry, if it still belongs on this page.
        LONG next;
        LONG r = lpPg->Step(lpPg->lpRec, lpLIST->alOffset[i], true, &next, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r != KEM_OK)
            break;
        if (lpLIST->nDispFlg == 0) {
            bool bSame = false;
            if (lpPg->Same(lpPg->lpRec, next, &bSame, lpFH) != KEM_OK)
                return KEM_ERROR;
            if (!bSame)
                break;
        }
        // This also runs for the last line. With iMaxLine 10, pass i 9 stores alOffset[10], the
        // start of the next page, which SetFlags and KEM_LIST_NEXT_PAGE read.
        lpLIST->alOffset[i + 1] = next;
        if (i + 1 == lines)
            return KEM_OK;
    }
    // i 0 means only the first entry matched, so a same-word first page of one line is reported as
    // no list at all.
    if (nMode == KEM_LIST_FIRST && lpLIST->nDispFlg == 0 && i == 0)
        return PAGER_NONE;
    for (LONG k = i + 1; k <= lines; ++k)
        lpLIST->alOffset[k] = -1;
    for (LONG k = i + 1; k < lines; ++k)
        std::memset(lpLIST->aszBuf[k], 0, sizeof lpLIST->aszBuf[k]);
    return KEM_OK;
}

LONG ListCommand(const LISTPAGER *lpPg, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const LONG lines = lpLIST->iMaxLine;
    const LONG mode = lpLIST->nModeFlg;
    LONG r;
    switch (mode) {
    case KEM_LIST_FIRST:
        if (lpLIST->nDispFlg == 0 && lpPg->bNoSame)
            return KEM_LIST_NONE;
        lpLIST->alOffset[0] = lpPg->lPresent;
        r = ListPage(lpPg, lpLIST, mode, lpFH);
        if (r == PAGER_NONE)
            return KEM_LIST_NONE;
        break;
    case KEM_LIST_NEXT_PAGE:
        if (!(lpLIST->nPageFlg & 1))
            return KEM_LIST_NEXT_PAGE;
        // The next-page offset saved by the previous build becomes the new first line.
        lpLIST->alOffset[0] = lpLIST->alOffset[lines];
        r = ListPage(lpPg, lpLIST, mode, lpFH);
        break;
    case KEM_LIST_PREV_PAGE: {
        if (!(lpLIST->nPageFlg & 2))
            return KEM_LIST_PREV_PAGE;
        LONG at = lpLIST->alOffset[0];
        LONG steps = 0;
        // Steps back at most one page of entries. Near the start of the result the move is
        // shorter: with 3 earlier entries and 10 lines, the page starts at the very first entry.
        for (; steps < lines; ++steps) {
            LONG prev;
            LONG s = lpPg->Step(lpPg->lpRec, at, false, &prev, lpFH);
            if (s == KEM_ERROR)
                return KEM_ERROR;
            if (s != KEM_OK)
                break;
            at = prev;
        }
        if (steps == 0)
            return KEM_LIST_PREV_PAGE;
        lpLIST->alOffset[0] = at;
        r = ListPage(lpPg, lpLIST, mode, lpFH);
        break;
    }
    case KEM_LIST_NEXT_ROW:
    case KEM_LIST_PREV_ROW: {
        // NEXT_ROW needs jump value 1 and PREV_ROW needs 2; a missing jump returns the mode
        // itself, as the page commands do.
        if (!(lpLIST->nMojiFlg & (mode == KEM_LIST_NEXT_ROW ? 1 : 2)))
            return mode;
        // nSet 1 makes Skip place the first entry of the target initial into alOffset[0] before
        // the page is rebuilt.
        r = lpPg->Skip(lpPg->lpRec, lpLIST, mode, 1, lpFH);
        if (r == PAGER_NO_NEXT_ROW || r == PAGER_NO_PREV_ROW)
            return mode;
        if (r == KEM_OK)
            r = ListPage(lpPg, lpLIST, mode, lpFH);
        break;
    }
    default:
        // Any other mode is a line number to select, from 0 to lines - 1.
        if (mode < 0 || mode >= lines)
            return KEM_ERROR;
        if (lpLIST->alOffset[mode] == -1)
            return KEM_LIST_EMPTY_LINE;
        if (!LineStillShown(lpPg, lpLIST, mode, lpFH))
            return KEM_ERROR;
        return lpPg->Select(lpPg->lpRec, lpLIST->alOffset[mode], lpFH) == KEM_OK ? KEM_OK
                                                                                : KEM_ERROR;
    }
    // Flags are recomputed only after a page is built; a selection returns earlier and leaves the
    // flags unchanged.
    if (r != KEM_OK)
        return r;
    return SetFlags(lpPg, lpLIST, lpFH);
}
