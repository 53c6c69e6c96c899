// Entry loading, stepping and the history record of option dictionaries.
#include "option_fixture.h"

using opttest::OptionTest;
using opttest::Sj;

// Each case looks up word in dictionary n with nEngSizeFlg set to eng; in the first two rows,
// full-width letters and digits become one-byte with eng 1 and stay full-width with 0, and ｜
// becomes CR LF in both.
TEST_F(OptionTest, HeadwordAndMeaningWidth) {
    BuildUsr("u.usr", {"ＣＤロム＠１２｜３"});
    BuildOpt("p.opt", {"あ\t\t|a||b|", "い\t\t(1) dog; (2) ｄｏｇ"});
    Open({"u.usr", "p.opt"});
    struct Case {
        LONG n;
        const char *word;
        LONG eng;
        std::string head, meaning;
    };
    const Case cases[] = {
        {1, "ｃｄ", 1, "CD" + Sj("ロム"), "12\r\n3"},
        {1, "ｃｄ", 0, Sj("ＣＤロム"), Sj("１２") + "\r\n" + Sj("３")},
        // A leading mark gives no line, two marks in a row one break.
        {2, "あ", 1, Sj("あ"), "a\r\nb\r\n"},
        {2, "い", 1, Sj("い"), "(1) dog; (2) dog"},
        {2, "い", 0, Sj("い"), Sj("（１）　ｄｏｇ；　（２）　ｄｏｇ")},
    };
    // ASSERT stops at the first missing word, so later cases never compare against a buffer the
    // search did not fill.
    for (const Case &c : cases) {
        ODATA od;
        ASSERT_EQ(Search(od, c.n, c.word, 0, c.eng), 1) << c.word;
        EXPECT_EQ(std::string(od.szMBuf), c.head) << c.word << " " << c.eng;
        EXPECT_EQ(std::string(od.szIBuf), c.meaning) << c.word << " " << c.eng;
    }
}

TEST_F(OptionTest, StepsStopAtBothEnds) {
    BuildUsr("u.usr", {"あい＠一", "あいて＠二", "いぬ＠三"});
    Open({"u.usr"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "あい"), 1);
    // Kept so the test can show that a step past the first entry leaves the current position where
    // it was.
    const LONG first = od.lPresent;
    // Mode 1 steps back; from the first entry it fails with -5.
    EXPECT_EQ(Step(od, 1), -5);
    EXPECT_EQ(od.lPresent, first);
    std::vector<std::string> heads = {od.szMBuf};
    // Steps forward with mode 2 until a step fails, collecting each headword in dictionary order.
    while (Step(od, 2) == 1)
        heads.push_back(od.szMBuf);
    EXPECT_EQ(heads, (std::vector<std::string>{Sj("あい"), Sj("あいて"), Sj("いぬ")}));
    const LONG last = od.lPresent;
    EXPECT_EQ(Step(od, 2), -6);
    EXPECT_EQ(od.lPresent, last);
    // At the last entry nPageFlg is 2; once a step back lands between the ends it becomes 3.
    EXPECT_EQ(od.nPageFlg, 2);
    EXPECT_EQ(Step(od, 1), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("あいて"));
    EXPECT_EQ(od.nPageFlg, 3);
    // A mode the search does not handle gives -1.
    EXPECT_EQ(Step(od, 7), -1);
}

// Slot 1 is left empty, so u.usr sits in slot 2 and p.opt in slot 3, and the history record must
// name the slot by file.
TEST_F(OptionTest, HistoryRecordFindsTheSameEntryAgain) {
    BuildUsr("u.usr", {"あい＠一", "あい＠二", "いぬ＠三"});
    BuildOpt("p.opt", {"かな\t仮名\tkana", "かたかな\t片仮名\tkatakana"});
    Open({"", "u.usr", "p.opt"});
    ODATA od;
    ASSERT_EQ(Search(od, 2, "あい"), 1);
    ASSERT_EQ(Step(od, 2), 1);
    ASSERT_EQ(std::string(od.szIBuf), Sj("二"));
    // User dictionary 2; the second meaning record starts at byte 4.
    EXPECT_EQ(od.aHistory[0], 26);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(od.aHistory) + 1), Sj("あい"));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(od.aHistory) + 103), "u.usr");
    // Bytes 252 to 255 hold the offset low byte first, so 4 reads as 4, 0, 0, 0.
    EXPECT_EQ(od.aHistory[252], 4);
    EXPECT_EQ(od.aHistory[253] | od.aHistory[254] | od.aHistory[255], 0);

    // Only aHistory is copied into a zeroed request; the wrong slot and direction set next must be
    // replaced from the record, giving slot 2 and direction 0.
    ODATA again;
    std::memset(&again, 0, sizeof again);
    std::memcpy(again.aHistory, od.aHistory, sizeof again.aHistory);
    again.nModeFlg = KEM_MODE_HISTORY;
    again.nOptionNo = 4;    // set by the history search
    again.nDirectFlg = 1;
    ASSERT_EQ(SrchOption(&again, &fh_), 1);
    EXPECT_EQ(again.nOptionNo, 2);
    EXPECT_EQ(again.nDirectFlg, 0);
    EXPECT_EQ(std::string(again.szIBuf), Sj("二"));
    EXPECT_EQ(again.lPresent, od.lPresent);

    // An entry found in reverse or by notation is found again by reading.
    for (LONG dir : {0, 1}) {
        // Direction 0 searches by the notation 片仮名, direction 1 searches かな in reverse; either way
        // the history search must land on the same headword in slot 3.
        ASSERT_EQ(Search(od, 3, dir ? "かな" : "片仮名", dir), 1);
        std::memcpy(again.aHistory, od.aHistory, sizeof again.aHistory);
        again.nModeFlg = KEM_MODE_HISTORY;
        EXPECT_EQ(SrchOption(&again, &fh_), 1);
        EXPECT_EQ(again.nOptionNo, 3);
        EXPECT_EQ(std::string(again.szMBuf), std::string(od.szMBuf));
    }

    // A file name that is not configured.
    std::memcpy(again.aHistory + 103, "x.usr", 6);
    // The headword and offset are still valid here, so the -7 can come only from the unknown file
    // name.
    again.nModeFlg = KEM_MODE_HISTORY;
    EXPECT_EQ(SrchOption(&again, &fh_), -7);
    // A meaning offset that no entry of the word has.
    std::memcpy(again.aHistory, od.aHistory, sizeof again.aHistory);
    // The file name and headword are restored from the last search, leaving the offset as the one
    // thing no entry can match.
    again.aHistory[252] = 0x77;
    again.nModeFlg = KEM_MODE_HISTORY;
    EXPECT_EQ(SrchOption(&again, &fh_), -7);
}
