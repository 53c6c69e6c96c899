// The English-Japanese areas the compiler writes, checked against bytes
// written by hand, and the source lines it skips.
#include <gtest/gtest.h>

#include "eiwa_areas.h"
#include "kemwsub.h"

namespace {

using kemc::Bytes;

// A source of one entry, one derived form and one idiom gives exactly these bytes. The \x81\x5F
// escape in the entry text is stored as those two raw bytes. The idiom word area holds one record
// for each of the idiom's two words, in code order, followed by the 0xFF terminator.
TEST(EiwaCompiler, AreasByHand) {
    kemc::EiwaSource src = kemc::ParseEiwaSource(
        "E\tab\tx\tY\\x81\\x5Fz\t{infl 1}q\n"
        "D\tabs\tab\n"
        "I\tab cd\tx\n");
    kemc::AreaMap areas;
    kemc::EiwaCounts counts;
    std::string error;
    // BuildEiwaAreas fills one byte vector per area id and reports the counts of what it kept.
    ASSERT_TRUE(kemc::BuildEiwaAreas(src, areas, counts, error)) << error;
    // a = 0x10, b = 0x11, c = 0x12, d = 0x13, s = 0x22 in dictionary code;
    // body: x, 02, Y, ＼, z, FF, label 1, q.
    const Bytes eeig = {0x02, 0x00, 0x0A, 0x10, 0x11, 'x', 0x02, 'Y', 0x81, 0x5F, 'z',
                        0xFF, 0xEB, 0xD5, 'q', 0x00, 0x11, 0xFF};
    EXPECT_EQ(areas[AREA_EEIG], eeig);
    EXPECT_EQ(areas[AREA_EGM3], (Bytes{0x00, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(areas[AREA_EH3], (Bytes{0x07, 0x00, 0x00, 0x00, 0x10, 0x11, 0x22, 0xFF}));
    EXPECT_EQ(areas[AREA_EKAN], (Bytes{0x08, 0x10, 0x11, 0x05, 0x12, 0x13, 0x04, 'x'}));
    EXPECT_EQ(areas[AREA_EE3], (Bytes{0x02, 0x10, 0x11, 0x00, 0x01, 0x00, 0x00, 0x00,
                                      0x02, 0x12, 0x13, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(counts.iEntries, 1u);
    EXPECT_EQ(counts.iDerived, 1u);
    EXPECT_EQ(counts.iIdioms, 1u);
    EXPECT_EQ(counts.iIdiomWords, 2u);
}

// Each bad line is counted under exactly one reject reason and adds nothing to the counts: 13
// lines give 11 rejects, leaving one entry and one derived form.
TEST(EiwaCompiler, SkippedLinesAreCounted) {
    // 47 letters is over the headword length limit, while the list test compiles a 45-letter
    // headword.
    const std::string longHead(47, 'a');
    // 973 bytes is over the body length limit.
    const std::string longBody(973, 'x');
    kemc::EiwaSource src = kemc::ParseEiwaSource(
        "E\tgood\tok\n"
        "E\t" + longHead + "\tx\n"
        "E\t123\tx\n"
        "E\tbad\t{pos 13}\n"
        "E\tbad\tx\\x02y\n"
        "E\tbig\t" + longBody + "\n"
        "X\tword\tx\n"
        "E\tonly two\n"
        "D\tgoods\tgood\n"
        "D\tthings\tthing\n"
        "D\tGOOD\tgood\n"
        "I\tand/or\tx\n"
        "I\tlong idiom\t" + std::string(250, 'y') + "\n");
    kemc::AreaMap areas;
    kemc::EiwaCounts counts;
    std::string error;
    ASSERT_TRUE(kemc::BuildEiwaAreas(src, areas, counts, error)) << error;
    // rejected is indexed by the reason's enum value.
    auto n = [&](kemc::EiwaReject r) { return src.rejected[static_cast<size_t>(r)]; };
    EXPECT_EQ(n(kemc::EiwaReject::HeadTooLong), 1u);
    EXPECT_EQ(n(kemc::EiwaReject::BadHeadword), 1u);
    // The two BadText lines are the unknown "{pos 13}" label and the raw \x02 control byte.
    EXPECT_EQ(n(kemc::EiwaReject::BadText), 2u);
    EXPECT_EQ(n(kemc::EiwaReject::BodyTooLong), 1u);
    // The two BadLine lines are the unknown kind X and the line with only two fields.
    EXPECT_EQ(n(kemc::EiwaReject::BadLine), 2u);
    EXPECT_EQ(n(kemc::EiwaReject::NoBase), 1u);
    EXPECT_EQ(n(kemc::EiwaReject::Shadowed), 1u);
    EXPECT_EQ(n(kemc::EiwaReject::BadIdiom), 1u);
    EXPECT_EQ(n(kemc::EiwaReject::IdiomTooLong), 1u);
    EXPECT_EQ(counts.iEntries, 1u);
    EXPECT_EQ(counts.iDerived, 1u);
    // Both idiom lines are refused: one for the slash and one for its 250-byte meaning.
    EXPECT_EQ(counts.iIdioms, 0u);
}

} // namespace
