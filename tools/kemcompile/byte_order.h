// Sorting records by byte strings without chasing every string on every
// comparison: the first eight bytes of each key sit in one array and decide
// most comparisons; only keys that share them are compared in full.
#ifndef KEM_TOOLS_BYTE_ORDER_H
#define KEM_TOOLS_BYTE_ORDER_H

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kemc {

// The first eight bytes of a key, big-endian, zero-padded: their order is
// the unsigned byte order of the keys as far as they go; keys equal in them
// are compared in full.
inline uint64_t KeyHead(std::string_view key) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v = v << 8 | (i < key.size() ? static_cast<uint8_t>(key[i]) : 0u);
    return v;
}

// Indices 0..n-1 ordered by key(i) in unsigned byte order, equal keys by
// tieBefore(a, b) and then by index (a stable sort).
template <class KeyFn, class TieFn>
std::vector<uint32_t> StableOrderByBytes(size_t n, KeyFn key, TieFn tieBefore) {
    struct Item {
        uint64_t head;
        uint32_t index;
    };
    std::vector<Item> items(n);
    for (uint32_t i = 0; i < n; ++i)
        items[i] = {KeyHead(key(i)), i};
    std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = std::string_view(key(a.index)).compare(key(b.index));
        return c != 0 ? c < 0 : tieBefore(a.index, b.index);
    });
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = items[i].index;
    return order;
}

template <class KeyFn>
std::vector<uint32_t> StableOrderByBytes(size_t n, KeyFn key) {
    return StableOrderByBytes(n, key, [](uint32_t, uint32_t) { return false; });
}

// Reorders v so that its k-th element is the one that stood at order[k].
template <class T>
void Permute(std::vector<T> &v, const std::vector<uint32_t> &order) {
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (uint32_t i : order)
        sorted.push_back(std::move(v[i]));
    v = std::move(sorted);
}

} // namespace kemc

#endif
