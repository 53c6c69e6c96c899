// The packaged layout byte by byte: the compiler writes exactly the bytes
// laid out by hand, the engine reads them, and corrupt variants give -1
// instead of a crash, a hang or an overrun.
#include "hand_opt.h"
#include "option_fixture.h"

using opttest::HandAreas;
using opttest::HandImage;
using opttest::HandInu;
using opttest::OptionTest;
using opttest::Sj;

namespace {

// Copies the bytes into a std::string so they compare with, and write out as, file contents.
std::string AsString(const opttest::ByteVec &v) { return std::string(v.begin(), v.end()); }

} // namespace

// The compiler's file for one line must equal the hand-laid image byte for byte after the first
// 40; the sizes are checked first so the substrings cover the whole files.
TEST_F(OptionTest, CompilerWritesTheLayoutByHand) {
    BuildOpt("c.opt", {"いぬ\t犬\tdog"});
    std::string got = opttest::ReadFile(Path("c.opt"));
    std::string want = AsString(HandImage(HandInu()));
    ASSERT_EQ(got.size(), want.size());
    // The identification text (first 40 bytes) is free.
    EXPECT_EQ(got.substr(40), want.substr(40));
}

// Runs the parser and area builder in memory, without a file, to look at the stored records
// directly.
TEST_F(OptionTest, CompilerReversesHeadwordsButNotAnnotations) {
    kemc::OptEntry e;
    ASSERT_EQ(kemc::ParseOptLine(Sj("") + "あい（アイ）\t\tx", e), kemc::OptReject::None);
    kemc::OptAreas a;
    std::string error;
    ASSERT_TRUE(kemc::BuildOptAreas({e}, a, error)) << error;
    // OGM: い あ （ ア イ ）, the reading reversed, the annotation as it was.
    const std::string stored = Sj("いあ（アイ）");
    // A record is a 10-byte header followed by the stored text, and the first header byte holds
    // the text length.
    ASSERT_EQ(a.gm.size(), 10 + stored.size());
    EXPECT_EQ(a.gm[0], stored.size());
    EXPECT_EQ(std::string(a.gm.begin() + 10, a.gm.end()), stored);
    EXPECT_EQ(std::string(a.jm.begin() + 10, a.jm.end()), Sj("あい（アイ）"));
    // The notation field is empty, so no notation area is expected.
    EXPECT_FALSE(a.bNotation);
}

// Each line fails for exactly one reason; the meaning limit is checked on both sides, 1901
// one-byte characters rejected and 1900 accepted.
TEST_F(OptionTest, SourceLinesThatCannotBeStored) {
    struct Case {
        std::string line;
        kemc::OptReject why;
    };
    std::string longHead;
    // 51 kana take 102 bytes in Shift JIS.
    for (int i = 0; i < 51; ++i)
        longHead += "あ";
    const Case cases[] = {
        {"いぬ\t犬", kemc::OptReject::BadLine},
        {"犬\t\tdog", kemc::OptReject::BadHeadword},
        {"いぬ（犬）\t\tdog", kemc::OptReject::BadHeadword},
        {"・・\t\tdog", kemc::OptReject::BadHeadword},
        {longHead + "\t\tx", kemc::OptReject::HeadwordTooLong},
        {"いぬ\t\t", kemc::OptReject::BadMeaning},
        {"いぬ\t\t" + std::string(1901, 'a'), kemc::OptReject::MeaningTooLong},
        {"いぬ\t\t" + std::string(1900, 'a'), kemc::OptReject::None},
        {"いぬ\t\t\xF0\x9F\x98\x80", kemc::OptReject::NotShiftJis},
    };
    for (const Case &c : cases) {
        kemc::OptEntry e;
        EXPECT_EQ(kemc::ParseOptLine(c.line, e), c.why) << c.line.substr(0, 40);
    }
    kemc::OptEntry e;
    // A notation beginning with a character outside the notation index is
    // left out rather than written where no search reaches it.
    ASSERT_EQ(kemc::ParseOptLine("いぬ\t①犬;犬\tdog", e), kemc::OptReject::None);
    EXPECT_EQ(e.notations, std::vector<std::string>{Sj("犬")});
    EXPECT_EQ(e.iDroppedNotations, 1u);
}

