// Searching option dictionaries by reading and notation, in both kinds.
#include "option_fixture.h"
#include "t6option.h"

using opttest::OptionTest;
using opttest::Sj;

TEST(T611KigoCut, KeepsKanaLettersDigitsAndFolds) {
    struct Case {
        const char *in;
        LONG cut;
        const char *out;
        LONG result;
    };
    const Case cases[] = {
        {"カタカナ", 1, "かたかな", 1},
        {"「あい」", 1, "あい", 1},
        {"ＣＤロム", 1, "ｃｄろむ", 1},
        {"ヴァ１", 1, "うぁ１", 1},
        {"あい（アイ）", 1, "あいあい", 1},
        {"あい（アイ）う", 0, "あいう", 1},
        {"あい（アイ", 0, "あい", 1},
        {"・・・", 1, "", -1},
        {"愛あい", 1, "あい", -2},
        {"（愛）あい", 0, "あい", 1},
        {"愛", 1, "", -1},
    };
    for (const Case &c : cases) {
        char buf[104] = {};
        std::string in = Sj(c.in);
        std::memcpy(buf, in.data(), in.size());
        EXPECT_EQ(T611KigoCut(buf, c.cut), c.result) << c.in;
        EXPECT_EQ(std::string(buf), Sj(c.out)) << c.in;
    }
}

TEST_F(OptionTest, UserDictionaryReadingSearch) {
    BuildUsr("u.usr", {"あい＠一", "あいて＠二", "いぬ＠三"});
    Open({"u.usr"});
    // Result code, headword made current, and the neighbour flags.
    struct Case {
        const char *word;
        LONG result;
        const char *current;
        LONG pageFlg;
    };
    const Case cases[] = {
        {"あ", 1, "あい", 1},
        {"あう", -2, "いぬ", 2},
        {"ん", -3, "あい", 1},
        {"ＡＢ", -2, "あい", 1},  // ａｂ sorts before every kana
        {"ab", -2, "あい", 1},    // typed half width, searched full width
        {"アイテ", 1, "あいて", 3},
        {"「いぬ」", 1, "いぬ", 2},
        {"・・・", -4, "あい", 1},
        {"犬", -4, "あい", 1},    // no notation index: searched by reading
    };
    for (const Case &c : cases) {
        ODATA od;
        EXPECT_EQ(Search(od, 1, c.word), c.result) << c.word;
        EXPECT_EQ(std::string(od.szMBuf), Sj(c.current)) << c.word;
        EXPECT_EQ(od.nPageFlg, c.pageFlg) << c.word;
        EXPECT_EQ(od.nKindFlg, 0) << c.word;
    }
    ODATA od;
    EXPECT_EQ(Search(od, 1, "い", 1), -1); // no reverse index
    EXPECT_EQ(Search(od, 2, "い"), -1);    // slot 2 is not open
}

TEST_F(OptionTest, SearchWordIsCutToFiftyCharacters) {
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "あ";
    BuildUsr("u.usr", {fifty + "＠長い"});
    Open({"u.usr"});
    ODATA od;
    // Sixty characters would not be a prefix of the headword; fifty are.
    EXPECT_EQ(Search(od, 1, fifty + "ああああああああああ"), 1);
    EXPECT_EQ(std::strlen(od.szSrchBuf), 100u);
}

namespace {

// A packaged dictionary with readings, annotations and notations; the
// index stride is small enough that OJ2 holds several entries per block.
const std::vector<std::string> kPacked = {
    "かな\t仮名;かな\tkana",
    "かたかな\t片仮名\tkatakana",
    "ひらがな\t平仮名\thiragana",
    "まな（マナ）\t真名\treal characters",
    "かんじ\t漢字\tChinese character",
    "かんじ\t感じ\tfeeling",
    "いぬ\t犬\tdog",
};

} // namespace

