#include "kokuwa_order.h"

#include <algorithm>

#include "kemwsub.h"

namespace kemc {

namespace {

constexpr uint8_t kMiddleDotLead = 0x81, kMiddleDotTrail = 0x45;
constexpr uint8_t kRepeatLead = 0x81, kRepeatTrail = 0x58;

} // namespace

bool ReadingBefore(const std::string &a, const std::string &b) {
    // Readings hold no letters and no leading long vowel, where CmpStrJ
    // treats its two arguments differently, so it is a strict order here.
    return CmpStrJ(a.c_str(), b.c_str()) == 1;
}

std::vector<uint16_t> ReverseReadingKey(const std::string &reading) {
    std::vector<uint16_t> key;
    for (auto it = reading.rbegin(); it != reading.rend(); ++it) {
        const WORD k = GetSortKey(static_cast<uint8_t>(*it));
        const unsigned primary = k >> 8;
        if (primary >= 0x01 && primary <= 0x33)
            key.push_back(static_cast<uint16_t>(k & 0xFFF3));
    }
    return key;
}

bool ReverseKeyBefore(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool BytesBefore(const std::string &a, const std::string &b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
}

std::string ComparedPart(const std::string &notation) {
    for (size_t i = 0; i + 1 < notation.size(); i += 2) {
        if (static_cast<uint8_t>(notation[i]) == kMiddleDotLead &&
            static_cast<uint8_t>(notation[i + 1]) == kMiddleDotTrail)
            return notation.substr(0, i);
    }
    return notation;
}

std::string ReversePairs(const std::string &s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = s.size() & ~static_cast<size_t>(1); i >= 2; i -= 2)
        out.append(s, i - 2, 2);
    return out;
}

std::string ExpandRepeatMark(const std::string &notation) {
    std::string out = notation;
    for (size_t i = 2; i + 1 < out.size(); i += 2) {
        if (static_cast<uint8_t>(out[i]) == kRepeatLead &&
            static_cast<uint8_t>(out[i + 1]) == kRepeatTrail) {
            out[i] = out[i - 2];
            out[i + 1] = out[i - 1];
        }
    }
    return out;
}

} // namespace kemc
