// Shift-JIS <-> Unicode at the Qt edge.
#include <gtest/gtest.h>

#include "kpcode.h"

namespace {

struct RoundTrip {
    const char *sjis;
    const char16_t *unicode;
};

TEST(SjisCodec, ConvertsBothWaysForEachCharacterClass) {
    const RoundTrip cases[] = {
        {"\x82\xA0", u"あ"},                // hiragana
        {"\x83\x5C\x95\x5C", u"ソ表"},      // trail byte 0x5C ('\')
        {"\xB1\xDD", u"ｱﾝ"},                // half-width katakana
        {"\x81\x60", u"～"},                // code page 932's wave dash
        {"\x87\x40", u"①"},                // NEC special characters
        {"abc\\", u"abc\\"},                 // ASCII stays ASCII
        {"\xF0\x40", u"\uE000"},             // first user-defined character
        {"\xF0\x7E\xF0\x80", u"\uE03E\uE03F"},  // trail bytes either side of 0x7F
        {"\xF9\xFC", u"\uE757"},             // last user-defined character
    };
    for (const RoundTrip &c : cases) {
        QString q = SjisToQString(c.sjis);
        EXPECT_EQ(q, QString::fromUtf16(c.unicode)) << c.sjis;
        EXPECT_EQ(QStringToSjis(q), std::string(c.sjis));
    }
}

TEST(SjisCodec, BadInputBecomesReplacementOrQuestionMark) {
    EXPECT_EQ(SjisToQString("\x82"), QString(QChar(0xFFFD)));          // cut short
    EXPECT_EQ(SjisToQString("\x82\x20x"), QString::fromUtf16(u"\uFFFD x"));       // bad trail
    EXPECT_EQ(SjisToQString("\xA0"), QString(QChar(0xFFFD)));          // undefined byte
    EXPECT_EQ(QStringToSjis(QString::fromUtf16(u"한")), "?");           // not in 932
    EXPECT_EQ(QStringToSjis(QString::fromUtf16(u"\U0001F600x")), "?x"); // astral
}

TEST(SjisCodec, FitNeverSplitsADoubleByteCharacter) {
    std::string s = "a\x82\xA0\x82\xA2";  // a, あ, い
    EXPECT_EQ(SjisFit(s, 0), 0u);
    EXPECT_EQ(SjisFit(s, 2), 1u);
    EXPECT_EQ(SjisFit(s, 3), 3u);
    EXPECT_EQ(SjisFit(s, 4), 3u);
    EXPECT_EQ(SjisFit(s, 99), 5u);
    EXPECT_EQ(SjisFit(std::string_view("\x82", 1), 5), 1u);  // lone lead byte at the end
}

}  // namespace
