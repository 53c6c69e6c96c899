// Kanji search by code and by conditions, radical and kanji candidates, on a
// small compiled dictionary.
#include "kanwa_fixture.h"

using namespace kemtest;

namespace {

struct DirectCase {
    LONG nKind;
    const char *text;
    LONG expected;
    const char *oyaji; // UTF-8 when found
};

} // namespace

TEST(KanwaDirect, KanjiAndCodesInEveryNotation) {
    KanwaSet s;
    const DirectCase cases[] = {
        {5, "学", 1, "学"},
        {5, "学校", 1, "学"},      // the first character counts
        {5, "あ", 1, "あ"},        // kana pass the code check
        {5, "ｱ", 1, "ア"},         // typed half width
        {5, "①", -5, nullptr},     // row 13 is not a JIS character here
        {5, "", -10, nullptr},
        {6, "３０２１", 1, "亜"},
        {6, "3021", 1, "亜"},
        {7, "８８９Ｆ", 1, "亜"},
        {7, "889f", 1, "亜"},
        {8, "１６０１", 1, "亜"},
        {8, "1601", 1, "亜"},
        {8, "0101", 1, "　"},      // first cell of the symbol rows
        {6, "747E", 1, nullptr},   // last cell of the table
        {8, "１６Ａ１", -3, nullptr},
        {8, "１６０", -3, nullptr},
        {6, "30211", -3, nullptr},
        {6, "302G", -3, nullptr},
        {6, "あいうえ", -3, nullptr},
        {6, "7500", -4, nullptr},
        {6, "2921", -4, nullptr},  // rows 9-15 hold no characters
        {6, "3000", -4, nullptr},
        {7, "0041", -4, nullptr},
        {8, "9999", -4, nullptr},
        {6, "", -10, nullptr},
        {8, "", -10, nullptr},
    };
    for (const DirectCase &c : cases) {
        JOKEN jk;
        KDATA kd;
        LONG r = SearchConds(s.fh, {{c.nKind, c.text}}, jk, kd);
        EXPECT_EQ(r, c.expected) << c.nKind << " " << c.text;
        if (r == 1 && c.oyaji) {
            EXPECT_EQ(Oyaji(kd), c.oyaji) << c.text;
        }
    }
}

