// Whole files in and out, and what a directory holds, for tests.
#ifndef KEM_TESTS_SUPPORT_FILES_H
#define KEM_TESTS_SUPPORT_FILES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kemtest {

// The bytes of a file; empty when it cannot be read.
inline std::string ReadFile(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Replaces a file with the bytes; a failed write fails the test.
inline void WriteFile(const std::string &path, const std::string &data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
    ASSERT_TRUE(f.good()) << path;
}

inline bool Exists(const std::string &path) { return std::filesystem::exists(path); }

// Names of the files in a directory, sorted.
inline std::vector<std::string> ListDir(const std::string &dir) {
    std::vector<std::string> v;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace kemtest

#endif