TEST_F(OptionTest, PackagedReadingSearchBothDirections) {
    std::vector<std::string> lines = kPacked;
    // More than one second-level entry in the か block.
    for (const char *w : {"かあ", "かい", "かう", "かえ", "かお", "かき", "かく", "かけ", "かこ",
                          "かさ", "かし", "かす", "かせ", "かそ", "かた", "かち", "かつ", "かて"})
        lines.push_back(std::string(w) + "\t\tx");
    BuildOpt("p.opt", lines);
    Open({"", "p.opt"});
    ASSERT_GT(fh_.lOJ2Size[1], 40);

    struct Case {
        const char *word;
        LONG dir;
        LONG result;
        const char *current;
    };
    const Case cases[] = {
        {"かな", 0, 1, "かな"},
        {"カンジ", 0, 1, "かんじ"},
        {"かて", 0, 1, "かて"},
        {"かつお", 0, -2, "かて"},
        {"わ", 0, -3, "いぬ"},
        {"まな", 0, 1, "まな（マナ）"},
        {"かな", 1, 1, "かな"},       // reverse: ends with かな
        {"がな", 1, 1, "ひらがな"},
        {"な", 1, 1, "かな"},
        {"ぬ", 1, 1, "いぬ"},
        {"まな", 1, 1, "まな（マナ）"}, // the annotation stays behind
        {"ずず", 1, -2, ""},
    };
    for (const Case &c : cases) {
        ODATA od;
        EXPECT_EQ(Search(od, 2, c.word, c.dir), c.result) << c.word << " dir " << c.dir;
        if (c.current[0]) {
            EXPECT_EQ(std::string(od.szMBuf), Sj(c.current)) << c.word;
        }
    }

    // Reverse browsing stays with the words that end with the search word.
    ODATA od;
    ASSERT_EQ(Search(od, 2, "かな", 1), 1);
    std::vector<std::string> seen = {od.szMBuf};
    while (Step(od, 2) == 1)
        seen.push_back(od.szMBuf);
    EXPECT_EQ(seen, (std::vector<std::string>{Sj("かな"), Sj("かたかな")}));
    EXPECT_EQ(Step(od, 2), -6);
    EXPECT_EQ(Step(od, 1), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("かな"));
    EXPECT_EQ(Step(od, 1), -5); // the first match is the top
}

TEST_F(OptionTest, PackagedNotationSearch) {
    BuildOpt("p.opt", kPacked);
    Open({"p.opt"});
    struct Case {
        const char *word;
        LONG dir;
        LONG result;
        const char *headword;
    };
    const Case cases[] = {
        {"仮名", 0, 1, "かな"},
        {"片仮", 0, 1, "かたかな"},
        {"漢　字", 0, 1, "かんじ"},  // blanks are removed
        {"感", 0, 1, "かんじ"},
        {"仮名", 1, 1, "かな"},      // ends with 仮名: 仮名 itself first
        {"名", 1, 1, "かな"},
        {"字", 1, 1, "かんじ"},
        {"猫", 0, -2, ""},           // no notation starts with 猫
        {"仮面", 0, -2, ""},
        {"ア犬", 0, -2, ""},
    };
    for (const Case &c : cases) {
        ODATA od;
        EXPECT_EQ(Search(od, 1, c.word, c.dir), c.result) << c.word << " dir " << c.dir;
        EXPECT_EQ(od.nKindFlg, 1) << c.word;
        if (c.headword[0]) {
            EXPECT_EQ(std::string(od.szMBuf), Sj(c.headword)) << c.word;
        }
    }
    // Stepping through the notations that end with 仮名, in the order of
    // their reversed forms: 仮名, 平仮名, 片仮名.
    ODATA od;
    ASSERT_EQ(Search(od, 1, "仮名", 1), 1);
    std::vector<std::string> heads = {od.szMBuf};
    while (Step(od, 2) == 1)
        heads.push_back(od.szMBuf);
    EXPECT_EQ(heads, (std::vector<std::string>{Sj("かな"), Sj("ひらがな"), Sj("かたかな")}));
    // Forward notation steps stay within the notations that begin with it.
    ASSERT_EQ(Search(od, 1, "仮名", 0), 1);
    EXPECT_EQ(od.nPageFlg, 0);
    EXPECT_EQ(Step(od, 2), -6);
    ASSERT_EQ(Search(od, 1, "感", 0, 1), 1);
    EXPECT_EQ(std::string(od.szIBuf), "feeling");
    ASSERT_EQ(Search(od, 1, "感", 0, 0), 1);
    EXPECT_EQ(std::string(od.szIBuf), Sj("ｆｅｅｌｉｎｇ"));
}