TEST(KanwaDirect, OnlyConditionOneIsUsed) {
    KanwaSet s;
    JOKEN jk;
    KDATA kd;
    // A JIS look-up ignores a stroke condition that would find nothing.
    EXPECT_EQ(SearchConds(s.fh, {{6, "3358"}, {3, "30"}}, jk, kd), 1);
    EXPECT_EQ(Oyaji(kd), "学");
    // Kinds 5-8 later than condition 1 take no part; condition 1 decides.
    EXPECT_EQ(SearchConds(s.fh, {{3, "8"}, {5, "亜"}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "河学国");
    // Everything empty.
    EXPECT_EQ(SearchConds(s.fh, {{3, ""}, {4, ""}}, jk, kd), -10);
    EXPECT_EQ(SearchConds(s.fh, {{6, ""}, {3, "8"}}, jk, kd), -10);
}

namespace {

struct CondCase {
    std::vector<Cond> conds;
    LONG expected;
    const char *kanji; // candidates in JIS order
};

} // namespace

TEST(KanwaConditions, EachKindAloneAndCombined) {
    KanwaSet s;
    const CondCase cases[] = {
        // Total strokes.
        {{{3, "8"}}, 3, "河学国"},
        {{{3, "８"}}, 3, "河学国"},
        {{{3, "０１２"}}, 3, "港"},
        {{{3, "3"}}, -2, ""},
        {{{3, "34"}}, -4, ""},
        {{{3, "0"}}, -4, ""},
        {{{3, "999"}}, -4, ""},
        {{{3, "99999999"}}, -4, ""},
        {{{3, "abc"}}, -3, ""},
        {{{3, "8a"}}, -3, ""},
        {{{3, "がく"}}, -3, ""},
        // Readings: on and kun, either script, with okurigana marks.
        {{{4, "がく"}}, 3, "学"},
        {{{4, "ガク"}}, 3, "学"},
        {{{4, "ｶﾞｸ"}}, 3, "学"},
        {{{4, "まな.ぶ"}}, 3, "学"},
        {{{4, "まなぶ"}}, 3, "学"},
        {{{4, "こう"}}, 3, "校港"},
        {{{4, "ぬ"}}, -2, ""},
        {{{4, "12"}}, -3, ""},
        {{{4, "abc"}}, -3, ""},
        // Components: glyph or reading.
        {{{1, "子"}}, 3, "学字"},
        {{{1, "こ"}}, 3, "学字"},
        {{{1, "木"}}, 3, "休校木"},
        {{{1, "口"}}, -2, ""},
        {{{1, "ぬ"}}, -2, ""},
        {{{1, "12"}}, -3, ""},
        // A radical written as a kanji needs no choice.
        {{{2, "学"}}, 3, "学字"},
        {{{2, "河"}}, 3, "河港"},
        {{{2, "亞"}}, -2, ""},
        // Combinations, in any order.
        {{{3, "8"}, {4, "がく"}}, 3, "学"},
        {{{4, "がく"}, {3, "8"}}, 3, "学"},
        {{{4, "こう"}, {3, "10"}}, 3, "校"},
        {{{4, "こう"}, {3, "１２"}}, 3, "港"},
        {{{4, "がく"}, {3, "9"}}, -2, ""},
        {{{4, "がく"}, {3, "6"}}, -2, ""},
        {{{1, "木"}, {3, "6"}, {4, "やすむ"}}, 3, "休"},
        {{{1, "木"}, {2, "人"}, {3, "6"}, {4, "キュウ"}}, 3, "休"},
        {{{1, "子"}, {3, "6"}, {2, "学"}}, 3, "字"},
        // Empty texts and other kinds take no part.
        {{{3, ""}, {4, "がく"}}, 3, "学"},
        {{{9, "がく"}, {3, "8"}}, 3, "河学国"},
        {{{9, "がく"}}, -2, ""},
        // The first failing condition decides.
        {{{3, "8"}, {4, "12"}}, -3, ""},
        {{{3, "99"}, {4, "ぬ"}}, -4, ""},
    };
    for (const CondCase &c : cases) {
        JOKEN jk;
        KDATA kd;
        std::string label;
        for (const Cond &cd : c.conds)
            label += std::to_string(cd.nKind) + ":" + cd.text + " ";
        LONG r = SearchConds(s.fh, c.conds, jk, kd);
        EXPECT_EQ(r, c.expected) << label;
        if (r == 3) {
            EXPECT_EQ(Candidates(jk), c.kanji) << label;
        }
    }
}

TEST(KanwaRadicals, CandidatesThenChoice) {
    KanwaSet s;
    JOKEN jk;
    KDATA kd;
    // Three-stroke radicals, in radical-number order.
    ASSERT_EQ(SearchConds(s.fh, {{2, "３"}}, jk, kd), 2);
    EXPECT_EQ(LONG{jk.iBusyuCnt}, 4);
    EXPECT_EQ(Radicals(jk), "口囗子宀");
    EXPECT_EQ(LONG{jk.iBusyuNoBuf[0]}, 30);
    EXPECT_EQ(LONG{jk.iBusyuNoBuf[2]}, 39);
    EXPECT_EQ(LONG{jk.iKanjiCnt}, 0);
    // The user picks 子; the search runs again with the other conditions.
    std::string ko = Sjis("子");
    jk.aSelBusyu[0] = static_cast<BYTE>(ko[0]);
    jk.aSelBusyu[1] = static_cast<BYTE>(ko[1]);
    kd.nModeFlg = KEM_KMODE_RADICAL;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), 3);
    EXPECT_EQ(Candidates(jk), "学字");

    // With a stroke condition as well.
    ASSERT_EQ(SearchConds(s.fh, {{3, "8"}, {2, "3"}}, jk, kd), 2);
    jk.aSelBusyu[0] = static_cast<BYTE>(ko[0]);
    jk.aSelBusyu[1] = static_cast<BYTE>(ko[1]);
    kd.nModeFlg = KEM_KMODE_RADICAL;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), 3);
    EXPECT_EQ(Candidates(jk), "学");

    // A choice that is not in the list finds nothing.
    std::string ki = Sjis("木");
    jk.aSelBusyu[0] = static_cast<BYTE>(ki[0]);
    jk.aSelBusyu[1] = static_cast<BYTE>(ki[1]);
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), -2);
}