// The hand-written file is read in all four ways: reading forward (いぬ), reading reverse (ぬ), and
// notation forward and reverse (犬, kind 1); each must load the one entry with nPageFlg 0.
TEST_F(OptionTest, HandWrittenPackagedDictionaryInEveryDirection) {
    opttest::WriteFile(Path("h.opt"), AsString(HandImage(HandInu())));
    Open({"h.opt"});
    struct Case {
        const char *word;
        LONG dir;
        LONG kind;
    };
    const Case cases[] = {{"いぬ", 0, 0}, {"ぬ", 1, 0}, {"犬", 0, 1}, {"犬", 1, 1}};
    for (const Case &c : cases) {
        ODATA od;
        EXPECT_EQ(Search(od, 1, c.word, c.dir, 1), 1) << c.word;
        EXPECT_EQ(od.nKindFlg, c.kind);
        EXPECT_EQ(std::string(od.szMBuf), Sj("いぬ"));
        EXPECT_EQ(std::string(od.szIBuf), "dog");
        EXPECT_EQ(od.nPageFlg, 0);
        // History: packaged dictionary 1, headword, file name, meaning 0.
        EXPECT_EQ(od.aHistory[0], 15);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(od.aHistory) + 1), Sj("いぬ"));
        EXPECT_EQ(std::string(reinterpret_cast<char *>(od.aHistory) + 103), "h.opt");
        EXPECT_EQ(od.aHistory[252] | od.aHistory[253] | od.aHistory[254] | od.aHistory[255], 0);
    }
}

// The same user-defined code is shown as F9D2 with a top code of 0 and as F040 with 0x7F21.
TEST_F(OptionTest, UserDefinedCharactersMoveToTheTopCode) {
    // Meaning: the first user-defined character (0xEB9F) of the data.
    struct Case {
        uint16_t top;
        uint8_t hi, lo;
    };
    const Case cases[] = {{0, 0xF9, 0xD2}, {0x7F21, 0xF0, 0x40}};
    for (const Case &c : cases) {
        HandAreas a = HandInu();
        a.imi = {0x00, 0x02, 0xEB, 0x9F};
        a.top = c.top;
        opttest::WriteFile(Path("g.opt"), AsString(HandImage(a)));
        Open({"g.opt"});
        ODATA od;
        ASSERT_EQ(Search(od, 1, "いぬ"), 1);
        EXPECT_EQ(std::string(od.szIBuf), std::string({static_cast<char>(c.hi), static_cast<char>(c.lo)}));
        // Closed each round because the next round rewrites g.opt and Open clears fh_; opened_ is
        // reset so TearDown does not close again.
        CloseKemdic(&fh_);
        opened_ = false;
    }
}