TEST_F(OptionTest, OpenKemdicOpensAUserAndAPackagedDictionary) {
    BuildUsr("u.usr", {"うみ＠海"});
    BuildOpt("p.opt", kPacked);
    std::string error;
    std::memset(&fh_, 0, sizeof fh_);
    std::strcpy(fh_.szOpt1Name, "u.usr");
    std::strcpy(fh_.szOpt3Name, "p.opt");
    OpenKemdic(&fh_, dir_.c_str()); // no fixed files here: -1, options open
    opened_ = true;
    EXPECT_NE(fh_.hKemOption[0], -1);
    EXPECT_NE(fh_.hKemOption[2], -1);
    EXPECT_EQ(CheckOption(Path("u.usr").c_str()), 1);
    EXPECT_EQ(CheckOption(Path("p.opt").c_str()), 2);
    ODATA od;
    EXPECT_EQ(Search(od, 1, "うみ"), 1);
    EXPECT_EQ(std::string(od.szIBuf), Sj("海"));
    EXPECT_EQ(od.aHistory[0], 16);
    EXPECT_EQ(Search(od, 3, "いぬ", 0, 1), 1);
    EXPECT_EQ(std::string(od.szIBuf), "dog");
    EXPECT_EQ(od.aHistory[0], 35);
    EXPECT_EQ(Search(od, 3, "犬"), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("いぬ"));
}

// A headword typed with a separate voicing mark (half-width ｶﾞ or カ゛) is
// stored joined, so every way the engine is asked for it reaches it.
TEST_F(OptionTest, SeparateVoicingMarkInAUserHeadword) {
    BuildUsr("u.usr", {"ｶﾞｯｺｳ＠school", "カ゛ッキ＠instrument", "かっこう＠cuckoo",
                       "ﾊﾟﾝ＠bread", "ｳﾞｨﾗ＠villa"});
    Open({"u.usr"});
    struct Case {
        const char *word;
        const char *headword;
        const char *meaning;
    };
    const Case cases[] = {
        {"ｶﾞｯｺｳ", "ガッコウ", "school"}, {"ガッコウ", "ガッコウ", "school"},
        {"カ゛ッコウ", "ガッコウ", "school"}, {"がっこう", "ガッコウ", "school"},
        {"ガッキ", "ガッキ", "instrument"},  {"かっこう", "かっこう", "cuckoo"},
        {"パン", "パン", "bread"},           {"ヴィラ", "ヴィラ", "villa"},
    };
    for (const Case &c : cases) {
        ODATA od;
        EXPECT_EQ(Search(od, 1, c.word, 0, 1), 1) << c.word;
        EXPECT_EQ(std::string(od.szMBuf), Sj(c.headword)) << c.word;
        EXPECT_EQ(std::string(od.szIBuf), Sj(c.meaning)) << c.word;
    }
}

// Positions in a request come from the caller: one far outside any area (a
// damaged or hostile record) is refused, never stepped from.
TEST_F(OptionTest, HostilePositionsAreRefused) {
    BuildOpt("p.opt", kPacked);
    Open({"p.opt"});
    for (LONG kind : {0, 1})
        for (LONG dir : {0, 1})
            for (LONG pos : {LONG{2147483647}, LONG{-2147483647 - 1}, LONG{-4}})
                for (LONG mode : {1, 2}) {
                    ODATA od;
                    std::memset(&od, 0, sizeof od);
                    od.nOptionNo = 1;
                    od.nModeFlg = mode;
                    od.nKindFlg = kind;
                    od.nDirectFlg = dir;
                    od.lPresent = pos;
                    od.lTopPosition = 0;
                    EXPECT_LT(SrchOption(&od, &fh_), 0) << kind << dir << pos << mode;
                }
}

// ヵ and ヶ are no part of a search form: a headword holding them is stored
// under the key the engine searches for (ヶあ with あ), and one made of
// nothing else is refused by the check.
TEST_F(OptionTest, SmallKaAndKeAreNoPartOfTheKey) {
    BuildUsr("u.usr", {"ヶあい＠x", "い＠y"});
    Open({"u.usr"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "ヶあい", 0, 1), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("ヶあい"));
    ASSERT_EQ(Search(od, 1, "あい", 0, 1), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("ヶあい"));
}
