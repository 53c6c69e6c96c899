// The handle table is shared with callers byte for byte: its size and the
// place of every field group are fixed.
#include <cstddef>

#include <gtest/gtest.h>

#include "kemdll.h"
#include "record_layout.h"

TEST(KemfhdlLayout, SizeIsFixed) { EXPECT_EQ(sizeof(KEMFHDL), 1680u); }

TEST(RequestRecords, SizesAndOffsets) {
    EXPECT_EQ(sizeof(JDATA), 1068u);
    EXPECT_EQ(sizeof(LISTDATA), 484u);
    kemtest::ExpectFieldsAt({
        KEM_FIELD_AT(JDATA, lPresent, 32),
        KEM_FIELD_AT(JDATA, szSrchBuf, 44),
        KEM_FIELD_AT(JDATA, szIBuf, 210),
        KEM_FIELD_AT(JDATA, aHistory, 812),
        KEM_FIELD_AT(LISTDATA, alOffset, 20),
        KEM_FIELD_AT(LISTDATA, aszBuf, 64),
    });
}

TEST(KemfhdlLayout, FieldOffsets) {
    kemtest::ExpectFieldsAt({
        KEM_FIELD_AT(KEMFHDL, hKemdic01, 0),
        KEM_FIELD_AT(KEMFHDL, hKemdic02, 4),
        KEM_FIELD_AT(KEMFHDL, hDozure04, 8),
        KEM_FIELD_AT(KEMFHDL, hKemdic05, 12),
        KEM_FIELD_AT(KEMFHDL, hKemdic06, 16),
        KEM_FIELD_AT(KEMFHDL, hKemdicKP, 20),
        KEM_FIELD_AT(KEMFHDL, hKemOption, 24),
        KEM_FIELD_AT(KEMFHDL, nWd1Hdl, 40),
        KEM_FIELD_AT(KEMFHDL, nImiHdl, 80),
        KEM_FIELD_AT(KEMFHDL, nEm1Hdl, 88),
        KEM_FIELD_AT(KEMFHDL, nKwo1Hdl, 140),
        KEM_FIELD_AT(KEMFHDL, nKwkbiHdl, 220),
        KEM_FIELD_AT(KEMFHDL, nOJ1Hdl, 224),
        KEM_FIELD_AT(KEMFHDL, nOGaijiHdl, 336),
        KEM_FIELD_AT(KEMFHDL, nOHGDHdl, 400),
        KEM_FIELD_AT(KEMFHDL, lWd1TopAddr, 416),
        KEM_FIELD_AT(KEMFHDL, lImiTopAddr, 456),
        KEM_FIELD_AT(KEMFHDL, lKwkbiTopAddr, 596),
        KEM_FIELD_AT(KEMFHDL, lOJ1TopAddr, 600),
        KEM_FIELD_AT(KEMFHDL, lOHGDTopAddr, 776),
        KEM_FIELD_AT(KEMFHDL, lWd1Size, 792),
        KEM_FIELD_AT(KEMFHDL, lBhwdSize, 828),
        KEM_FIELD_AT(KEMFHDL, lEm1Size, 832),
        KEM_FIELD_AT(KEMFHDL, lKwkbiSize, 964),
        KEM_FIELD_AT(KEMFHDL, lOJ1Size, 968),
        KEM_FIELD_AT(KEMFHDL, lOHGDSize, 1144),
        KEM_FIELD_AT(KEMFHDL, szOpt1Name, 1160),
        KEM_FIELD_AT(KEMFHDL, szOpt4Name, 1550),
    });
}
