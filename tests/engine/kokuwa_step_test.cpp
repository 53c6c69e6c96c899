// Stepping through Japanese results, the dictionary link and history.
#include <gtest/gtest.h>

#include "kokuwa_fixture.h"

using kemtest::KokuwaSet;
using kemtest::Notation;
using kemtest::Reading;
using kemtest::Utf8;

namespace {

// One set is created on the first call and shared by every test here, so each test builds its own
// request and must not rely on where another test left off.
KokuwaSet &Set() {
    static KokuwaSet set;
    return set;
}

// Steps with mode until it fails; returns the notations visited.
std::vector<std::string> Walk(JDATA &jd, LONG mode) {
    std::vector<std::string> seen;
    // Only headwords reached by a step that returns 1 are collected, so the starting headword is
    // left out and jd ends on the last headword reached.
    while (Set().Step(jd, mode) == 1)
        seen.push_back(Notation(jd));
    return seen;
}

} // namespace

TEST(Stepping, ForwardReadingBrowsesTheWholeDictionary) {
    JDATA jd = Set().Request(0, 0, 0, "あい");
    ASSERT_EQ(Set().Search(jd), 1);
    EXPECT_EQ(jd.nPageFlg, 1); // first headword: next only
    EXPECT_EQ(Set().Step(jd, 1), -5);
    auto forward = Walk(jd, 2);
    // Sixteen headwords follow the first, so the fixture holds seventeen, and 輪 is the last of
    // them.
    ASSERT_EQ(forward.size(), 16u);
    EXPECT_EQ(forward.back(), "輪");
    EXPECT_EQ(jd.nPageFlg, 2); // last headword: previous only
    EXPECT_EQ(Set().Step(jd, 2), -6);
    // Sixteen back steps from 輪 land exactly on 愛 again, and the step after that fails.
    auto back = Walk(jd, 1);
    EXPECT_EQ(back.size(), 16u);
    EXPECT_EQ(Notation(jd), "愛");
}

TEST(Stepping, WaeiSkipsHeadwordsWithoutWaeiMeaning) {
    // With the second argument 1, back steps from こうこう visit 功 and then 港, and they never stop on
    // 校.
    JDATA jd = Set().Request(0, 1, 0, "こうこう");
    ASSERT_EQ(Set().Search(jd), 1);
    auto back = Walk(jd, 1);
    // 功 港 (校 has no Waei meaning) ... back to the first Waei headword.
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(back[0], "功");
    EXPECT_EQ(back[1], "港");
    EXPECT_EQ(std::count(back.begin(), back.end(), "校"), 0);
    EXPECT_EQ(back.back(), "愛");
}

TEST(Stepping, NotationRunEndsWithTheLastMatch) {
    // With the first argument 6, the search lands on the exact notation 学, and forward steps reach
    // only notations that extend it.
    JDATA jd = Set().Request(6, 0, 0, "学");
    ASSERT_EQ(Set().Search(jd), 1);
    EXPECT_EQ(Notation(jd), "学");
    EXPECT_EQ(Set().Step(jd, 1), -5); // never before the first match
    auto next = Walk(jd, 2);
    // Notations that begin with 学, in byte order.
    EXPECT_EQ(next, (std::vector<std::string>{"学科", "学校", "学生"}));
    // After the last match the page flag is 2, the same value as at the end of the whole
    // dictionary.
    EXPECT_EQ(jd.nPageFlg, 2);
}

TEST(Stepping, ReverseReadingRunHoldsReadingsThatEndSo) {
    // With the third argument 1, results are matched on the end of the reading, so every result
    // must end in こう.
    JDATA jd = Set().Request(0, 0, 1, "こう");
    ASSERT_EQ(Set().Search(jd), 1);
    std::vector<std::string> seen{Reading(jd)};
    while (Set().Step(jd, 2) == 1)
        seen.push_back(Reading(jd));
    ASSERT_EQ(seen.size(), 6u); // こう×3, こうこう, がっこう, しょうこう
    for (const std::string &r : seen)
        EXPECT_EQ(r.substr(r.size() - 6), "こう") << r;
}

