// The kanji request records are shared with callers byte for byte.
#include <cstddef>

#include <gtest/gtest.h>

#include "kemdll.h"

// Each row pairs a field name with the size or byte offset the compiler gives and the figure
// callers depend on; the name labels any mismatch.
TEST(KanwaRecords, SizesAndOffsets) {
    struct Case {
        const char *field;
        size_t actual;
        size_t expected;
    };
    // The sizeof rows check whole record lengths, so a change in trailing padding fails even when
    // every listed offset still matches.
    const Case cases[] = {
        {"sizeof JOKEN", sizeof(JOKEN), 4026},
        {"szBusyuBuf", offsetof(JOKEN, szBusyuBuf), 200},
        {"szKanjiBuf", offsetof(JOKEN, szKanjiBuf), 300},
        {"nJoken1", offsetof(JOKEN, nJoken1), 3800},
        {"iBusyuCnt", offsetof(JOKEN, iBusyuCnt), 3816},
        {"iBusyuNoBuf", offsetof(JOKEN, iBusyuNoBuf), 3824},
        {"aSelBusyu", offsetof(JOKEN, aSelBusyu), 4024},
        {"sizeof KOUHODATA", sizeof(KOUHODATA), 12},
        {"lIdxOffset", offsetof(KOUHODATA, lIdxOffset), 8},
        {"sizeof KDATA", sizeof(KDATA), 2734},
        {"aOyaji", offsetof(KDATA, aOyaji), 4},
        {"aItaijiTbl", offsetof(KDATA, aItaijiTbl), 6},
        {"iItaijiCnt", offsetof(KDATA, iItaijiCnt), 26},
        {"nPageFlg", offsetof(KDATA, nPageFlg), 34},
        {"nWaeiJukugo", offsetof(KDATA, nWaeiJukugo), 42},
        {"szJis", offsetof(KDATA, szJis), 46},
        {"szKuten", offsetof(KDATA, szKuten), 66},
        {"szImiBuf", offsetof(KDATA, szImiBuf), 76},
        {"aHistory", offsetof(KDATA, aHistory), 2478},
    };
    // EXPECT rather than ASSERT, so every wrong field is reported in one run.
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
}
