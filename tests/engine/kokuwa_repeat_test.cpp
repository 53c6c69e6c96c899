// A notation with 々 is found through its written-out form as well (the
// search writes the mark out), and is shown as the dictionary writes it.
#include <gtest/gtest.h>

#include "kokuwa_fixture.h"

using kemtest::Notation;
using kemtest::Sjis;
using kemtest::Utf8;

namespace {

const char kSource[] =
    "たまたま\t偶々\t\t思いがけず。\tby chance\n"
    "ひび\t日々;毎日\t\t毎日。\tdaily\n"
    "にちにち\t日日\t\t毎日のこと。\tevery day\n"
    "ときどき\t時々・時時\t\tおりおり。\tsometimes\n"
    "ぐう\t偶\t\t偶数。\teven\n";

struct RepeatSet : kemtest::KokuwaSet {
    RepeatSet() : KokuwaSet(kSource) {}
    JDATA Search(LONG mode, LONG dic, LONG direct, const char *word, LONG *lpResult) {
        JDATA jd = Request(mode, dic, direct, word);
        *lpResult = SrchKokuWa(&jd, &fh);
        return jd;
    }
};

RepeatSet &Set() {
    static RepeatSet set;
    return set;
}

} // namespace

TEST(RepeatMark, FoundEitherWayAndShownAsWritten) {
    struct Case {
        const char *word;
        LONG mode, dic, direct;
        const char *shown;
    } const cases[] = {
        {"偶々", 0, 0, 0, "偶々"},
        {"偶偶", 0, 0, 0, "偶々"},
        {"偶々", 6, 1, 0, "偶々"},
        {"偶々", 0, 0, 1, "偶々"},  // reverse: ends with 偶偶
        {"日々", 0, 0, 0, "日々"},
        {"日々", 0, 1, 1, "日々"},
        {"毎日", 0, 0, 0, "毎日"},
        {"日日", 6, 0, 0, "日々"},  // ひび's written-out form sorts first
        {"時々", 0, 0, 0, "時々・時時"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        LONG r = 0;
        JDATA jd = Set().Search(c.mode, c.dic, c.direct, c.word, &r);
        ASSERT_EQ(r, KEM_OK);
        EXPECT_EQ(Notation(jd), c.shown);
        // The history record names the form shown.
        std::string hist(reinterpret_cast<const char *>(jd.aHistory) + 1);
        EXPECT_NE(Utf8(hist).find(std::string("【") + c.shown + "】"), std::string::npos)
            << Utf8(hist);
    }
}

TEST(RepeatMark, AnotherHeadwordsOwnFormStays) {
    LONG r = 0;
    JDATA jd = Set().Search(6, 0, 0, "日日", &r);
    ASSERT_EQ(r, KEM_OK);
    EXPECT_EQ(kemtest::Reading(jd), "ひび");
    jd.nModeFlg = KEM_MODE_NEXT;
    ASSERT_EQ(SrchKokuWa(&jd, &Set().fh), KEM_OK);
    EXPECT_EQ(kemtest::Reading(jd), "にちにち");
    EXPECT_EQ(Notation(jd), "日日");
}

TEST(RepeatMark, ListLinesShowTheWrittenForm) {
    LONG r = 0;
    JDATA jd = Set().Search(6, 0, 0, "偶", &r);
    ASSERT_EQ(r, KEM_OK);
    LISTDATA list{};
    list.nModeFlg = KEM_LIST_FIRST;
    list.nDispFlg = 1;
    list.iMaxLine = 5;
    ASSERT_EQ(ListKokuWa(&jd, &list, &Set().fh), KEM_OK);
    std::vector<std::string> lines;
    for (LONG i = 0; i < 5 && list.alOffset[i] != -1; ++i)
        lines.push_back(Utf8(list.aszBuf[i]));
    // 偶, then 偶々 through its own record and through the written-out one.
    EXPECT_EQ(lines, (std::vector<std::string>{"偶", "偶々", "偶々"}));
}
