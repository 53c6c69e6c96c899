// A small source compiled, written and searched through SrchKokuWa: the
// meaning bytes the compiler encodes must come back as the texts written
// out here by hand (start glyphs, sentence ends, line breaks).
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kemwsub.h"
#include "kokuwa_test_util.h"

namespace {

const char kSource[] =
    "かき\t柿\t\t果物\\1\tpersimmon\n"
    "かぎ\t鍵\tカギ\tかぎ\\2\tkey|lock\n"
    "カキ\t牡蠣・かき\t\t貝\t\n"
    "たか\t鷹\t\t鳥\thawk\n"
    "ひとびと\t人々\t\t人たち\tpeople\n";

class Roundtrip : public ::testing::Test {
protected:
    void SetUp() override {
        kemc::DicSet set;
        kemc::KokuWaReport report;
        std::string error;
        ASSERT_TRUE(kemc::CompileKokuWa(kSource, set, report, error)) << error;
        ASSERT_TRUE(kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error)) << error;
        ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    }
    void TearDown() override { CloseKemdic(&fh); }

    // Searches word (Shift-JIS bytes given in hex) and returns the result.
    LONG Search(LONG mode, LONG dic, LONG direct, const char *wordHex) {
        std::memset(&jd, 0, sizeof jd);
        jd.nModeFlg = mode;
        jd.nDicFlg = dic;
        jd.nDirectFlg = direct;
        jd.nEngSizeFlg = 1;
        const kemc::Bytes w = kemtest::Hex(wordHex);
        std::memcpy(jd.szSrchBuf, w.data(), w.size());
        return SrchKokuWa(&jd, &fh);
    }
    static std::string Str(const char *hex) {
        const kemc::Bytes b = kemtest::Hex(hex);
        return std::string(b.begin(), b.end());
    }

    kemtest::ScratchDir dir;
    KEMFHDL fh{};
    JDATA jd{};
};

} // namespace

TEST_F(Roundtrip, KokugoMeaningsDecode) {
    // かぎ: start glyph, か ぎ (one-byte codes), code 2 = 。 CR LF glyph, and
    // the closing 。 since the text ends with the glyph.
    ASSERT_EQ(Search(0, 0, 0, "82A9 82AC"), 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("8CAE"));
    EXPECT_EQ(std::string(jd.szIBuf), Str("F94F 82A9 82AC 8142 0D0A F94E 8142"));
    // かき: the first of the homonyms かき / カキ; code 1 ends the sentence
    // and shows nothing itself, so no second 。 follows.
    ASSERT_EQ(Search(0, 0, 0, "82A9 82AB"), 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("8A60"));
    EXPECT_EQ(std::string(jd.szIBuf), Str("F94F 89CA 95A8 8142"));
    // The next entry is the homonym カキ, which has no Waei meaning.
    jd.nModeFlg = KEM_MODE_NEXT;
    ASSERT_EQ(SrchKokuWa(&jd, &fh), 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("89B2 E579 8145 82A9 82AB"));
    EXPECT_EQ(jd.nWaeiFlg, 0);
}

TEST_F(Roundtrip, WaeiMeaningsDecode) {
    // key|lock with half-width letters: the bar is a line break.
    ASSERT_EQ(Search(0, 1, 0, "82A9 82AC"), 1);
    EXPECT_EQ(std::string(jd.szIBuf), Str("F95E 6B6579 0D0A 6C6F636B"));
    // Backwards by reading: only たか ends in か among the Waei headwords.
    ASSERT_EQ(Search(0, 1, 1, "82A9"), 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("91E9"));
    EXPECT_EQ(std::string(jd.szIBuf), Str("F95E 6861776B"));
}

TEST_F(Roundtrip, NotationsFound) {
    // The derived カギ serves Waei (showing the main notation) but not Kokugo.
    ASSERT_EQ(Search(6, 1, 0, "834A 834D"), 1);
    EXPECT_EQ(jd.nHaseiFlg, 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("8CAE"));
    EXPECT_EQ(Search(6, 0, 0, "834A 834D"), -2);
    // 人々 is searched as 人人, which the compiler stored as well.
    ASSERT_EQ(Search(0, 0, 0, "906C 8158"), 1);
    EXPECT_EQ(std::string(jd.szIBuf), Str("F94F 906C 82BD 82BF 8142"));
    // Backwards, 牡蠣 compares up to its ・.
    ASSERT_EQ(Search(6, 0, 1, "E579"), 1);
    EXPECT_EQ(std::string(jd.szHBuf), Str("89B2 E579 8145 82A9 82AB"));
}
