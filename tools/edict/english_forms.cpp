/*
 * Builds the inflected forms of English headwords and decides which headword gets each form.
 * LoadEnglishMorphology reads the WordNet exception lists for nouns, verbs and adjectives and
 * opens a Hunspell dictionary. ClaimForms proposes irregular, regular and alternate spellings for
 * one word and class, keeping only those Hunspell accepts. SettleClaims pools the claims of every
 * word, gives each form to one base and refuses forms that are headwords themselves, counting
 * every decision in a FormReport.
 */
#include "english_forms.h"

#include <hunspell/hunspell.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "count_report.h"

namespace kemedict {

// The deleter for the Hunspell handle skips null, so an empty or failed handle can be reset or
// destroyed.
void HunspellClose::operator()(Hunhandle *h) const {
    if (h)
        Hunspell_destroy(h);
}

namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool AllLower(const std::string &w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<FormSlot> SlotsOf(GlossClass cls) {
    switch (cls) {
    case GlossClass::Noun: return {FormSlot::Plural};
    case GlossClass::Verb: return {FormSlot::Third, FormSlot::Ing, FormSlot::Past};
    case GlossClass::Adjective: return {FormSlot::Comparative, FormSlot::Superlative};
    case GlossClass::Other: break;
    }
    return {};
}

// Which place an irregular form takes: the exception lists do not say, the
// ending does (was and has land on the third person, which is harmless: no
// regular spelling competes with them).
FormSlot SlotOfIrregular(GlossClass cls, const std::string &form) {
    if (cls == GlossClass::Noun)
        return FormSlot::Plural;
    if (cls == GlossClass::Adjective)
        return form.ends_with("est") ? FormSlot::Superlative : FormSlot::Comparative;
    if (form.ends_with("ing"))
        return FormSlot::Ing;
    // Only the ending decides among the verb slots: "running" goes to Ing, "does" to Third, and
    // "went" to Past.
    return form.ends_with("s") ? FormSlot::Third : FormSlot::Past;
}

// The standard spelling of a regular form; whether it is a word is
// Hunspell's to say.
std::string PrimaryForm(const std::string &w, FormSlot slot) {
    // w must not be empty because of back(). ClaimForms passes words of two letters or more, and
    // FormOfOtherWord keeps at least one letter before its tail. A y after a consonant changes:
    // "carry" gives "carries" and "carried", while "day" gives "days".
    const char last = w.back();
    const bool bConsonantY = last == 'y' && w.size() > 1 && !IsVowel(w[w.size() - 2]);
    const std::string stem = w.substr(0, w.size() - 1);
    switch (slot) {
    case FormSlot::Plural:
    case FormSlot::Third:
        if (bConsonantY)
            return stem + "ies";
        if (last == 's' || last == 'x' || last == 'z' || w.ends_with("ch") || w.ends_with("sh"))
            return w + "es";
        return w + "s";
    case FormSlot::Ing:
        // Examples: "tie" gives "tying", "see" gives "seeing", and "make" gives "making".
        if (w.ends_with("ie"))
            return w.substr(0, w.size() - 2) + "ying";
        if (w.ends_with("ee") || w.ends_with("oe") || w.ends_with("ye"))
            return w + "ing";
        return (last == 'e' ? stem : w) + "ing";
    case FormSlot::Past:
        if (last == 'e')
            return w + "d";
        return (bConsonantY ? stem + "i" : w) + "ed";
    case FormSlot::Comparative:
    case FormSlot::Superlative: {
        const char *suffix = slot == FormSlot::Comparative ? "er" : "est";
        // suffix + 1 drops the suffix's own 'e', so "large" gives "larger" and "largest".
        if (last == 'e')
            return stem + "e" + (suffix + 1);
        return (bConsonantY ? stem + "i" : w) + suffix;
    }
    }
    return w;
}

// Other spellings some words take (echoes, stopped, picnicked). Both plural
// spellings of a word in -o are regular (radios, potatoes): en_US decides;
// the others are kept only when Hunspell stems them to the word.
struct Alternate {
    std::string form;
    bool bNeedsStem;
};

std::vector<Alternate> AlternateForms(const std::string &w, FormSlot slot) {
    std::vector<Alternate> out;
    const char last = w.back();
    // Nouns and third persons get only the -o spelling, such as "echoes". It is kept on Hunspell's
    // spelling check alone.
    if (slot == FormSlot::Plural || slot == FormSlot::Third) {
        if (last == 'o')
            out.push_back({w + "es", false});
        return out;
    }
    const char *suffix = slot == FormSlot::Ing ? "ing" : slot == FormSlot::Past ? "ed"
                         : slot == FormSlot::Comparative ? "er" : "est";
    // This doubles a final consonant that follows a vowel, as in "stop" to "stopped". The check
    // looks only at the one letter before the last, so it proposes doublings the language does not
    // use; bNeedsStem makes Hunspell's stem decide.
    if (w.size() >= 2 && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' &&
        IsVowel(w[w.size() - 2]))
        out.push_back({w + last + suffix, true});
    if (last == 'c' && (slot == FormSlot::Ing || slot == FormSlot::Past))
        out.push_back({w + "k" + suffix, true});
    return out;
}

bool Contains(const std::vector<std::string> &v, const std::string &s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Whether a word other than base has form as its standard spelling in the
// slot (hoped is hope's, so it is not hop's).
bool FormOfOtherWord(const EnglishMorphology &m, const std::string &form, FormSlot slot,
                     const std::string &base) {
    // This strips one to four letters and tries the tails "", "e", "y" and "ie" to rebuild other
    // candidate words. For the form "hoped" with base "hop", a cut of 2 plus "e" gives "hope".
    // PrimaryForm("hope", Past) is "hoped", and "hope" is a word, so the result is true.
    for (size_t cut = 1; cut <= 4 && cut < form.size(); ++cut) {
        const std::string prefix = form.substr(0, form.size() - cut);
        for (const char *tail : {"", "e", "y", "ie"}) {
            const std::string w = prefix + tail;
            if (w != base && PrimaryForm(w, slot) == form && IsEnglishWord(m, w))
                return true;
        }
    }
    return false;
}

bool LoadExceptions(const std::string &path, std::map<std::string, std::vector<std::string>> &out,
                    std::string &error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    // Each line is a form followed by its bases, and the map is keyed by base. Entries that are
    // not all a–z, a form equal to its base and repeated forms are not added.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string form, base;
        if (!(fields >> form) || !AllLower(form))
            continue; // phrases (with _) and odd entries are no headword's forms
        while (fields >> base)
            if (AllLower(base) && base != form && !Contains(out[base], form))
                out[base].push_back(form);
    }
    return true;
}

} // namespace

bool LoadEnglishMorphology(EnglishMorphology &m, const std::string &wordnetDir,
                           const std::string &hunspellBase, std::string &error) {
    // ClaimForms indexes m.irregular by the class cast to int, so this file order has to match
    // GlossClass's Noun, Verb and Adjective values.
    const char *files[3] = {"noun.exc", "verb.exc", "adj.exc"};
    for (int c = 0; c < 3; ++c) {
        // Each table is cleared before it is read. A later failure returns with the tables read so
        // far and leaves hun as it was.
        m.irregular[c].clear();
        if (!LoadExceptions(wordnetDir + "/" + files[c], m.irregular[c], error))
            return false;
    }
    const std::string aff = hunspellBase + ".aff", dic = hunspellBase + ".dic";
    for (const std::string &p : {aff, dic}) {
        // The files are checked first so that a missing file gets its own message naming its path.
        if (!std::ifstream(p)) {
            error = "cannot read " + p;
            return false;
        }
    }
    // reset frees any earlier handle through HunspellClose.
    m.hun.reset(Hunspell_create(aff.c_str(), dic.c_str()));
    if (!m.hun) {
        error = "cannot load the Hunspell dictionary " + hunspellBase;
        return false;
    }
    return true;
}

bool IsEnglishWord(const EnglishMorphology &m, const std::string &word) {
    // Without a handle no word counts as English, so ClaimForms keeps no form and counts every
    // candidate as not a word.
    return m.hun && !word.empty() && Hunspell_spell(m.hun.get(), word.c_str()) != 0;
}

std::vector<std::string> EnglishStems(const EnglishMorphology &m, const std::string &word) {
    std::vector<std::string> out;
    if (!m.hun || word.empty())
        return out;
    char **list = nullptr;
    // Hunspell allocates the list, which is copied into strings and then freed with its own call.
    const int n = Hunspell_stem(m.hun.get(), &list, word.c_str());
    for (int i = 0; i < n; ++i)
        out.emplace_back(list[i]);
    Hunspell_free_list(m.hun.get(), &list, n);
    return out;
}

std::vector<FormClaim> ClaimForms(const EnglishMorphology &m, const std::string &word,
                                  GlossClass cls, FormReport *report) {
    // The report is optional; with null, the counts go to a local that is thrown away.
    FormReport ignored;
    FormReport &r = report ? *report : ignored;
    std::vector<FormClaim> out;
    // Only words of two or more a–z letters in a noun, verb or adjective gloss get forms, so
    // hyphenated or capitalised words get none.
    if (cls == GlossClass::Other || word.size() < 2 || !AllLower(word))
        return out;
    // "Stemmed" means Hunspell traces the form back to this word; SettleClaims uses it to rank
    // competing claims.
    auto stemmed = [&](const std::string &form) { return Contains(EnglishStems(m, form), word); };
    std::vector<std::string> seen;
    std::vector<FormSlot> irregularSlots;
    const auto &table = m.irregular[static_cast<int>(cls)];
    // Irregular forms come first. Each one marks its spelling as seen and its slot as taken, even
    // when Hunspell rejects it and it is dropped.
    if (auto it = table.find(word); it != table.end()) {
        for (const std::string &f : it->second) {
            seen.push_back(f);
            irregularSlots.push_back(SlotOfIrregular(cls, f));
            if (!IsEnglishWord(m, f)) {
                ++r.iIrregularNotWord;
                continue;
            }
            out.push_back({f, word, true, stemmed(f)});
        }
    }
    for (FormSlot slot : SlotsOf(cls)) {
        const std::string primary = PrimaryForm(word, slot);
        if (!Contains(seen, primary)) {
            seen.push_back(primary);
            // When an irregular form holds the slot, the regular spelling survives only if it
            // stems to this word and no other word owns it as its own regular spelling.
            const bool bSlotIrregular =
                std::find(irregularSlots.begin(), irregularSlots.end(), slot) != irregularSlots.end();
            if (!IsEnglishWord(m, primary)) {
                ++r.iNotWord;
            } else if (bSlotIrregular &&
                       (!stemmed(primary) || FormOfOtherWord(m, primary, slot, word))) {
                // The word spells this form otherwise (hop: hopped), and the
                // regular spelling belongs to another word (hope: hoped).
                ++r.iOtherWord;
            } else {
                out.push_back({primary, word, false, stemmed(primary)});
            }
        }
        // Alternates are tried even when the regular spelling was refused. Those needing a stem
        // are kept only when Hunspell stems them to this word, and they add no count when refused.
        for (const Alternate &alt : AlternateForms(word, slot)) {
            if (Contains(seen, alt.form))
                continue;
            seen.push_back(alt.form);
            if (!IsEnglishWord(m, alt.form))
                continue;
            const bool bStemmed = stemmed(alt.form);
            if (bStemmed || !alt.bNeedsStem)
                out.push_back({alt.form, word, false, bStemmed});
        }
    }
    return out;
}

std::vector<FormClaim> SettleClaims(std::vector<FormClaim> claims,
                                    const std::function<bool(const std::string &)> &isHead,
                                    FormReport &r) {
    // The sort groups claims on the same form, ordered irregular first, then stemmed, then base
    // alphabetically, so claims[i] is the winner of its group. An irregular claim therefore beats
    // a regular one whatever the bases' letters.
    std::sort(claims.begin(), claims.end(), [](const FormClaim &a, const FormClaim &b) {
        if (a.form != b.form)
            return a.form < b.form;
        if (a.bIrregular != b.bIrregular)
            return a.bIrregular;
        if (a.bStemmed != b.bStemmed)
            return a.bStemmed;
        return a.base < b.base;
    });
    std::vector<FormClaim> out;
    for (size_t i = 0; i < claims.size();) {
        size_t j = i + 1;
        while (j < claims.size() && claims[j].form == claims[i].form)
            ++j;
        // When the form is itself a headword, every claim on it is refused. Otherwise the first
        // claim is kept and the rest are counted as shared.
        if (isHead(claims[i].form)) {
            r.iHeadword += j - i;
        } else {
            r.iShared += j - i - 1;
            ++(claims[i].bIrregular ? r.iIrregular : r.iRegular);
            out.push_back(std::move(claims[i]));
        }
        i = j;
    }
    // Sorting by base after the form order keeps each base's forms alphabetical. ImportEdictEiwa
    // depends on that order when it walks these claims alongside its headwords in key order.
    std::stable_sort(out.begin(), out.end(),
                     [](const FormClaim &a, const FormClaim &b) { return a.base < b.base; });
    return out;
}

void PrintFormReport(const FormReport &r, std::FILE *to) {
    PrintCounts(to, {{"derived forms, regular", r.iRegular},
                     {"derived forms, irregular (WordNet)", r.iIrregular},
                     {"refused, regular spelling not an en_US word", r.iNotWord},
                     {"refused, irregular form not an en_US word", r.iIrregularNotWord},
                     {"refused, regular spelling of another word's form", r.iOtherWord},
                     {"refused, form is a headword itself", r.iHeadword},
                     {"refused, form of several headwords given to one", r.iShared}});
}

} // namespace kemedict
