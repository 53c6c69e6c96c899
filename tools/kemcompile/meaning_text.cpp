#include "meaning_text.h"

#include <array>
#include <string>

#include "kemwsub.h"
#include "sjis_text.h"

namespace kemc {

namespace {

// Shift-JIS pair -> one-byte code, for the characters the meaning-text code
// holds in one byte (voiced hiragana 6-30, kana and punctuation 161-223,
// ト ル ン 252-254). Built from the engine's own decoder so the two cannot
// disagree.
const std::array<uint8_t, 0x10000> &OneByteCodes() {
    static const std::array<uint8_t, 0x10000> table = [] {
        std::array<uint8_t, 0x10000> t{};
        auto add = [&](unsigned first, unsigned last) {
            for (unsigned b = first; b <= last; ++b) {
                const WORD s = CnvKemAsc2SJ(static_cast<BYTE>(b));
                if (s != 0xFFFF && t[s] == 0)
                    t[s] = static_cast<uint8_t>(b);
            }
        };
        add(6, 30);
        add(161, 223);
        add(252, 254);
        return t;
    }();
    return table;
}

// Lead bytes the decoder takes for codes of their own before it looks for a
// Shift-JIS pair (す。 と。 る。, ト ル ン): characters with these lead bytes
// cannot be stored as pairs.
bool IsTakenLead(unsigned b) {
    return (b >= 237 && b <= 239) || (b >= 252 && b <= 254);
}

bool IsLead(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrail(unsigned b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

} // namespace

Reject EncodeMeaning(std::string_view src, Bytes &out) {
    out.clear();
    thread_local std::u32string cps;  // kept: one allocation for all texts
    if (!DecodeUtf8(src, cps))
        return Reject::BadLine;
    const auto &oneByte = OneByteCodes();
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == '\\') {
            if (i + 1 >= cps.size())
                return Reject::BadEscape;
            const char32_t e = cps[++i];
            if (e >= '1' && e <= '5') {
                out.push_back(static_cast<uint8_t>(e - '0'));
            } else if (e == '\\') {
                out.push_back('\\');
            } else if (e == 'x' && i + 2 < cps.size() && HexDigit(cps[i + 1]) >= 0 &&
                       HexDigit(cps[i + 2]) >= 0) {
                out.push_back(static_cast<uint8_t>(HexDigit(cps[i + 1]) * 16 + HexDigit(cps[i + 2])));
                i += 2;
            } else {
                return Reject::BadEscape;
            }
            continue;
        }
        if (c >= 0x20 && c <= 0x7E) {
            out.push_back(static_cast<uint8_t>(c));
            continue;
        }
        if (c < 0x20 || c == 0x7F)
            return Reject::BadLine;
        SjisChar s = ToSjis(c);
        if (s.nBytes == 1) {
            // Half-width katakana: its one byte would read as hiragana in
            // this code, so store the full-width form.
            s = {CnvAsc2SJ(s.code), 2};
            if (s.code < 0x100)
                return Reject::NotShiftJis;
        }
        if (s.nBytes == 0)
            return Reject::NotShiftJis;
        if (const uint8_t b = oneByte[s.code]; b != 0) {
            out.push_back(b);
            continue;
        }
        if (IsTakenLead(s.code >> 8))
            return Reject::NotShiftJis;
        out.push_back(static_cast<uint8_t>(s.code >> 8));
        out.push_back(static_cast<uint8_t>(s.code & 0xFF));
    }
    if (!LeadBytesComplete(out))
        return Reject::BadMeaningByte;
    return Reject::None;
}

bool LeadBytesComplete(const Bytes &text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned b = text[i];
        if (IsLead(b) && !IsTakenLead(b)) {
            if (i + 1 >= text.size() || !IsTrail(text[i + 1]))
                return false;
            ++i;
        }
    }
    return true;
}

size_t DecodedSizeBound(const Bytes &text, MeaningDic dic) {
    const bool kokugo = dic == MeaningDic::Kokugo;
    size_t n = 2;  // start glyph
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned b = text[i];
        if (kokugo && b == 2)
            n += 6;  // 。, CR LF, marker glyph
        else if (kokugo && b >= 1 && b <= 5)
            n += 4;  // 。 and a glyph (code 1: its 0xFF 0xFF)
        else if (!kokugo && (b == '{' || b == '['))
            n += 4;  // CR LF and the character
        else if (b >= 237 && b <= 239)
            n += 4;  // す。 と。 る。
        else if (IsLead(b) && !IsTakenLead(b) && i + 1 < text.size()) {
            n += 2;
            ++i;
        } else
            n += 2;
    }
    if (kokugo)
        n += 2;  // closing 。
    return n;
}

} // namespace kemc
