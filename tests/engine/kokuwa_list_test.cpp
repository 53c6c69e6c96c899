// List pages of Japanese results.
#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "test_strings.h"

using kemtest::KokuwaSet;
using kemtest::Notation;
using kemtest::Reading;
using kemtest::Sjis;
using kemtest::Utf8;

namespace {

KokuwaSet &Set() {
    static KokuwaSet set;
    return set;
}

LISTDATA NewList(LONG disp, LONG lines) {
    LISTDATA l;
    std::memset(&l, 'x', sizeof l); // stale content that must not survive
    l.nDispFlg = disp;
    l.iMaxLine = lines;
    l.nPageFlg = 0;
    l.nMojiFlg = 0;
    return l;
}

LONG List(JDATA &jd, LISTDATA &l, LONG mode) {
    l.nModeFlg = mode;
    return ListKokuWa(&jd, &l, &Set().fh);
}

std::string Line(const LISTDATA &l, int i) {
    return Utf8(std::string(l.aszBuf[i], strnlen(l.aszBuf[i], 42)));
}

} // namespace

TEST(ListKokuWa, BrowsePageAtTheEndOfTheDictionary) {
    JDATA jd = Set().Request(0, 0, 0, "ひとびと");
    ASSERT_EQ(Set().Search(jd), 1);
    LISTDATA l = NewList(1, 5);
    ASSERT_EQ(List(jd, l, -1), 1);
    EXPECT_EQ(Line(l, 0), "ひとびと【人々】");
    EXPECT_EQ(Line(l, 1), "よみこみ【読込】");
    EXPECT_EQ(Line(l, 2), "わ【輪】");
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(std::string(l.aszBuf[i], 42), std::string(42, '\0')) << i;
    }
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(l.alOffset[i], -1) << i;
    EXPECT_EQ(l.nPageFlg, 2);
    EXPECT_EQ(List(jd, l, -3), -3);
    EXPECT_EQ(List(jd, l, 3), -6); // an empty line
    EXPECT_EQ(List(jd, l, 5), -1); // beyond the page
    ASSERT_EQ(List(jd, l, 1), 1);  // selecting loads the entry
    EXPECT_EQ(Notation(jd), "読込");
    EXPECT_EQ(Utf8(std::string(reinterpret_cast<char *>(jd.aHistory + 1))), "よみこみ【読込】");
}

TEST(ListKokuWa, PagingBackAndForth) {
    JDATA jd = Set().Request(0, 0, 0, "あう");
    ASSERT_EQ(Set().Search(jd), 1);
    LISTDATA l = NewList(1, 3);
    ASSERT_EQ(List(jd, l, -1), 1);
    EXPECT_EQ(Line(l, 0), "あう【会う】");
    EXPECT_EQ(l.nPageFlg, 3);
    // Back from the second headword: one step, to the first.
    ASSERT_EQ(List(jd, l, -2), 1);
    EXPECT_EQ(Line(l, 0), "あい【愛】");
    EXPECT_EQ(Line(l, 2), "かあ【母】");
    EXPECT_EQ(l.nPageFlg, 1);
    EXPECT_EQ(List(jd, l, -2), -2);
    ASSERT_EQ(List(jd, l, -3), 1);
    EXPECT_EQ(Line(l, 0), "かー【カー】");
}

TEST(ListKokuWa, KanaRowJumps) {
    JDATA jd = Set().Request(0, 0, 0, "かあ");
    ASSERT_EQ(Set().Search(jd), 1);
    LISTDATA l = NewList(1, 2);
    ASSERT_EQ(List(jd, l, -1), 1);
    EXPECT_EQ(l.nMojiFlg, 3); // rows both ways
    ASSERT_EQ(List(jd, l, -5), 1);
    EXPECT_EQ(Line(l, 0), "きる【切る・斬る】");
    ASSERT_EQ(List(jd, l, -4), 1); // back to the start of the か row
    EXPECT_EQ(Line(l, 0), "かあ【母】");
    ASSERT_EQ(List(jd, l, -4), 1);
    EXPECT_EQ(Line(l, 0), "あい【愛】");
    EXPECT_EQ(l.nMojiFlg, 1);
    EXPECT_EQ(List(jd, l, -4), -4);

    JDATA last = Set().Request(0, 0, 0, "わ");
    ASSERT_EQ(Set().Search(last), 1);
    LISTDATA e = NewList(1, 2);
    ASSERT_EQ(List(last, e, -1), 1);
    EXPECT_EQ(e.nMojiFlg, 2);
    EXPECT_EQ(List(last, e, -5), -5);
}

