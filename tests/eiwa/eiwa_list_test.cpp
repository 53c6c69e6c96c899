// ListEiwa: homograph and headword lists, paging, initial-letter jumps and
// opening a line.
#include "../engine/test_strings.h"
#include "eiwa_fixture.h"

using namespace kemtest;

namespace {

LISTDATA List(LONG mode, LONG disp, LONG lines) {
    LISTDATA l;
    std::memset(&l, 0, sizeof l);
    l.nModeFlg = mode;
    l.nDispFlg = disp;
    l.iMaxLine = lines;
    return l;
}

// The headword part of a line (up to the full-width blank).
std::string LineHead(const LISTDATA &l, int i) {
    std::string s(l.aszBuf[i]);
    size_t at = s.find("\x81\x40");
    return at == std::string::npos ? s : s.substr(0, at);
}

TEST(EiwaList, HomographsWithTheirMeanings) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "school");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 0, 5);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    // Each meaning opens with its part-of-speech glyph; no numbers.
    const std::string lines[] = {
        "school" + Sj({0x8140, 0xF952}) + ToSj("学校＼授業"),
        "school" + Sj({0x8140, 0xF953}) + ToSj("通学する"),
        "school" + Sj({0x8140, 0xF952}) + ToSj("群れ"),
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Hex(l.aszBuf[i]), Hex(lines[i])) << i;
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(l.alOffset[i], -1);
        EXPECT_EQ(l.aszBuf[i][0], 0);
    }
    EXPECT_EQ(l.alOffset[5], -1);
    EXPECT_EQ(l.nPageFlg, 0);
    EXPECT_EQ(l.nMojiFlg, 0);

    // Opening the third line shows that entry and records it.
    l.nModeFlg = 2;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(ed.lPresent, l.alOffset[2]);
    EXPECT_NE(std::string(ed.szIBuf).find(ToSj("群れ")), std::string::npos);
    EXPECT_EQ(ed.aHistory[0], 2);
    l.nModeFlg = 3;
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -6);
    l.nModeFlg = 5;
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -1);
}

// One line a page: the homograph pages stop at the word's own entries.
TEST(EiwaList, HomographPagesStayOnTheWord) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "school");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 0, 1);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    const LONG first = l.alOffset[0];
    EXPECT_EQ(l.nPageFlg, 1); // "nation" before it is another word
    l.nModeFlg = KEM_LIST_NEXT_PAGE;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(l.nPageFlg, 3);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_NE(std::string(l.aszBuf[0]).find(ToSj("群れ")), std::string::npos);
    EXPECT_EQ(l.nPageFlg, 2); // "station" after it is another word
    EXPECT_EQ(l.alOffset[1], -1);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -3);
    l.nModeFlg = KEM_LIST_PREV_PAGE;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(l.alOffset[0], first);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -2);
}

TEST(EiwaList, NoHomographListForASingleEntryOrInReverse) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "apple");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 0, 5);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -7);
    EDATA rev = set.Request(0, 1, "ool");
    ASSERT_EQ(set.Search(rev), 1);
    l = List(-1, 0, 5);
    EXPECT_EQ(ListEiwa(&rev, &l, &set.fh), -7);
    // The headword list in reverse pages through the matching endings only.
    l = List(-1, 1, 5);
    ASSERT_EQ(ListEiwa(&rev, &l, &set.fh), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LineHead(l, i), "school") << i;
    EXPECT_EQ(l.alOffset[3], -1);
    EXPECT_EQ(l.nMojiFlg, 0);
}

TEST(EiwaList, HeadwordPagesAndRefusals) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "apple");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 1, 4);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    auto heads = [&]() {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += LineHead(l, i) + ",";
        return s;
    };
    EXPECT_EQ(heads(), "apple,care,coop,co-op,");
    EXPECT_EQ(l.nPageFlg, 1);
    l.nModeFlg = KEM_LIST_PREV_PAGE;
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -2);
    l.nModeFlg = KEM_LIST_NEXT_PAGE;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(heads(), "nation,school,school,school,");
    EXPECT_EQ(l.nPageFlg, 3);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(heads(), "station,take,zoo,,");
    EXPECT_EQ(l.nPageFlg, 2);
    EXPECT_EQ(l.alOffset[3], -1);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -3);
    l.nModeFlg = KEM_LIST_PREV_PAGE;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(heads(), "nation,school,school,school,");
    for (LONG bad : {-6, -8}) {
        l.nModeFlg = bad;
        EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -1);
    }
    l = List(-1, 1, 11);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -1);
}

TEST(EiwaList, InitialLetterJumps) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "coop");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 1, 2);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "coop");
    EXPECT_EQ(l.nMojiFlg, 3);
    // Back from the middle of c to its first headword, then to a.
    l.nModeFlg = KEM_LIST_PREV_ROW;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "care");
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "apple");
    EXPECT_EQ(l.nMojiFlg, 1);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -4);
    // Forward skips the letters without headwords.
    l.nModeFlg = KEM_LIST_NEXT_ROW;
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "care");
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "nation");
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "school");
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "take");
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(LineHead(l, 0), "zoo");
    EXPECT_EQ(l.nMojiFlg, 2);
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), -5);
}

TEST(EiwaList, LongHeadwordIsShortened) {
    const std::string head(45, 'a');
    EiwaSet set(std::string("E\t") + head + "\tx\n");
    EDATA ed = set.Request(0, 0, head);
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 1, 3);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    EXPECT_EQ(std::string(l.aszBuf[0]), std::string(38, 'a') + "\x81\x63");
}

} // namespace

// A page is valid only for the search that built it: a forward page's
// positions are entry records, a reverse result counts table slots.
TEST(EiwaList, PageOfAnEarlierSearchIsRefused) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "school");
    ASSERT_EQ(set.Search(ed), 1);
    LISTDATA l = List(-1, 1, 5);
    ASSERT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
    ASSERT_NE(l.alOffset[1], -1);
    EDATA rev = set.Request(0, 1, "l");
    ASSERT_EQ(set.Search(rev), 1);
    const EDATA before = rev;
    l.nModeFlg = 1;
    EXPECT_EQ(ListEiwa(&rev, &l, &set.fh), -1);
    // The entry and its record stay those of the new search.
    EXPECT_EQ(rev.lPresent, before.lPresent);
    EXPECT_STREQ(rev.szMBuf, before.szMBuf);
    EXPECT_STREQ(rev.szIBuf, before.szIBuf);
    EXPECT_EQ(std::memcmp(rev.aHistory, before.aHistory, sizeof before.aHistory), 0);
    l.nModeFlg = 1;
    EXPECT_EQ(ListEiwa(&ed, &l, &set.fh), 1);
}
