// Runs an engine call several times on the same request record, each time
// after filling the stack below the caller with a different pattern, and
// checks that the call leaves the same record every time: a byte of the
// record that depends on what the stack held before is a leak of engine
// work memory into the caller's data.
#ifndef KEM_TESTS_ENGINE_STACK_DIRT_H
#define KEM_TESTS_ENGINE_STACK_DIRT_H

#include <cstddef>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kemdll.h"

namespace kemtest {

// Fills 64 KiB of stack with a pattern seeded by `seed`. It is not inlined,
// so its frame lies where the frames of the next call at the same depth
// will lie.
[[gnu::noinline]] inline void DirtyStack(unsigned seed) {
    volatile unsigned char area[64 * 1024];
    for (size_t i = 0; i < sizeof area; ++i)
        area[i] = static_cast<unsigned char>(seed * 0x9D + i * 0x3B + (i >> 8));
    (void)area[seed % sizeof area];
}

// The offset of the first byte where two records differ, or -1.
template <typename Rec> long FirstDifference(const Rec &a, const Rec &b) {
    const auto *pa = reinterpret_cast<const unsigned char *>(&a);
    const auto *pb = reinterpret_cast<const unsigned char *>(&b);
    for (size_t i = 0; i < sizeof(Rec); ++i)
        if (pa[i] != pb[i])
            return static_cast<long>(i);
    return -1;
}

// Calls call(record) on copies of start, each after a differently dirtied
// stack; succeeds when every run gives the same result and the same record
// byte for byte. The record of the first run goes to *lpOut, its result to
// *lpResult.
template <typename Rec, typename Call>
::testing::AssertionResult SameAcrossStacks(const Rec &start, Call call, Rec *lpOut,
                                            LONG *lpResult = nullptr) {
    static const unsigned kSeeds[] = {0, 1, 0x55, 0xAA, 0xFF};
    Rec first;
    LONG firstResult = 0;
    for (size_t k = 0; k < sizeof kSeeds / sizeof kSeeds[0]; ++k) {
        Rec rec;
        std::memcpy(&rec, &start, sizeof rec);
        DirtyStack(kSeeds[k]);
        LONG r = call(rec);
        if (k == 0) {
            std::memcpy(&first, &rec, sizeof rec);
            firstResult = r;
            continue;
        }
        if (r != firstResult)
            return ::testing::AssertionFailure()
                   << "result " << r << " after stack pattern " << k << ", " << firstResult
                   << " first";
        long at = FirstDifference(first, rec);
        if (at >= 0)
            return ::testing::AssertionFailure()
                   << "record byte " << at << " differs after stack pattern " << k;
    }
    if (lpOut != nullptr)
        std::memcpy(lpOut, &first, sizeof first);
    if (lpResult)
        *lpResult = firstResult;
    return ::testing::AssertionSuccess();
}

// One request on differently dirtied stacks: the same record every time,
// the result expected, and for a refused command the record as it was.
template <typename Rec, typename Call>
void ExpectRepeatable(const Rec &start, Call call, LONG expected, bool bRefused) {
    Rec out;
    LONG r = 0;
    EXPECT_TRUE(SameAcrossStacks(start, call, &out, &r));
    EXPECT_EQ(r, expected);
    if (bRefused) {
        EXPECT_EQ(FirstDifference(out, start), -1);
    }
}

// Every byte from `from` to the end of a buffer is zero.
inline bool TailIsZero(const char *lpBuf, size_t iSize, size_t from) {
    for (size_t i = from; i < iSize; ++i)
        if (lpBuf[i] != '\0')
            return false;
    return true;
}

} // namespace kemtest

#endif
