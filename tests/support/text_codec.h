// Shift-JIS (code page 932), EUC-JP and UTF-8 for test texts, through
// iconv in one place. Test texts hold no user-defined characters; the
// programs' own conversion lives in platform/.
#ifndef KEM_TESTS_SUPPORT_TEXT_CODEC_H
#define KEM_TESTS_SUPPORT_TEXT_CODEC_H

#include <iconv.h>

#include <string>

namespace kemtest {

// Re-encodes in from the encoding `from` to `to` into out; false when the
// converter cannot be opened or some character has no form in `to`.
inline bool TryConvert(const std::string &in, const char *to, const char *from,
                       std::string &out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.assign(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return false;
    out.resize(out.size() - room);
    return true;
}

// in re-encoded from the encoding `from` to `to`; "<unconvertible>" when
// some character has no form in `to` (so a test never passes on a silently
// shortened text).
inline std::string Convert(const std::string &in, const char *to, const char *from) {
    std::string out;
    return TryConvert(in, to, from, out) ? out : "<unconvertible>";
}

// The three directions the tests need.
inline std::string SjisOf(const std::string &utf8) { return Convert(utf8, "CP932", "UTF-8"); }
inline std::string Utf8Of(const std::string &sjis) { return Convert(sjis, "UTF-8", "CP932"); }
inline std::string EucOf(const std::string &utf8) { return Convert(utf8, "EUC-JP", "UTF-8"); }

} // namespace kemtest

#endif
