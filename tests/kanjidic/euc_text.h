// Test texts between UTF-8 and KANJIDIC's EUC-JP or the engine's Shift-JIS.
#ifndef KEM_TESTS_KANJIDIC_EUC_TEXT_H
#define KEM_TESTS_KANJIDIC_EUC_TEXT_H

#include <string>

#include "text_codec.h"

inline std::string Recode(const std::string &in, const char *to, const char *from) {
    return kemtest::Convert(in, to, from);
}

inline std::string ToEuc(const std::string &utf8) { return Recode(utf8, "EUC-JP", "UTF-8"); }

#endif
