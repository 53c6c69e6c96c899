// Source text (UTF-8) to Shift-JIS, one character at a time, so that callers
// can decide per character how to store it and which reason to report.
#ifndef KEM_TOOLS_SJIS_TEXT_H
#define KEM_TOOLS_SJIS_TEXT_H

#include <cstdint>
#include <string>
#include <string_view>

namespace kemc {

// Decodes UTF-8 strictly (no overlongs, no surrogates, nothing past
// U+10FFFF). Returns false on malformed input.
bool DecodeUtf8(std::string_view text, std::u32string &out);

// Shift-JIS form of one character: nBytes 1 (code < 0x100), 2 (code is the
// pair, lead byte high), or 0 when Shift-JIS has no such character.
struct SjisChar {
    uint16_t code = 0;
    uint8_t nBytes = 0;
};

// ASCII and the half-width katakana are one byte; the private use area
// U+E000 on maps in order onto the user-defined cells 0xF040-0xF9FC;
// everything else goes through the system's CP932 table.
SjisChar ToSjis(char32_t cp);

// Appends the bytes of c.
void PutSjis(std::string &out, SjisChar c);

} // namespace kemc

#endif
