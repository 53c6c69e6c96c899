#include "edict_eiwa.h"

#include <algorithm>
#include <map>

#include "count_report.h"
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

// A common word and a proper noun with the same letters (march, March) are
// separate entries, the common word first: derived forms point at the first
// entry with the letters, and the proper noun stays one step away.
struct HeadPair {
    Target lower, proper;
};

bool HasUpper(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string LettersOf(const std::string &s) {
    std::string out;
    for (char c : s)
        if (c >= 'a' && c <= 'z')
            out += c;
    return out;
}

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
            } else if (t.size() >= 2 && t[0] == 'v' &&
                       ((t[1] >= '1' && t[1] <= '5') || t == "vs" || t.substr(0, 3) == "vs-" ||
                        t == "vk" || t == "vz" || t == "vn" || t == "vr" || t == "vt" || t == "vi")) {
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

void ImportEdictEiwa(std::string_view eucText, const EnglishMorphology *morphology,
                     std::string &source, EiwaReport &report) {
    report = EiwaReport{};
    source.clear();
    EdictLines lines;
    if (!lines.Ready())
        return;
    std::map<std::string, HeadPair> heads; // by lower-case text
    std::map<std::string, Target> idioms;
    size_t order = 0;
    lines.ForEach(eucText, [&](const std::string &utf8, bool bDecoded) {
        ++report.iLines;
        EdictEntry e;
        if (!bDecoded || !ParseEdictLine(utf8, e)) {
            ++report.iBadLines;
            return;
        }
        std::string carrier;
        if (!CarrierText(e, carrier)) {
            ++report.iSkippedJapanese;
            return;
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
            // "to take care of" is found as "take care of", whatever the tag;
            // "to alert" is an English verb whatever the Japanese word is.
            GlossClass glossCls = cls;
            if (rest.substr(0, 3) == "to " && rest.size() > 3) {
                rest.remove_prefix(3);
                glossCls = GlossClass::Verb;
            }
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
            Target &t = words > 1 ? idioms[Lower(rest)]
                        : HasUpper(rest) ? heads[Lower(rest)].proper
                                         : heads[Lower(rest)].lower;
            if (t.form.empty())
                t.form = std::string(rest);
            const int rank = (bPopular ? 0 : 2) + (g == 0 ? 0 : 1);
            t.carriers.push_back({carrier, rank, order++, glossCls});
            t.bClass[static_cast<int>(glossCls)] = true;
        }
    });

    source += "# English-Japanese source inverted from EDICT by edict2eiwa.\n";
    auto best = [](std::vector<Carrier> &cs) {
        std::stable_sort(cs.begin(), cs.end(), [](const Carrier &a, const Carrier &b) {
            return a.nRank != b.nRank ? a.nRank < b.nRank : a.iOrder < b.iOrder;
        });
    };
    // Forms of the common words, each given to one headword.
    std::vector<FormClaim> claims;
    if (morphology) {
        for (const auto &[key, pair] : heads) {
            if (pair.lower.form.empty())
                continue;
            for (int c = 0; c < 3; ++c) {
                if (!pair.lower.bClass[c])
                    continue;
                std::vector<FormClaim> mine =
                    ClaimForms(*morphology, key, static_cast<GlossClass>(c), &report.forms);
                claims.insert(claims.end(), mine.begin(), mine.end());
            }
        }
    }
    // The search compares letters only: a form with a headword's letters
    // would never be reached.
    std::vector<std::string> headLetters;
    for (const auto &[key, pair] : heads)
        headLetters.push_back(LettersOf(key));
    std::sort(headLetters.begin(), headLetters.end());
    claims = SettleClaims(std::move(claims), [&](const std::string &form) {
        return std::binary_search(headLetters.begin(), headLetters.end(), form);
    }, report.forms);
    size_t nextClaim = 0;

    auto entry = [&](Target &t) {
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
    };
    for (auto &[key, pair] : heads) {
        if (!pair.lower.form.empty()) {
            entry(pair.lower);
            while (nextClaim < claims.size() && claims[nextClaim].base < key)
                ++nextClaim; // cannot happen: every base is a headword
            for (; nextClaim < claims.size() && claims[nextClaim].base == key; ++nextClaim) {
                source += "D\t" + claims[nextClaim].form + "\t" + key + "\n";
                ++report.iDerived;
            }
        }
        if (!pair.proper.form.empty()) {
            entry(pair.proper);
            report.iProperHomographs += !pair.lower.form.empty();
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
    PrintCounts(to, {{"entries read", r.iLines},
                     {"skipped, not EUC-JP or not an EDICT line", r.iBadLines},
                     {"skipped, Japanese word the meaning cannot hold", r.iSkippedJapanese},
                     {"glosses", r.iGlosses},
                     {"skipped glosses (not plain words, or too long)", r.iSkippedGloss},
                     {"meanings left out to fit the display", r.iCutMeanings},
                     {"headwords", r.iHeadwords},
                     {"proper nouns kept beside a common word", r.iProperHomographs}});
    PrintFormReport(r.forms, to);
    PrintCounts(to, {{"derived forms", r.iDerived}, {"idioms", r.iIdioms}});
}

} // namespace kemedict
