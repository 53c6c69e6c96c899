// English idiom search: up to three words, an AND search over the words'
// idiom lists, and the result text. Also the check-only mode the
// English-Japanese search asks after every entry shown.
#ifndef KEM_ENGINE_T4EIJUKU_H
#define KEM_ENGINE_T4EIJUKU_H

#include "kemwsub.h"

constexpr LONG kEijukuMaxCodes = 19;  // codes per word
constexpr LONG kEijukuMaxAnd = 255;   // idioms in one result

LONG T41Search(LPEIDATA lpEID, LPEISDATA lpEIS, LPKEMFHDL lpFH);
LONG T411TangoCut(LPEIDATA lpEID, LPEISDATA lpEIS);
LONG T412Idx3(LPCSTR lpszBuf, LONG *lpOffset, LONG *lpCnt, LPKEMFHDL lpFH);
LONG T42Matching(LONG nMode, LPEISDATA lpEIS, LPKEMFHDL lpFH);
LONG T43IGet(LPEISDATA lpEIS, LPEIDATA lpEID, LPKEMFHDL lpFH);

#endif
