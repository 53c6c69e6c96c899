// The list pager the word dictionaries share: a page of up to ten lines
// from alOffset[0], paging back and forth, jumps to the next or previous
// initial, selecting a line, and the page and jump flags. The family says
// how to format a line, step between entries, tell the same word, jump and
// load an entry; the pager owns the order of those steps and the results.
#ifndef KEM_ENGINE_LIST_PAGER_H
#define KEM_ENGINE_LIST_PAGER_H

#include <cstring>

#include "kemwsub.h"

// A step from another position than the request record's current one,
// which is left as it was (every family's record has lPresent).
template <typename Rec, typename Step>
LONG StepFrom(Rec *lpRec, LONG lFrom, LONG *lpOut, LPKEMFHDL lpFH, Step step) {
    const LONG lSaved = lpRec->lPresent;
    lpRec->lPresent = lFrom;
    const LONG r = step(lpRec, lpFH, lpOut);
    lpRec->lPresent = lSaved;
    return r;
}

// Results of a pager step besides KEM_OK and KEM_ERROR.
enum {
    PAGER_NONE = -2,        // no neighbour; a same-word first page of one
    PAGER_NO_PREV_ROW = -2, // Skip back: no earlier initial
    PAGER_NO_NEXT_ROW = -3  // Skip forward: no later initial
};

// One family's side of a list request on its request record Rec.
template <typename Rec> struct LISTPAGER {
    Rec *lpRec;
    bool bNoSame;        // the result has no same-word list (a reverse search)
    bool bJumps;         // a browse list of this result may jump by initial
    bool bNextEndsPage;  // a next entry that cannot be read ends the page
    // Formats line i from alOffset[i]: KEM_OK or KEM_ERROR.
    LONG (*Line)(Rec *lpRec, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH);
    // The neighbours of lPresent: KEM_OK with *lpOut, PAGER_NONE, KEM_ERROR.
    LONG (*Next)(Rec *lpRec, LPKEMFHDL lpFH, LONG *lpOut);
    LONG (*Prev)(Rec *lpRec, LPKEMFHDL lpFH, LONG *lpOut);
    // Whether the entry at lPos is the searched word: KEM_OK with *lpbSame,
    // or KEM_ERROR.
    LONG (*Same)(Rec *lpRec, LONG lPos, bool *lpbSame, LPKEMFHDL lpFH);
    // The first entry of the next (KEM_LIST_NEXT_ROW) or previous
    // (KEM_LIST_PREV_ROW) initial, into alOffset[0] when nSet is 1: KEM_OK,
    // PAGER_NO_PREV_ROW, PAGER_NO_NEXT_ROW or KEM_ERROR.
    LONG (*Skip)(Rec *lpRec, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH);
    // Loading the entry at lPresent: page flags, entry, history record.
    LONG (*PageSet)(Rec *lpRec, LPKEMFHDL lpFH);
    LONG (*DGet)(Rec *lpRec, LPKEMFHDL lpFH);
    LONG (*HsSet)(Rec *lpRec, LPKEMFHDL lpFH);
};

template <typename Rec>
LONG PagerStep(const LISTPAGER<Rec> *lpPg, LONG lFrom, bool bNext, LONG *lpOut, LPKEMFHDL lpFH) {
    if (!bNext)
        return StepFrom(lpPg->lpRec, lFrom, lpOut, lpFH, lpPg->Prev);
    LONG r = StepFrom(lpPg->lpRec, lFrom, lpOut, lpFH, lpPg->Next);
    return r != KEM_OK && lpPg->bNextEndsPage ? LONG{PAGER_NONE} : r;
}

template <typename Rec>
LONG PagerSelect(const LISTPAGER<Rec> *lpPg, LONG lPos, LPKEMFHDL lpFH) {
    lpPg->lpRec->lPresent = lPos;
    if (lpPg->PageSet(lpPg->lpRec, lpFH) != KEM_OK || lpPg->DGet(lpPg->lpRec, lpFH) != KEM_OK ||
        lpPg->HsSet(lpPg->lpRec, lpFH) != KEM_OK)
        return KEM_ERROR;
    return KEM_OK;
}

// A page belongs to the search that built it: its positions mean another
// entry in another result. A line is selectable only while the current
// result still shows it as the page does, so a stale or made-up page is
// refused instead of loading some other entry.
template <typename Rec>
bool PagerLineStillShown(const LISTPAGER<Rec> *lpPg, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    LISTDATA probe = *lpLIST;
    return lpPg->Line(lpPg->lpRec, &probe, i, lpFH) == KEM_OK &&
           std::memcmp(probe.aszBuf[i], lpLIST->aszBuf[i], sizeof probe.aszBuf[i]) == 0;
}

