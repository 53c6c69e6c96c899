// The Japanese dictionary compiler: source text in, a dictionary set with
// dozure04, kemdic01 and kemdic06 filled out.
#ifndef KEM_TOOLS_KOKUWA_COMPILER_H
#define KEM_TOOLS_KOKUWA_COMPILER_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dic_set.h"
#include "kokuwa_areas.h"
#include "reject_reason.h"
#include "source_format.h"
#include "source_lines.h"

namespace kemc {

struct KokuWaReport {
    size_t iLines = 0;          // headword lines read (comments excluded)
    RejectCounts rejected{};    // lines skipped, by reason
    size_t iDroppedDerived = 0; // derived forms of headwords without Waei
    size_t iRepeatForms = 0;    // 々 forms added
    KokuWaCounts counts;        // what went into the areas
};

// Parses a whole source text. Skipped lines are counted, never fatal.
std::vector<SourceEntry> ParseSource(std::string_view text, KokuWaReport &report);

// Source text to a complete set: the Japanese areas filled, every other
// dictionary empty. False with a message when an index cannot be built.
bool CompileKokuWa(std::string_view text, DicSet &set, KokuWaReport &report,
                   std::string &error);

// The same from a source file, read line by line; false with a message
// when the file cannot be read or an index cannot be built.
bool CompileKokuWaFile(const std::string &path, DicSet &set, KokuWaReport &report,
                       std::string &error);

// Prints the report as "name: count" lines.
void PrintKokuWaReport(const KokuWaReport &report, std::FILE *to);

} // namespace kemc

#endif
