// The readable source format of the Japanese dictionaries: one headword per
// line, TAB-separated fields (see README.md), parsed into the byte forms the
// dictionary areas store.
#ifndef KEM_TOOLS_SOURCE_FORMAT_H
#define KEM_TOOLS_SOURCE_FORMAT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dic_writer.h"
#include "reject_reason.h"

namespace kemc {

inline constexpr size_t kMaxReadingCodes = 15;   // reading display: 31 bytes
inline constexpr size_t kMaxNotationBytes = 31;  // notation display: 31 bytes
inline constexpr size_t kMaxKokugoBytes = 255;   // 1-byte length
inline constexpr size_t kMaxWaeiBytes = 65535;   // 2-byte length

struct SourceEntry {
    std::string reading;                 // dictionary code, no NUL
    std::vector<std::string> notations;  // Shift-JIS; [0] is the main one
    std::vector<std::string> derived;    // Shift-JIS, Waei-only forms
    Bytes kokugo;                        // meaning-text code
    Bytes waei;
    bool bWaei = false;                  // the headword has a Waei meaning
    size_t iLine = 0;                    // 1-based source line
    size_t iDroppedDerived = 0;          // derived forms left out (no Waei)
    size_t iRepeatForms = 0;             // 々 forms added for searching
};

// True for lines that hold no headword: empty, or starting with '#'.
bool IsIgnoredLine(std::string_view line);

// Parses one headword line (without its line end; a trailing CR is allowed).
// Returns Reject::None and fills out, or the reason the line is skipped.
Reject ParseSourceLine(std::string_view line, SourceEntry &out);

// Reading (UTF-8 kana) to dictionary code.
Reject ReadingToCode(std::string_view text, std::string &out);

// Notation (UTF-8) to the Shift-JIS double-byte form a search word takes
// (half-width letters and kana made full width, as the engine does to what
// the user types).
Reject NotationToSjis(std::string_view text, std::string &out);

} // namespace kemc

#endif
