// Inverting EDICT into the English-Japanese source of kemcompile eiwa: each
// one-word gloss becomes a headword whose meanings are the Japanese words
// that carry it (with readings), inflections of nouns, verbs and adjectives
// become derived forms, and glosses of two to four words become idioms.
#ifndef KEM_TOOLS_EDICT_EIWA_H
#define KEM_TOOLS_EDICT_EIWA_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "english_forms.h"

namespace kemedict {


struct EiwaReport {
    size_t iLines = 0;          // entry lines read
    size_t iBadLines = 0;       // not EUC-JP or not an EDICT line
    size_t iGlosses = 0;        // glosses looked at
    size_t iSkippedGloss = 0;   // not letters, too long, too many words
    size_t iSkippedJapanese = 0;// Japanese words the meaning text cannot hold
    size_t iCutMeanings = 0;    // Japanese words left out to fit the display
    size_t iHeadwords = 0, iDerived = 0, iIdioms = 0;
    size_t iProperHomographs = 0; // capitalised entries beside a lower-case one
    FormReport forms;
};

// The class from a gloss's leading tags ("(n,vs)", "(v5r,vt)", "(adj-i)"),
// or Other; *lpRest gets the gloss without its leading tag groups.
GlossClass ClassifyGloss(std::string_view gloss, std::string_view *lpRest);

// Converts EDICT text (EUC-JP; the first line is its header entry) into the
// source text. Derived forms come from morphology; without it (null) none
// are written.
void ImportEdictEiwa(std::string_view eucText, const EnglishMorphology *morphology,
                     std::string &source, EiwaReport &report);

void PrintEiwaReport(const EiwaReport &report, std::FILE *to);

} // namespace kemedict

#endif
