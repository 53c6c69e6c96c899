// The Japanese areas of a four-headword source, byte by byte. Every expected
// byte is written out here from the record layouts, with the Shift-JIS and
// dictionary codes worked out by hand, not taken from the compiler.
#include <gtest/gtest.h>

#include "char_index.h"
#include "kokuwa_test_util.h"

using kemtest::Hex;

namespace {

// かき and カキ are the same reading (homonyms in source order); かぎ follows
// them (voiced after plain); たか comes last forwards but first backwards.
const char kSource[] =
    "# comment lines and empty lines hold no headword\n"
    "\n"
    "かき\t柿\t\t果物\\1\tpersimmon\n"
    "かぎ\t鍵\tカギ\tかぎ\\2\tkey|lock\n"
    "カキ\t牡蠣・かき\t\t貝\t\n"
    "たか\t鷹\t\t鳥\thawk\n";

class FourHeadwords : public ::testing::Test {
protected:
    kemc::KokuWaReport report;
    kemc::KokuWaAreas a = kemtest::Build(kSource, &report);
};

// Hwdi / Bhwdi entry for a slot.
uint32_t Slot(const kemc::Bytes &index, size_t slot) {
    return kemtest::BE24(index, slot * 3);
}

} // namespace

TEST_F(FourHeadwords, WdRecordsInReadingOrder) {
    // N | Wdh offset | Imi offset | Waei offset | reading | N + 11.
    // か 52 (34), き 54 (36), ぎ 55 (37), カ 133 (85), キ 135 (87), た 72 (48).
    EXPECT_EQ(a.wd, Hex("02 000018 000000 000000 3436 0D"    // かき @0  -> 柿
                        "02 000009 00000A FFFFFF 8587 0D"    // カキ @13 -> 牡蠣・かき
                        "02 00001F 000006 00000B 3437 0D"    // かぎ @26 -> 鍵
                        "02 000026 00000D 000015 4834 0D"    // たか @39 -> 鷹
                        "FF"));
    EXPECT_EQ(report.counts.iHeadwords, 4u);
    EXPECT_EQ(report.counts.iWaei, 3u);
}

TEST_F(FourHeadwords, WdhByNotationBytesWithDerivedFlag) {
    // flags|L | Wd offset | notation | L.
    EXPECT_EQ(a.wdh, Hex("89 00001A 834A834D 09"                  // カギ, derived, @0
                         "0F 00000D 89B2E579 8145 82A982AB 0F"    // 牡蠣・かき @9
                         "07 000000 8A60 07"                      // 柿 @24
                         "07 00001A 8CAE 07"                      // 鍵 @31
                         "07 000027 91E9 07"                      // 鷹 @38
                         "FF"));
    EXPECT_EQ(report.counts.iDerived, 1u);
}

TEST_F(FourHeadwords, FirstCharacterIndex) {
    ASSERT_EQ(a.hwdi.size(), 74u * 94 * 3);
    // Slots from the JIS cells: カ 252B, 牡 3234, 柿 3341, 鍵 3830, 鷹 426B.
    EXPECT_EQ(Slot(a.hwdi, 4 * 94 + 10), 0u);
    EXPECT_EQ(Slot(a.hwdi, 7 * 94 + 19), 9u);
    EXPECT_EQ(Slot(a.hwdi, 8 * 94 + 32), 24u);
    EXPECT_EQ(Slot(a.hwdi, 13 * 94 + 15), 31u);
    EXPECT_EQ(Slot(a.hwdi, 23 * 94 + 74), 38u);
    size_t used = 0;
    for (size_t s = 0; s < 74 * 94; ++s)
        used += Slot(a.hwdi, s) != 0xFFFFFF;
    EXPECT_EQ(used, 5u);
}

TEST_F(FourHeadwords, ReverseNotationListByComparedPartBackwards) {
    // Reversed compared parts: ギカ 834D.., 柿 8A60, 鍵 8CAE, 鷹 91E9, 蠣牡 E579...
    // (the part after ・ of 牡蠣・かき takes no part).
    EXPECT_EQ(a.bhwd, Hex("000000 000018 00001F 000026 000009 FFFFFF"));
    // Last characters: ギ 252E, 柿, 鍵, 鷹, 蠣 695A; き (after the ・) none.
    EXPECT_EQ(Slot(a.bhwdi, 4 * 94 + 13), 0u);
    EXPECT_EQ(Slot(a.bhwdi, 8 * 94 + 32), 3u);
    EXPECT_EQ(Slot(a.bhwdi, 13 * 94 + 15), 6u);
    EXPECT_EQ(Slot(a.bhwdi, 23 * 94 + 74), 9u);
    EXPECT_EQ(Slot(a.bhwdi, 62 * 94 + 57), 12u);
    EXPECT_EQ(Slot(a.bhwdi, 3 * 94 + 10), 0xFFFFFFu); // き 242B
}

TEST_F(FourHeadwords, ReverseReadingListAndItsIndex) {
    // Backwards: たか (か,た) before かき = カキ (き,か) before かぎ (ぎ,か).
    EXPECT_EQ(a.bwdm, Hex("000027 000000 00000D 00001A FFFFFF"));
    // One block per initial: か (6) from たか, き (7) from かき.
    EXPECT_EQ(a.reverse.second, Hex("07 000000 3448 00"
                                    "07 000003 3634 00"
                                    "FF"));
    ASSERT_EQ(a.reverse.first.size(), 0x34u * 2);
    EXPECT_EQ(a.reverse.first[2 * 6 + 1], 0);
    EXPECT_EQ(a.reverse.first[2 * 7 + 1], 7);
}

TEST_F(FourHeadwords, ForwardIndexBlocksStartAtEveryInitial) {
    EXPECT_EQ(a.forward.second, Hex("07 000000 3436 00"
                                    "07 000027 4834 00"
                                    "FF"));
    ASSERT_EQ(a.forward.first.size(), 0x34u * 2);
    EXPECT_EQ(a.forward.first[2 * 0x06 + 1], 0);   // か
    EXPECT_EQ(a.forward.first[2 * 0x10 + 1], 7);   // た
}

TEST_F(FourHeadwords, MeaningRecords) {
    // Kokugo, 1-byte length: 果物 + code 1; か (one-byte 182) ぎ (voiced 7)
    // + code 2; 貝; 鳥.
    EXPECT_EQ(a.imi, Hex("05 89CA 95A8 01"
                         "03 B6 07 02"
                         "02 8A4C"
                         "02 92B9"));
    // Waei, 2-byte length, ASCII as one byte (| kept for the decoder).
    EXPECT_EQ(a.waei, Hex("0009 7065727369 6D6D6F6E"
                          "0008 6B65797C 6C6F636B"
                          "0004 6861776B"));
}
