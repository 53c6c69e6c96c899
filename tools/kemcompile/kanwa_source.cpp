/*
 * Parses the TAB-separated kanji source into a KanwaSource, one record per line. ParseKanwaSource
 * splits lines and hands each record line to ParseLine, which picks the record kind from the first
 * field, checks each field and appends the record, or returns a reason that becomes a "line N"
 * reject. Glyph fields end up as JIS codes and kana fields as Shift-JIS text.
 */
#include "kanwa_source.h"

#include <cstdlib>

#include "kemwsub.h"
#include "sjis_text.h"

namespace kemc {

namespace {

// Always returns at least one piece: an empty input gives one empty view, and adjacent separators
// give empty fields, so "a\t\tb" gives three.
std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos
                                                                   : at - start));
        if (at == std::string_view::npos)
            return out;
        start = at + 1;
    }
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::string_view w : SplitOn(s, ' '))
        if (!w.empty())
            out.push_back(w);
    return out;
}

// UTF-8 to Shift-JIS; false when a character has no Shift-JIS form.
bool ToSjisText(std::string_view utf8, std::string &out) {
    std::u32string cps;
    if (!DecodeUtf8(utf8, cps))
        return false;
    // out is cleared only after the whole input decodes; a later unconvertible character leaves it
    // partly filled.
    out.clear();
    for (char32_t cp : cps) {
        SjisChar c = ToSjis(cp);
        if (c.nBytes == 0)
            return false;
        PutSjis(out, c);
    }
    return true;
}

bool ParseInt(std::string_view s, int lo, int hi, int &v) {
    // At most six digits keep n below 1,000,000, so the accumulation cannot overflow an int; signs
    // and spaces are refused.
    if (s.empty() || s.size() > 6)
        return false;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < lo || n > hi)
        return false;
    v = n;
    return true;
}

// Both bytes must lie in 0x21-0x7E; for example 0x3021 passes while 0x3020 and 0x307F fail.
bool IsKanji(uint16_t jis) { return jis >= 0x3021 && jis <= 0x7426 && (jis & 0xFF) >= 0x21 && (jis & 0xFF) <= 0x7E; }

int KindOf(std::string_view s) {
    if (s.empty() || s == "-") return 0;
    if (s == "異") return 8;
    if (s == "旧") return 16;
    if (s == "教") return 32;
    if (s == "人") return 64;
    if (s == "常") return 128;
    return -1;
}

bool ParseKana(std::string_view field, std::vector<std::string> &out) {
    for (std::string_view w : Words(field)) {
        std::string sj;
        // A word with no kana at all is rejected, since its search key would be empty.
        if (!ToSjisText(w, sj) || KanwaReadingKey(sj).empty())
            return false;
        out.push_back(sj);
    }
    return true;
}

