// A packaged dictionary written byte by byte, independent of the compiler:
// the one entry いぬ (notation 犬, meaning "dog") in every area.
#ifndef KEM_TESTS_OPTION_HAND_OPT_H
#define KEM_TESTS_OPTION_HAND_OPT_H

#include <cstdint>
#include <string>
#include <vector>

#include "kemmask.h"

namespace opttest {

using ByteVec = std::vector<uint8_t>;

struct HandAreas {
    ByteVec gaiji, j1, j2, jm, imi, g1, g2, gm, hj1, hjd, hg1, hgd;
    uint16_t top = 0;         // file offset 88, big-endian
    uint8_t indexFlag = 1;    // file offset 92
    uint32_t sizeScale = 1;   // every size multiplied (to run past the file)
};

inline HandAreas HandInu() {
    HandAreas a;
    a.gaiji = {0x00, 0x00};
    a.j1.assign(752 * 3, 0xFF);
    a.j1[855] = a.j1[856] = a.j1[857] = 0x00;        // い: JIS 0x2424
    a.j2 = {0x08, 0x00, 0x00, 0x00, 0x82, 0xA2, 0x82, 0xCA, 0xFF};
    a.jm = {0x04, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0x82, 0xA2, 0x82, 0xCA};
    a.imi = {0x00, 0x03, 'd', 'o', 'g'};
    a.g1.assign(752 * 3, 0xFF);
    a.g1[975] = a.g1[976] = a.g1[977] = 0x00;        // ぬ: JIS 0x244C
    a.g2 = {0x08, 0x00, 0x00, 0x00, 0x82, 0xCA, 0x82, 0xA2, 0xFF};
    a.gm = {0x04, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0x82, 0xCA, 0x82, 0xA2};
    a.hj1.assign(77 * 94 * 3, 0xFF);
    a.hj1[4521] = a.hj1[4522] = a.hj1[4523] = 0x00;  // 犬: JIS 0x3824
    a.hjd = {0x07, 0x00, 0x00, 0x00, 0x8C, 0xA2, 0x07, 0xFF};
    a.hg1 = a.hj1;
    a.hgd = {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
    return a;
}

inline ByteVec HandImage(const HandAreas &a) {
    ByteVec f(200, 0);
    f[78] = KEM_DATA_MASK;
    f[81] = 1;
    f[82] = 1;
    f[84] = 1;  // record count, little-endian
    f[88] = static_cast<uint8_t>(a.top >> 8);
    f[89] = static_cast<uint8_t>(a.top & 0xFF);
    f[92] = a.indexFlag;
    auto size = [&](size_t at, const ByteVec &area) {
        uint32_t s = static_cast<uint32_t>(area.size()) * a.sizeScale;
        for (int i = 0; i < 4; ++i)
            f[at + static_cast<size_t>(i)] = static_cast<uint8_t>(((s >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK);
    };
    const ByteVec *mainAreas[] = {&a.gaiji, &a.j1, &a.j2, &a.jm, &a.imi, &a.g1, &a.g2, &a.gm};
    const ByteVec *noteAreas[] = {&a.hj1, &a.hjd, &a.hg1, &a.hgd};
    for (size_t i = 0; i < 8; ++i)
        size(168 + 4 * i, *mainAreas[i]);
    for (size_t i = 0; i < 4; ++i)
        size(152 + 4 * i, *noteAreas[i]);
    for (const ByteVec *area : mainAreas)
        for (uint8_t b : *area)
            f.push_back(static_cast<uint8_t>(b ^ KEM_DATA_MASK));
    for (const ByteVec *area : noteAreas)
        for (uint8_t b : *area)
            f.push_back(static_cast<uint8_t>(b ^ KEM_DATA_MASK));
    return f;
}

} // namespace opttest

#endif
