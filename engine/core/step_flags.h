// Stepping helpers every word dictionary family uses in the same shape:
// the page flags from the two neighbour checks, and a move to the
// neighbour one check finds.
#ifndef KEM_ENGINE_STEP_FLAGS_H
#define KEM_ENGINE_STEP_FLAGS_H

#include "kemwsub.h"

// nPageFlg values: a previous entry exists, a next entry exists.
enum { PAGE_HAS_PREV = 2, PAGE_HAS_NEXT = 1 };

// Sets nPageFlg from the checks, flag by flag as they answer; KEM_ERROR on
// a read error (the flags then hold what was found so far).
template <typename Rec, typename Check>
LONG SetPageFlags(Rec *lpRec, LPKEMFHDL lpFH, Check prev, Check next) {
    LONG lAt;
    lpRec->nPageFlg = 0;
    LONG r = prev(lpRec, lpFH, &lAt);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r == KEM_OK)
        lpRec->nPageFlg += PAGE_HAS_PREV;
    r = next(lpRec, lpFH, &lAt);
    if (r == KEM_ERROR)
        return KEM_ERROR;
    if (r == KEM_OK)
        lpRec->nPageFlg += PAGE_HAS_NEXT;
    return KEM_OK;
}

#endif