TEST(Link, SwitchesTheMeaningOfTheSameHeadword) {
    JDATA jd = Set().Request(0, 0, 0, "がっこう");
    ASSERT_EQ(Set().Search(jd), 1);
    EXPECT_NE(Utf8(jd.szIBuf).find("学ぶところ"), std::string::npos);
    // A dictionary flag of 1 with step mode 3 switches to the Waei meaning while staying on the
    // same headword, 学校.
    jd.nDicFlg = 1;
    EXPECT_EQ(Set().Step(jd, 3), 1);
    EXPECT_NE(Utf8(jd.szIBuf).find("school"), std::string::npos);
    EXPECT_EQ(Notation(jd), "学校");
    EXPECT_EQ(jd.aHistory[0], 1);
}

TEST(Link, HeadwordWithoutWaeiMeaning) {
    JDATA jd = Set().Request(6, 0, 0, "校");
    ASSERT_EQ(Set().Search(jd), 1);
    std::string kokugo(jd.szIBuf);
    jd.nDicFlg = 1;
    // When there is no Waei meaning, the step returns -7 and leaves the Kokugo text in szIBuf byte
    // for byte as it was.
    EXPECT_EQ(Set().Step(jd, 3), -7);
    EXPECT_EQ(std::string(jd.szIBuf), kokugo);
}

TEST(Link, FromADerivedNotationToKokugoClearsThePageFlags) {
    JDATA jd = Set().Request(6, 1, 0, "逢い");
    ASSERT_EQ(Set().Search(jd), 1);
    // The request was made with the second argument 1; setting the flag to 0 and linking brings up
    // the Kokugo text and clears both page directions.
    jd.nDicFlg = 0;
    EXPECT_EQ(Set().Step(jd, 3), 1);
    EXPECT_NE(Utf8(jd.szIBuf).find("愛すること"), std::string::npos);
    EXPECT_EQ(jd.nPageFlg, 0);
}

TEST(History, RecordAndReplayOfTheThirdHomonym) {
    JDATA jd = Set().Request(0, 0, 0, "こう");
    ASSERT_EQ(Set().Search(jd), 1);
    ASSERT_EQ(Set().Step(jd, 2), 1);
    ASSERT_EQ(Set().Step(jd, 2), 1);
    ASSERT_EQ(Notation(jd), "功");
    // dictionary byte, reading【notation】, NUL
    EXPECT_EQ(jd.aHistory[0], 0);
    EXPECT_EQ(Utf8(std::string(reinterpret_cast<char *>(jd.aHistory + 1))), "こう【功】");
    BYTE record[256];
    // The whole 256-byte record is kept, including the four bytes at its end that the last part of
    // the test clears.
    std::memcpy(record, jd.aHistory, sizeof record);

    JDATA replay = Set().Request(5, 0, 0, "");
    std::memcpy(replay.aHistory, record, sizeof record);
    EXPECT_EQ(Set().Search(replay), 1);
    EXPECT_EQ(Notation(replay), "功");
    EXPECT_EQ(std::memcmp(replay.aHistory, record, sizeof record), 0);

    // A headword offset before the first こう cannot be reached.
    record[252] = record[253] = record[254] = record[255] = 0;
    JDATA before = Set().Request(5, 0, 0, "");
    std::memcpy(before.aHistory, record, sizeof record);
    // With those last four bytes zeroed, the record points before the first こう, and the replay
    // fails with -8 instead of finding a headword.
    EXPECT_EQ(Set().Search(before), -8);
}

TEST(History, ReverseAndNotationResultsRecordTheHeadword) {
    JDATA rev = Set().Request(0, 1, 1, "っこう");
    ASSERT_EQ(Set().Search(rev), 1);
    JDATA notation = Set().Request(0, 1, 0, "学校");
    ASSERT_EQ(Set().Search(notation), 1);
    // Both name the same Wd record.
    EXPECT_EQ(std::memcmp(rev.aHistory + 252, notation.aHistory + 252, 4), 0);
    EXPECT_EQ(Utf8(std::string(reinterpret_cast<char *>(rev.aHistory + 1))), "がっこう【学校】");
}
