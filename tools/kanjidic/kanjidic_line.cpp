// One line of KANJIDIC: the kanji, its JIS code, then blank-separated fields
// named by a leading letter (B radical, G grade, S strokes, XJ0 variants),
// kana readings, T1 before name readings, and meanings in braces.
#include <cstdlib>

#include "kanjidic_import.h"

namespace kanjidic {

namespace {

// Hiragana, katakana or a leading affix hyphen.
bool IsKanaWord(std::string_view w) {
    // A leading hyphen marks an affix and is dropped before the test. Only the first character's
    // three UTF-8 bytes decide, so a word is taken as kana when it merely starts with kana.
    if (!w.empty() && w[0] == '-')
        w.remove_prefix(1);
    if (w.size() < 3)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(w.data());
    // U+3041-U+30FF: E3 81 81 - E3 83 BF
    return p[0] == 0xE3 && (p[1] == 0x81 || p[1] == 0x82 || p[1] == 0x83);
}

// Returns 0 for empty text, more than four characters or any non-digit, so "B12x" yields radical
// 0. A later B field may still set the radical, because the caller keeps looking while the value
// is 0.
int Number(std::string_view s) {
    if (s.empty() || s.size() > 4)
        return 0;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

bool ParseLine(std::string_view line, Entry &out) {
    // Reset first, so a rejected line never leaves fields of an earlier entry in out.
    out = Entry{};
    // Meanings first: everything in braces.
    std::string rest;
    // Braces are cut out before splitting because meanings contain blanks. A '{' without a closing
    // '}' rejects the whole line.
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '{') {
            size_t end = line.find('}', i);
            if (end == std::string_view::npos)
                return false;
            out.meanings.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            rest.push_back(line[i++]);
        }
    }
    std::vector<std::string_view> words;
    std::string_view r = rest;
    // Runs of blanks give no empty words.
    for (size_t i = 0; i < r.size();) {
        size_t j = r.find(' ', i);
        if (j == std::string_view::npos)
            j = r.size();
        if (j > i)
            words.push_back(r.substr(i, j - i));
        i = j + 1;
    }
    // A line whose first word starts with '#' is the header.
    if (words.size() < 2 || words[0][0] == '#')
        return false;
    out.kanji = std::string(words[0]);
    char *end = nullptr;
    std::string hex(words[1]);
    long jis = std::strtol(hex.c_str(), &end, 16);
    // The code must be exactly four hex digits with nothing after them, within 0x3021-0x7426. For
    // example, "3021" gives 0x3021.
    if (!end || *end || hex.size() != 4 || jis < 0x3021 || jis > 0x7426)
        return false;
    out.wJis = static_cast<uint16_t>(jis);
    bool bNanori = false;
    for (size_t i = 2; i < words.size(); ++i) {
        std::string_view w = words[i];
        // Once T1 or T2 is seen, every later kana word counts as a name reading.
        if (w == "T1" || w == "T2") {
            bNanori = true;
        } else if (IsKanaWord(w)) {
            (bNanori ? out.nanori : out.readings).emplace_back(w);
        } else if (w[0] == 'B' && out.iRadical == 0) {
            // Only the first B, S or G field with a nonzero value is kept.
            out.iRadical = Number(w.substr(1));
        } else if (w[0] == 'S' && out.iStrokes == 0) {
            out.iStrokes = Number(w.substr(1));
        } else if (w[0] == 'G' && out.iGrade == 0) {
            out.iGrade = Number(w.substr(1));
        } else if (w.size() == 7 && w.substr(0, 3) == "XJ0") {
            std::string v(w.substr(3));
            long code = std::strtol(v.c_str(), &end, 16);
            if (end && !*end && code >= 0x3021 && code <= 0x7426)
                out.variants.push_back(static_cast<uint16_t>(code));
        }
    }
    // A line with a radical outside 1-214 or no positive stroke count is rejected, even though out
    // is already filled.
    return out.iRadical >= 1 && out.iRadical <= 214 && out.iStrokes >= 1;
}

} // namespace kanjidic
