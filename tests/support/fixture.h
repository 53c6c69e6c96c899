// Raw files and hand-made fixed-file headers, for the tests that build or
// damage dictionary files byte by byte.
#ifndef KEM_TESTS_SUPPORT_FIXTURE_H
#define KEM_TESTS_SUPPORT_FIXTURE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kemmask.h"
#include "temp_dir.h"

namespace kemtest {

inline void WriteBytes(const std::string &path, const std::vector<uint8_t> &data) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (!data.empty())
        std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

inline std::vector<uint8_t> ReadBytes(const std::string &path) {
    std::vector<uint8_t> out;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return out;
}

// A fixed-file header written by hand, independent of the dictionary
// compiler: 30 free bytes, the plain 10-byte stamp, then the given sizes as
// masked little-endian numbers.
inline std::vector<uint8_t> HandHeader(const char *stamp, std::vector<uint32_t> sizes) {
    std::vector<uint8_t> out(30, 0);
    for (int i = 0; i < 10; ++i)
        out.push_back(static_cast<uint8_t>(stamp[i]));
    for (uint32_t s : sizes)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(((s >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK));
    return out;
}

inline void AppendMasked(std::vector<uint8_t> &out, const std::vector<uint8_t> &data) {
    for (uint8_t b : data)
        out.push_back(static_cast<uint8_t>(b ^ KEM_DATA_MASK));
}

} // namespace kemtest

#endif
