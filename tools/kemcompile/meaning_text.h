// Meaning texts: from the source notation (UTF-8 with backslash escapes) to
// the meaning-text code the engine decodes, and the most the decoder can
// write for a text.
#ifndef KEM_TOOLS_MEANING_TEXT_H
#define KEM_TOOLS_MEANING_TEXT_H

#include <cstddef>
#include <string_view>

#include "dic_writer.h"
#include "reject_reason.h"

namespace kemc {

enum class MeaningDic { Kokugo, Waei };

// The decoder writes into a 602-byte buffer: 601 bytes and the NUL.
inline constexpr size_t kMeaningDisplayMax = 601;

// Encodes one meaning. Escapes: \1 ... \5 the control codes, \\ a backslash,
// \xHH one raw byte. Printable ASCII is one byte each; kana and punctuation
// that the code holds in one byte are stored so; everything else as its
// Shift-JIS pair. Returns Reject::None or the reason the text cannot be
// stored; out is then unspecified.
Reject EncodeMeaning(std::string_view src, Bytes &out);

// Upper bound of the bytes (without the NUL) the engine's decoder writes for
// text in the given dictionary: every byte is charged its dearest expansion
// (start glyph, sentence ends, line breaks), whatever its neighbours.
size_t DecodedSizeBound(const Bytes &text, MeaningDic dic);

// Checks that every raw Shift-JIS lead byte is followed by a second byte, so
// the decoder never reads past the record.
bool LeadBytesComplete(const Bytes &text);

} // namespace kemc

#endif
