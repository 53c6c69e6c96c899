// Shift-JIS character classes shared by the builder, viewer and maintenance
// program.
#include <gtest/gtest.h>

#include <string>

#include "sjis_literal.h"
#include "knjlib.h"

using kemtest::Sj;

namespace {

// Converts one character to Shift-JIS and packs its two bytes as lead << 8 | trail, so bytes 0x82
// 0xA0 become 0x82A0. The size check fails loudly for a character that does not become exactly two
// bytes.
unsigned int Ch(const std::string &sUtf8)
{
    std::string s = Sj(sUtf8);
    EXPECT_EQ(s.size(), 2u) << sUtf8;
    return (static_cast<unsigned char>(s[0]) << 8) |
           static_cast<unsigned char>(s[1]);
}

TEST(Knjlib, ByteTestsFollowTheirRanges)
{
    // Each row gives a byte and whether it is expected as a lead and as a trail. The rows sit on
    // both edges of the lead ranges 0x81–0x9F and 0xE0–0xFC and of the trail ranges 0x40–0x7E and
    // 0x80–0xFC.
    struct Case { unsigned int c; int lead, trail; } cases[] = {
        {0x40, 0, 1}, {0x7E, 0, 1}, {0x7F, 0, 0}, {0x80, 0, 1},
        {0x81, 1, 1}, {0x9F, 1, 1}, {0xA0, 0, 1}, {0xDF, 0, 1},
        {0xE0, 1, 1}, {0xFC, 1, 1}, {0xFD, 0, 0}, {0x3F, 0, 0},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(ismbblead(k.c), k.lead) << std::hex << k.c;
        EXPECT_EQ(ismbbtrail(k.c), k.trail) << std::hex << k.c;
    }
}

TEST(Knjlib, FullWidthFormsMatchCodePage932)
{
    // Every printable ASCII byte and half-width katakana against the code
    // page's own full-width character; the table's own choices
    // (” ’ ￥ ‘ ￣ for " ' \ ` ~) are listed explicitly.
    const std::string sFull =
        "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠"
        "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿‘"
        "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
    std::string sSj = Sj(sFull);
    // There are 95 characters, one for each byte from 0x20 to 0x7E, so byte c's full-width form
    // starts at (c - 0x20) * 2; 'A' (0x41) reads bytes 66 and 67.
    ASSERT_EQ(sSj.size(), 95u * 2);
    for (unsigned int c = 0x20; c <= 0x7E; c++) {
        size_t i = (c - 0x20) * 2;
        unsigned int want = (static_cast<unsigned char>(sSj[i]) << 8) |
                            static_cast<unsigned char>(sSj[i + 1]);
        EXPECT_EQ(mbbtombc(c), want) << std::hex << c;
    }
    const std::string sKana =
        "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
        "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
    std::string sKanaSj = Sj(sKana);
    // There are 63 characters, for the half-width katakana bytes 0xA1 to 0xDF, indexed from 0xA1
    // the same way.
    ASSERT_EQ(sKanaSj.size(), 63u * 2);
    for (unsigned int c = 0xA1; c <= 0xDF; c++) {
        size_t i = (c - 0xA1) * 2;
        unsigned int want = (static_cast<unsigned char>(sKanaSj[i]) << 8) |
                            static_cast<unsigned char>(sKanaSj[i + 1]);
        EXPECT_EQ(mbbtombc(c), want) << std::hex << c;
    }
    // No full-width form: returned unchanged.
    for (unsigned int c : {0x09u, 0x0Au, 0x1Au, 0x7Fu, 0x80u, 0xA0u, 0xE0u})
        EXPECT_EQ(mbbtombc(c), c) << std::hex << c;
}

TEST(Knjlib, ClassTests)
{
    EXPECT_TRUE(ismbchira(Ch("ぁ")));
    EXPECT_TRUE(ismbchira(Ch("ん")));
    EXPECT_FALSE(ismbchira(Ch("ァ")));
    EXPECT_TRUE(ismbckata(Ch("ァ")));
    EXPECT_TRUE(ismbckata(Ch("ヶ")));
    EXPECT_FALSE(ismbckata(Ch("ん")));
    EXPECT_TRUE(ismbcsymbol(Ch("、")));
    EXPECT_TRUE(ismbcsymbol(Ch("※")));
    EXPECT_FALSE(ismbcsymbol(Ch("　")));
    EXPECT_FALSE(ismbcsymbol(Ch("０")));
    EXPECT_TRUE(ismbcalpha(Ch("Ａ")));
    EXPECT_TRUE(ismbcalpha(Ch("ｚ")));
    EXPECT_FALSE(ismbcalpha(Ch("０")));
    EXPECT_FALSE(ismbcalpha(0x8280));
}

TEST(Knjlib, KatakanaToHiragana)
{
    // Plain, small and voiced katakana each map to their hiragana.
    struct Case { const char *kata, *hira; } cases[] = {
        {"ァ", "ぁ"}, {"ミ", "み"}, {"ム", "む"}, {"ン", "ん"}, {"ヲ", "を"},
        {"カ", "か"}, {"ヂ", "ぢ"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(mbctohira(Ch(k.kata)), Ch(k.hira)) << k.kata;
    // ヴ, ヵ and ヶ come back unchanged, as do hiragana, the long-vowel mark and a full-width letter.
    for (const char *same : {"ヴ", "ヵ", "ヶ", "あ", "ー", "Ａ"})
        EXPECT_EQ(mbctohira(Ch(same)), Ch(same)) << same;
}

TEST(Knjlib, ShiftJisToJis)
{
    // Each result is the JIS row and cell; a single-byte code or a trail byte outside the trail
    // ranges gives 0.
    EXPECT_EQ(mbcjmstojis(0x82A0), 0x2422u);
    EXPECT_EQ(mbcjmstojis(0x8140), 0x2121u);
    EXPECT_EQ(mbcjmstojis(0x889F), 0x3021u);
    EXPECT_EQ(mbcjmstojis(0xEAA4), 0x7426u); // the last JIS X 0208 kanji
    EXPECT_EQ(mbcjmstojis(0x0041), 0u);
    EXPECT_EQ(mbcjmstojis(0x8120), 0u);     // trail byte out of range
    // 0x7F is the gap between the two trail ranges.
    EXPECT_EQ(mbcjmstojis(0x817F), 0u);
}

TEST(Knjlib, LeadBytePosition)
{
    // isknjh(s, i) is 1 only when byte i starts a double-byte character; the trail byte at 1 and
    // the ASCII a at 2 both give 0.
    std::string s = Sj("漢") + "a";
    EXPECT_EQ(isknjh(s.c_str(), 0), 1);
    EXPECT_EQ(isknjh(s.c_str(), 1), 0);
    EXPECT_EQ(isknjh(s.c_str(), 2), 0);
    // 0xB1 is not a lead byte by the ranges above, so it stands alone and the double-byte
    // character starts at position 1.
    std::string t = "\xB1" + Sj("漢");
    EXPECT_EQ(isknjh(t.c_str(), 1), 1);
    EXPECT_EQ(isknjh(t.c_str(), 2), 0);
    // A position past the string's end is not read.
    EXPECT_EQ(isknjh("\x82", 5), 0);
}

TEST(Knjlib, CaseMappingsSkipDoubleByteCharacters)
{
    // Trail bytes can fall in the ASCII letter ranges, so the mappings must step over whole
    // double-byte characters instead of changing those bytes. lwrStrings and uprStrings touch only
    // ASCII, while mbcuprStrings touches only full-width letters.
    std::string s = "ABC" + Sj("ア") + "Z";
    lwrStrings(s.data());
    EXPECT_EQ(s, "abc" + Sj("ア") + "z");
    std::string t = "abc" + Sj("ア") + Sj("ｄ");
    uprStrings(t.data());
    EXPECT_EQ(t, "ABC" + Sj("ア") + Sj("ｄ"));
    std::string u = Sj("ａｂ") + "1a" + Sj("ｚ");
    mbcuprStrings(u.data());
    EXPECT_EQ(u, Sj("ＡＢ") + "1a" + Sj("Ｚ"));
    // A lone lead byte at the end is left alone, not read past.
    std::string v = "a\x82";
    lwrStrings(v.data());
    uprStrings(v.data());
    mbcuprStrings(v.data());
    // After lwrStrings and then uprStrings the a ends upper case, and mbcuprStrings leaves it
    // alone.
    EXPECT_EQ(v, "A\x82");
}

} // namespace