TEST(KanwaRadicals, ByReadingStrokesAndGlyph) {
    KanwaSet s;
    JOKEN jk;
    KDATA kd;
    ASSERT_EQ(SearchConds(s.fh, {{2, "くち"}}, jk, kd), 2);
    EXPECT_EQ(Radicals(jk), "口");
    EXPECT_EQ(LONG{jk.iBusyuNoBuf[0]}, 30);
    // A second name of the same radical.
    ASSERT_EQ(SearchConds(s.fh, {{2, "さんずい"}}, jk, kd), 2);
    EXPECT_EQ(Radicals(jk), "水");
    // One stroke: the radical without a Shift-JIS glyph comes as its
    // user-defined character.
    ASSERT_EQ(SearchConds(s.fh, {{2, "1"}}, jk, kd), 2);
    ASSERT_EQ(LONG{jk.iBusyuCnt}, 1);
    EXPECT_EQ(static_cast<unsigned char>(jk.szBusyuBuf[0]), 0xF9);
    EXPECT_EQ(static_cast<unsigned char>(jk.szBusyuBuf[1]), 0x73);
    EXPECT_EQ(jk.szBusyuBuf[2], '\0');
    // The radical of a kanji: identified directly, no choice.
    ASSERT_EQ(SearchConds(s.fh, {{2, "木"}, {3, "10"}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "校");
    EXPECT_EQ(LONG{jk.iBusyuCnt}, 0);
    EXPECT_EQ(LONG{jk.iBusyuNoBuf[0]}, 75);
    EXPECT_EQ(Utf8(std::string(reinterpret_cast<char *>(jk.aSelBusyu), 2)), "木");

    struct Case { const char *text; LONG expected; };
    const Case bad[] = {{"18", -4}, {"0", -4}, {"70000", -4}, {"5", -2},
                        {"3a", -3}, {"ぬ", -2}, {"abc", -3}, {"亞", -2}};
    for (const Case &c : bad)
        EXPECT_EQ(SearchConds(s.fh, {{2, c.text}}, jk, kd), c.expected) << c.text;
}

TEST(KanwaComponents, UserDefinedGlyphs) {
    KanwaSet s;
    JOKEN jk;
    KDATA kd;
    // The radical font's first glyph stands for JIS 7621.
    EXPECT_EQ(SearchConds(s.fh, {{1, "\xF9\x73", true}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "中");
    EXPECT_EQ(SearchConds(s.fh, {{1, "ぼう"}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "中");
    // Cells that stand for nothing searchable, and other user characters.
    EXPECT_EQ(SearchConds(s.fh, {{1, "\xF9\x8D", true}}, jk, kd), -2);
    EXPECT_EQ(SearchConds(s.fh, {{1, "\xF0\x40", true}}, jk, kd), -2);
    EXPECT_EQ(SearchConds(s.fh, {{2, "\xF9\x8D", true}}, jk, kd), -2);
    // The radical of the user-defined radical glyph itself.
    EXPECT_EQ(SearchConds(s.fh, {{2, "\xF9\x73", true}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "中");
}

TEST(KanwaComponents, WithoutTheComponentFile) {
    KanwaSet s(false);
    EXPECT_EQ(LONG{s.fh.nKwkp1Hdl}, -1);
    JOKEN jk;
    KDATA kd;
    EXPECT_EQ(SearchConds(s.fh, {{1, "子"}}, jk, kd), -1);
    EXPECT_EQ(SearchConds(s.fh, {{1, "こ"}}, jk, kd), -1);
    EXPECT_EQ(SearchConds(s.fh, {{2, "学"}}, jk, kd), -1);
    EXPECT_EQ(SearchConds(s.fh, {{3, "8"}, {1, "子"}}, jk, kd), -1);
    // Everything else still works.
    EXPECT_EQ(SearchConds(s.fh, {{3, "8"}, {4, "がく"}}, jk, kd), 3);
    EXPECT_EQ(Candidates(jk), "学");
    EXPECT_EQ(SearchConds(s.fh, {{2, "3"}}, jk, kd), 2);
    EXPECT_EQ(SearchConds(s.fh, {{5, "学"}}, jk, kd), 1);
    kd.nModeFlg = KEM_KMODE_ENTRY;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), 1);
}

TEST(KanwaBadInput, TextsAndRecordsStayInBounds) {
    KanwaSet s;
    JOKEN jk;
    KDATA kd;
    // Unterminated texts of full length, of every kind.
    for (LONG kind = 1; kind <= 8; ++kind) {
        std::memset(&jk, 0, sizeof jk);
        std::memset(&kd, 0, sizeof kd);
        std::memset(jk.szBuf1, '9', sizeof jk.szBuf1);
        std::memset(jk.szBuf2, 'a', sizeof jk.szBuf2);
        jk.nJoken1 = kind;
        jk.nJoken2 = 4;
        LONG r = SrchKanwa(&kd, &jk, &s.fh);
        // A digit is a character of its own for a kanji look-up.
        EXPECT_TRUE(r == -3 || r == -4 || (kind == 5 && r == 1)) << kind << " " << r;
        EXPECT_LE(std::strlen(jk.szBuf1), 48u);
    }
    // Nonsense counts and modes from the caller.
    std::memset(&jk, 0, sizeof jk);
    std::memset(&kd, 0, sizeof kd);
    jk.nJoken1 = 2;
    std::strcpy(jk.szBuf1, "x");
    jk.iBusyuCnt = 1000000;
    kd.nModeFlg = KEM_KMODE_RADICAL;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), -2);
    jk.iBusyuCnt = -5;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), -2);
    kd.nModeFlg = 7;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), -1);
    kd.nModeFlg = -1;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &s.fh), -1);
    kd.nModeFlg = KEM_KMODE_SEARCH;
    EXPECT_EQ(SrchKanwa(&kd, nullptr, &s.fh), -1);
}

