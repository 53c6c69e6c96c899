/*
 * Converts KANJIDIC text in EUC-JP into the line-based kanji dictionary source. ToKanwaSource
 * converts and parses each line, gives each kanji its components from its composition tree through
 * ComponentGlyph and TreeComponents or else its radical's glyph, and fills the Report as it goes.
 * It then writes the radical and component lines, reference lines when trees were given, and one
 * kanji line per entry. Convert wraps iconv and backs JisToUtf8 and Utf8ToJis.
 */
#include "kanjidic_import.h"

#include <iconv.h>

#include <algorithm>

#include "component_forms.h"
#include "kanji_tree.h"

namespace kanjidic {

namespace {

// One iconv call into a buffer of three output bytes per input byte plus eight; ok is false when
// the encoding pair cannot be opened or iconv stops, and then only what was converted so far is
// returned.
std::string Convert(std::string_view in, const char *to, const char *from, bool &ok) {
    iconv_t cd = iconv_open(to, from);
    ok = cd != reinterpret_cast<iconv_t>(-1);
    if (!ok)
        return {};
    std::string out(in.size() * 3 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1);
    iconv_close(cd);
    out.resize(out.size() - room);
    return out;
}

// Meanings are shown in Shift-JIS: letters outside ASCII become '?', and the
// source's separators cannot appear.
std::string PlainText(const std::string &s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\t' || c == '\n' || c == '\r') {
            out.push_back(' ');
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c & 0xC0) != 0x80) {
            out.push_back('?');
        }
    }
    return out;
}

// Grades 1 to 6 give 教, 8 gives 常, 9 and 10 give 人, any other grade an empty field.
const char *KindOf(int iGrade) {
    if (iGrade >= 1 && iGrade <= 6)
        return "教";
    if (iGrade == 8)
        return "常";
    if (iGrade == 9 || iGrade == 10)
        return "人";
    return "";
}

// sep goes only between words, so an empty vector gives an empty string.
std::string JoinWords(const std::vector<std::string> &v, const char *sep) {
    std::string s;
    for (const std::string &w : v) {
        if (!s.empty())
            s += sep;
        s += w;
    }
    return s;
}

} // namespace

// Setting the high bit of both bytes gives the EUC-JP pair, e.g. 0x3021 becomes 0xB0 0xA1; empty
// when iconv rejects the pair.
std::string JisToUtf8(uint16_t wJis) {
    const char euc[2] = {static_cast<char>((wJis >> 8) | 0x80), static_cast<char>((wJis & 0xFF) | 0x80)};
    bool ok = false;
    std::string s = Convert(std::string_view(euc, 2), "UTF-8", "EUC-JP", ok);
    return ok ? s : std::string();
}

// The dictionary's radical numbers follow KANJIDIC's classical order except
// that 阜 (こざとへん, classical 170) and 止 (classical 77) trade places: the
// engine shows radical 77 with "・こざとへん" after its name.
int DicRadical(int classical) {
    return classical == 170 ? 77 : classical == 77 ? 170 : classical;
}

// 0 unless the text converts to exactly two EUC-JP bytes, each in 0xA1..0xFE, so ASCII, half-width
// kana and three-byte codes all give 0; e.g. 0xB0 0xA1 gives 0x3021.
uint16_t Utf8ToJis(std::string_view utf8) {
    bool ok = false;
    const std::string euc = Convert(utf8, "EUC-JP", "UTF-8", ok);
    if (!ok || euc.size() != 2)
        return 0;
    const auto hi = static_cast<unsigned char>(euc[0]), lo = static_cast<unsigned char>(euc[1]);
    if (hi < 0xA1 || hi > 0xFE || lo < 0xA1 || lo > 0xFE)
        return 0;
    return static_cast<uint16_t>(((hi & 0x7F) << 8) | (lo & 0x7F));
}

namespace {

// Every line is kept until all are parsed, since References needs the components of every kanji
// before any output is written.
struct Parsed {
    Entry e;
    std::vector<std::string> components; // glyph fields
};

// Components of one kanji from its tree: every element the index can hold,
// each once, in the tree's order. The kanji itself is not its own component.
std::vector<std::string> TreeComponents(const Entry &e, const std::vector<std::string> &elements,
                                        Report &report) {
    std::vector<std::string> out;
    for (const std::string &el : elements) {
        const std::string g = ComponentGlyph(el);
        // Elements the index cannot hold are counted once per occurrence in iUnmapped and per
        // element in unmapped, then left out.
        if (g.empty()) {
            ++report.iUnmapped;
            ++report.unmapped[el];
            continue;
        }
        if (g == e.kanji)
            continue;
        // Keeps the first occurrence and the tree order; e.g. elements 木, 木, 口 give 木 口.
        bool seen = false;
        for (const std::string &o : out)
            seen = seen || o == g;
        if (!seen)
            out.push_back(g);
    }
    return out;
}

// The characters the palette offers after the radicals: the components kanji
// use most that are not radical glyphs, as many as there is room for, by
// stroke count as a reader looks for them.
std::vector<std::string> References(const std::vector<Parsed> &all) {
    // Strokes are known only for components that are KANJIDIC entries themselves; any other gets
    // 99 and so sorts after them.
    std::map<std::string, int> strokes;
    for (const Parsed &p : all)
        strokes[p.e.kanji] = p.e.iStrokes;
    std::map<std::string, size_t> uses;
    for (const Parsed &p : all)
        for (const std::string &c : p.components)
            ++uses[c];
    for (const RadicalInfo &ri : kRadicals)
        uses.erase(ri.glyph);
    struct Ref { std::string glyph; size_t n; int iStrokes; uint16_t wJis; };
    std::vector<Ref> refs;
    for (const auto &[g, n] : uses) {
        auto it = strokes.find(g);
        refs.push_back({g, n, it == strokes.end() ? 99 : it->second, Utf8ToJis(g)});
    }
    // The first sort ranks by use, ties by JIS code, so the cut to kPaletteReferences keeps the
    // most used; the second orders those kept by strokes, ties again by JIS code. A glyph with no
    // two-byte JIS code has wJis 0 and wins ties.
    std::stable_sort(refs.begin(), refs.end(), [](const Ref &a, const Ref &b) {
        return a.n != b.n ? a.n > b.n : a.wJis < b.wJis;
    });
    if (refs.size() > kPaletteReferences)
        refs.resize(kPaletteReferences);
    std::stable_sort(refs.begin(), refs.end(), [](const Ref &a, const Ref &b) {
        return a.iStrokes != b.iStrokes ? a.iStrokes < b.iStrokes : a.wJis < b.wJis;
    });
    std::vector<std::string> out;
    for (const Ref &r : refs)
        out.push_back(r.glyph);
    return out;
}

} // namespace

