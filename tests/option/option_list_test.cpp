// List pages of option dictionaries and the shared list line formatter.
#include "option_fixture.h"
#include "t3eiwa.h"

using opttest::OptionTest;
using opttest::Sj;

namespace {

std::string Line(const LISTDATA &l, int i) {
    return std::string(l.aszBuf[i], strnlen(l.aszBuf[i], 42));
}

LISTDATA NewList(LONG mode, LONG disp, LONG lines) {
    LISTDATA l;
    std::memset(&l, 0x5A, sizeof l); // stale bytes must be cleared
    l.nModeFlg = mode;
    l.nDispFlg = disp;
    l.iMaxLine = lines;
    return l;
}

} // namespace

TEST(T3611Line, FitsFortyBytes) {
    const std::string a21 = Sj("あいうえおかきくけこさしすせそたちつてとな");
    struct Case {
        std::string head, imi, want;
    };
    const Case cases[] = {
        {Sj("あ"), "b", Sj("あ　") + "b"},
        {Sj("あ"), "", Sj("あ")},
        // 42 bytes: 19 characters and the ellipsis.
        {a21, "x", a21.substr(0, 38) + Sj("…")},
        // 40 bytes fit exactly; no room left for the meaning.
        {a21.substr(0, 40), "x", a21.substr(0, 40)},
        // More than 34 bytes used: no meaning.
        {a21.substr(0, 36), "x", a21.substr(0, 36)},
        // 34 bytes: blank and meaning cut with the ellipsis.
        {a21.substr(0, 34), "abcdef", a21.substr(0, 34) + Sj("　") + "ab" + Sj("…")},
        {a21.substr(0, 34), "abcd", a21.substr(0, 34) + Sj("　") + "abcd"},
    };
    for (const Case &c : cases) {
        LISTDATA l;
        std::memset(&l, 0x5A, sizeof l);
        ASSERT_EQ(T3611Line(3, c.head.c_str(), c.imi.c_str(), &l, nullptr), 1);
        EXPECT_EQ(Line(l, 3), c.want);
        EXPECT_LE(Line(l, 3).size(), 40u);
        EXPECT_EQ(l.aszBuf[3][40], 0);
        EXPECT_EQ(l.aszBuf[3][41], 0);
    }
    LISTDATA l{};
    EXPECT_EQ(T3611Line(10, "a", "", &l, nullptr), -1);
}

TEST_F(OptionTest, SameWordList) {
    BuildUsr("u.usr", {"あい＠一", "あい＠二", "あいて＠三"});
    Open({"u.usr"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "あい"), 1);
    LISTDATA l = NewList(-1, 0, 5);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 0), Sj("あい　一"));
    EXPECT_EQ(Line(l, 1), Sj("あい　二"));
    EXPECT_EQ(Line(l, 2), "");
    EXPECT_EQ(l.alOffset[2], -1);
    EXPECT_EQ(l.alOffset[5], -1);
    EXPECT_EQ(l.nPageFlg, 0);
    EXPECT_EQ(l.nMojiFlg, 0);

    ASSERT_EQ(Search(od, 1, "あいて"), 1);
    l = NewList(-1, 0, 5);
    EXPECT_EQ(ListOption(&od, &l, &fh_), -7);
}

TEST_F(OptionTest, BrowseListPagesAndSelection) {
    BuildUsr("u.usr", {"あい＠一", "あお＠二", "かい＠三", "かお＠四", "さい＠五"});
    Open({"u.usr"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "あ"), 1);

    // Ten lines of a five-entry dictionary.
    LISTDATA l = NewList(-1, 1, 10);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 4), Sj("さい　五"));
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(l.alOffset[i], -1) << i;
    for (int i = 5; i < 10; ++i)
        for (int b = 0; b < 42; ++b)
            ASSERT_EQ(l.aszBuf[i][b], 0) << i;
    EXPECT_EQ(l.nPageFlg, 0);

    // Two lines a page.
    l = NewList(-1, 1, 2);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(l.nPageFlg, 1);
    l.nModeFlg = KEM_LIST_PREV_PAGE;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -2);
    l.nModeFlg = KEM_LIST_NEXT_PAGE;
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 0), Sj("かい　三"));
    EXPECT_EQ(l.nPageFlg, 3);
    l.nModeFlg = KEM_LIST_NEXT_PAGE;
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 0), Sj("さい　五"));
    EXPECT_EQ(l.alOffset[1], -1);
    EXPECT_EQ(l.nPageFlg, 2);
    l.nModeFlg = KEM_LIST_NEXT_PAGE;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -3);
    l.nModeFlg = KEM_LIST_PREV_PAGE;
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 0), Sj("かい　三"));

    // Selecting a line loads it and leaves the page alone.
    const LISTDATA before = l;
    l.nModeFlg = 1;
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(std::string(od.szMBuf), Sj("かお"));
    EXPECT_EQ(std::string(od.szIBuf), Sj("四"));
    EXPECT_EQ(od.nPageFlg, 3);
    EXPECT_EQ(std::memcmp(&before.alOffset, &l.alOffset, sizeof l.alOffset), 0);
    EXPECT_EQ(std::memcmp(&before.aszBuf, &l.aszBuf, sizeof l.aszBuf), 0);
    l.nModeFlg = 2;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -1);
    l.nModeFlg = -9;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -1);

    // A page with one line filled: line 1 is empty.
    ASSERT_EQ(Search(od, 1, "さ"), 1);
    l = NewList(-1, 1, 3);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    l.nModeFlg = 1;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -6);
}

