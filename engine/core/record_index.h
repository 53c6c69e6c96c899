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
// Each record a bisection compares is also kept as an ordered number made
// from the first units of its key (the KeyStr functions), beside its offset:
// most probes are then decided by comparing two numbers, without reading
// the record again. Only records whose number equals the word's are read
// and compared in full. The slot arrays (3-byte offsets in key order) keep
// such numbers too, by slot.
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

// The ordered number of the key of the record at lAt of nArea (for a slot
// array, of the record its slot at lAt names): 1 with *lpKey set, 0 at the
// area's end marker (which never sorts before a word), -1 when it cannot be
// read (the probe then compares in full).
using RECORDKEY = LONG (*)(LONG nArea, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey);

// The word's number under the area's ordering. bWhole: every unit of the
// word is in the number, and a record with an equal number does not sort
// before the word under the search's comparison (true of the comparisons
// that let a word match its own prefix or exactly, not of those with a
// further pass over other units), so equal numbers need no full compare.
struct WORDKEY {
    uint64_t n;
    bool bWhole;
};
// No number for the word: every probe compares in full.
constexpr WORDKEY kNoWordKey = {~uint64_t{0}, false};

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
    RECORDKEY fnKey; // nullptr: compare in full
};

// A sorted array of 3-byte slots, each naming a record elsewhere.
struct SLOTAREA {
    LONG nArea;
    RECORDKEY fnKey; // given the slot's offset; nullptr: compare in full
};

// Whether the record at lAt sorts before the word: 1 yes, 0 no, -1 for a
// read error.
using BEFOREFN = LONG (*)(const void *lpContext, LONG lAt);

// Finds the first record at or after lFrom (a block start) that does not
// sort before the word, by bisection; the end marker's offset when every
// record does. wordKey is the word's number under area.fnKey's ordering
// (kNoWordKey for none); fnBefore decides whenever the numbers cannot. Returns 1 with *lpOut set; 0 when bisection is not possible
// (linear scans set, lFrom not a block start, a table or the block holding
// the answer corrupt), so that the caller runs its plain scan; -1 for a read
// error while comparing records of a walked block.
LONG BisectRecords(const RECORDAREA &area, LONG lFrom, WORDKEY wordKey, BEFOREFN fnBefore,
                   const void *lpContext, LPKEMFHDL lpFH, LONG *lpOut);

// The first slot index in [lo, count) of the slot array whose record does
// not sort before the word, count when there is none; -1 for a read error.
// fnBefore is given the slot's offset. Keeps the slots' numbers when it can.
LONG BisectSlots(const SLOTAREA &area, LONG lo, LONG count, WORDKEY wordKey, BEFOREFN fnBefore,
                 const void *lpContext, LPKEMFHDL lpFH);

// How many blocks of the area have had their records walked since the file
// was opened; -1 when its block table is not read yet or unusable.
LONG WalkedBlocks(const RECORDAREA &area, LPKEMFHDL lpFH);

// The same with any callable bBefore(lAt).
template <typename Before> LONG CallBefore(const void *lpContext, LONG lAt) {
    return (*static_cast<const Before *>(lpContext))(lAt);
}

template <typename Before>
LONG BisectRecords(const RECORDAREA &area, LONG lFrom, WORDKEY wordKey, const Before &bBefore,
                   LPKEMFHDL lpFH, LONG *lpOut) {
    return BisectRecords(area, lFrom, wordKey, CallBefore<Before>, &bBefore, lpFH, lpOut);
}

template <typename Before>
LONG BisectSlots(const SLOTAREA &area, LONG lo, LONG count, WORDKEY wordKey, const Before &bBefore,
                 LPKEMFHDL lpFH) {
    return BisectSlots(area, lo, count, wordKey, CallBefore<Before>, &bBefore, lpFH);
}

// First index in [lo, hi) for which bBefore(i) is false (the predicate must
// be true on a prefix of the range), hi when there is none. bBefore returns
// -1 for a read error, which ends the search with -1. With lpCells, the
// numbers kept by index that either half may probe next are fetched while
// the middle one is compared, so that the search does not wait for memory
// at every step.
template <typename Before>
LONG FirstNotBefore(LONG lo, LONG hi, Before bBefore, const uint64_t *lpCells = nullptr) {
    while (lo < hi) {
        const LONG mid = lo + (hi - lo) / 2;
        if (lpCells) {
            __builtin_prefetch(lpCells + (lo + (mid - lo) / 2));
            __builtin_prefetch(lpCells + (mid + 1 + (hi - mid - 1) / 2));
        }
        const LONG b = bBefore(mid);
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
