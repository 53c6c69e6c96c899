/*
 * Builds a dictionary set with no entries and writes the files of any set one after another.
 * WriteDicSet hands the whole area map to each file, so an empty set and a compiled one go through
 * the same path.
 */
#include "dic_set.h"

#include "dic_layout.h"
#include "index_writer.h"

namespace kemc {

DicSet EmptyDicSet() {
    DicSet set;
    for (LONG a = AREA_FIXED_FIRST; a <= AREA_FIXED_LAST; ++a)
        set.areas[a] = Bytes{0xFF};
    struct Pair { LONG first, second; IndexInitials kind; };
    const Pair pairs[] = {
        {AREA_WD1, AREA_WD2, IndexInitials::Kana},
        {AREA_BWD1, AREA_BWD2, IndexInitials::Kana},
        {AREA_EM1, AREA_EM2, IndexInitials::Letters},
        {AREA_EGM1, AREA_EGM2, IndexInitials::Letters},
        {AREA_EH1, AREA_EH2, IndexInitials::Letters},
        {AREA_EE1, AREA_EE2, IndexInitials::Letters},
    };
    for (const Pair &p : pairs) {
        TwoLevelIndex idx;
        std::string error;
        BuildTwoLevelIndex({}, p.kind, 0, idx, error);
        set.areas[p.first] = idx.first;
        set.areas[p.second] = idx.second;
    }
    // These two areas end up with no bytes at all, not the lone 0xFF end marker.
    set.areas[AREA_IMI].clear();
    set.areas[AREA_WAEI].clear();
    return set;
}

bool WriteDicSet(const std::string &dir, const DicSet &set,
                 const std::string &stamp, std::string &error) {
    for (int f = 0; f < DIC_COUNT; ++f) {
        // Without component data, kemdickp is not written and any existing file of that name is
        // left alone.
        if (f == DIC_KEMDICKP && !set.bWithKP)
            continue;
        // Each file takes its own areas from the set by number.
        if (!WriteDicFile(dir, f, set.areas, stamp, error))
            return false;
    }
    return true;
}

} // namespace kemc
