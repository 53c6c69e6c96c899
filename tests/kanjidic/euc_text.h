// Test texts between UTF-8 and KANJIDIC's EUC-JP or the engine's Shift-JIS.
#ifndef KEM_TESTS_KANJIDIC_EUC_TEXT_H
#define KEM_TESTS_KANJIDIC_EUC_TEXT_H

#include <iconv.h>

#include <string>

inline std::string Recode(const std::string &in, const char *to, const char *from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out(in.size() * 3 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    out.resize(out.size() - room);
    return out;
}

inline std::string ToEuc(const std::string &utf8) { return Recode(utf8, "EUC-JP", "UTF-8"); }

#endif
