// Writing a two-level index over a sorted run of keys: the first-level table
// by initial and the second-level list of sample keys, one per data block.
#ifndef KEM_TOOLS_INDEX_WRITER_H
#define KEM_TOOLS_INDEX_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

#include "dic_writer.h"

namespace kemc {

// One data record as the index sees it: its key (dictionary code, no NUL)
// and its offset in the data area.
struct IndexEntry {
    std::string key;
    uint32_t lOffset;
};

// Which initials the first level uses: kana sounds 1-51 (Japanese readings
// forward and reversed, kanji readings) or letters 1-26 (English).
enum class IndexInitials { Kana, Letters };

struct TwoLevelIndex {
    Bytes first;  // 2-byte big-endian entries, one per initial from 0
    Bytes second; // records, then 0xFF
    size_t iRecordsPerBlock = 0;
};

// Builds the index over entries, which must already be sorted in the
// collation of the dictionary that will search them. The first key of every
// initial starts a block, so first-level entry i points at a record whose
// key begins with initial i whenever the data has such keys. iRecordsPerBlock 0
// chooses a block size that keeps the list under 64 KiB (the first level
// addresses it with 16 bits) and the scans short. Returns false with a
// message when no block size fits or an offset exceeds 24 bits.
bool BuildTwoLevelIndex(const std::vector<IndexEntry> &entries,
                        IndexInitials kind, size_t iRecordsPerBlock,
                        TwoLevelIndex &out, std::string &error);

// Initial of a key as the engine's first level sees it: the first code whose
// sort-key primary is of the kind; 0 when there is none.
unsigned KeyInitial(const std::string &key, IndexInitials kind);

} // namespace kemc

#endif
