// Layout of the option dictionary files: user dictionaries (".usr", written
// by the user dictionary builder) and packaged dictionaries (".opt", written
// by the compiler), read by the engine and the tools.
//
// Both kinds begin with a 40-byte identification text and a 128-byte header
// block, stored plain; everything after them is masked. The areas follow
// the header back to back in the order of their size table; each size is a
// masked little-endian 4-byte number.
#ifndef KEM_COMMON_OPT_LAYOUT_H
#define KEM_COMMON_OPT_LAYOUT_H

#include "dic_format.h"
#include "kemmask.h"

constexpr long kOptIdSize = 40;         // identification text, plain
constexpr long kOptHeaderOffset = 40;   // header block, plain
constexpr long kOptHeaderSize = 128;

// Bytes of the header block (offsets within it): the dictionary mark
// (KEM_DATA_MASK), the kind mark (FF FF a user dictionary, 00 00 packaged),
// three format bytes 01 01 00 and the number of records (4 bytes,
// little-endian; a user dictionary is never empty).
constexpr long kOptHdrMark = 38;
constexpr long kOptHdrKind = 39;
constexpr long kOptHdrFormat = 41;
constexpr long kOptHdrCount = 44;

// File offsets.
constexpr long kOptCountOffset = kOptHeaderOffset + kOptHdrCount;  // 84
constexpr long kOptTopCodeOffset = 88;       // packaged: first user-defined code
constexpr long kOptIndexFlagOffset = 92;     // packaged: 1 = notation indexes
constexpr long kOptNotationSizesOffset = 152; // packaged: OHJ1 OHJD OHG1 OHGD
constexpr long kOptSizesOffset = 168;        // user: OJ1 OJM OImi;
                                             // packaged: OGaiji OJ1 OJ2 OJM
                                             // OImi OG1 OG2 OGM
constexpr long kOptUserAreas = 3;
constexpr long kOptPackedAreas = 8;
constexpr long kOptNotationAreas = 4;
constexpr long kOptUserFirstArea = kOptSizesOffset + 4 * kOptUserAreas;      // 180
constexpr long kOptPackedFirstArea = kOptSizesOffset + 4 * kOptPackedAreas;  // 200

// Readings of a header block h (kOptHeaderSize bytes, or at least the first
// kOptHdrCount + 4): the mark and format bytes, the user kind mark, and the
// record count.
inline bool OptHeaderFormat(const unsigned char *h) {
    return h[kOptHdrMark] == KEM_DATA_MASK && h[kOptHdrFormat] == 1 &&
           h[kOptHdrFormat + 1] == 1 && h[kOptHdrFormat + 2] == 0;
}
inline bool OptHeaderUser(const unsigned char *h) {
    return h[kOptHdrKind] == 0xFF && h[kOptHdrKind + 1] == 0xFF;
}
inline uint32_t OptHeaderCount(const unsigned char *h) {
    return GetLE32(h + kOptHdrCount);
}

static_assert(kOptUserFirstArea == 180 && kOptPackedFirstArea == 200);
static_assert(kOptNotationSizesOffset + 4 * kOptNotationAreas == kOptSizesOffset);

#endif