TEST(ListKokuWa, SameWordLists) {
    JDATA single = Set().Request(0, 0, 0, "がっこう");
    ASSERT_EQ(Set().Search(single), 1);
    LISTDATA l = NewList(0, 5);
    EXPECT_EQ(List(single, l, -1), -7);

    JDATA homonyms = Set().Request(0, 0, 0, "こう");
    ASSERT_EQ(Set().Search(homonyms), 1);
    LISTDATA h = NewList(0, 5);
    ASSERT_EQ(List(homonyms, h, -1), 1);
    EXPECT_EQ(Line(h, 0), "こう【校】");
    EXPECT_EQ(Line(h, 2), "こう【功】");
    EXPECT_EQ(h.alOffset[3], -1); // こうこう is not the same word
    EXPECT_EQ(h.nPageFlg, 0);

    JDATA reverse = Set().Request(0, 0, 1, "こう");
    ASSERT_EQ(Set().Search(reverse), 1);
    LISTDATA r = NewList(0, 5);
    EXPECT_EQ(List(reverse, r, -1), -7);
}

TEST(ListKokuWa, NotationLines) {
    JDATA jd = Set().Request(6, 0, 0, "学");
    ASSERT_EQ(Set().Search(jd), 1);
    LISTDATA browse = NewList(1, 10);
    ASSERT_EQ(List(jd, browse, -1), 1);
    EXPECT_EQ(Line(browse, 0), "学");
    EXPECT_EQ(Line(browse, 3), "学生");
    EXPECT_EQ(browse.alOffset[4], -1);
    EXPECT_EQ(browse.nMojiFlg, 0); // rows only for forward readings

    JDATA derived = Set().Request(6, 1, 0, "逢い");
    ASSERT_EQ(Set().Search(derived), 1);
    LISTDATA d = NewList(1, 2);
    ASSERT_EQ(List(derived, d, -1), 1);
    EXPECT_EQ(Line(d, 0), "逢い【愛】");

    JDATA other = Set().Request(6, 0, 0, "会う");
    ASSERT_EQ(Set().Search(other), 1);
    LISTDATA o = NewList(0, 2);
    EXPECT_EQ(List(other, o, -1), -7);
}

TEST(T1711Line, LineLayout) {
    auto chars = [](int n, WORD w) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += Sj({w});
        return s;
    };
    const std::string a = Sj({0x82A0}), k = Sj({0x8A77}); // あ 学
    struct Case { const char *what; std::string main, sub; bool compare; std::string expected; };
    const Case cases[] = {
        {"main and bracketed secondary", chars(3, 0x82A0), k, true,
         chars(3, 0x82A0) + Sj({0x8179}) + k + Sj({0x817A})},
        {"identical reading and notation", a, a, true, a},
        {"identical, but not compared", a, a, false, a + Sj({0x8179}) + a + Sj({0x817A})},
        {"main longer than the line", chars(21, 0x82A0), k, true, chars(19, 0x82A0) + Sj({0x8163})},
        {"main of exactly 20", chars(20, 0x82A0), k, true, chars(20, 0x82A0)},
        {"18 main characters leave no room", chars(18, 0x82A0), k, true, chars(18, 0x82A0)},
        {"17 main characters: secondary cut", chars(17, 0x82A0), chars(3, 0x8A77), true,
         chars(17, 0x82A0) + Sj({0x8179}) + k + Sj({0x8163})},
        {"secondary that just fits", chars(10, 0x82A0), chars(8, 0x8A77), true,
         chars(10, 0x82A0) + Sj({0x8179}) + chars(8, 0x8A77) + Sj({0x817A})},
    };
    for (const Case &c : cases) {
        char line[42];
        std::memset(line, 'x', sizeof line);
        T1711Line(line, c.main.c_str(), c.sub.c_str(), 0x8179, 0x817A, c.compare);
        std::string expected = c.expected + std::string(42 - c.expected.size(), '\0');
        EXPECT_EQ(Hex(std::string(line, 42)), Hex(expected)) << c.what;
    }
}

