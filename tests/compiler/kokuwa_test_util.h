// Helpers the Japanese compiler tests share: compiling a source text held in
// the test, and hex byte strings for expected areas written by hand.
#ifndef KEM_TESTS_COMPILER_KOKUWA_TEST_UTIL_H
#define KEM_TESTS_COMPILER_KOKUWA_TEST_UTIL_H

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kokuwa_areas.h"
#include "kokuwa_compiler.h"
#include "temp_dir.h"

namespace kemtest {

// "02 00 0A ff" -> bytes; blanks and '|' only separate.
inline std::vector<uint8_t> Hex(const char *s) {
    std::vector<uint8_t> out;
    std::string digit;
    for (const char *p = s; *p; ++p) {
        if (*p == ' ' || *p == '|' || *p == '\n')
            continue;
        digit += *p;
        if (digit.size() == 2) {
            out.push_back(static_cast<uint8_t>(std::strtoul(digit.c_str(), nullptr, 16)));
            digit.clear();
        }
    }
    EXPECT_TRUE(digit.empty()) << "odd hex string " << s;
    return out;
}

// Parses and builds; fails the test when the build fails.
inline kemc::KokuWaAreas Build(const std::string &source, kemc::KokuWaReport *report = nullptr) {
    kemc::KokuWaReport r;
    std::vector<kemc::SourceEntry> entries = kemc::ParseSource(source, r);
    kemc::KokuWaAreas areas;
    std::string error;
    EXPECT_TRUE(kemc::BuildKokuWaAreas(entries, areas, r.counts, error)) << error;
    if (report)
        *report = r;
    return areas;
}

inline uint32_t BE24(const std::vector<uint8_t> &b, size_t at) {
    return static_cast<uint32_t>(b.at(at) << 16 | b.at(at + 1) << 8 | b.at(at + 2));
}

// A directory that exists for the life of the object.
using ScratchDir = kemtest::TempDir;

} // namespace kemtest

#endif
