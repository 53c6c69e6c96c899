// Writing packaged option dictionaries (".opt"): the plain header block, the
// masked area size tables and every area the engine reads.
#ifndef KEM_TOOLS_OPTION_WRITER_H
#define KEM_TOOLS_OPTION_WRITER_H

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dic_writer.h"
#include "option_source.h"
#include "source_lines.h"

namespace kemc {

// The unmasked areas of one packaged dictionary.
struct OptAreas {
    Bytes gaiji, j1, j2, jm, imi, g1, g2, gm, hj1, hjd, hg1, hgd;
    bool bNotation = false; // the four notation areas are written
    size_t iRecords = 0;
};

// One index entry of OJ2 / OG2 for this many headword records at least; a
// large initial gets a stride near the square root of its size.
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

// The same for entries handed in one at a time: each meaning goes to Imi at
// once, so a source need not be held whole.
struct OptIntake;
struct OptIntakeDeleter {
    void operator()(OptIntake *p) const;
};
using OptIntakePtr = std::unique_ptr<OptIntake, OptIntakeDeleter>;
OptIntakePtr StartOptAreas();
bool AddOptEntry(OptIntake &in, OptEntry &&e, std::string &error);
bool FinishOptAreas(OptIntake &in, OptAreas &areas, std::string &error);

// Parses a whole source text and writes FILE.opt. False with a message.
bool CompileOption(const std::string &text, const std::string &path, OptReport &report,
                   std::string &error);
// The same from a source file read line by line.
bool CompileOptionFile(const std::string &source, const std::string &path, OptReport &report,
                       std::string &error);
// The same over the lines lines() hands on (false when they could not be
// read); source names them in messages.
bool CompileOptionLines(const std::function<bool(const LineFn &)> &lines, const std::string &source,
                        const std::string &path, OptReport &report, std::string &error);
void PrintOptReport(const OptReport &report, std::FILE *to);

} // namespace kemc

#endif
