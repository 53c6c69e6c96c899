// The readable source of the kanji dictionary: radicals, kanji and component
// readings, one record per line with TAB-separated fields (README.md).
#ifndef KEM_TOOLS_KANWA_SOURCE_H
#define KEM_TOOLS_KANWA_SOURCE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kemc {

inline constexpr int kMaxKanwaRadical = 2047; // 11 bits in a kanji record
inline constexpr int kMaxKanwaStrokes = 33;   // total strokes searched
inline constexpr size_t kMaxKanwaVariants = 7;
// Radical records plus reference characters that the palette can offer.
inline constexpr size_t kMaxKanwaPalette = 300;

struct KanwaRadical {
    int iNo = 0;
    uint16_t wJis = 0;                 // glyph
    int iStrokes = 0;                  // 1-17
    std::vector<std::string> names;    // dictionary code; [0] is shown
};

struct KanwaKanji {
    uint16_t wJis = 0;
    int iRadical = 0;
    int iStrokes = 0;
    int nKind = 0;                        // 0, 8, 16, 32, 64 or 128
    std::vector<std::string> readings;    // Shift-JIS as written (ガク, まな.ぶ)
    std::vector<std::string> nanori;      // Shift-JIS
    std::string meanings;                 // Shift-JIS
    std::vector<uint16_t> variants;       // JIS
    std::vector<uint16_t> components;     // JIS
};

struct KanwaComponent {
    uint16_t wJis = 0;
    std::vector<std::string> readings;    // Shift-JIS kana
};

struct KanwaSource {
    std::vector<KanwaRadical> radicals;
    std::vector<KanwaKanji> kanji;
    std::vector<KanwaComponent> components;
    std::vector<uint16_t> references;     // palette characters after the radicals
    size_t iLines = 0;                    // record lines read
    std::vector<std::string> rejected;    // "line N: why", for every bad line
};

// Parses the whole text; bad lines are listed and skipped, never fatal.
KanwaSource ParseKanwaSource(std::string_view text);

// A glyph field: one character, or '#' and four hexadecimal digits of a JIS
// code (radicals and components that Shift-JIS lacks use 7621-7643).
bool ParseGlyph(std::string_view field, uint16_t &wJis);

// Search key of a reading: its kana in dictionary code; okurigana dots,
// affix hyphens and other marks are left out. Empty when there is no kana.
std::string KanwaReadingKey(const std::string &sjis);

} // namespace kemc

#endif
