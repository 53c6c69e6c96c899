// Searching the Japanese dictionaries: kind detection, the four searches,
// their result codes and what each leaves loaded.
#include <gtest/gtest.h>

#include "kokuwa_fixture.h"

using kemtest::KokuwaSet;
using kemtest::Notation;
using kemtest::Reading;
using kemtest::Utf8;

namespace {

KokuwaSet &Set() {
    static KokuwaSet set;
    return set;
}

} // namespace

TEST(SrchKokuWa, WordKindAndDirection) {
    struct Case {
        const char *word;
        LONG dic, direct, result, kind;
        const char *reading, *notation;
    };
    const Case cases[] = {
        {"ｶﾞｯｺｳ", 0, 0, 1, 0, "がっこう", "学校"}, // half width, by reading
        {"がっこう", 1, 0, 1, 0, "がっこう", "学校"},
        {"学校", 0, 0, 1, 1, "がっこう", "学校"},     // kanji: by notation
        {"学校", 1, 0, 1, 1, "がっこう", "学校"},
        {"こうこう", 0, 1, 1, 0, "こうこう", "高校"}, // reverse: ends with
        {"校", 0, 1, 1, 1, "こう", "校"},             // 校 itself sorts first reversed
        {"切る", 0, 0, 1, 1, "きる", "切る・斬る"},   // compared up to ・
        {"人々", 0, 0, 1, 1, "ひとびと", "人人"},     // searched (and found) as 人人
        {"読み込む", 0, 0, 1, 1, "よみこみ", "読込"}, // okurigana cut on retry
    };
    for (const Case &c : cases) {
        JDATA jd = Set().Request(0, c.dic, c.direct, c.word);
        EXPECT_EQ(Set().Search(jd), c.result) << c.word;
        EXPECT_EQ(jd.nKindFlg, c.kind) << c.word;
        EXPECT_EQ(Reading(jd), c.reading) << c.word;
        EXPECT_EQ(Notation(jd), c.notation) << c.word;
    }
}

TEST(SrchKokuWa, ForwardReadingMissesStillLoadAnEntry) {
    struct Case { const char *word; LONG dic; LONG result; const char *loaded; };
    const Case cases[] = {
        {"がっき", 0, -2, "がっこう"},  // between two headwords: the following
        {"んん", 0, -3, "あい"},        // after the last: the first
        {"", 0, -4, "あい"},            // nothing to search: the first
        {"123", 0, -4, "あい"},         // no kana
        {"こう", 1, 1, "こう"},         // Waei passes over 校 (no Waei meaning)
        {"こう", 0, 1, "こう"},
    };
    for (const Case &c : cases) {
        JDATA jd = Set().Request(0, c.dic, 0, c.word);
        EXPECT_EQ(Set().Search(jd), c.result) << c.word;
        EXPECT_EQ(Reading(jd), c.loaded) << c.word;
    }
    // The Waei hit is the first こう that has a Waei meaning: 港.
    JDATA jd = Set().Request(0, 1, 0, "こう");
    Set().Search(jd);
    EXPECT_EQ(Notation(jd), "港");
    EXPECT_NE(Utf8(jd.szIBuf).find("port"), std::string::npos);
}

TEST(SrchKokuWa, NotationAndReverseMissesLeaveThePreviousEntry) {
    struct Case { LONG mode, direct; const char *word; LONG result; };
    const Case cases[] = {
        {0, 1, "ぬぬ", -2},    // no reading ends so
        {0, 0, "学院", -2},    // 学 is indexed, 学院 is not there
        {6, 0, "読み込む", -2}, // notation search proper: no okurigana retry
        {0, 0, "α線", -4},     // Greek row is not indexed
        {0, 0, "鬱", -2},      // indexed character without notations
        {0, 1, "", -4},
    };
    for (const Case &c : cases) {
        JDATA jd = Set().Request(0, 0, 0, "わ");
        ASSERT_EQ(Set().Search(jd), 1);
        std::string before(jd.szIBuf);
        std::memset(jd.szSrchBuf, 0, sizeof jd.szSrchBuf);
        std::string w = kemtest::Sjis(c.word);
        std::memcpy(jd.szSrchBuf, w.data(), w.size());
        jd.nModeFlg = c.mode;
        jd.nDirectFlg = c.direct;
        EXPECT_EQ(Set().Search(jd), c.result) << c.word;
        EXPECT_EQ(Reading(jd), "わ") << c.word;
        EXPECT_EQ(std::string(jd.szIBuf), before) << c.word;
    }
}

TEST(SrchKokuWa, ExistenceCheckOfDerivedNotations) {
    // 逢い is a derived (Waei only) notation of あい.
    JDATA koku = Set().Request(4, 0, 0, "逢い");
    EXPECT_EQ(Set().Search(koku), -2);
    JDATA waei = Set().Request(4, 1, 0, "逢い");
    EXPECT_EQ(Set().Search(waei), 1);
    EXPECT_EQ(waei.szMBuf[0], '\0'); // nothing is loaded by a check
    JDATA plain = Set().Request(4, 0, 0, "愛");
    EXPECT_EQ(Set().Search(plain), 1);
}

TEST(SrchKokuWa, DerivedNotationLoadsTheMainNotation) {
    JDATA jd = Set().Request(6, 1, 0, "逢い");
    ASSERT_EQ(Set().Search(jd), 1);
    EXPECT_EQ(jd.nHaseiFlg, 1);
    EXPECT_EQ(Notation(jd), "愛");
    EXPECT_EQ(Reading(jd), "あい");
}

TEST(SrchKokuWa, ReadingShowsTheLongVowelMark) {
    JDATA jd = Set().Request(0, 0, 0, "カー");
    ASSERT_EQ(Set().Search(jd), 1);
    EXPECT_EQ(Reading(jd), "かー");
    EXPECT_EQ(Notation(jd), "カー");
}

TEST(SrchKokuWa, InvalidRequests) {
    for (LONG mode : {7, -1, 100}) {
        JDATA jd = Set().Request(mode, 0, 0, "あい");
        EXPECT_EQ(Set().Search(jd), -1) << mode;
    }
    JDATA badDic = Set().Request(0, 2, 0, "あい");
    EXPECT_EQ(Set().Search(badDic), -1);
    // A search word without a terminator is cut, not overrun.
    JDATA full = Set().Request(0, 0, 0, "");
    std::memset(full.szSrchBuf, 'a', sizeof full.szSrchBuf);
    EXPECT_EQ(Set().Search(full), -4);
}
