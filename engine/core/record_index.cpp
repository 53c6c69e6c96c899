#include "record_index.h"

#include <algorithm>
#include <vector>

#include "area_table.h"
#include "dic_format.h"
#include "file_layer.h"

bool bKemLinearScans = false;

namespace {

// A remembered "cannot be used": a list holding only this value.
constexpr LONG kUnusable = -1;
// Block tables are a few tens of kilobytes; anything far larger is not one.
constexpr LONG kMaxBlockTable = 1 << 22;

// Kept numbers hold a key plus one, so that 0 is a number not made yet.
// The end marker's number is above every word's.
constexpr uint64_t kEndKey = (uint64_t{1} << 63) - 1;

bool Usable(const std::vector<LONG> &v) { return !(v.size() == 1 && v[0] == kUnusable); }

int64_t StartsKey(LONG nArea) { return int64_t{nArea} << 32; }
int64_t BlockKey(LONG nArea, size_t k) { return (int64_t{nArea} << 32) + 1 + static_cast<int64_t>(k); }

// Reads the block starts named by the area's table, ascending, beginning
// with 0; false when the table is unreadable or out of order.
bool ReadBlockStarts(const RECORDAREA &ra, LPKEMFHDL lpFH, std::vector<LONG> &out) {
    KEMAREA table;
    if (!LookupArea(ra.nBlockTable, lpFH, &table) || table.lSize <= 0 ||
        table.lSize > kMaxBlockTable)
        return false;
    std::vector<unsigned char> b(static_cast<size_t>(table.lSize));
    if (ReadAreaAt(ra.nBlockTable, 0, b.data(), table.lSize, lpFH) != 1)
        return false;
    out.assign(1, 0);
    if (ra.kind == BLOCKS_CELLS) {
        // First-character runs, listed by character: sorted by place (the
        // characters mostly run in the area's own order already).
        for (size_t at = 0; at + 3 <= b.size(); at += 3) {
            LONG v = GetBE(&b[at], 3);
            if (v != kNoOffset)
                out.push_back(v);
        }
        if (!std::is_sorted(out.begin(), out.end()))
            std::sort(out.begin(), out.end());
    } else {
        // Sample list: length byte, 3-byte block, key, end byte; the
        // samples run in the area's order.
        for (size_t at = 0;;) {
            if (at >= b.size())
                return false;
            LONG len = b[at];
            if (len == 0xFF)
                break;
            if (len < 5 || at + static_cast<size_t>(len) > b.size())
                return false;
            LONG v = GetBE(&b[at + 1], 3);
            if (v < out.back())
                return false;
            out.push_back(v);
            at += static_cast<size_t>(len);
        }
    }
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

const std::vector<LONG> *BlockStarts(const RECORDAREA &ra, HFILE hFile, LPKEMFHDL lpFH) {
    std::vector<LONG> *v = KemFileKeptList(hFile, StartsKey(ra.nArea));
    if (!v)
        return nullptr;
    if (v->empty() && !ReadBlockStarts(ra, lpFH, *v))
        v->assign(1, kUnusable);
    return Usable(*v) ? v : nullptr;
}

// The directory of an area's blocks, every cell 0 until made: the numbers
// of the blocks' first keys side by side (the bisection over the blocks then
// reads few cache lines), then two cells per block saying where its record
// offsets and their numbers are kept. A search finds everything it keeps
// for any block through two look-ups, however many blocks the area has.
struct BLOCKDIR {
    uint64_t *lpStartKeys; // one per block
    uint64_t *lpPlaces;    // per block: its records, their numbers
};

bool BlockDirectory(const RECORDAREA &ra, HFILE hFile, size_t nBlocks, BLOCKDIR *lpDir) {
    // Kept tables and kept lists are apart, so the key may be the starts'.
    uint64_t *t = KemFileKeptTable(hFile, StartsKey(ra.nArea), 3 * nBlocks);
    *lpDir = {t, t ? t + nBlocks : nullptr};
    return t != nullptr;
}

// Offsets of the records of block k, followed by the offset where the next
// block starts (or of the end marker, for the last block). The walk must
// arrive exactly at the next block's start; a record that is corrupt or
// crosses that start makes the block unusable.
const std::vector<LONG> *BlockRecords(const RECORDAREA &ra, HFILE hFile,
                                      const std::vector<LONG> &starts, size_t k,
                                      const BLOCKDIR &dir, LPKEMFHDL lpFH) {
    uint64_t &cell = dir.lpPlaces[2 * k];
    std::vector<LONG> *v = reinterpret_cast<std::vector<LONG> *>(static_cast<uintptr_t>(cell));
    if (!v) {
        v = KemFileAreaIndex(hFile, BlockKey(ra.nArea, k));
        if (!v)
            return nullptr;
        cell = reinterpret_cast<uintptr_t>(v);
    }
    if (v->empty()) {
        const bool bLast = k + 1 == starts.size();
        const LONG lEnd = bLast ? 0 : starts[k + 1];
        for (LONG at = starts[k];;) {
            v->push_back(at);
            if (!bLast && at == lEnd)
                break;
            LONG len = ra.fnLen(ra.nArea, at, lpFH);
            if (len == 0 && bLast)
                break; // the end marker closes the last block
            if (len <= 0 || (!bLast && at + len > lEnd)) {
                v->assign(1, kUnusable);
                break;
            }
            at += len;
        }
    }
    return Usable(*v) ? v : nullptr;
}

// The numbers of block k's records, kept beside the directory.
uint64_t *BlockKeys(const RECORDAREA &ra, HFILE hFile, size_t k, size_t n, const BLOCKDIR &dir) {
    uint64_t &cell = dir.lpPlaces[2 * k + 1];
    if (cell == 0)
        cell = reinterpret_cast<uintptr_t>(KemFileKeptTable(hFile, BlockKey(ra.nArea, k), n));
    return reinterpret_cast<uint64_t *>(static_cast<uintptr_t>(cell));
}

// Whether the record at lAt sorts before the word: by the numbers when they
// differ (making the record's number into *lpCell when not made yet), else
// by fnBefore. 1 yes, 0 no, -1 for a read error.
inline LONG Probe(RECORDKEY fnKey, LONG nArea, LONG lAt, uint64_t *lpCell, WORDKEY wordKey,
                  BEFOREFN fnBefore, const void *lpContext, LPKEMFHDL lpFH) {
    if (fnKey && lpCell && wordKey.n != kNoWordKey.n) {
        uint64_t c = *lpCell;
        if (c == 0) {
            uint64_t k = 0;
            const LONG r = fnKey(nArea, lAt, lpFH, &k);
            c = r > 0 ? std::min(k, kEndKey - 1) + 1 : r == 0 ? kEndKey + 1 : 0;
            *lpCell = c;
        }
        if (c != 0) {
            const uint64_t k = c - 1, w = std::min(wordKey.n, kEndKey - 1);
            if (k != w)
                return k < w ? 1 : 0;
            if (wordKey.bWhole)
                return 0;
        }
    }
    return fnBefore(lpContext, lAt);
}

uint64_t *Cell(uint64_t *lpTable, size_t n) { return lpTable ? lpTable + n : nullptr; }

} // namespace

LONG BisectRecords(const RECORDAREA &ra, LONG lFrom, WORDKEY wordKey, BEFOREFN fnBefore,
                   const void *lpContext, LPKEMFHDL lpFH, LONG *lpOut) {
    if (bKemLinearScans)
        return 0;
    KEMAREA area;
    if (!LookupArea(ra.nArea, lpFH, &area))
        return 0;
    const std::vector<LONG> *starts = BlockStarts(ra, area.hFile, lpFH);
    if (!starts)
        return 0;
    auto it = std::lower_bound(starts->begin(), starts->end(), lFrom);
    if (it == starts->end() || *it != lFrom)
        return 0;
    const LONG b0 = static_cast<LONG>(it - starts->begin());
    const LONG nBlocks = static_cast<LONG>(starts->size());
    const bool bKeys = ra.fnKey && wordKey.n != kNoWordKey.n;
    BLOCKDIR dir;
    if (!BlockDirectory(ra, area.hFile, starts->size(), &dir))
        return 0;
    // The first block whose first record does not sort before the word;
    // the answer lies in the block before it, or is its first record. A
    // probe that cannot be read leaves the search to the plain scan.
    auto blockBefore = [&](LONG n) {
        const size_t i = static_cast<size_t>(n);
        return Probe(ra.fnKey, ra.nArea, (*starts)[i], &dir.lpStartKeys[i], wordKey,
                     fnBefore, lpContext, lpFH);
    };
    LONG lo = b0 + 1, hi = nBlocks;
    if (ra.kind == BLOCKS_CELLS) {
        // Each first-character run is a block of its own, and the word lies
        // in the run it starts in: gallop from there (lo, lo+1, lo+3, ...)
        // before bisecting, instead of bisecting the rest of the area.
        for (LONG step = 1; lo < hi; step *= 2) {
            const LONG probe = std::min(hi - 1, lo + step - 1);
            const LONG b = blockBefore(probe);
            if (b < 0)
                return 0;
            if (!b) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    }
    LONG j = FirstNotBefore(lo, hi, blockBefore, bKeys ? dir.lpStartKeys : nullptr);
    if (j < 0)
        return 0;
    const size_t k = static_cast<size_t>(j - 1);
    const std::vector<LONG> *recs = BlockRecords(ra, area.hFile, *starts, k, dir, lpFH);
    if (!recs)
        return 0;
    // The last offset is the next block's start (known not to sort before
    // the word) or the end marker; block k's first record is known to sort
    // before it unless k is where the search began.
    uint64_t *recKeys = bKeys ? BlockKeys(ra, area.hFile, k, recs->size(), dir) : nullptr;
    LONG i = FirstNotBefore(static_cast<LONG>(k) == b0 ? 0 : 1, static_cast<LONG>(recs->size()) - 1, [&](LONG n) {
        const size_t r = static_cast<size_t>(n);
        return Probe(ra.fnKey, ra.nArea, (*recs)[r], Cell(recKeys, r), wordKey, fnBefore, lpContext, lpFH);
    }, recKeys);
    if (i < 0)
        return -1;
    *lpOut = (*recs)[static_cast<size_t>(i)];
    return 1;
}

LONG BisectSlots(const SLOTAREA &sa, LONG lo, LONG count, WORDKEY wordKey, BEFOREFN fnBefore,
                 const void *lpContext, LPKEMFHDL lpFH) {
    KEMAREA area;
    uint64_t *keys = nullptr;
    // A slot array has no blocks: its numbers are kept under the key its
    // block starts would have.
    if (sa.fnKey && wordKey.n != kNoWordKey.n && count > 0 && LookupArea(sa.nArea, lpFH, &area))
        keys = KemFileKeptTable(area.hFile, StartsKey(sa.nArea), static_cast<size_t>(count));
    return FirstNotBefore(lo, count, [&](LONG k) {
        return Probe(sa.fnKey, sa.nArea, 3 * k, Cell(keys, static_cast<size_t>(k)), wordKey, fnBefore,
                     lpContext, lpFH);
    }, keys);
}

LONG WalkedBlocks(const RECORDAREA &ra, LPKEMFHDL lpFH) {
    KEMAREA area;
    if (!LookupArea(ra.nArea, lpFH, &area))
        return -1;
    std::vector<LONG> *starts = KemFileAreaIndex(area.hFile, StartsKey(ra.nArea));
    if (!starts || starts->empty() || !Usable(*starts))
        return -1;
    LONG n = 0;
    for (size_t k = 0; k < starts->size(); ++k) {
        std::vector<LONG> *v = KemFileAreaIndex(area.hFile, BlockKey(ra.nArea, k));
        n += v && !v->empty();
    }
    return n;
}

LONG SlotCount(LONG nArea, LONG lSize, LPKEMFHDL lpFH) {
    if (bKemLinearScans)
        return -1;
    LONG count = lSize % 3 == 1 ? (lSize - 1) / 3 : lSize % 3 == 0 ? lSize / 3 - 1 : -1;
    unsigned char mark = 0;
    if (count < 0 || ReadAreaAt(nArea, 3 * count, &mark, 1, lpFH) != 1 || mark != 0xFF)
        return -1;
    return count;
}
