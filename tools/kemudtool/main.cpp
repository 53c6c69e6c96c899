// kemudtool: the user dictionary builder on the command line.
#include <stdio.h>
#include <string.h>

#include "commands.h"

namespace {

// Printed to stderr both when no command is given and when the command is unknown.
const char kUsage[] =
    "usage: kemudtool check TEXT DICT|- OUT ERR\n"
    "       kemudtool sort IN OUT\n"
    "       kemudtool make SORTED DICT\n"
    "       kemudtool conv [--utf8] DICT OUT\n"
    "       kemudtool merge FIRST SECOND OUT\n"
    "       kemudtool build TEXT DICT\n"
    "Texts may be Shift-JIS or UTF-8; outputs are Shift-JIS (conv --utf8\n"
    "writes UTF-8). build checks, sorts and builds TEXT into DICT, adding\n"
    "the records of DICT when it exists. The exit status is the builder's\n"
    "result code (build: 9 when lines were rejected but the dictionary was\n"
    "built); 64 wrong arguments, 65 not a user dictionary, 71 no work\n"
    "directory.\n";

} // namespace

int main(int argc, char **argv)
{
    // With no command name, usage is printed and the exit status is 64.
    if (argc < 2) {
        fputs(kUsage, stderr);
        return EXIT_USAGE;
    }
    // Only the arguments after the command name go to the command; argv[1] chooses which command
    // runs.
    Args args(argv + 2, argv + argc);
    const char *lpszCmd = argv[1];
    struct Command {
        const char *lpszName;
        int (*run)(const Args &);
    };
    static const Command kCommands[] = {
        {"check", CmdCheck}, {"sort", CmdSort},   {"make", CmdMake},
        {"conv", CmdConv},   {"merge", CmdMerge}, {"build", CmdBuild},
    };
    // The name must match exactly, case included. The matching command's return value becomes the
    // process exit status.
    for (const Command &c : kCommands)
        if (strcmp(lpszCmd, c.lpszName) == 0)
            return c.run(args);
    // An unknown command is treated like a missing one.
    fputs(kUsage, stderr);
    return EXIT_USAGE;
}
