// kemlook: looks words up in a dictionary set from the command line.
// Input and output are UTF-8.
//
//   kemlook --dir DIR --status    which dictionary files opened, and why not
#include <cstdio>
#include <cstring>
#include <string>

#include "status.h"

namespace {

int Usage(FILE *out) {
    std::fputs("usage: kemlook --dir DIR --status\n"
               "  --dir DIR   the dictionary directory\n"
               "  --status    report which dictionary files open, their version\n"
               "              stamps and area sizes\n",
               out);
    return out == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string dir;
    bool status = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--status")
            status = true;
        else if (a == "--help" || a == "-h")
            return Usage(stdout);
        else {
            std::fprintf(stderr, "kemlook: unknown argument '%s'\n", a.c_str());
            return Usage(stderr);
        }
    }
    if (dir.empty() || !status)
        return Usage(stderr);
    return PrintStatus(dir, stdout);
}
