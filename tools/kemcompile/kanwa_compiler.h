// The kanji dictionary compiler: source text in, kemdic02 and kemdickp out.
#ifndef KEM_TOOLS_KANWA_COMPILER_H
#define KEM_TOOLS_KANWA_COMPILER_H

#include <cstdio>
#include <string>
#include <string_view>

#include "dic_set.h"
#include "kanwa_areas.h"

namespace kemc {

struct KanwaReport {
    size_t iLines = 0;
    std::vector<std::string> rejected;
    KanwaCounts counts;
};

// Fills the Kanwa areas of set from a source text. False with a message when
// an area cannot be built; bad lines are reported, never fatal.
bool CompileKanwa(std::string_view text, DicSet &set, KanwaReport &report,
                  std::string &error);

// Writes kemdic02 and, with set.bWithKP, kemdickp into dir, keeping the
// other files of a set already there. A directory without a set first gets
// every other file empty.
bool WriteKanwaFiles(const std::string &dir, const DicSet &set, std::string &error);

void PrintKanwaReport(const KanwaReport &report, std::FILE *to);

} // namespace kemc

#endif
