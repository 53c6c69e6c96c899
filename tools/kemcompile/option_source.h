// The readable source of packaged option dictionaries (".opt"): one entry
// per line, UTF-8, three TAB-separated fields
//
//   headword TAB notations TAB meaning
//
// The headword is the reading (kana, letters, digits; symbols are allowed
// and ignored by searches), optionally followed by an annotation in
// parentheses （…） that reverse searches keep after the reversed reading.
// Notations are written forms separated by ';' (may be empty). In the
// meaning '|' or '｜' starts a new display line. Empty lines and lines
// starting with '#' are ignored.
#ifndef KEM_TOOLS_OPTION_SOURCE_H
#define KEM_TOOLS_OPTION_SOURCE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dic_writer.h"

namespace kemc {

// Why a line was left out of an option dictionary.
enum class OptReject {
    None,
    BadLine,        // not three fields, or not UTF-8
    NotShiftJis,    // a character Shift-JIS (CP932) lacks
    BadHeadword,    // nothing searchable, a kanji outside an annotation
    HeadwordTooLong,// more than 100 bytes
    BadMeaning,     // empty
    MeaningTooLong, // more than 65535 bytes, or over the 3801-byte display
    Count
};
inline constexpr size_t kOptRejectCount = static_cast<size_t>(OptReject::Count);
const char *OptRejectName(OptReject why);

inline constexpr size_t kOptMaxHeadword = 100;     // 1-byte record length
inline constexpr size_t kOptMaxNotationBytes = 249; // OHJD size byte below 0xFF
inline constexpr size_t kOptMeaningDisplay = 3801;  // ODATA.szIBuf without NUL

struct OptEntry {
    std::string headword;               // Shift-JIS, double-byte characters
    std::vector<std::string> notations; // Shift-JIS, double-byte characters
    Bytes meaning;                      // meaning-text code
    size_t iDroppedNotations = 0;       // notations a notation search cannot reach
};

// Parses one line (without its line end; a trailing CR is allowed).
OptReject ParseOptLine(std::string_view line, OptEntry &out);

// UTF-8 to the full-width Shift-JIS form the engine gives a typed word;
// false when a character has no Shift-JIS form.
bool OptToFullWidth(std::string_view text, std::string &out);

// Encodes a meaning: printable ASCII one byte each (the engine shows it full
// or half width), everything else as Shift-JIS pairs; '|' becomes the
// line-break mark ｜. False when a character has no Shift-JIS form.
bool EncodeOptMeaning(std::string_view text, Bytes &out);

// The most bytes the engine's decoder writes for a meaning.
size_t OptDecodedSize(const Bytes &meaning);

} // namespace kemc

#endif
