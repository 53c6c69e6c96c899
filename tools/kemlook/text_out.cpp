/*
 * Converts between Shift-JIS, as CP932, and UTF-8 with iconv. ToUtf8 hands character-by-character
 * decoding to SjisTextToUtf8, with DecodeChar as its callback. ToSjis and CopySjis go the other
 * way, CopySjis into a request's fixed buffer.
 */
#include "text_out.h"

#include <iconv.h>

#include <cstring>

#include "textmap.h"

namespace {

std::string Iconv(const std::string &in, const char *to, const char *from, bool *ok) {
    iconv_t cd = iconv_open(to, from);
    // Room is four output bytes per input byte plus 8, so a 3-byte input gets 20 bytes.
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

// One ordinary Shift-JIS character (the system's own codes never get here).
bool DecodeChar(std::string_view sjis, std::string &utf8) {
    bool ok;
    std::string u = Iconv(std::string(sjis), "UTF-8", "CP932", &ok);
    if (ok)
        utf8 += u;
    return ok;
}

} // namespace

std::string ToUtf8(const std::string &sjis) { return SjisTextToUtf8(sjis, DecodeChar); }

bool ToSjis(const std::string &utf8, std::string &sjis) {
    bool ok;
    sjis = Iconv(utf8, "CP932", "UTF-8", &ok);
    return ok;
}

bool CopySjis(const std::string &utf8, char *buf, size_t size) {
    std::string s;
    // The result must be shorter than size so the terminator fits; a 10-byte result needs a size
    // of 11 or more.
    if (!ToSjis(utf8, s) || s.size() >= size)
        return false;
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return true;
}