// Each case spoils one field of a fresh copy of the hand areas; all give -1 except a notation
// record size of 0xFF, which gives -2.
TEST_F(OptionTest, CorruptPackagedDataGivesMinusOne) {
    struct Case {
        const char *what;
        void (*spoil)(HandAreas &);
        const char *word;
        LONG dir;
        LONG result;
    };
    const Case cases[] = {
        {"next link to itself", [](HandAreas &a) { a.jm[7] = a.jm[8] = a.jm[9] = 0; }, "いぬん", 0, -1},
        {"next link outside the area", [](HandAreas &a) { a.jm[8] = 0x10; }, "いぬん", 0, -1},
        {"headword over 100 bytes", [](HandAreas &a) { a.jm[0] = 101; }, "いぬ", 0, -1},
        {"jump record", [](HandAreas &a) { a.jm[0] = 0xFF; }, "いぬ", 0, -1},
        {"meaning past its area", [](HandAreas &a) { a.imi[0] = 0x10; }, "いぬ", 0, -1},
        {"meaning over the buffer",
         [](HandAreas &a) {
             a.imi = {0x07, 0x6D};  // 1901 one-byte codes: 3802 bytes shown
             a.imi.resize(2 + 1901, 'a');
         },
         "いぬ", 0, -1},
        {"lead byte without partner",
         [](HandAreas &a) { a.imi = {0x00, 0x01, 0x82}; }, "いぬ", 0, -1},
        {"meaning offset outside", [](HandAreas &a) { a.jm[2] = 0x40; }, "いぬ", 0, -1},
        {"empty second-level block", [](HandAreas &a) { a.j2[0] = 0xFF; }, "いぬ", 0, -1},
        {"second-level entry too short", [](HandAreas &a) { a.j2[0] = 2; }, "いぬ", 0, -1},
        {"reverse record cycle", [](HandAreas &a) { a.gm[7] = a.gm[8] = a.gm[9] = 0; }, "んいぬ", 1, -1},
        {"notation record too short", [](HandAreas &a) { a.hjd[0] = 3; }, "犬", 0, -1},
        {"notation table outside", [](HandAreas &a) { a.hgd[1] = 0x20; }, "犬", 1, -1},
        {"notation record size 0xFF", [](HandAreas &a) { a.hjd[0] = 0xFF; }, "犬", 0, -2},
        {"sizes past the end of the file", [](HandAreas &a) { a.sizeScale = 1000; }, "いぬ", 0, -1},
    };
    // A new HandInu per case keeps one case's damage out of the next.
    for (const Case &c : cases) {
        HandAreas a = HandInu();
        c.spoil(a);
        opttest::WriteFile(Path("bad.opt"), AsString(HandImage(a)));
        Open({"bad.opt"});
        ODATA od;
        EXPECT_EQ(Search(od, 1, c.word, c.dir), c.result) << c.what;
        CloseKemdic(&fh_);
        opened_ = false;
    }
}

// 1900 one-byte codes, each shown as two bytes with eng 0, is the largest meaning accepted; 1901
// gives -1 above.
TEST_F(OptionTest, MeaningThatJustFitsTheBuffer) {
    HandAreas a = HandInu();
    a.imi = {0x07, 0x6C};  // 1900 one-byte codes: 3800 bytes shown
    a.imi.resize(2 + 1900, 'a');
    opttest::WriteFile(Path("fit.opt"), AsString(HandImage(a)));
    Open({"fit.opt"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "いぬ"), 1);
    EXPECT_EQ(std::strlen(od.szIBuf), 3800u);
}

// The file is built normally and then spoiled; each written byte is XORed with KEM_DATA_MASK
// because the data is stored masked.
TEST_F(OptionTest, CorruptUserDictionaryGivesMinusOne) {
    BuildUsr("u.usr", {"あい＠一", "いぬ＠二"});
    std::string dic = opttest::ReadFile(Path("u.usr"));
    // OJM starts after the 2256-byte OJ1 at 180; its first byte is L.
    const size_t jm = 180 + 2256;
    struct Case {
        const char *what;
        size_t at;
        uint8_t plain;
    };
    const Case cases[] = {
        {"headword over 100 bytes", jm, 101},
        {"next link back to the first record", jm + 9, 0},
    };
    for (const Case &c : cases) {
        std::string bad = dic;
        bad[c.at] = static_cast<char>(c.plain ^ KEM_DATA_MASK);
        // The next link spans bytes 7 to 9; setting bytes 7 and 8 to the mask makes them zero once
        // unmasked.
        if (c.at == jm + 9) {
            bad[jm + 7] = static_cast<char>(KEM_DATA_MASK);
            bad[jm + 8] = static_cast<char>(KEM_DATA_MASK);
        }
        opttest::WriteFile(Path("bad.usr"), bad);
        Open({"bad.usr"});
        ODATA od;
        // あう is neither headword, so the search cannot stop at an exact match.
        EXPECT_EQ(Search(od, 1, "あう"), -1) << c.what;
        CloseKemdic(&fh_);
        opened_ = false;
    }
}
