// Record offsets of the variable-length sorted areas (the Japanese Wd and
// Wdh, the English Eeig, Eh3 and Ee3), built once per open file on first
// use, so that searches can find their starting record by bisection instead
// of a long forward scan. Each family tells how long its records are.
//
// The searches still run the steps the format was designed for (index,
// first-character tables) wherever those decide a result; the offsets only
// shorten the scan to the first record that does not sort before the word,
// which is where the scan would have stopped. With bKemLinearScans set, or
// when an area cannot be walked, the plain scans run instead.
#ifndef KEM_ENGINE_RECORD_INDEX_H
#define KEM_ENGINE_RECORD_INDEX_H

#include <vector>

#include "kemwsub.h"

extern bool bKemLinearScans;

// The number of 3-byte slots of a sorted list area closed by an entry (or a
// lone byte) that starts with 0xFF; -1 when it is not such a list or the
// scans are linear.
LONG SlotCount(LONG nArea, LONG lSize, LPKEMFHDL lpFH);

// The length of the record at lAt of nArea, measured by the family that
// owns the area: 0 at the area's end marker, -1 for a corrupt record or a
// read error.
using RECORDLEN = LONG (*)(LONG nArea, LONG lAt, LPKEMFHDL lpFH);

// Offsets of every record of a sorted variable-length area, walked with
// fnLen, followed by the offset of the end marker; nullptr when the area is
// corrupt or the scans are linear. Built once per open file.
const std::vector<LONG> *AreaRecords(LONG nArea, RECORDLEN fnLen, LPKEMFHDL lpFH);

// First index in [lo, hi) for which bBefore(i) is false (the predicate must
// be true on a prefix of the range), hi when there is none. bBefore returns
// -1 for a read error, which ends the search with -1.
template <typename Before>
LONG FirstNotBefore(LONG lo, LONG hi, Before bBefore) {
    while (lo < hi) {
        LONG mid = lo + (hi - lo) / 2;
        LONG b = bBefore(mid);
        if (b < 0)
            return -1;
        if (b)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

#endif
