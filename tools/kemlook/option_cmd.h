// kemlook --dic opt1 ... opt4: the option dictionaries (".usr" user
// dictionaries and ".opt" packaged dictionaries) named by --opt1 ... --opt4.
#ifndef KEM_TOOLS_KEMLOOK_OPTION_CMD_H
#define KEM_TOOLS_KEMLOOK_OPTION_CMD_H

#include <cstdio>
#include <string>

#include "kemdll.h"
#include "look_args.h"

// The option dictionary number of a --dic value ("opt1" ... "opt4"), or 0.
int OptionNumber(const std::string &dic);

// Copies --opt1 ... --opt4 into the table's option names before opening;
// false when a name does not fit.
bool SetOptionNames(const LookArgs &args, KEMFHDL &fh);

// Runs the request on an open set; returns the exit status (0 found,
// 1 not found, 2 a usage or read error).
int RunOption(const LookArgs &args, KEMFHDL &fh, FILE *out);

#endif
