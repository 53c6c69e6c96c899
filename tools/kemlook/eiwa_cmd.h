// kemlook --dic eiwa: the English-Japanese dictionary (search in either
// direction, derived forms, steps, history, lists); --dic idiom: the idiom
// search over up to three words.
#ifndef KEM_TOOLS_KEMLOOK_EIWA_CMD_H
#define KEM_TOOLS_KEMLOOK_EIWA_CMD_H

#include <cstdio>

#include "kemdll.h"
#include "look_args.h"

// Both return the exit status: 0 found, 1 not found, 2 a usage or read error.
int RunEiwa(const LookArgs &args, KEMFHDL &fh, FILE *out);
int RunIdiom(const LookArgs &args, KEMFHDL &fh, FILE *out);

#endif