std::string ToKanwaSource(std::string_view eucText, Report &report, const TreeSet *trees) {
    // The report is reset so no count carries over between calls; bTrees records that a tree set
    // was given even if no kanji has a tree.
    report = Report{};
    report.bTrees = trees != nullptr;
    std::vector<Parsed> all;
    size_t start = 0;
    while (start < eucText.size()) {
        // Lines split on '\n' alone; a last line without newline is still read, and empty lines
        // are neither counted nor skipped.
        size_t end = eucText.find('\n', start);
        if (end == std::string_view::npos)
            end = eucText.size();
        std::string_view raw = eucText.substr(start, end - start);
        start = end + 1;
        if (raw.empty())
            continue;
        ++report.iLines;
        bool ok = false;
        // Each line is converted on its own, so a line iconv rejects is skipped without affecting
        // the others.
        std::string line = Convert(raw, "UTF-8", "EUC-JP", ok);
        Parsed p;
        if (!ok || !ParseLine(line, p.e)) {
            ++report.iSkipped;
            continue;
        }
        if (trees) {
            auto it = trees->trees.find(p.e.kanji);
            if (it != trees->trees.end())
                p.components = TreeComponents(p.e, it->second, report);
        }
        // No tree, or one whose elements all map to nothing or to the kanji itself, falls back to
        // the radical glyph; this indexes kRadicals by iRadical - 1, so the radical must lie in
        // 1..214.
        if (p.components.empty()) {
            p.components.push_back(kRadicals[p.e.iRadical - 1].glyph);
            ++report.iRadicalOnly;
        } else {
            ++report.iWithTree;
            report.iComponents += p.components.size();
            report.perKanji.push_back(p.components.size());
        }
        all.push_back(std::move(p));
    }

    std::string out = "# Kanji dictionary source converted from KANJIDIC (EDRDG licence).\n";
    out += trees ? "# Components from the composition trees of the npm package kanji\n"
                   "# (code MPL-2.0), drawn from KanjiVG (CC BY-SA 3.0, Ulrich Apel).\n"
                 : "# Component data is a stand-in: every kanji's radical is its one\n"
                   "# component, read by the radical's names.\n";
    // Radicals are written in classical order with their dictionary numbers, so entries 77 and 170
    // carry swapped numbers.
    for (int r = 1; r <= 214; ++r) {
        const RadicalInfo &ri = kRadicals[r - 1];
        out += "radical\t" + std::to_string(DicRadical(r)) + "\t" + ri.glyph + "\t" +
               std::to_string(ri.iStrokes) + "\t" + ri.names + "\n";
    }
    for (int r = 1; r <= 214; ++r) {
        const RadicalInfo &ri = kRadicals[r - 1];
        out += std::string("component\t") + ri.glyph + "\t" + ri.names + "\n";
    }
    if (trees) {
        const std::vector<std::string> refs = References(all);
        for (const std::string &g : refs)
            out += "reference\t" + g + "\n";
        report.iReferences = refs.size();
    }
    for (const Parsed &p : all) {
        const Entry &e = p.e;
        std::string variants;
        size_t n = 0;
        // At most seven variants are kept, leaving out the kanji's own code and any code that does
        // not convert; iVariants counts only those kept.
        for (uint16_t v : e.variants) {
            std::string u = JisToUtf8(v);
            if (!u.empty() && v != e.wJis && n < 7) {
                variants += u;
                ++n;
            }
        }
        report.iVariants += n;
        ++report.iKanji;
        // The tag and nine tab-separated fields: kanji, dictionary radical, strokes, kind,
        // readings, nanori, meanings, variants, components.
        out += "kanji\t" + e.kanji + "\t" + std::to_string(DicRadical(e.iRadical)) + "\t" +
               std::to_string(e.iStrokes) + "\t" + KindOf(e.iGrade) + "\t" +
               JoinWords(e.readings, " ") + "\t" + JoinWords(e.nanori, " ") + "\t" +
               PlainText(JoinWords(e.meanings, "; ")) + "\t" + variants + "\t" +
               JoinWords(p.components, " ") + "\n";
    }
    return out;
}

} // namespace kanjidic
