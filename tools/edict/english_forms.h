// Inflected forms of English headwords from maintained data instead of
// spelling rules of our own: WordNet's exception lists give the irregular
// forms (took, mice) and the doubled consonants (stopped), Hunspell's en_US
// dictionary decides which regular spellings are English words and whose
// forms they are. A form is stored only when it is a real word and a form of
// the headword that gets it.
#ifndef KEM_TOOLS_EDICT_ENGLISH_FORMS_H
#define KEM_TOOLS_EDICT_ENGLISH_FORMS_H

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Hunhandle;

namespace kemedict {

// Word classes an EDICT tag gives a gloss; they choose the part-of-speech
// group of the meaning and the inflections generated.
enum class GlossClass { Noun, Verb, Adjective, Other };

// Where Debian installs the data (wordnet-base, hunspell-en-us).
inline constexpr const char *kWordNetDir = "/usr/share/wordnet";
inline constexpr const char *kHunspellBase = "/usr/share/hunspell/en_US";

// The place a form takes in its word's paradigm.
enum class FormSlot { Plural, Third, Ing, Past, Comparative, Superlative };

struct HunspellClose {
    void operator()(Hunhandle *h) const;
};

struct EnglishMorphology {
    // Per word class (noun, verb, adjective): base word to its irregular
    // forms, from the exception lists.
    std::map<std::string, std::vector<std::string>> irregular[3];
    std::unique_ptr<Hunhandle, HunspellClose> hun;
};

// Loads noun.exc, verb.exc and adj.exc from wordnetDir and the Hunspell
// dictionary hunspellBase + ".aff"/".dic". False with *error set when any is
// missing or unreadable.
bool LoadEnglishMorphology(EnglishMorphology &m, const std::string &wordnetDir,
                           const std::string &hunspellBase, std::string &error);

bool IsEnglishWord(const EnglishMorphology &m, const std::string &word);
// Hunspell's stems of a word (the word itself when the dictionary lists it
// as its own entry).
std::vector<std::string> EnglishStems(const EnglishMorphology &m, const std::string &word);

// What became of the forms looked at; printed with the import report.
struct FormReport {
    size_t iRegular = 0;          // regular forms stored
    size_t iIrregular = 0;        // forms from the exception lists stored
    size_t iNotWord = 0;          // regular spellings en_US does not know
    size_t iIrregularNotWord = 0; // exception-list forms en_US does not know
    size_t iOtherWord = 0;        // a regular spelling that is another word's form
    size_t iHeadword = 0;         // the form is a headword itself
    size_t iShared = 0;           // claimed by several headwords, given to one
};

// One form of one base word, before forms claimed by several headwords are
// settled.
struct FormClaim {
    std::string form;
    std::string base;
    bool bIrregular = false;
    bool bStemmed = false; // Hunspell gives the base as a stem of the form
};

// The forms of a lower-case word of the class that pass the checks, each
// refusal counted in report (may be null).
std::vector<FormClaim> ClaimForms(const EnglishMorphology &m, const std::string &word,
                                  GlossClass cls, FormReport *report);

// Gives each form to one base: forms from the exception lists before regular
// ones, then the base Hunspell stems the form to, then the first base in
// alphabetical order. Forms whose letters are a headword's (isHead) are
// dropped. The result is ordered by base, then form.
std::vector<FormClaim> SettleClaims(std::vector<FormClaim> claims,
                                    const std::function<bool(const std::string &)> &isHead,
                                    FormReport &report);

void PrintFormReport(const FormReport &r, std::FILE *to);

} // namespace kemedict

#endif