TEST_F(OptionTest, InitialJumpsInBothKinds) {
    const std::vector<std::string> words = {"あい", "あお", "かい", "かお", "さい"};
    std::vector<std::string> usr, opt;
    for (const std::string &w : words) {
        usr.push_back(w + "＠" + w);
        opt.push_back(w + "\t\t" + w);
    }
    BuildUsr("u.usr", usr);
    BuildOpt("p.opt", opt);
    Open({"u.usr", "p.opt"});
    for (LONG n : {1, 2}) {
        ODATA od;
        ASSERT_EQ(Search(od, n, "か"), 1);
        LISTDATA l = NewList(-1, 1, 1);
        ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
        EXPECT_EQ(l.nMojiFlg, 3) << n;
        LISTDATA fwd = l, back = l;
        fwd.nModeFlg = KEM_LIST_NEXT_ROW;
        ASSERT_EQ(ListOption(&od, &fwd, &fh_), 1);
        EXPECT_EQ(Line(fwd, 0), Sj("さい　さい")) << n;
        EXPECT_EQ(fwd.nMojiFlg, 2) << n;
        fwd.nModeFlg = KEM_LIST_NEXT_ROW;
        EXPECT_EQ(ListOption(&od, &fwd, &fh_), -5);
        back.nModeFlg = KEM_LIST_PREV_ROW;
        ASSERT_EQ(ListOption(&od, &back, &fh_), 1);
        EXPECT_EQ(Line(back, 0), Sj("あい　あい")) << n;
        EXPECT_EQ(back.nMojiFlg, 1) << n;
        // From the middle of a row, back is the row's first entry.
        ASSERT_EQ(Search(od, n, "かお"), 1);
        l = NewList(-1, 1, 1);
        ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
        l.nModeFlg = KEM_LIST_PREV_ROW;
        ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
        EXPECT_EQ(Line(l, 0), Sj("かい　かい")) << n;
    }
}

TEST_F(OptionTest, ExcerptsAndNotationLists) {
    BuildOpt("p.opt", {"あ\t\t|１２３|４５", "かんじ\t漢字\tkanji", "からもじ\t漢字\tChinese letters",
                       "かんじる\t感じる\tto feel"});
    Open({"p.opt"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "あ", 0, 1), 1);
    LISTDATA l = NewList(-1, 1, 1);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(Line(l, 0), Sj("あ　") + "12345");

    // Notation results show the meaning alone; the same-word list holds the
    // entries whose notation is the word itself.
    ASSERT_EQ(Search(od, 1, "漢字", 0, 1), 1);
    l = NewList(-1, 0, 4);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    std::vector<std::string> lines = {Line(l, 0), Line(l, 1)};
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"Chinese letters", "kanji"}));
    EXPECT_EQ(l.alOffset[2], -1);
    EXPECT_EQ(l.nMojiFlg, 0);
    // A reverse result has no same-word list, but a browse list.
    ASSERT_EQ(Search(od, 1, "字", 1, 1), 1);
    l = NewList(-1, 0, 4);
    EXPECT_EQ(ListOption(&od, &l, &fh_), -7);
    l = NewList(-1, 1, 4);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(l.alOffset[2], -1);
}

// A page is valid only for the search that built it: after a reading search
// on the same request, the notation page's positions would be read as
// positions of the headword data and load an unrelated entry.
TEST_F(OptionTest, PageOfAnEarlierSearchIsRefused) {
    BuildOpt("p.opt", {"いぬ\t犬\tdog", "いぬかき\t犬掻き\tdog paddle", "いぬごや\t犬小屋\tkennel",
                       "ねこ\t猫\tcat"});
    Open({"p.opt"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "犬", 0, 1), 1);
    LISTDATA l = NewList(-1, 1, 5);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    ASSERT_NE(l.alOffset[1], -1);
    ASSERT_EQ(Search(od, 1, "いぬ", 0, 1), 1);
    const ODATA before = od;
    l.nModeFlg = 1;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -1);
    // The entry and its record stay those of the new search.
    EXPECT_EQ(od.lPresent, before.lPresent);
    EXPECT_STREQ(od.szMBuf, before.szMBuf);
    EXPECT_STREQ(od.szIBuf, before.szIBuf);
    EXPECT_EQ(std::memcmp(od.aHistory, before.aHistory, sizeof before.aHistory), 0);

    // The other way round, and a made-up position.
    l = NewList(-1, 1, 5);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    ASSERT_EQ(Search(od, 1, "犬", 0, 1), 1);
    l.nModeFlg = 1;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -1);
    l = NewList(-1, 1, 5);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    l.alOffset[1] += 1;
    l.nModeFlg = 1;
    EXPECT_EQ(ListOption(&od, &l, &fh_), -1);

    // The page of the current search selects its line (a notation line
    // shows the meaning).
    l = NewList(-1, 1, 5);
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    l.nModeFlg = 1;
    ASSERT_EQ(ListOption(&od, &l, &fh_), 1);
    EXPECT_EQ(std::string(od.szIBuf), Line(l, 1));
    EXPECT_NE(std::string(od.szIBuf), "dog");
}