std::string ParseLine(std::string_view line, KanwaSource &src) {
    std::vector<std::string_view> f = SplitOn(line, '\t');
    // f[0] always exists because SplitOn never returns an empty list.
    if (f[0] == "radical") {
        KanwaRadical r;
        if (f.size() != 5)
            return "a radical line has 5 fields";
        if (!ParseInt(f[1], 1, kMaxKanwaRadical, r.iNo))
            return "bad radical number";
        if (!ParseGlyph(f[2], r.wJis))
            return "bad radical glyph";
        if (!ParseInt(f[3], 1, 17, r.iStrokes))
            return "radical strokes must be 1-17";
        std::vector<std::string> names;
        if (!ParseKana(f[4], names) || names.empty())
            return "a radical name must be kana";
        for (const std::string &n : names)
            r.names.push_back(KanwaReadingKey(n));
        src.radicals.push_back(r);
        return "";
    }
    if (f[0] == "component") {
        KanwaComponent c;
        if (f.size() != 3)
            return "a component line has 3 fields";
        // The range reaches past the kanji rows up to 0x767E, so codes such as 7621-7643 that
        // Shift-JIS lacks are allowed.
        if (!ParseGlyph(f[1], c.wJis) || c.wJis < 0x3021 || c.wJis > 0x767E)
            return "bad component glyph";
        if (!ParseKana(f[2], c.readings) || c.readings.empty())
            return "a component reading must be kana";
        src.components.push_back(c);
        return "";
    }
    if (f[0] == "reference") {
        uint16_t j = 0;
        if (f.size() != 2)
            return "a reference line has 2 fields";
        if (!ParseGlyph(f[1], j) || j < 0x3021 || j > 0x767E)
            return "bad reference glyph";
        src.references.push_back(j);
        return "";
    }
    if (f[0] == "kanji") {
        KanwaKanji k;
        if (f.size() != 10)
            return "a kanji line has 10 fields";
        if (!ParseGlyph(f[1], k.wJis) || !IsKanji(k.wJis))
            return "not a JIS X 0208 kanji";
        if (!ParseInt(f[2], 1, kMaxKanwaRadical, k.iRadical))
            return "bad radical number";
        if (!ParseInt(f[3], 1, 63, k.iStrokes))
            return "bad stroke count";
        k.nKind = KindOf(f[4]);
        if (k.nKind < 0)
            return "unknown kind mark";
        // Empty reading or nanori fields are accepted and leave those lists empty.
        if (!ParseKana(f[5], k.readings) || !ParseKana(f[6], k.nanori))
            return "a reading must be kana";
        if (!ToSjisText(f[7], k.meanings))
            return "meanings not in Shift-JIS";
        std::u32string vs;
        if (!DecodeUtf8(f[8], vs))
            return "bad variants";
        for (char32_t cp : vs) {
            SjisChar c = ToSjis(cp);
            uint16_t j = c.nBytes == 2 ? CnvSJ2J(c.code) : 0;
            if (!IsKanji(j))
                return "a variant is not a JIS X 0208 kanji";
            // The kanji itself is skipped and variants beyond kMaxKanwaVariants are dropped
            // without a reject, so nine distinct variants keep the first seven.
            if (j != k.wJis && k.variants.size() < kMaxKanwaVariants)
                k.variants.push_back(j);
        }
        for (std::string_view w : Words(f[9])) {
            uint16_t j;
            if (!ParseGlyph(w, j) || j < 0x3021 || j > 0x767E)
                return "bad component";
            k.components.push_back(j);
        }
        src.kanji.push_back(k);
        return "";
    }
    return "unknown record kind";
}

} // namespace

bool ParseGlyph(std::string_view field, uint16_t &wJis) {
    // The hex form is exactly '#' plus four digits; strtol must consume the whole rest and each
    // byte must be 0x21-0x7E, so "#7621" gives 0x7621 while "#7680" fails.
    if (field.size() == 5 && field[0] == '#') {
        char *end = nullptr;
        std::string hex(field.substr(1));
        long v = std::strtol(hex.c_str(), &end, 16);
        if (!end || *end || v < 0x2121 || v > 0x7E7E || (v & 0xFF) < 0x21 || (v & 0xFF) > 0x7E)
            return false;
        wJis = static_cast<uint16_t>(v);
        return true;
    }
    std::u32string cps;
    if (!DecodeUtf8(field, cps) || cps.size() != 1)
        return false;
    SjisChar c = ToSjis(cps[0]);
    if (c.nBytes != 2)
        return false;
    wJis = CnvSJ2J(c.code);
    return wJis != 0;
}

std::string KanwaReadingKey(const std::string &sjis) {
    std::string key;
    // Steps two bytes per character; the loop test means a lone final byte is never read.
    for (size_t i = 0; i + 1 < sjis.size(); i += 2) {
        const auto *p = reinterpret_cast<const unsigned char *>(sjis.data() + i);
        if (p[0] < 0x81 || (p[0] >= 0xA0 && p[0] < 0xE0)) { // one byte: not kana here
            // With the loop's += 2 this advances by one byte; when i is 0 the unsigned wrap still
            // lands on 1.
            --i;
            continue;
        }
        WORD c = CnvSJ2C(static_cast<WORD>((p[0] << 8) | p[1]));
        if (c == 0xFFFF)
            continue;
        unsigned primary = GetSortKey(c) >> 8;
        // Only characters whose primary sort key is in 0x01-0x33 are kept, each as the low byte of
        // its converted code.
        if (primary >= 0x01 && primary <= 0x33)
            key.push_back(static_cast<char>(c));
    }
    return key;
}

KanwaSource ParseKanwaSource(std::string_view text) {
    KanwaSource src;
    size_t iLine = 0;
    for (std::string_view line : SplitOn(text, '\n')) {
        // iLine counts every physical line so reject messages match the file, while src.iLines
        // counts only record lines.
        ++iLine;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines, lines starting with '#', and the empty piece after a final newline are
        // skipped.
        if (line.empty() || line[0] == '#')
            continue;
        ++src.iLines;
        std::string why = ParseLine(line, src);
        if (!why.empty())
            src.rejected.push_back("line " + std::to_string(iLine) + ": " + why);
    }
    return src;
}

} // namespace kemc
