// Shift-JIS literals for tests written in UTF-8: the bytes are made
// independently of the code under test, and a literal with no Shift-JIS
// form fails the test that wrote it.
#ifndef KEM_TESTS_SUPPORT_SJIS_LITERAL_H
#define KEM_TESTS_SUPPORT_SJIS_LITERAL_H

#include <gtest/gtest.h>

#include <string>

#include "text_codec.h"

namespace kemtest {

inline std::string Sj(const std::string &utf8) {
    std::string out;
    EXPECT_TRUE(TryConvert(utf8, "CP932", "UTF-8", out)) << "not convertible: " << utf8;
    return out;
}

} // namespace kemtest

#endif
