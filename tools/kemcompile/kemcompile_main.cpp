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

// Each command compiles its source into its target and prints its report;
// false with a message.
bool EmptySet(const std::string &dir, const std::string &, std::string &error) {
    mkdir(dir.c_str(), 0755);
    return kemc::WriteDicSet(dir, kemc::EmptyDicSet(), kemc::kCurrentStamp, error);
}

bool KokuWa(const std::string &source, const std::string &dir, std::string &error) {
    kemc::DicSet set;
    kemc::KokuWaReport report;
    if (!kemc::CompileKokuWaFile(source, set, report, error))
        return false;
    mkdir(dir.c_str(), 0755);
    if (!kemc::WriteDicSet(dir, set, kemc::kCurrentStamp, error))
        return false;
    kemc::PrintKokuWaReport(report, stdout);
    return true;
}

bool Kanwa(const std::string &source, const std::string &dir, std::string &error) {
    std::string text;
    if (!kemc::ReadWholeFile(source, text)) {
        error = "cannot read " + source;
        return false;
    }
    mkdir(dir.c_str(), 0755);
    kemc::DicSet set;
    kemc::KanwaReport report;
    if (!kemc::CompileKanwa(text, set, report, error) || !kemc::WriteKanwaFiles(dir, set, error))
        return false;
    kemc::PrintKanwaReport(report, stdout);
    return true;
}

bool Option(const std::string &source, const std::string &file, std::string &error) {
    kemc::OptReport report;
    if (!kemc::CompileOptionFile(source, file, report, error))
        return false;
    kemc::PrintOptReport(report, stdout);
    return true;
}

bool Eiwa(const std::string &source, const std::string &dir, std::string &error) {
    kemc::EiwaSource src;
    kemc::EiwaCounts counts;
    if (!kemc::CompileEiwaFile(source, dir, src, counts, error))
        return false;
    kemc::PrintEiwaReport(src, counts, stdout);
    return true;
}

struct Command {
    const char *lpszName;
    int iArgs;  // after the command name
    bool (*run)(const std::string &, const std::string &, std::string &);
    const char *lpszWrote;  // printed before the target once it is written
};

constexpr Command kCommands[] = {
    {"empty-set", 1, EmptySet, "wrote an empty dictionary set to "},
    {"kokuwa", 2, KokuWa, "wrote the dictionary set to "},
    {"kanwa", 2, Kanwa, "wrote the kanji dictionary to "},
    {"opt", 2, Option, "wrote "},
    {"eiwa", 2, Eiwa, "wrote kemdic05 to "},
};

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return Usage();
    for (const Command &c : kCommands) {
        if (std::strcmp(argv[1], c.lpszName) != 0 || argc != c.iArgs + 2)
            continue;
        std::string error;
        if (!c.run(argv[2], c.iArgs == 2 ? argv[3] : "", error))
            return Fail(error);
        std::printf("%s%s\n", c.lpszWrote, argv[argc - 1]);
        return 0;
    }
    return Usage();
}
