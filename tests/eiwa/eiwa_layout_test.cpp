// The English-Japanese request records are packed with exact widths.
#include <cstddef>

#include <gtest/gtest.h>

#include "kemdll.h"
#include "record_layout.h"

namespace {

TEST(EiwaLayout, RecordsArePacked) {
    EXPECT_EQ(sizeof(EDATA), 2184u);
    EXPECT_EQ(sizeof(EIDATA), 17568u);
    EXPECT_EQ(sizeof(EIJUKUSRCH), 1114u);
    kemtest::ExpectFieldsAt({
        KEM_FIELD_AT(EDATA, nEijukugoFlg, 16),
        KEM_FIELD_AT(EDATA, lTopEiwa, 24),
        KEM_FIELD_AT(EDATA, szSrchBuf, 28),
        KEM_FIELD_AT(EDATA, szMBuf, 130),
        KEM_FIELD_AT(EDATA, szIBuf, 222),
        KEM_FIELD_AT(EDATA, szHenkaBuf, 1124),
        KEM_FIELD_AT(EDATA, szReibunBuf, 1366),
        KEM_FIELD_AT(EDATA, aHistory, 1928),
        KEM_FIELD_AT(EIDATA, szSrchBuf, 8),
        KEM_FIELD_AT(EIDATA, szIdiomBuf, 110),
        KEM_FIELD_AT(EIDATA, aHistory, 17312),
        KEM_FIELD_AT(EIJUKUSRCH, szTango3Buf, 44),
        KEM_FIELD_AT(EIJUKUSRCH, iKouhoCnt, 66),
        KEM_FIELD_AT(EIJUKUSRCH, iAndCnt, 78),
        KEM_FIELD_AT(EIJUKUSRCH, lOffset, 82),
        KEM_FIELD_AT(EIJUKUSRCH, lAndOffset, 94),
    });
}

} // namespace
