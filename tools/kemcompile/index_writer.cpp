#include "index_writer.h"

#include <algorithm>
#include <cmath>

#include "kemwsub.h"

namespace kemc {

namespace {

constexpr size_t kMaxSampleKey = 50;  // the reader's key buffer holds 51
constexpr size_t kMaxList = 0xFFFF;   // first-level entries are 16-bit

unsigned InitialCount(IndexInitials kind) {
    return kind == IndexInitials::Letters ? 26 : 0x33;
}

// Chooses block starts every n records and at the first key of every
// initial (the kana-row jumps of the lists land on a block's first key and
// expect it to carry the row's initial). A start moves forward past records
// whose key is too long to serve as a sample; they join the block before.
std::vector<size_t> BlockStarts(const std::vector<IndexEntry> &entries,
                                IndexInitials kind, size_t n) {
    std::vector<size_t> starts;
    size_t next = 0;
    unsigned previousInitial = ~0u;
    for (size_t i = 0; i < entries.size(); ++i) {
        unsigned initial = KeyInitial(entries[i].key, kind);
        if ((i >= next || initial != previousInitial) &&
            entries[i].key.size() <= kMaxSampleKey) {
            starts.push_back(i);
            next = i + n;
        }
        previousInitial = initial;
    }
    return starts;
}

} // namespace

unsigned KeyInitial(const std::string &key, IndexInitials kind) {
    const unsigned lo = kind == IndexInitials::Letters ? 0x34 : 0x01;
    const unsigned hi = kind == IndexInitials::Letters ? 0x4D : 0x33;
    for (unsigned char c : key) {
        unsigned primary = GetSortKey(c) >> 8;
        if (primary >= lo && primary <= hi)
            return kind == IndexInitials::Letters ? primary - 0x33 : primary;
    }
    return 0;
}

bool BuildTwoLevelIndex(const std::vector<IndexEntry> &entries,
                        IndexInitials kind, size_t iRecordsPerBlock,
                        TwoLevelIndex &out, std::string &error) {
    for (const IndexEntry &e : entries) {
        if (e.lOffset > 0xFFFFFF) {
            error = "data area too large for 3-byte offsets";
            return false;
        }
    }
    // Every record must lie in some block, so the first one starts a block
    // and its key must fit a sample.
    if (!entries.empty() && entries[0].key.size() > kMaxSampleKey) {
        error = "first key longer than a sample key may be";
        return false;
    }
    const unsigned nInitials = InitialCount(kind);

    // Scans cost the samples of one initial plus one block: balance the two
    // by the largest run of one initial.
    size_t n = iRecordsPerBlock;
    if (n == 0) {
        std::vector<size_t> run(nInitials + 1, 0);
        for (const IndexEntry &e : entries)
            ++run[KeyInitial(e.key, kind)];
        size_t largest = *std::max_element(run.begin(), run.end());
        n = std::max<size_t>(8, static_cast<size_t>(std::sqrt(static_cast<double>(largest))));
    }

    for (;; n *= 2) {
        std::vector<size_t> starts = BlockStarts(entries, kind, n);
        Bytes second;
        std::vector<size_t> recordAt; // list offset of each block's record
        for (size_t s : starts) {
            const IndexEntry &e = entries[s];
            recordAt.push_back(second.size());
            second.push_back(static_cast<uint8_t>(e.key.size() + 5));
            PutBE24(second, e.lOffset);
            second.insert(second.end(), e.key.begin(), e.key.end());
            second.push_back(0);
        }
        second.push_back(0xFF);
        if (second.size() > kMaxList) {
            if (iRecordsPerBlock != 0 || n > entries.size()) {
                error = "second-level list does not fit in 64 KiB";
                return false;
            }
            continue;
        }

        // Entry i: the record whose block holds the first key with initial
        // i; an initial without keys points where such a key would be, the
        // block holding the first key with a later initial (or the last).
        std::vector<uint32_t> first(nInitials + 1, 0);
        std::vector<size_t> firstKey(nInitials + 2, entries.size());
        for (size_t i = entries.size(); i-- > 0;)
            firstKey[KeyInitial(entries[i].key, kind)] = i;
        size_t following = entries.size();
        for (unsigned ini = nInitials; ini >= 1; --ini) {
            if (firstKey[ini] != entries.size())
                following = firstKey[ini];
            size_t block = 0;
            if (!starts.empty()) {
                // Last block start at or before the key.
                size_t k = std::min(following, entries.size() - 1);
                auto it = std::upper_bound(starts.begin(), starts.end(), k);
                block = it == starts.begin() ? 0 : static_cast<size_t>(it - starts.begin() - 1);
                first[ini] = static_cast<uint32_t>(recordAt[block]);
            }
        }
        out.first.clear();
        for (uint32_t v : first)
            PutBE16(out.first, v);
        out.second = std::move(second);
        out.iRecordsPerBlock = n;
        return true;
    }
}

} // namespace kemc
