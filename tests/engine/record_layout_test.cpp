// The handle table is shared with callers byte for byte: its size and the
// place of every field group are fixed.
#include <cstddef>

#include <gtest/gtest.h>

#include "kemdll.h"

// The table is 1680 bytes, so adding, removing or resizing any field breaks this check.
TEST(KemfhdlLayout, SizeIsFixed) { EXPECT_EQ(sizeof(KEMFHDL), 1680u); }

TEST(RequestRecords, SizesAndOffsets) {
    EXPECT_EQ(sizeof(JDATA), 1068u);
    EXPECT_EQ(offsetof(JDATA, lPresent), 32u);
    EXPECT_EQ(offsetof(JDATA, szSrchBuf), 44u);
    EXPECT_EQ(offsetof(JDATA, szIBuf), 210u);
    // aHistory starts at 812 and JDATA is 1068 bytes, so the 256-byte history record ends exactly
    // at the end of the struct.
    EXPECT_EQ(offsetof(JDATA, aHistory), 812u);
    EXPECT_EQ(sizeof(LISTDATA), 484u);
    EXPECT_EQ(offsetof(LISTDATA, alOffset), 20u);
    EXPECT_EQ(offsetof(LISTDATA, aszBuf), 64u);
}

TEST(KemfhdlLayout, FieldOffsets) {
    struct Case {
        const char *field;
        size_t actual;
        size_t expected;
    };
    // Six file handles fill bytes 0 to 23 and four option handles fill 24 to 39, so area numbers
    // begin at 40; the size group has lBhwdSize and lEm1Size side by side at 828 and 832, and the
    // four 130-byte names run from 1160 to 1680.
    const Case cases[] = {
        {"hKemdic01", offsetof(KEMFHDL, hKemdic01), 0},
        {"hKemdic02", offsetof(KEMFHDL, hKemdic02), 4},
        {"hDozure04", offsetof(KEMFHDL, hDozure04), 8},
        {"hKemdic05", offsetof(KEMFHDL, hKemdic05), 12},
        {"hKemdic06", offsetof(KEMFHDL, hKemdic06), 16},
        {"hKemdicKP", offsetof(KEMFHDL, hKemdicKP), 20},
        {"hKemOption", offsetof(KEMFHDL, hKemOption), 24},
        {"nWd1Hdl", offsetof(KEMFHDL, nWd1Hdl), 40},
        {"nImiHdl", offsetof(KEMFHDL, nImiHdl), 80},
        {"nEm1Hdl", offsetof(KEMFHDL, nEm1Hdl), 88},
        {"nKwo1Hdl", offsetof(KEMFHDL, nKwo1Hdl), 140},
        {"nKwkbiHdl", offsetof(KEMFHDL, nKwkbiHdl), 220},
        {"nOJ1Hdl", offsetof(KEMFHDL, nOJ1Hdl), 224},
        {"nOGaijiHdl", offsetof(KEMFHDL, nOGaijiHdl), 336},
        {"nOHGDHdl", offsetof(KEMFHDL, nOHGDHdl), 400},
        {"lWd1TopAddr", offsetof(KEMFHDL, lWd1TopAddr), 416},
        {"lImiTopAddr", offsetof(KEMFHDL, lImiTopAddr), 456},
        {"lKwkbiTopAddr", offsetof(KEMFHDL, lKwkbiTopAddr), 596},
        {"lOJ1TopAddr", offsetof(KEMFHDL, lOJ1TopAddr), 600},
        {"lOHGDTopAddr", offsetof(KEMFHDL, lOHGDTopAddr), 776},
        {"lWd1Size", offsetof(KEMFHDL, lWd1Size), 792},
        {"lBhwdSize", offsetof(KEMFHDL, lBhwdSize), 828},
        {"lEm1Size", offsetof(KEMFHDL, lEm1Size), 832},
        {"lKwkbiSize", offsetof(KEMFHDL, lKwkbiSize), 964},
        {"lOJ1Size", offsetof(KEMFHDL, lOJ1Size), 968},
        {"lOHGDSize", offsetof(KEMFHDL, lOHGDSize), 1144},
        {"szOpt1Name", offsetof(KEMFHDL, szOpt1Name), 1160},
        {"szOpt4Name", offsetof(KEMFHDL, szOpt4Name), 1550},
    };
    // Each mismatch is reported under its field name, so a single run lists every field that
    // moved.
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
}
