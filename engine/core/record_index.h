// Bisection over the variable-length sorted areas (the Japanese Wd and Wdh,
// the English Eeig, Eh3 and Ee3), so that a search finds its starting record
// without a long forward scan.
//
// Records of such an area can only be found by walking from a known record
// start. The area's own index tables name such starts (the sample list of
// the second index level, or the first-character table), which cut the area
// into blocks of a few hundred records. A search bisects over the blocks by
// their first records, then over the records of the one block it lands in;
// a block's record offsets are walked when a search first needs them and
// kept until the file is closed. The first search after opening therefore
// walks one block, not the whole area.
//
// The searches still run the steps the format was designed for (index,
// first-character tables) wherever those decide a result; the bisection
// only shortens the scan to the first record that does not sort before the
// word, which is where the scan would have stopped. With bKemLinearScans
// set, or when a table or a block cannot be walked, the plain scans run
// instead.
#ifndef KEM_ENGINE_RECORD_INDEX_H
#define KEM_ENGINE_RECORD_INDEX_H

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

// How the block starts of an area are listed.
enum BLOCKTABLE {
    BLOCKS_SAMPLES, // a second-level index list: length, 3-byte block, key, end byte
    BLOCKS_CELLS,   // a table of 3-byte offsets, 0xFFFFFF for none
};

// A sorted variable-length area and the table that cuts it into blocks.
struct RECORDAREA {
    LONG nArea;
    LONG nBlockTable;
    BLOCKTABLE kind;
    RECORDLEN fnLen;
};

// Whether the record at lAt sorts before the word: 1 yes, 0 no, -1 for a
// read error.
using BEFOREFN = LONG (*)(const void *lpContext, LONG lAt);

// Finds the first record at or after lFrom (a block start) that does not
// sort before the word, by bisection; the end marker's offset when every
// record does. Returns 1 with *lpOut set; 0 when bisection is not possible
// (linear scans set, lFrom not a block start, a table or the block holding
// the answer corrupt), so that the caller runs its plain scan; -1 for a read
// error while comparing records of a walked block.
LONG BisectRecords(const RECORDAREA &area, LONG lFrom, BEFOREFN fnBefore,
                   const void *lpContext, LPKEMFHDL lpFH, LONG *lpOut);

// How many blocks of the area have had their records walked since the file
// was opened; -1 when its block table is not read yet or unusable.
LONG WalkedBlocks(const RECORDAREA &area, LPKEMFHDL lpFH);

// The same with any callable bBefore(lAt).
template <typename Before>
LONG BisectRecords(const RECORDAREA &area, LONG lFrom, const Before &bBefore,
                   LPKEMFHDL lpFH, LONG *lpOut) {
    auto call = [](const void *lpContext, LONG lAt) -> LONG {
        return (*static_cast<const Before *>(lpContext))(lAt);
    };
    return BisectRecords(area, lFrom, call, &bBefore, lpFH, lpOut);
}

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
