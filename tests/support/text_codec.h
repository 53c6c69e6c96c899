// Shift-JIS (code page 932), EUC-JP and UTF-8 for test texts, through
// iconv in one place. Test texts hold no user-defined characters; the
// programs' own conversion lives in platform/.
#ifndef KEM_TESTS_SUPPORT_TEXT_CODEC_H
#define KEM_TESTS_SUPPORT_TEXT_CODEC_H

#include <iconv.h>

#include <string>

namespace kemtest {

// in re-encoded from the encoding `from` to `to`; "<unconvertible>" when
// some character has no form in `to` (so a test never passes on a silently
// shortened text).
inline std::string Convert(const std::string &in, const char *to, const char *from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "<unconvertible>";
    std::string out(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return "<unconvertible>";
    out.resize(out.size() - room);
    return out;
}

} // namespace kemtest

#endif