// Page and jump flags of the page just built.
template <typename Rec>
LONG PagerSetFlags(const LISTPAGER<Rec> *lpPg, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    LONG flags = 0, prev;
    LONG s = PagerStep(lpPg, lpLIST->alOffset[0], false, &prev, lpFH);
    if (s == KEM_ERROR)
        return KEM_ERROR;
    if (s == KEM_OK) {
        bool bSame = true;
        if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD && lpPg->Same(lpPg->lpRec, prev, &bSame, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (bSame)
            flags += 2;
    }
    if (lpLIST->alOffset[lpLIST->iMaxLine] != -1)
        flags += 1;
    lpLIST->nPageFlg = flags;
    lpLIST->nMojiFlg = 0;
    if (lpLIST->nDispFlg == KEM_LIST_BROWSE && lpPg->bJumps) {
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

// Fills the page from alOffset[0]; a first page (nMode KEM_LIST_FIRST) of a
// same-word list that holds only its first entry gives PAGER_NONE.
template <typename Rec>
LONG ListPage(const LISTPAGER<Rec> *lpPg, LPLDATA lpLIST, LONG nMode, LPKEMFHDL lpFH) {
    const LONG lines = lpLIST->iMaxLine;
    LONG i = 0;
    for (;; ++i) {
        if (lpPg->Line(lpPg->lpRec, lpLIST, i, lpFH) != KEM_OK)
            return KEM_ERROR;
        // The next entry, if it still belongs on this page.
        LONG next;
        LONG r = PagerStep(lpPg, lpLIST->alOffset[i], true, &next, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r != KEM_OK)
            break;
        if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD) {
            bool bSame = false;
            if (lpPg->Same(lpPg->lpRec, next, &bSame, lpFH) != KEM_OK)
                return KEM_ERROR;
            if (!bSame)
                break;
        }
        lpLIST->alOffset[i + 1] = next;
        if (i + 1 == lines)
            return KEM_OK;
    }
    if (nMode == KEM_LIST_FIRST && lpLIST->nDispFlg == KEM_LIST_SAME_WORD && i == 0)
        return PAGER_NONE;
    for (LONG k = i + 1; k <= lines; ++k)
        lpLIST->alOffset[k] = -1;
    for (LONG k = i + 1; k < lines; ++k)
        std::memset(lpLIST->aszBuf[k], 0, sizeof lpLIST->aszBuf[k]);
    return KEM_OK;
}

// Carries out lpLIST->nModeFlg with the results of the list exports.
template <typename Rec>
LONG ListCommand(const LISTPAGER<Rec> *lpPg, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const LONG lines = lpLIST->iMaxLine;
    const LONG mode = lpLIST->nModeFlg;
    LONG r;
    switch (mode) {
    case KEM_LIST_FIRST:
        if (lpLIST->nDispFlg == KEM_LIST_SAME_WORD && lpPg->bNoSame)
            return KEM_LIST_NONE;
        lpLIST->alOffset[0] = lpPg->lpRec->lPresent;
        r = ListPage(lpPg, lpLIST, mode, lpFH);
        if (r == PAGER_NONE)
            return KEM_LIST_NONE;
        break;
    case KEM_LIST_NEXT_PAGE:
        if (!(lpLIST->nPageFlg & 1))
            return KEM_LIST_NEXT_PAGE;
        lpLIST->alOffset[0] = lpLIST->alOffset[lines];
        r = ListPage(lpPg, lpLIST, mode, lpFH);
        break;
    case KEM_LIST_PREV_PAGE: {
        if (!(lpLIST->nPageFlg & 2))
            return KEM_LIST_PREV_PAGE;
        LONG at = lpLIST->alOffset[0];
        LONG steps = 0;
        for (; steps < lines; ++steps) {
            LONG prev;
            LONG s = PagerStep(lpPg, at, false, &prev, lpFH);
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
        if (!(lpLIST->nMojiFlg & (mode == KEM_LIST_NEXT_ROW ? 1 : 2)))
            return mode;
        r = lpPg->Skip(lpPg->lpRec, lpLIST, mode, 1, lpFH);
        if (r == PAGER_NO_NEXT_ROW || r == PAGER_NO_PREV_ROW)
            return mode;
        if (r == KEM_OK)
            r = ListPage(lpPg, lpLIST, mode, lpFH);
        break;
    }
    default:
        if (mode < 0 || mode >= lines)
            return KEM_ERROR;
        if (lpLIST->alOffset[mode] == -1)
            return KEM_LIST_EMPTY_LINE;
        if (!PagerLineStillShown(lpPg, lpLIST, mode, lpFH))
            return KEM_ERROR;
        return PagerSelect(lpPg, lpLIST->alOffset[mode], lpFH);
    }
    if (r != KEM_OK)
        return r;
    return PagerSetFlags(lpPg, lpLIST, lpFH);
}

#endif
