// Converts Debian's KANJIDIC (EUC-JP) into the readable source of the kanji
// dictionary compiler. KANJIDIC has no component data: each kanji's radical
// stands in as its one component.
#ifndef KEM_TOOLS_KANJIDIC_IMPORT_H
#define KEM_TOOLS_KANJIDIC_IMPORT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kanjidic {

struct RadicalInfo {
    const char *glyph;    // source glyph field: a character or #76xx
    const char *unicode;  // the character the glyph stands for
    int iStrokes;
    const char *names;    // kana, blank-separated; the first is shown
};
extern const RadicalInfo kRadicals[214];

// One KANJIDIC entry, its text already in UTF-8.
struct Entry {
    std::string kanji;
    uint16_t wJis = 0;
    int iRadical = 0;                  // classical radical (B)
    int iStrokes = 0;                  // first S
    int iGrade = 0;                    // G, 0 when absent
    std::vector<std::string> readings; // on (katakana) and kun (hiragana)
    std::vector<std::string> nanori;   // after T1
    std::vector<std::string> meanings;
    std::vector<uint16_t> variants;    // XJ0: JIS X 0208 codes
};

// Parses one line (UTF-8); false for the header and malformed lines.
bool ParseLine(std::string_view line, Entry &out);

struct Report {
    size_t iLines = 0, iKanji = 0, iSkipped = 0, iVariants = 0;
};

// The whole KANJIDIC text (EUC-JP) to compiler source (UTF-8).
std::string ToKanwaSource(std::string_view eucText, Report &report);

// The radical number the dictionary uses for a classical one.
int DicRadical(int classical);

// UTF-8 of a JIS X 0208 code; empty when there is none.
std::string JisToUtf8(uint16_t wJis);

} // namespace kanjidic

#endif
