#include "kanjidic_import.h"

#include <iconv.h>

namespace kanjidic {

namespace {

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

const char *KindOf(int iGrade) {
    if (iGrade >= 1 && iGrade <= 6)
        return "教";
    if (iGrade == 8)
        return "常";
    if (iGrade == 9 || iGrade == 10)
        return "人";
    return "";
}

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

std::string ToKanwaSource(std::string_view eucText, Report &report) {
    report = Report{};
    std::string out =
        "# Kanji dictionary source converted from KANJIDIC (EDRDG licence).\n"
        "# Component data is a stand-in: every kanji's radical is its one\n"
        "# component, read by the radical's names.\n";
    for (int r = 1; r <= 214; ++r) {
        const RadicalInfo &ri = kRadicals[r - 1];
        out += "radical\t" + std::to_string(DicRadical(r)) + "\t" + ri.glyph + "\t" +
               std::to_string(ri.iStrokes) + "\t" + ri.names + "\n";
    }
    for (int r = 1; r <= 214; ++r) {
        const RadicalInfo &ri = kRadicals[r - 1];
        out += std::string("component\t") + ri.glyph + "\t" + ri.names + "\n";
    }
    size_t start = 0;
    while (start < eucText.size()) {
        size_t end = eucText.find('\n', start);
        if (end == std::string_view::npos)
            end = eucText.size();
        std::string_view raw = eucText.substr(start, end - start);
        start = end + 1;
        if (raw.empty())
            continue;
        ++report.iLines;
        bool ok = false;
        std::string line = Convert(raw, "UTF-8", "EUC-JP", ok);
        Entry e;
        if (!ok || !ParseLine(line, e)) {
            ++report.iSkipped;
            continue;
        }
        std::string variants;
        size_t n = 0;
        for (uint16_t v : e.variants) {
            std::string u = JisToUtf8(v);
            if (!u.empty() && v != e.wJis && n < 7) {
                variants += u;
                ++n;
            }
        }
        report.iVariants += n;
        ++report.iKanji;
        out += "kanji\t" + e.kanji + "\t" + std::to_string(DicRadical(e.iRadical)) + "\t" +
               std::to_string(e.iStrokes) + "\t" + KindOf(e.iGrade) + "\t" +
               JoinWords(e.readings, " ") + "\t" + JoinWords(e.nanori, " ") + "\t" +
               PlainText(JoinWords(e.meanings, "; ")) + "\t" + variants + "\t" +
               kRadicals[e.iRadical - 1].glyph + "\n";
    }
    return out;
}

} // namespace kanjidic
