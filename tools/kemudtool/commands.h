// The commands of kemudtool. Each returns the process exit status: the
// builder's result code, or one of the codes below for what the program
// refuses before calling the builder.
#ifndef KEM_KEMUDTOOL_COMMANDS_H
#define KEM_KEMUDTOOL_COMMANDS_H

#include <string>
#include <vector>

constexpr int EXIT_USAGE = 64;    // wrong arguments
constexpr int EXIT_NOT_DIC = 65;  // not a user dictionary (name or header)
constexpr int EXIT_NO_WORK = 71;  // no work directory

using Args = std::vector<std::string>;

int CmdCheck(const Args &args);  // TEXT DICT|- OUT ERR
int CmdSort(const Args &args);   // IN OUT
int CmdMake(const Args &args);   // SORTED DICT
int CmdConv(const Args &args);   // [--utf8] DICT OUT
int CmdMerge(const Args &args);  // FIRST SECOND OUT
int CmdBuild(const Args &args);  // TEXT DICT

#endif
