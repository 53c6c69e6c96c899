// kemcompile: writes dictionary files for the engine.
//
//   kemcompile empty-set DIR      a dictionary set that holds no entries
//   kemcompile kokuwa SOURCE DIR  the Japanese dictionaries from a source
//                                 text (README.md), every other one empty
//   kemcompile kanwa SOURCE DIR   the kanji dictionary (kemdic02, kemdickp)
//                                 into DIR, keeping a set already there
//   kemcompile opt SOURCE FILE.opt a packaged option dictionary from a
//                                 source text (option_source.h)
//   kemcompile eiwa SOURCE DIR    the English-Japanese file kemdic05 from a
//                                 source text (eiwa_source.h); the other
//                                 files of the set in DIR are kept
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dic_set.h"
#include "eiwa_areas.h"
#include "kanwa_compiler.h"
#include "kokuwa_compiler.h"
#include "option_writer.h"

namespace {

int Usage() {
    std::fputs("usage: kemcompile empty-set DIR\n"
               "       kemcompile kokuwa SOURCE DIR\n"
               "       kemcompile kanwa SOURCE DIR\n"
               "       kemcompile opt SOURCE FILE.opt\n"
               "       kemcompile eiwa SOURCE DIR\n",
               stderr);
    return 2;
}

int Fail(const std::string &message) {
    std::fprintf(stderr, "kemcompile: %s\n", message.c_str());
    return 1;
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
        if (!kemc::WriteDicSet(dir, kemc::EmptyDicSet(), kemc::kCurrentStamp, error))
            return Fail(error);
        std::printf("wrote an empty dictionary set to %s\n", dir.c_str());
        return 0;
    }
    if (cmd == "kokuwa" && argc == 4) {
        const std::string dir = argv[3];
        mkdir(dir.c_str(), 0755);
        kemc::DicSet set;
        kemc::KokuWaReport report;
        std::string error;
        if (!kemc::CompileKokuWaFile(argv[2], set, report, error) ||
            !kemc::WriteDicSet(dir, set, kemc::kCurrentStamp, error))
            return Fail(error);
        kemc::PrintKokuWaReport(report, stdout);
        std::printf("wrote the dictionary set to %s\n", dir.c_str());
        return 0;
    }
    if (cmd == "kanwa" && argc == 4) {
        std::string text;
        if (!kemc::ReadWholeFile(argv[2], text))
            return Fail(std::string("cannot read ") + argv[2]);
        const std::string dir = argv[3];
        mkdir(dir.c_str(), 0755);
        kemc::DicSet set;
        kemc::KanwaReport report;
        std::string error;
        if (!kemc::CompileKanwa(text, set, report, error) ||
            !kemc::WriteKanwaFiles(dir, set, error))
            return Fail(error);
        kemc::PrintKanwaReport(report, stdout);
        std::printf("wrote the kanji dictionary to %s\n", dir.c_str());
        return 0;
    }
    if (cmd == "opt" && argc == 4) {
        kemc::OptReport report;
        std::string error;
        if (!kemc::CompileOptionFile(argv[2], argv[3], report, error))
            return Fail(error);
        kemc::PrintOptReport(report, stdout);
        std::printf("wrote %s\n", argv[3]);
        return 0;
    }
    if (cmd == "eiwa" && argc == 4) {
        std::string text;
        if (!kemc::ReadWholeFile(argv[2], text))
            return Fail(std::string("cannot read ") + argv[2]);
        kemc::EiwaSource src;
        kemc::EiwaCounts counts;
        std::string error;
        if (!kemc::CompileEiwa(text, argv[3], src, counts, error))
            return Fail(error);
        kemc::PrintEiwaReport(src, counts, stdout);
        std::printf("wrote kemdic05 to %s\n", argv[3]);
        return 0;
    }
    return Usage();
}
