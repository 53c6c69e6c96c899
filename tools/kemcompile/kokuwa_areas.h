// Building the areas of the Japanese dictionaries from parsed headwords: the
// headword and notation areas of dozure04 with their indexes and reverse
// lists, and the meaning areas of kemdic01 (Kokugo) and kemdic06 (Waei).
#ifndef KEM_TOOLS_KOKUWA_AREAS_H
#define KEM_TOOLS_KOKUWA_AREAS_H

#include <memory>
#include <string>
#include <vector>

#include "dic_set.h"
#include "index_writer.h"
#include "reject_reason.h"
#include "source_format.h"

namespace kemc {

struct KokuWaAreas {
    Bytes wd, wdh, hwdi, bwdm, bhwd, bhwdi, imi, waei;
    TwoLevelIndex forward;  // Wd1, Wd2 over Wd
    TwoLevelIndex reverse;  // Bwd1, Bwd2 over Bwdm (reversed readings)
};

struct KokuWaCounts {
    size_t iHeadwords = 0;     // headwords in Wd
    size_t iWaei = 0;          // of them with a Waei meaning
    size_t iNotations = 0;     // records in Wdh, derived ones included
    size_t iDerived = 0;
    size_t iAreaFull = 0;      // headwords left out: an area was full
};

// Builds every area from entries in source order (homonyms keep that order).
// Headwords that would push an area past its offsets are left out and
// counted. Returns false with a message when an index cannot be built.
bool BuildKokuWaAreas(const std::vector<SourceEntry> &entries, KokuWaAreas &out,
                      KokuWaCounts &counts, std::string &error);

// The same for headwords handed in one at a time in source order, so that a
// source need not be held whole: each headword's meanings go to their areas
// at once and only what the other areas need is kept.
struct KokuWaIntake;
struct KokuWaIntakeDeleter {
    void operator()(KokuWaIntake *p) const;
};
using KokuWaIntakePtr = std::unique_ptr<KokuWaIntake, KokuWaIntakeDeleter>;
KokuWaIntakePtr StartKokuWaAreas();
void AddKokuWaHeadword(KokuWaIntake &in, SourceEntry &&e);
bool FinishKokuWaAreas(KokuWaIntake &in, KokuWaAreas &out, KokuWaCounts &counts,
                       std::string &error);

// Puts the areas into set under their area numbers (moved when they are
// no longer needed).
void AddKokuWaAreas(const KokuWaAreas &areas, DicSet &set);
void AddKokuWaAreas(KokuWaAreas &&areas, DicSet &set);

} // namespace kemc

#endif
