#include "kokuwa_order.h"

#include <algorithm>

#include "kemwsub.h"

namespace kemc {

namespace {

constexpr uint8_t kMiddleDotLead = 0x81, kMiddleDotTrail = 0x45;
constexpr uint8_t kRepeatLead = 0x81, kRepeatTrail = 0x58;
constexpr uint8_t kLongVowel = 240;

} // namespace

bool ReadingBefore(const std::string &a, const std::string &b) {
    // Readings hold no letters and no leading long vowel, where CmpStrJ
    // treats its two arguments differently, so it is a strict order here.
    return CmpStrJ(a.c_str(), b.c_str()) == 1;
}

std::string ReadingSortKey(const std::string &reading) {
    // The keys CmpStrJ builds for a dictionary key: a reading holds kana,
    // the long vowel after a kana and codes without a key, so the search
    // word's keys are the same. CmpStrJ reads no more than 50 keys.
    constexpr size_t kMaxKeys = 50;
    WORD keys[kMaxKeys];
    size_t n = 0;
    for (size_t i = 0; i < reading.size() && reading[i] != '\0' && n < kMaxKeys; ++i) {
        const auto c = static_cast<uint8_t>(reading[i]);
        if (c == kLongVowel) {
            if (n == 0)
                continue;
            const WORD prev = keys[n - 1];
            WORD vowel = static_cast<WORD>((prev >> 8) % 5);
            if (vowel == 0)
                vowel = 5;
            keys[n++] = static_cast<WORD>((vowel << 8) | 0x24 | (prev & 0xC0));
            continue;
        }
        const WORD k = GetSortKey(c);
        if (k != 0)
            keys[n++] = k;
    }
    std::string out;
    out.reserve(3 * n + 1);
    for (size_t i = 0; i < n; ++i)
        out.push_back(static_cast<char>(keys[i] >> 8));
    out.push_back('\0');
    for (size_t i = 0; i < n; ++i)
        out.push_back(static_cast<char>(keys[i] & 0xC0));
    for (size_t i = 0; i < n; ++i)
        out.push_back(static_cast<char>(keys[i] & 0x30));
    return out;
}

std::u16string ReverseReadingKey(const std::string &reading) {
    std::u16string key;
    for (auto it = reading.rbegin(); it != reading.rend(); ++it) {
        const WORD k = GetSortKey(static_cast<uint8_t>(*it));
        const unsigned primary = k >> 8;
        if (primary >= 0x01 && primary <= 0x33)
            key.push_back(static_cast<char16_t>(k & 0xFFF3));
    }
    return key;
}

bool ReverseKeyBefore(const std::u16string &a, const std::u16string &b) {
    return a < b;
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
