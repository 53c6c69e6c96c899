// The areas of the English-Japanese file kemdic05 from a parsed source:
// headword data and its forward, reverse and derived-form indexes, and the
// idiom word lists and records.
#ifndef KEM_TOOLS_EIWA_AREAS_H
#define KEM_TOOLS_EIWA_AREAS_H

#include <cstdio>
#include <string>

#include "dic_writer.h"
#include "eiwa_source.h"

namespace kemc {

struct EiwaCounts {
    size_t iEntries = 0, iDerived = 0, iIdioms = 0, iIdiomWords = 0;
};

// Fills the thirteen areas of kemdic05 into areas. Derived forms that name
// no headword, or that are headwords or repeats themselves, are counted in
// src.rejected. False with a message when an index or offset does not fit.
bool BuildEiwaAreas(EiwaSource &src, AreaMap &areas, EiwaCounts &counts,
                    std::string &error);

// Source text to kemdic05 in dir (an existing dictionary set keeps its
// other files).
bool CompileEiwa(std::string_view text, const std::string &dir, EiwaSource &src,
                 EiwaCounts &counts, std::string &error);

// The same from a source file read line by line.
bool CompileEiwaFile(const std::string &path, const std::string &dir, EiwaSource &src,
                     EiwaCounts &counts, std::string &error);

void PrintEiwaReport(const EiwaSource &src, const EiwaCounts &counts, std::FILE *to);

} // namespace kemc

#endif
