// What the engine's result codes mean, in the words kemlook prints.
#ifndef KEM_TOOLS_KEMLOOK_EXPLAIN_H
#define KEM_TOOLS_KEMLOOK_EXPLAIN_H

#include "kemdll.h"

// SrchKokuWa.
const char *ExplainKokuWa(LONG r);
// SrchEiwa and SrchOption, which share their codes.
const char *ExplainWord(LONG r);
// ListEiwa and ListOption.
const char *ExplainList(LONG r);
// SrchEijukugo.
const char *ExplainIdiom(LONG r);
// SrchKanwa.
const char *ExplainKanji(LONG r);

#endif
