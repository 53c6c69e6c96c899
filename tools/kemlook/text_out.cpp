#include "text_out.h"

#include <iconv.h>

namespace {

std::string Iconv(const std::string &in, const char *to, const char *from, bool *ok) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    *ok = r != static_cast<size_t>(-1);
    out.resize(out.size() - room);
    return out;
}

// The engine moves row-13 symbols into the user area, where the installed
// user font draws them; a terminal has the originals.
unsigned Row13Original(unsigned w) {
    if (w >= 0xF8EB && w <= 0xF8FC)
        return 0x8740 + (w - 0xF8EB);
    if (w >= 0xF940 && w <= 0xF94B)
        return 0x8752 + (w - 0xF940);
    return 0;
}

bool IsMarkerGlyph(unsigned w) { return (w >= 0xF94C && w <= 0xF94F) || w == 0xF95E; }

} // namespace

std::string ToUtf8(const std::string &sjis) {
    std::string out;
    const auto *p = reinterpret_cast<const unsigned char *>(sjis.data());
    size_t n = sjis.size();
    for (size_t i = 0; i < n;) {
        unsigned c = p[i];
        bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (!lead) {
            bool ok;
            std::string u = Iconv(std::string(1, static_cast<char>(c)), "UTF-8", "CP932", &ok);
            out += ok ? u : "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (i + 1 >= n) {
            out += "\xEF\xBF\xBD";
            break;
        }
        unsigned w = (c << 8) | p[i + 1];
        i += 2;
        if (unsigned orig = Row13Original(w))
            w = orig;
        if (IsMarkerGlyph(w)) {
            out += "\xE2\x96\xA0"; // ■
            continue;
        }
        if (w >= 0xF040 && w <= 0xF9FC) {
            out += "\xE3\x80\x93"; // 〓
            continue;
        }
        std::string pair{static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
        bool ok;
        std::string u = Iconv(pair, "UTF-8", "CP932", &ok);
        out += ok ? u : "\xE3\x80\x93";
    }
    return out;
}

bool ToSjis(const std::string &utf8, std::string &sjis) {
    bool ok;
    sjis = Iconv(utf8, "CP932", "UTF-8", &ok);
    return ok;
}