// After a link to Waei the request still says mode 3; selecting a list line
// loads another headword, and the history record must name that one.
TEST(ListKokuWa, SelectionAfterALinkRecordsTheSelectedEntry) {
    JDATA jd = Set().Request(0, 0, 0, "がっこう");
    ASSERT_EQ(Set().Search(jd), 1);
    jd.nDicFlg = 1;
    ASSERT_EQ(Set().Step(jd, 3), 1);
    ASSERT_EQ(jd.nModeFlg, 3);
    LISTDATA l = NewList(1, 5);
    ASSERT_EQ(List(jd, l, -1), 1);
    ASSERT_EQ(List(jd, l, 1), 1);
    ASSERT_NE(Reading(jd), "がっこう");
    const std::string shown = Reading(jd) + "【" + Notation(jd) + "】";
    EXPECT_EQ(Utf8(std::string(reinterpret_cast<char *>(jd.aHistory + 1))), shown);
    EXPECT_EQ(jd.aHistory[0], 1);

    // Replaying the record shows the entry the user saw.
    JDATA replay = Set().Request(5, 0, 0, "");
    std::memcpy(replay.aHistory, jd.aHistory, sizeof replay.aHistory);
    ASSERT_EQ(Set().Search(replay), 1);
    EXPECT_EQ(Reading(replay), Reading(jd));
    EXPECT_EQ(Notation(replay), Notation(jd));
    EXPECT_EQ(std::string(replay.szIBuf), std::string(jd.szIBuf));
}

// A failed link leaves the whole record as it was, dictionary byte included.
TEST(ListKokuWa, FailedLinkKeepsTheHistoryRecord) {
    JDATA jd = Set().Request(0, 0, 0, "こう");
    ASSERT_EQ(Set().Search(jd), 1); // 校: no Waei meaning
    BYTE before[256];
    std::memcpy(before, jd.aHistory, sizeof before);
    jd.nDicFlg = 1;
    EXPECT_EQ(Set().Step(jd, 3), -7);
    EXPECT_EQ(std::memcmp(before, jd.aHistory, sizeof before), 0);
}

// A page is valid only for the search that built it: the positions of a
// notation result mean other entries in a reading result.
TEST(ListKokuWa, PageOfAnEarlierSearchIsRefused) {
    struct Case {
        LONG kind1Direct;
        const char *first;
        LONG kind2Direct;
        const char *second;
    };
    const Case cases[] = {
        {0, "学", 0, "がく"},  // notation page, then a reading search
        {0, "がく", 0, "学"},  // reading page, then a notation search
        {0, "がく", 1, "く"},  // forward reading page, then a reverse one
    };
    for (const Case &c : cases) {
        JDATA jd = Set().Request(0, 0, c.kind1Direct, c.first);
        ASSERT_EQ(Set().Search(jd), 1) << c.first;
        LISTDATA l = NewList(1, 5);
        ASSERT_EQ(List(jd, l, -1), 1) << c.first;
        ASSERT_NE(l.alOffset[1], -1) << c.first;
        JDATA again = Set().Request(0, 0, c.kind2Direct, c.second);
        ASSERT_EQ(Set().Search(again), 1) << c.second;
        const JDATA before = again;
        EXPECT_EQ(List(again, l, 1), -1) << c.first << " then " << c.second;
        // The entry and its record stay those of the new search.
        EXPECT_EQ(again.lPresent, before.lPresent) << c.second;
        EXPECT_EQ(Reading(again), Reading(before)) << c.second;
        EXPECT_EQ(std::string(again.szIBuf), std::string(before.szIBuf)) << c.second;
        EXPECT_EQ(std::memcmp(again.aHistory, before.aHistory, sizeof before.aHistory), 0);
    }
    // A page built by the current search still selects.
    JDATA jd = Set().Request(0, 0, 0, "学");
    ASSERT_EQ(Set().Search(jd), 1);
    LISTDATA l = NewList(1, 5);
    ASSERT_EQ(List(jd, l, -1), 1);
    EXPECT_EQ(List(jd, l, 1), 1);
}

// The same for the Japanese steps: a position far outside any area is
// refused before any arithmetic on it.
TEST(ListKokuWa, HostilePositionsAreRefused) {
    for (LONG kind : {0, 1})
        for (LONG dir : {0, 1})
            for (LONG pos : {LONG{2147483647}, LONG{-2147483647 - 1}})
                for (LONG mode : {1, 2}) {
                    JDATA jd = Set().Request(mode, 0, dir, "あ");
                    jd.nKindFlg = kind;
                    jd.lPresent = pos;
                    jd.lTopKoku = 0;
                    jd.lTopWaei = 0;
                    EXPECT_LT(Set().Search(jd), 0) << kind << dir << pos << mode;
                }
}
