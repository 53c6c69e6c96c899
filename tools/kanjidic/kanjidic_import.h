// Converts Debian's KANJIDIC (EUC-JP) into the readable source of the kanji
// dictionary compiler. KANJIDIC has no component data: the composition trees
// of the npm package `kanji` give each kanji its components, and without them
// each kanji's radical stands in as its one component.
#ifndef KEM_TOOLS_KANJIDIC_IMPORT_H
#define KEM_TOOLS_KANJIDIC_IMPORT_H

#include <cstddef>
#include <cstdint>
#include <map>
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

struct TreeSet;

struct Report {
    size_t iLines = 0, iKanji = 0, iSkipped = 0, iVariants = 0;
    bool bTrees = false;            // components came from composition trees
    size_t iWithTree = 0;           // kanji given the components of their tree
    size_t iRadicalOnly = 0;        // kanji whose radical stands in
    size_t iComponents = 0;         // components over all kanji with a tree
    std::vector<size_t> perKanji;   // components of each kanji with a tree
    size_t iUnmapped = 0;           // tree elements the index cannot hold
    std::map<std::string, size_t> unmapped; // those elements, by element
    size_t iReferences = 0;         // reference characters offered
};

// The whole KANJIDIC text (EUC-JP) to compiler source (UTF-8). With trees,
// a kanji that has one gets every element of it that the component index
// can hold; the others, and all kanji without trees, get their radical.
std::string ToKanwaSource(std::string_view eucText, Report &report,
                          const TreeSet *trees = nullptr);

// The radical number the dictionary uses for a classical one.
int DicRadical(int classical);

// UTF-8 of a JIS X 0208 code; empty when there is none.
std::string JisToUtf8(uint16_t wJis);

// JIS X 0208 code of one character in UTF-8; 0 when it has none.
uint16_t Utf8ToJis(std::string_view utf8);

// How many reference characters the palette has room for after the radicals.
inline constexpr size_t kPaletteReferences = 300 - 214;

} // namespace kanjidic

#endif
