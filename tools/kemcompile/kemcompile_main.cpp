// kemcompile: writes dictionary files for the engine.
//
//   kemcompile empty-set DIR      a dictionary set that holds no entries
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dic_set.h"

namespace {

int Usage() {
    std::fputs("usage: kemcompile empty-set DIR\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return Usage();
    std::string cmd = argv[1];
    if (cmd == "empty-set" && argc == 3) {
        std::string dir = argv[2];
        mkdir(dir.c_str(), 0755);
        std::string error;
        if (!kemc::WriteDicSet(dir, kemc::EmptyDicSet(), kemc::kCurrentStamp, error)) {
            std::fprintf(stderr, "kemcompile: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote an empty dictionary set to %s\n", dir.c_str());
        return 0;
    }
    return Usage();
}
