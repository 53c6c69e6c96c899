#include "edict_eiwa.h"

#include <iconv.h>

#include <algorithm>
#include <map>

#include "edict_line.h"

namespace kemedict {

namespace {

constexpr size_t kMaxHead = 46;
constexpr size_t kMaxIdiomWords = 4;
constexpr size_t kMaxIdiomText = 60;
// The meaning display holds 901 bytes; every character renders in at most
// two, and each group adds a line break, its mark and ①.
constexpr size_t kDisplayBudget = 880;
// Meaning numbers past ⑳ share their glyphs with the Roman numerals.
constexpr size_t kMaxNumbered = 20;
constexpr size_t kIdiomMeaningBudget = 150; // bytes of an idiom record's meaning

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

size_t CharCount(const std::string &utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool EucToUtf8(iconv_t cd, std::string_view in, std::string &out) {
    out.assign(in.size() * 2 + 8, '\0');
    char *pin = const_cast<char *>(in.data());
    size_t inLeft = in.size(), outLeft = out.size();
    char *pout = out.data();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
        return false;
    out.resize(out.size() - outLeft);
    return true;
}

struct Carrier {
    std::string text; // "語（よみ）"
    int nRank;        // 0 best: popular entry and first gloss
    size_t iOrder;    // EDICT order among equals
    GlossClass cls;
};

struct Target {
    std::string form; // as first seen
    std::vector<Carrier> carriers;
    bool bClass[4] = {};
};

// A Japanese word with its reading, if the meaning notation can hold it.
bool CarrierText(const EdictEntry &e, std::string &out) {
    for (const std::string *s : {&e.word, &e.reading})
        if (s->find_first_of("\\{}\t") != std::string::npos || s->find("＼") != std::string::npos)
            return false;
    out = e.word;
    if (!e.reading.empty() && e.reading != e.word)
        out += "（" + e.reading + "）";
    return true;
}

const char *PosMark(GlossClass c) {
    switch (c) {
    case GlossClass::Noun: return "{pos 1}";
    case GlossClass::Verb: return "{pos 2}";
    case GlossClass::Adjective: return "{pos 3}";
    default: return "{pos 4}";
    }
}

} // namespace

GlossClass ClassifyGloss(std::string_view gloss, std::string_view *lpRest) {
    GlossClass cls = GlossClass::Other;
    bool bSet = false;
    gloss = Trim(gloss);
    while (!gloss.empty() && gloss.front() == '(') {
        size_t close = gloss.find(')');
        if (close == std::string_view::npos)
            break;
        std::string_view tags = gloss.substr(1, close - 1);
        size_t at = 0;
        while (at <= tags.size()) {
            size_t comma = tags.find(',', at);
            std::string_view t = tags.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
            at = comma == std::string_view::npos ? tags.size() + 1 : comma + 1;
            if (bSet)
                continue;
            if (t == "n" || t.substr(0, 2) == "n-") {
                cls = GlossClass::Noun;
                bSet = true;
            } else if (t.size() >= 2 && t[0] == 'v' && ((t[1] >= '1' && t[1] <= '5') || t == "vs" || t == "vk" || t == "vt" || t == "vi")) {
                cls = GlossClass::Verb;
                bSet = true;
            } else if (t.substr(0, 3) == "adj") {
                cls = GlossClass::Adjective;
                bSet = true;
            }
        }
        gloss = Trim(gloss.substr(close + 1));
    }
    if (lpRest)
        *lpRest = gloss;
    return cls;
}

std::vector<std::string> RegularForms(const std::string &w, GlossClass cls) {
    std::vector<std::string> out;
    if (w.size() < 2 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return out;
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    const char last = w.back();
    const char before = w[w.size() - 2];
    const std::string stem = w.substr(0, w.size() - 1);
    auto plural = [&]() {
        if (last == 's' || last == 'x' || last == 'z' || w.ends_with("ch") || w.ends_with("sh"))
            return w + "es";
        if (last == 'y' && !vowel(before))
            return stem + "ies";
        return w + "s";
    };
    switch (cls) {
    case GlossClass::Noun:
        out.push_back(plural());
        break;
    case GlossClass::Verb:
        out.push_back(plural());
        if (last == 'e')
            out.push_back(before == 'e' ? w + "ing" : stem + "ing"), out.push_back(w + "d");
        else if (last == 'y' && !vowel(before))
            out.push_back(w + "ing"), out.push_back(stem + "ied");
        else
            out.push_back(w + "ing"), out.push_back(w + "ed");
        break;
    case GlossClass::Adjective:
        if (w.size() > 8)
            break; // long adjectives take more and most
        if (last == 'e')
            out.push_back(w + "r"), out.push_back(w + "st");
        else if (last == 'y' && !vowel(before))
            out.push_back(stem + "ier"), out.push_back(stem + "iest");
        else
            out.push_back(w + "er"), out.push_back(w + "est");
        break;
    case GlossClass::Other:
        break;
    }
    return out;
}

void ImportEdictEiwa(std::string_view eucText, std::string &source, EiwaReport &report) {
    report = EiwaReport{};
    source.clear();
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return;
    std::map<std::string, Target> heads, idioms; // by lower-case text
    bool header = true;
    size_t order = 0;
    std::string utf8;
    for (size_t start = 0; start < eucText.size();) {
        size_t end = eucText.find('\n', start);
        if (end == std::string_view::npos)
            end = eucText.size();
        std::string_view line = eucText.substr(start, end - start);
        start = end + 1;
        if (header) {
            header = false;
            continue;
        }
        if (line.empty() || line == "\r")
            continue;
        ++report.iLines;
        EdictEntry e;
        if (!EucToUtf8(cd, line, utf8) || !ParseEdictLine(utf8, e)) {
            ++report.iBadLines;
            continue;
        }
        std::string carrier;
        if (!CarrierText(e, carrier)) {
            ++report.iSkippedJapanese;
            continue;
        }
        const bool bPopular = utf8.find("/(P)/") != std::string::npos;
        GlossClass cls = GlossClass::Other;
        for (size_t g = 0; g < e.glosses.size(); ++g) {
            ++report.iGlosses;
            std::string_view rest;
            GlossClass c = ClassifyGloss(e.glosses[g], &rest);
            // A tag holds for the glosses after it until the next one.
            if (c != GlossClass::Other)
                cls = c;
            // "to take care of" is found as "take care of", whatever the tag.
            if (rest.substr(0, 3) == "to " && rest.size() > 3)
                rest.remove_prefix(3);
            rest = Trim(rest);
            // Words of letters, hyphens and apostrophes only.
            size_t words = rest.empty() ? 0 : 1;
            bool bOk = !rest.empty() && IsWordChar(rest.front()) && IsWordChar(rest.back());
            for (size_t i = 0; i < rest.size() && bOk; ++i) {
                if (rest[i] == ' ') {
                    bOk = rest[i + 1] != ' ';
                    ++words;
                } else {
                    bOk = IsWordChar(rest[i]);
                }
            }
            if (!bOk || words > kMaxIdiomWords || rest.size() > (words == 1 ? kMaxHead : kMaxIdiomText)) {
                ++report.iSkippedGloss;
                continue;
            }
            Target &t = (words == 1 ? heads : idioms)[Lower(rest)];
            if (t.form.empty())
                t.form = std::string(rest);
            const int rank = (bPopular ? 0 : 2) + (g == 0 ? 0 : 1);
            t.carriers.push_back({carrier, rank, order++, cls});
            t.bClass[static_cast<int>(cls)] = true;
        }
    }
    iconv_close(cd);

    source += "# English-Japanese source inverted from EDICT by edict2eiwa.\n";
    auto best = [](std::vector<Carrier> &cs) {
        std::stable_sort(cs.begin(), cs.end(), [](const Carrier &a, const Carrier &b) {
            return a.nRank != b.nRank ? a.nRank < b.nRank : a.iOrder < b.iOrder;
        });
    };
    for (auto &[key, t] : heads) {
        best(t.carriers);
        // Groups by class, meanings in rank order, within the display.
        std::string meaning;
        size_t used = 0;
        std::vector<std::string> seen;
        for (GlossClass c : {GlossClass::Noun, GlossClass::Verb, GlossClass::Adjective, GlossClass::Other}) {
            bool bOpen = false;
            size_t nInGroup = 0;
            for (const Carrier &k : t.carriers) {
                if (k.cls != c || std::find(seen.begin(), seen.end(), k.text) != seen.end())
                    continue;
                const size_t cost = 2 * CharCount(k.text) + 2 + (bOpen ? 0 : 8);
                if (used + cost > kDisplayBudget || nInGroup == kMaxNumbered) {
                    ++report.iCutMeanings;
                    continue;
                }
                used += cost;
                ++nInGroup;
                seen.push_back(k.text);
                meaning += bOpen ? "{n}" : PosMark(c);
                meaning += k.text;
                bOpen = true;
            }
        }
        source += "E\t" + t.form + "\t" + meaning + "\n";
        ++report.iHeadwords;
        if (t.form == key) {
            for (int c = 0; c < 3; ++c) {
                if (!t.bClass[c])
                    continue;
                for (const std::string &f : RegularForms(key, static_cast<GlossClass>(c))) {
                    source += "D\t" + f + "\t" + t.form + "\n";
                    ++report.iDerived;
                }
            }
        }
    }
    for (auto &[key, t] : idioms) {
        best(t.carriers);
        std::string meaning;
        std::vector<std::string> seen;
        for (const Carrier &k : t.carriers) {
            if (std::find(seen.begin(), seen.end(), k.text) != seen.end())
                continue;
            // Kanji take two bytes, kana one: three per character is safe.
            if (3 * (CharCount(meaning) + CharCount(k.text) + 1) > kIdiomMeaningBudget) {
                ++report.iCutMeanings;
                continue;
            }
            if (!meaning.empty())
                meaning += "、";
            meaning += k.text;
            seen.push_back(k.text);
        }
        source += "I\t" + t.form + "\t" + meaning + "\n";
        ++report.iIdioms;
    }
}

void PrintEiwaReport(const EiwaReport &r, std::FILE *to) {
    std::fprintf(to, "entries read: %zu\n", r.iLines);
    std::fprintf(to, "skipped, not EUC-JP or not an EDICT line: %zu\n", r.iBadLines);
    std::fprintf(to, "skipped, Japanese word the meaning cannot hold: %zu\n", r.iSkippedJapanese);
    std::fprintf(to, "glosses: %zu\n", r.iGlosses);
    std::fprintf(to, "skipped glosses (not plain words, or too long): %zu\n", r.iSkippedGloss);
    std::fprintf(to, "meanings left out to fit the display: %zu\n", r.iCutMeanings);
    std::fprintf(to, "headwords: %zu\nderived forms: %zu\nidioms: %zu\n", r.iHeadwords,
                 r.iDerived, r.iIdioms);
}

} // namespace kemedict
