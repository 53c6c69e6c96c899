// Kanji entries: code texts, the first line, reading text, variants,
// stepping by code, history and the radical palette.
#include "kanwa_fixture.h"

using namespace kemtest;

namespace {

LONG Entry(KanwaSet &s, KDATA &kd, JOKEN &jk, LONG mode, const std::string &sjis) {
    if (!sjis.empty()) {
        kd.aOyaji[0] = static_cast<BYTE>(sjis[0]);
        kd.aOyaji[1] = static_cast<BYTE>(sjis[1]);
    }
    kd.nModeFlg = mode;
    return SrchKanwa(&kd, &jk, &s.fh);
}

WORD Code(const BYTE *p) { return static_cast<WORD>((p[0] << 8) | p[1]); }

} // namespace

TEST(KanwaEntry, CodesTextVariantsAndHistory) {
    KanwaSet s;
    KDATA kd{};
    JOKEN jk{};
    ASSERT_EQ(Entry(s, kd, jk, 2, Sjis("亜")), 1);
    EXPECT_EQ(Utf8(kd.szJis), "３０２１");
    EXPECT_EQ(Utf8(kd.szShiftJis), "８８９Ｆ");
    EXPECT_EQ(Utf8(kd.szKuten), "１６０１");
    EXPECT_EQ(LONG{kd.nPageFlg}, 3);
    const std::string text = Sjis("［常］ 二（に）部　７画\r\n") + "\xF9\x50" + Sjis("ア　つ．ぐ\r\n") +
                             "\xF9\x51" + Sjis("や\r\n") + "\xF9\x4F" + Sjis("Ａｓｉａ");
    EXPECT_EQ(std::string(kd.szImiBuf), text);
    EXPECT_EQ(LONG{kd.iItaijiCnt}, 1);
    EXPECT_EQ(LONG{kd.iItaijiNo}, 0);
    EXPECT_EQ(Code(kd.aItaijiTbl), 0x3021);
    EXPECT_EQ(Code(kd.aItaijiTbl + 2), 0x5033);
    EXPECT_EQ(kd.aHistory[0], 4);
    EXPECT_EQ(kd.aHistory[1], 0x88);
    EXPECT_EQ(kd.aHistory[2], 0x9F);
    EXPECT_EQ(kd.aHistory[3], 0);
}

TEST(KanwaEntry, FirstLineOfRecords) {
    KanwaSet s;
    struct Case {
        std::string kanji; // Shift-JIS
        std::string line;  // Shift-JIS, up to CR LF
    };
    const Case cases[] = {
        {Sjis("港"), Sjis("［常］ 水（みず）部　１２画\r\n")},
        {Sjis("河"), Sjis("水（みず）部　８画\r\n")},
        // Radical 77 shares its number with the left-hand form.
        {Sjis("止"), Sjis("［教］ 止（とめる・こざとへん）部　４画\r\n")},
        {Sjis("中"), Sjis("［教］ ") + "\xF9\x73" + Sjis("（ぼう）部　４画\r\n")},
    };
    for (const Case &c : cases) {
        KDATA kd{};
        JOKEN jk{};
        ASSERT_EQ(Entry(s, kd, jk, 2, c.kanji), 1) << Utf8(c.kanji);
        EXPECT_EQ(std::string(kd.szImiBuf).substr(0, c.line.size()), c.line) << Utf8(c.kanji);
    }
}

TEST(KanwaEntry, CharactersWithoutRecordShowCodesOnly) {
    KanwaSet s;
    struct Case {
        const char *ch;
        const char *jis, *sjis, *kuten;
    };
    const Case cases[] = {
        {"あ", "２４２２", "８２Ａ０", "０４０２"},
        {"國", "５４２２", "９ＡＡ０", "５２０２"}, // a kanji without a record
    };
    for (const Case &c : cases) {
        KDATA kd{};
        JOKEN jk{};
        std::memset(kd.szImiBuf, 'x', sizeof kd.szImiBuf);
        kd.iItaijiCnt = 5;
        ASSERT_EQ(Entry(s, kd, jk, 2, Sjis(c.ch)), 1) << c.ch;
        EXPECT_STREQ(kd.szImiBuf, "");
        EXPECT_EQ(LONG{kd.iItaijiCnt}, 0);
        EXPECT_EQ(Utf8(kd.szJis), c.jis);
        EXPECT_EQ(Utf8(kd.szShiftJis), c.sjis);
        EXPECT_EQ(Utf8(kd.szKuten), c.kuten);
        EXPECT_EQ(LONG{kd.nPageFlg}, 3);
    }
}

