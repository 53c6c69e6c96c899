// The table of the system's own characters: codes the engine writes show as
// the characters they stand for, unknown cells as the placeholder, nothing
// as a private-use code point.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "textmap.h"

namespace {

TEST(GaijiText, CodesTheEngineWritesShowAsTheirCharacters) {
    const struct {
        unsigned code;
        const char *shown;
    } cases[] = {
        {0xF8EB, "①"}, {0xF8FC, "⑱"}, {0xF940, "⑲"}, {0xF941, "⑳"},   // meaning numbers
        {0xF942, "Ⅰ"}, {0xF94B, "Ⅹ"},                                 // Roman numerals
        {0xF94F, "【意味】"}, {0xF950, "【音訓】"}, {0xF951, "【名乗】"}, {0xF95E, "【英】"},
        {0xF94C, "◇"}, {0xF94D, "◆"}, {0xF94E, "▽"},                   // sentence marks
        {0xF952, "〔名〕"}, {0xF953, "〔動〕"}, {0xF954, "〔形〕"}, {0xF955, "〔その他〕"},
        {0xF95F, "〔複"}, {0xF960, "数〕"},                              // inflection label 1
        {0xF973, "丨"}, {0xF977, "辵"},                                 // radical glyphs
        {0xF9B0, "ə"}, {0xF9B1, "æ"}, {0xF9B9, "ʊ"},                    // pronunciation
        {0xF9BA, "á"}, {0xF9C5, "à"}, {0xF9BF, "έ"},                    // accented vowels
        {0xF9D0, "ə\u0301"}, {0xF9CB, "æ\u0300"},                       // accented symbols
    };
    for (const auto &c : cases) EXPECT_STREQ(GaijiToUtf8(c.code), c.shown) << std::hex << c.code;
}

TEST(GaijiText, UnknownCellsAndTheNoCharacterPairShowThePlaceholder) {
    for (unsigned code : {0xF040u, 0xF5A0u, 0xF8EAu, 0xF978u, 0xF9FCu, 0xFFFFu}) {
        EXPECT_TRUE(IsGaijiCode(code)) << std::hex << code;
        EXPECT_STREQ(GaijiToUtf8(code), "〓") << std::hex << code;
    }
    for (unsigned code : {0x8740u, 0x82A0u, 0xF03Fu, 0xF9FDu, 0xEB9Fu}) {
        EXPECT_FALSE(IsGaijiCode(code)) << std::hex << code;
        EXPECT_EQ(GaijiToUtf8(code), nullptr) << std::hex << code;
    }
}

TEST(GaijiText, TableIsSortedInTheUserAreaAndNeverPrivateUse) {
    for (int i = 0; i < nGaijiText; ++i) {
        SCOPED_TRACE(i);
        unsigned code = aGaijiText[i].wCode;
        EXPECT_TRUE(code >= 0xF040 && code <= 0xF9FC);
        if (i > 0) {
            EXPECT_LT(aGaijiText[i - 1].wCode, code);
        }
        std::string s = aGaijiText[i].utf8;
        ASSERT_FALSE(s.empty());
        EXPECT_NE(s, kGaijiPlaceholder);
        // U+E000-U+F8FF are EE 80 80 - EF A3 BF in UTF-8.
        for (size_t k = 0; k + 2 < s.size(); ++k) {
            auto b0 = static_cast<unsigned char>(s[k]), b1 = static_cast<unsigned char>(s[k + 1]);
            EXPECT_FALSE(b0 == 0xEE || (b0 == 0xEF && b1 <= 0xA3)) << s;
        }
    }
}

// Ordinary characters through a decoder that knows only ASCII and あ.
bool TinyDecoder(std::string_view c, std::string &out) {
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) {
        out += c;
        return true;
    }
    if (c == "\x82\xA0") {
        out += "あ";
        return true;
    }
    return false;
}

TEST(GaijiText, WholeTextsKeepOrdinaryCharactersAndMarkBrokenBytes) {
    const struct {
        std::string sjis, utf8;
    } cases[] = {
        {"\xF9\x4F\x82\xA0", "【意味】あ"},
        {"a\xFF\xFF" "b", "a〓b"},                 // no-character pair
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},        // a lone 0xFF is broken
        {"\xF8\xEB\xF0\x40", "①〓"},
        {"\x82", "\xEF\xBF\xBD"},                  // lead byte at the end
        {"\x88\x9F", "\xEF\xBF\xBD"},              // the decoder refuses it
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(SjisTextToUtf8(c.sjis, TinyDecoder), c.utf8) << c.sjis;
}

}  // namespace
