// Bytes of hand-made dictionary files: masked areas, little-endian 32-bit
// sizes and big-endian 24-bit offsets, written out independently of the
// code under test.
#ifndef KEM_TESTS_SUPPORT_DIC_BYTES_H
#define KEM_TESTS_SUPPORT_DIC_BYTES_H

#include <cstdint>
#include <string>

#include "kemmask.h"

namespace kemtest {

inline std::string Masked(std::string s) {
    for (char &c : s)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ KEM_DATA_MASK);
    return s;
}

inline std::string Le32(uint32_t u) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; i++)
        s[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}

inline std::string Be3(uint32_t u) {
    return {static_cast<char>(u >> 16), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>(u & 0xFF)};
}

} // namespace kemtest

#endif