TEST(KanwaEntry, SteppingThroughTheCodeTable) {
    KanwaSet s;
    struct Case {
        WORD from;  // JIS
        LONG mode;
        LONG expected;
        WORD to;    // JIS after the step
        LONG nPageFlg;
    };
    const Case cases[] = {
        {0x3021, 3, 1, 0x287E, 3},  // kanji back to the last symbol row
        {0x287E, 4, 1, 0x3021, 3},
        {0x3121, 3, 1, 0x307E, 3},  // first cell back to the row before
        {0x307E, 4, 1, 0x3121, 3},
        {0x3358, 4, 1, 0x3359, 3},
        {0x2122, 3, 1, 0x2121, 1},  // the very first code
        {0x747D, 4, 1, 0x747E, 2},  // the very last
        {0x2121, 3, -6, 0x2121, -1},
        {0x747E, 4, -6, 0x747E, -1},
    };
    for (const Case &c : cases) {
        KDATA kd{};
        JOKEN jk{};
        WORD sj = CnvJ2SJ(c.from);
        std::string b{static_cast<char>(sj >> 8), static_cast<char>(sj & 0xFF)};
        LONG r = Entry(s, kd, jk, c.mode, b);
        EXPECT_EQ(r, c.expected) << std::hex << c.from;
        EXPECT_EQ(CnvSJ2J(Code(kd.aOyaji)), c.to) << std::hex << c.from;
        if (r == 1) {
            EXPECT_EQ(LONG{kd.nPageFlg}, c.nPageFlg) << std::hex << c.from;
            EXPECT_EQ(Code(kd.aHistory + 1), CnvJ2SJ(c.to));
        }
    }
    // Stepping onto a kanji with a record loads its text and variants.
    KDATA kd{};
    JOKEN jk{};
    ASSERT_EQ(Entry(s, kd, jk, 2, std::string("\x84\xFC")), 1); // JIS 287E
    ASSERT_EQ(Entry(s, kd, jk, 4, ""), 1);
    EXPECT_EQ(Oyaji(kd), "亜");
    EXPECT_EQ(LONG{kd.iItaijiCnt}, 1);
    EXPECT_NE(std::string(kd.szImiBuf).find(Sjis("Ａｓｉａ")), std::string::npos);
}

TEST(KanwaEntry, CyclingThroughVariants) {
    KanwaSet s;
    KDATA kd{};
    JOKEN jk{};
    ASSERT_EQ(Entry(s, kd, jk, 2, Sjis("国")), 1);
    ASSERT_EQ(LONG{kd.iItaijiCnt}, 2);
    const char *expected[] = {"國", "圀", "国", "國"};
    for (const char *e : expected) {
        ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
        EXPECT_EQ(Oyaji(kd), e);
        EXPECT_EQ(LONG{kd.iItaijiCnt}, 2) << e;
    }
    EXPECT_EQ(LONG{kd.iItaijiNo}, 1);
    // Back on the entry's own kanji its text shows again.
    ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
    ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
    EXPECT_EQ(Oyaji(kd), "国");
    EXPECT_NE(std::string(kd.szImiBuf).find(Sjis("ｃｏｕｎｔｒｙ")), std::string::npos);
    // A kanji without variants stays where it is; a corrupt count too.
    ASSERT_EQ(Entry(s, kd, jk, 2, Sjis("学")), 1);
    kd.iItaijiCnt = 0;
    ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
    EXPECT_EQ(Oyaji(kd), "学");
    kd.iItaijiCnt = 1000;
    kd.iItaijiNo = -7;
    ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
    EXPECT_EQ(Oyaji(kd), "学");
    // The largest number a record can hold starts over, without overflow.
    kd.iItaijiCnt = 0;
    kd.iItaijiNo = 2147483647;
    ASSERT_EQ(Entry(s, kd, jk, 5, ""), 1);
    EXPECT_EQ(Oyaji(kd), "学");
    EXPECT_EQ(LONG{kd.iItaijiNo}, 0);
}

