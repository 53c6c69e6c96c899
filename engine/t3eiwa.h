// English-Japanese search. For now only the list line formatter, which the
// option dictionary lists share.
#ifndef KEM_ENGINE_T3EIWA_H
#define KEM_ENGINE_T3EIWA_H

#include "kemwsub.h"

// Formats line iNo of lpLIST: the headword lpszBuf, then (when it fits
// whole) a full-width blank and the meaning lpszImi; at most 40 bytes,
// shortened with "…", NUL-padded to 42. Returns 1, or -1 for a line number
// outside the page.
LONG T3611Line(LONG iNo, LPCSTR lpszBuf, LPCSTR lpszImi, LPLDATA lpLIST, LPKEMFHDL lpFH);

#endif
