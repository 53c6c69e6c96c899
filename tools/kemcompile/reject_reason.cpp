/*
 * Gives each reason a line can be rejected for a short English label, for use in reports.
 */
#include "reject_reason.h"

namespace kemc {

const char *RejectName(Reject why) {
    switch (why) {
    case Reject::None: return "accepted";
    case Reject::BadLine: return "malformed line";
    case Reject::BadReading: return "reading not kana";
    case Reject::ReadingTooLong: return "reading over 15 codes";
    case Reject::BadNotation: return "notation unusable";
    case Reject::NotationTooLong: return "notation over 31 bytes";
    case Reject::NotShiftJis: return "character outside Shift-JIS";
    case Reject::BadEscape: return "bad escape in meaning";
    case Reject::BadMeaningByte: return "raw lead byte without second byte";
    case Reject::KokugoTooLong: return "Kokugo meaning over 255 bytes";
    case Reject::WaeiTooLong: return "Waei meaning over 65535 bytes";
    case Reject::DisplayOverflow: return "meaning too long for the display";
    case Reject::AreaFull: return "area past 3-byte offsets";
    // Count only marks the number of reasons and is not one itself; it, and any value outside the
    // enum, falls through to "?".
    case Reject::Count: break;
    }
    return "?";
}

} // namespace kemc
