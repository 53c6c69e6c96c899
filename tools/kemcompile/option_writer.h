// Writing packaged option dictionaries (".opt"): the plain header block, the
// masked area size tables and every area the engine reads.
#ifndef KEM_TOOLS_OPTION_WRITER_H
#define KEM_TOOLS_OPTION_WRITER_H

#include <cstdio>
#include <string>
#include <vector>

#include "dic_writer.h"
#include "option_source.h"

namespace kemc {

// The unmasked areas of one packaged dictionary.
struct OptAreas {
    Bytes gaiji, j1, j2, jm, imi, g1, g2, gm, hj1, hjd, hg1, hgd;
    bool bNotation = false; // the four notation areas are written
    size_t iRecords = 0;
};

// One index entry of OJ2 / OG2 for this many headword records.
inline constexpr size_t kOptIdx2Stride = 16;

// Lays out the areas for the entries (in any order). False with a message
// when an area passes its 3-byte offsets.
bool BuildOptAreas(const std::vector<OptEntry> &entries, OptAreas &areas, std::string &error);

// The complete file image: identification text, header block (top code
// wTopCode for user-defined characters, 0 = the default), masked sizes and
// areas.
Bytes BuildOptImage(const OptAreas &areas, uint16_t wTopCode);

struct OptReport {
    size_t iLines = 0;
    size_t iEntries = 0;
    size_t iNotations = 0;
    size_t iDroppedNotations = 0;
    size_t rejected[kOptRejectCount] = {};
};

// Parses a whole source text and writes FILE.opt. False with a message.
bool CompileOption(const std::string &text, const std::string &path, OptReport &report,
                   std::string &error);
void PrintOptReport(const OptReport &report, std::FILE *to);

} // namespace kemc

#endif
