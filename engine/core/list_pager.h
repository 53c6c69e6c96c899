// The list pager the word dictionaries share: a page of up to ten lines
// from alOffset[0], paging back and forth, jumps to the next or previous
// initial, selecting a line, and the page and jump flags. The family says
// how to format a line, step between entries, tell the same word, jump and
// load an entry; the pager owns the order of those steps and the results.
#ifndef KEM_ENGINE_LIST_PAGER_H
#define KEM_ENGINE_LIST_PAGER_H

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
    PAGER_NONE = -2,       // Step: no neighbour; Page: a same-word list of one
    PAGER_NO_PREV_ROW = -2, // Skip back: no earlier initial
    PAGER_NO_NEXT_ROW = -3  // Skip forward: no later initial
};

// One family's side of a list request. Each function gets lpRec, the
// family's request record, back.
struct LISTPAGER {
    void *lpRec;
    LONG lPresent;   // the record's current position
    bool bNoSame;    // the result has no same-word list (a reverse search)
    bool bJumps;     // a browse list of this result may jump by initial
    // Formats line i from alOffset[i]: KEM_OK or KEM_ERROR.
    LONG (*Line)(void *lpRec, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH);
    // The entry after (bNext) or before lFrom: KEM_OK with *lpOut,
    // PAGER_NONE, KEM_ERROR.
    LONG (*Step)(void *lpRec, LONG lFrom, bool bNext, LONG *lpOut, LPKEMFHDL lpFH);
    // Whether the entry at lPos is the searched word: KEM_OK with *lpbSame,
    // or KEM_ERROR.
    LONG (*Same)(void *lpRec, LONG lPos, bool *lpbSame, LPKEMFHDL lpFH);
    // The first entry of the next (KEM_LIST_NEXT_ROW) or previous
    // (KEM_LIST_PREV_ROW) initial, into alOffset[0] when nSet is 1: KEM_OK,
    // PAGER_NO_PREV_ROW, PAGER_NO_NEXT_ROW or KEM_ERROR.
    LONG (*Skip)(void *lpRec, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH);
    // Makes lPos current and loads its entry and history record.
    LONG (*Select)(void *lpRec, LONG lPos, LPKEMFHDL lpFH);
};

// Fills the page from alOffset[0]; a first page (nMode KEM_LIST_FIRST) of a
// same-word list that holds only its first entry gives PAGER_NONE.
LONG ListPage(const LISTPAGER *lpPg, LPLDATA lpLIST, LONG nMode, LPKEMFHDL lpFH);
// Carries out lpLIST->nModeFlg with the results of the list exports.
LONG ListCommand(const LISTPAGER *lpPg, LPLDATA lpLIST, LPKEMFHDL lpFH);

#endif
