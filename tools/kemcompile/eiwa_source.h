// The English-Japanese source text: headword entries with their meaning,
// examples and inflections, derived forms, and idioms. UTF-8, one record a
// line, fields separated by tabs; '#' starts a comment line.
//
//   E <tab> headword <tab> meaning [<tab> examples [<tab> inflections]]
//   D <tab> derived form <tab> headword
//   I <tab> idiom <tab> meaning
//
// Text fields use the meaning notation (meaning_text.h: \1-\5, \\, \xHH)
// plus these marks of the English entries:
//   {pos N}   part-of-speech mark N (1-12)
//   {pron N}  pronunciation symbol N (1-10)
//   {infl N}  inflection label N (1-8)
//   {n}       the next meaning number (also "＼")
//   {'} {`}   acute and grave accent on the preceding vowel
// In examples "＼" or {n} starts the translation and "/" after it the next
// example.
#ifndef KEM_TOOLS_EIWA_SOURCE_H
#define KEM_TOOLS_EIWA_SOURCE_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dic_writer.h"

namespace kemc {

enum class EiwaReject {
    None,
    BadLine,       // unknown kind, wrong number of fields, not UTF-8
    BadHeadword,   // empty, no letter, or a character without a code
    HeadTooLong,   // more than 46 codes
    BadText,       // a text field the meaning code cannot hold
    BodyTooLong,   // entry body over 972 bytes
    NoBase,        // derived form whose headword is not in the source
    Shadowed,      // derived form that is itself a headword, or repeated
    BadIdiom,      // idiom with a character without a code, or no word
    IdiomTooLong,  // idiom record over 255 bytes
    Count
};
inline constexpr size_t kEiwaRejectCount = static_cast<size_t>(EiwaReject::Count);
const char *EiwaRejectName(EiwaReject why);

struct EiwaEntry {
    std::string head;  // C-code
    Bytes body;        // meaning, 0x02 examples, 0xFF inflections
};
struct EiwaDerived {
    std::string form;  // C-code
    std::string base;  // C-code of the headword
};
struct EiwaIdiom {
    std::string text;  // C-code, words separated by the blank code
    Bytes meaning;
};

struct EiwaSource {
    std::vector<EiwaEntry> entries;
    std::vector<EiwaDerived> derived;
    std::vector<EiwaIdiom> idioms;
    size_t iLines = 0;
    std::array<size_t, kEiwaRejectCount> rejected{};
};

// An English word or idiom (UTF-8) in dictionary code; false when a
// character has none.
bool EnglishToCode(std::string_view text, std::string &out);
// A text field with the marks above, encoded; EiwaReject::BadText when it
// cannot be stored.
EiwaReject EncodeEiwaText(std::string_view src, Bytes &out);

// Parses the whole text; lines that do not fit are counted and skipped.
EiwaSource ParseEiwaSource(std::string_view text);
// Parses one line (without its '\n') into src, the same way.
void ParseEiwaLine(std::string_view line, EiwaSource &src);

} // namespace kemc

#endif