TEST(KanwaEntry, HistoryReopensWithoutRewriting) {
    KanwaSet s;
    KDATA kd{};
    JOKEN jk{};
    std::memset(&jk, 0x7A, sizeof jk);
    const std::string gaku = Sjis("学");
    kd.aHistory[0] = 4;
    kd.aHistory[1] = static_cast<BYTE>(gaku[0]);
    kd.aHistory[2] = static_cast<BYTE>(gaku[1]);
    kd.aHistory[3] = 0x55; // mode 6 leaves the record as it is
    kd.aOyaji[0] = 0x88;
    kd.aOyaji[1] = 0x9F;
    ASSERT_EQ(Entry(s, kd, jk, 6, ""), 1);
    EXPECT_EQ(Oyaji(kd), "学");
    EXPECT_EQ(kd.aHistory[3], 0x55);
    EXPECT_EQ(Utf8(jk.szBuf1), "学");
    EXPECT_STREQ(jk.szBuf2, "");
    EXPECT_STREQ(jk.szBuf4, "");
    EXPECT_EQ(LONG{jk.nJoken1}, 5);
    EXPECT_EQ(LONG{jk.nJoken2}, 1);
    EXPECT_EQ(LONG{jk.nJoken4}, 1);
    EXPECT_EQ(LONG{jk.iBusyuCnt}, 0);
    EXPECT_EQ(LONG{jk.iKanjiCnt}, 0);
    // Modes 2-5 write it.
    ASSERT_EQ(Entry(s, kd, jk, 4, ""), 1);
    EXPECT_EQ(kd.aHistory[3], 0);
    EXPECT_EQ(Code(kd.aHistory + 1), Code(kd.aOyaji));
    // Another dictionary's history record is no kanji to reopen.
    kd.aHistory[0] = 0;
    EXPECT_EQ(Entry(s, kd, jk, 6, ""), -1);
}

TEST(KanwaEntry, WordFlagsOfTheJapaneseDictionaries) {
    KanwaSet s;
    struct Case {
        const char *kanji;
        LONG koku, waei;
    };
    // 会う begins with 会; 学 is a word of its own and begins 学校; 校
    // ends 学校 and 高校 and is a Kokugo-only word of its own; 亜 is in no
    // word.
    const Case cases[] = {{"会", 1, 1}, {"学", 3, 3}, {"校", 3, 2}, {"亜", 0, 0}};
    for (const Case &c : cases) {
        KDATA kd{};
        JOKEN jk{};
        ASSERT_EQ(Entry(s, kd, jk, 2, Sjis(c.kanji)), 1) << c.kanji;
        EXPECT_EQ(LONG{kd.nKokuJukugo}, c.koku) << c.kanji;
        EXPECT_EQ(LONG{kd.nWaeiJukugo}, c.waei) << c.kanji;
    }
}

TEST(KanwaPalette, AllRadicalsInNumberOrder) {
    KanwaSet s;
    char buf[601];
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(SetBusyu(buf, &s.fh), 11);
    EXPECT_EQ(std::string(buf), "\xF9\x73" + Sjis("二人口囗子宀木止水阜"));
    EXPECT_EQ(SetBusyu(nullptr, &s.fh), -1);
}

TEST(KanwaPalette, CappedAtThreeHundred) {
    KanwaSet s(true, [](kemc::DicSet &set) {
        kemc::Bytes bd;
        for (uint32_t n = 1; n <= 400; ++n) {
            kemc::PutBE16(bd, n);
            kemc::PutBE16(bd, 0x3021);
            bd.push_back(0);
        }
        bd.push_back(0xFF);
        set.areas[AREA_KWBD] = bd;
    });
    char buf[601 + 8];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(SetBusyu(buf, &s.fh), 300);
    EXPECT_EQ(buf[600], '\0');
    EXPECT_EQ(buf[601], 'x');
}
