#include "sjis_text.h"

#include <iconv.h>

#include <vector>

namespace kemc {

namespace {

constexpr char32_t kPrivateFirst = 0xE000;
constexpr unsigned kCellsPerLead = 188;  // trail bytes 0x40-0x7E, 0x80-0xFC
constexpr unsigned kUserLeads = 10;      // lead bytes 0xF0-0xF9

SjisChar ViaIconv(char32_t cp) {
    // One converter for the whole run: opening it costs far more than a
    // character, and the compiler converts a few million characters.
    static iconv_t cd = iconv_open("CP932", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                  static_cast<char>((cp >> 16) & 0xFF), static_cast<char>(cp >> 24)};
    char outBuf[8];
    char *pin = in;
    char *pout = outBuf;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof outBuf;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
        return {};
    const size_t n = sizeof outBuf - outLeft;
    const auto b0 = static_cast<uint8_t>(outBuf[0]);
    if (n == 1)
        return {b0, 1};
    if (n == 2)
        return {static_cast<uint16_t>(b0 << 8 | static_cast<uint8_t>(outBuf[1])), 2};
    return {};
}

} // namespace

bool DecodeUtf8(std::string_view text, std::u32string &out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        char32_t cp;
        size_t n;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            cp = b & 0x1F;
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            cp = b & 0x0F;
            n = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            cp = b & 0x07;
            n = 4;
        } else {
            return false;
        }
        if (i + n > text.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            const auto c = static_cast<uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (c & 0x3F);
        }
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += n;
    }
    return true;
}

SjisChar ToSjis(char32_t cp) {
    if (cp < 0x80)
        return {static_cast<uint16_t>(cp), 1};
    if (cp >= 0xFF61 && cp <= 0xFF9F)
        return {static_cast<uint16_t>(0xA1 + (cp - 0xFF61)), 1};
    if (cp >= kPrivateFirst && cp < kPrivateFirst + kCellsPerLead * kUserLeads) {
        const unsigned i = static_cast<unsigned>(cp - kPrivateFirst);
        const unsigned lead = 0xF0 + i / kCellsPerLead;
        const unsigned t = i % kCellsPerLead;
        const unsigned trail = t < 63 ? 0x40 + t : 0x80 + (t - 63);
        return {static_cast<uint16_t>(lead << 8 | trail), 2};
    }
    // Characters outside the BMP have no Shift-JIS form; those inside are
    // looked up once and kept in a flat table (bit 31 marks a known cell).
    if (cp > 0xFFFF)
        return {};
    static std::vector<uint32_t> known(0x10000, 0);
    const uint32_t k = known[cp];
    if (k != 0)
        return {static_cast<uint16_t>(k & 0xFFFF), static_cast<uint8_t>((k >> 16) & 0xFF)};
    SjisChar c = ViaIconv(cp);
    // The table must not hand out cells that mean something else here: one
    // byte beyond ASCII and half-width katakana, or the user area, which
    // belongs to the private use mapping above.
    if ((c.nBytes == 1 && c.code >= 0x80) || (c.nBytes == 2 && c.code >= 0xF040 && c.code <= 0xF9FC))
        c = {};
    known[cp] = 0x80000000u | static_cast<uint32_t>(c.nBytes) << 16 | c.code;
    return c;
}

void PutSjis(std::string &out, SjisChar c) {
    if (c.nBytes == 2)
        out.push_back(static_cast<char>(c.code >> 8));
    out.push_back(static_cast<char>(c.code & 0xFF));
}

} // namespace kemc
