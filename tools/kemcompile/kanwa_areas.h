// The areas of kemdic02 and kemdickp built from a parsed kanji source.
#ifndef KEM_TOOLS_KANWA_AREAS_H
#define KEM_TOOLS_KANWA_AREAS_H

#include <cstddef>
#include <string>

#include "dic_writer.h"
#include "kanwa_source.h"

namespace kemc {

struct KanwaCounts {
    size_t iKanji = 0;        // kanji records
    size_t iRadicals = 0;     // radical records
    size_t iReadings = 0;     // distinct reading keys
    size_t iComponents = 0;   // components with a kanji list
    size_t iCutTexts = 0;     // entry texts shortened to fit the display
    size_t iReferences = 0;   // reference characters offered after the radicals
    size_t iCutReferences = 0; // reference characters beyond the palette's room
};

// Fills every Kanwa area (Kwo1 ... Kw, Kwkp1, Kwkp2, Kwkbi) into areas.
// Kanji whose radical has no radical record are kept (their entry shows no
// radical text). False with a message when an area outgrows its offsets.
bool BuildKanwaAreas(const KanwaSource &src, AreaMap &areas, KanwaCounts &counts,
                     std::string &error);

} // namespace kemc

#endif
