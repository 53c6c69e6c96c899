// The English-Japanese request records are packed with exact widths.
#include <cstddef>

#include <gtest/gtest.h>

#include "kemdll.h"

namespace {

// Pins the exact size of each request record and the offset of each field, so any change to a
// field's type, order or padding fails here. For example, szSrchBuf spans 130 - 28 = 102 bytes in
// EDATA and 110 - 8 = 102 bytes in EIDATA.
TEST(EiwaLayout, RecordsArePacked) {
    EXPECT_EQ(sizeof(EDATA), 2184u);
    EXPECT_EQ(offsetof(EDATA, nEijukugoFlg), 16u);
    EXPECT_EQ(offsetof(EDATA, lTopEiwa), 24u);
    EXPECT_EQ(offsetof(EDATA, szSrchBuf), 28u);
    EXPECT_EQ(offsetof(EDATA, szMBuf), 130u);
    EXPECT_EQ(offsetof(EDATA, szIBuf), 222u);
    EXPECT_EQ(offsetof(EDATA, szHenkaBuf), 1124u);
    EXPECT_EQ(offsetof(EDATA, szReibunBuf), 1366u);
    EXPECT_EQ(offsetof(EDATA, aHistory), 1928u);

    EXPECT_EQ(sizeof(EIDATA), 17568u);
    EXPECT_EQ(offsetof(EIDATA, szSrchBuf), 8u);
    EXPECT_EQ(offsetof(EIDATA, szIdiomBuf), 110u);
    EXPECT_EQ(offsetof(EIDATA, aHistory), 17312u);

    // In EIJUKUSRCH the gaps between the checked offsets fix the widths of the arrays between
    // them.
    EXPECT_EQ(sizeof(EIJUKUSRCH), 1114u);
    EXPECT_EQ(offsetof(EIJUKUSRCH, szTango3Buf), 44u);
    EXPECT_EQ(offsetof(EIJUKUSRCH, iKouhoCnt), 66u);
    EXPECT_EQ(offsetof(EIJUKUSRCH, iAndCnt), 78u);
    EXPECT_EQ(offsetof(EIJUKUSRCH, lOffset), 82u);
    EXPECT_EQ(offsetof(EIJUKUSRCH, lAndOffset), 94u);
}

} // namespace
