// kemlook --dic kanji: the kanji dictionary.
#ifndef KEM_TOOLS_KEMLOOK_KANJI_CMD_H
#define KEM_TOOLS_KEMLOOK_KANJI_CMD_H

#include <cstdio>

#include "kemdll.h"
#include "look_args.h"

// Runs the request on an open set; returns the exit status (0 found,
// 1 not found, 2 a usage or read error).
int RunKanji(const LookArgs &args, KEMFHDL &fh, FILE *out);

#endif
