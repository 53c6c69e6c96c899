// Why a source line was left out of the dictionary. Lines are never cut to
// fit: a line that does not fit is skipped and counted under one reason.
#ifndef KEM_TOOLS_REJECT_REASON_H
#define KEM_TOOLS_REJECT_REASON_H

#include <array>
#include <cstddef>

namespace kemc {

enum class Reject {
    None,
    BadLine,          // wrong number of fields or not UTF-8
    BadReading,       // empty, a character without a dictionary code, letters,
                      // no kana, or the long vowel before the first kana
    ReadingTooLong,   // more than 15 codes (the reading display holds 15)
    BadNotation,      // nothing before ・, or a character a notation cannot hold
    NotationTooLong,  // more than 31 bytes, or a record over 127 bytes
    NotShiftJis,      // a character Shift-JIS (CP932) lacks
    BadEscape,        // unknown backslash sequence in a meaning
    BadMeaningByte,   // a raw lead byte without its second byte
    KokugoTooLong,    // more than 255 bytes encoded
    WaeiTooLong,      // more than 65535 bytes encoded
    DisplayOverflow,  // the decoded meaning could exceed the 601-byte display
    AreaFull,         // an area would pass its 3-byte offsets
    Count
};

inline constexpr size_t kRejectCount = static_cast<size_t>(Reject::Count);

// Counts per reason, indexed by the enum value.
using RejectCounts = std::array<size_t, kRejectCount>;

// Short English name of a reason for reports ("reading too long" ...).
const char *RejectName(Reject why);

} // namespace kemc

#endif