TEST(KanwaBadInput, CorruptCandidateLists) {
    // Long lists are cut to the caller's capacity.
    {
        KanwaSet s(true, [](kemc::DicSet &set) {
            kemc::Bytes &kws1 = set.areas[AREA_KWS1];
            kemc::Bytes &kws2 = set.areas[AREA_KWS2];
            // Strokes 30: 2000 codes from 0x3021 on.
            const uint32_t at = static_cast<uint32_t>(kws2.size());
            for (uint32_t j = 0x3021, n = 0; n < 2000; ++j) {
                if ((j & 0xFF) < 0x21 || (j & 0xFF) > 0x7E)
                    continue;
                kemc::PutBE16(kws2, j);
                ++n;
            }
            kws1[4 * 29] = static_cast<uint8_t>(at >> 8);
            kws1[4 * 29 + 1] = static_cast<uint8_t>(at);
            kws1[4 * 29 + 2] = 2000 >> 8;
            kws1[4 * 29 + 3] = 2000 & 0xFF;
            // Radicals of 5 strokes: 200 entries.
            kemc::Bytes &bk1 = set.areas[AREA_KWBK1], &bk2 = set.areas[AREA_KWBK2];
            const uint32_t bat = static_cast<uint32_t>(bk2.size());
            for (int i = 0; i < 200; ++i) {
                kemc::PutBE16(bk2, 0x3021);
                kemc::PutBE16(bk2, 1);
            }
            bk1[3 * 4] = static_cast<uint8_t>(bat >> 8);
            bk1[3 * 4 + 1] = static_cast<uint8_t>(bat);
            bk1[3 * 4 + 2] = 200;
        });
        JOKEN jk;
        KDATA kd;
        EXPECT_EQ(SearchConds(s.fh, {{3, "30"}}, jk, kd), 3);
        EXPECT_EQ(LONG{jk.iKanjiCnt}, kMaxKanjiCand);
        EXPECT_EQ(SearchConds(s.fh, {{2, "5"}}, jk, kd), 2);
        EXPECT_EQ(LONG{jk.iBusyuCnt}, kMaxBusyuCand);
        EXPECT_EQ(std::strlen(jk.szBusyuBuf), 98u);
    }
    // Counts that run past their area, and records that never end.
    {
        KanwaSet s(true, [](kemc::DicSet &set) {
            kemc::Bytes &kws1 = set.areas[AREA_KWS1];
            kws1[4 * 7 + 2] = 0x7F; // strokes 8: 32000 + codes
            kemc::Bytes &kwo3 = set.areas[AREA_KWO3];
            kwo3.assign(kwo3.size(), 0x01); // one-byte keys, counts 0x0101
            kemc::Bytes &by2 = set.areas[AREA_KWBY2];
            by2.assign(by2.size(), 0x00);   // empty keys, no end marker
            kemc::Bytes &kbi = set.areas[AREA_KWKBI];
            kbi.resize(kbi.size() - 4);     // no end record
            kemc::Bytes &bd = set.areas[AREA_KWBD];
            bd.back() = 0x00;               // radical records without an end
        });
        JOKEN jk;
        KDATA kd;
        EXPECT_EQ(SearchConds(s.fh, {{3, "8"}}, jk, kd), -1);
        LONG r = SearchConds(s.fh, {{4, "がく"}}, jk, kd);
        EXPECT_TRUE(r == -1 || r == -2) << r;
        r = SearchConds(s.fh, {{2, "くち"}}, jk, kd);
        EXPECT_TRUE(r == -1 || r == -2) << r;
        // A user-defined glyph above every record walks off the area.
        EXPECT_EQ(SearchConds(s.fh, {{2, "\xF9\x7E", true}}, jk, kd), -1);
        char pal[601];
        EXPECT_EQ(SetBusyu(pal, &s.fh), -1);
    }
}
