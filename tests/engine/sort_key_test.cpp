// Sort keys and the symbol ranking. The table lists the key of every
// dictionary code, written out from the primary table of the kana, the
// letter rule and the long-vowel rule (not computed by the code under test).
//
// Key layout: primary << 8 | voicing << 6 | size << 4 | script << 2, with
// voicing 1 plain / 2 voiced / 3 semi-voiced, size 1 normal / 2 small (kana)
// or 1 upper / 2 lower (letters), script 1 hiragana / 2 katakana / 0 letters.
#include <gtest/gtest.h>

#include "kemwsub.h"

namespace {

const WORD kExpectedKeys[256] = {
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  //   0-  7 - - - ＼ ／ 　 ０ １
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  //   8- 15 ２ ３ ４ ５ ６ ７ ８ ９
    0x3420, 0x3520, 0x3620, 0x3720, 0x3820, 0x3920, 0x3A20, 0x3B20,  //  16- 23 ａ ｂ ｃ ｄ ｅ ｆ ｇ ｈ
    0x3C20, 0x3D20, 0x3E20, 0x3F20, 0x4020, 0x4120, 0x4220, 0x4320,  //  24- 31 ｉ ｊ ｋ ｌ ｍ ｎ ｏ ｐ
    0x4420, 0x4520, 0x4620, 0x4720, 0x4820, 0x4920, 0x4A20, 0x4B20,  //  32- 39 ｑ ｒ ｓ ｔ ｕ ｖ ｗ ｘ
    0x4C20, 0x4D20, 0x0164, 0x0154, 0x0264, 0x0254, 0x0364, 0x0354,  //  40- 47 ｙ ｚ ぁ あ ぃ い ぅ う
    0x0464, 0x0454, 0x0564, 0x0554, 0x0654, 0x0694, 0x0754, 0x0794,  //  48- 55 ぇ え ぉ お か が き ぎ
    0x0854, 0x0894, 0x0954, 0x0994, 0x0A54, 0x0A94, 0x0B54, 0x0B94,  //  56- 63 く ぐ け げ こ ご さ ざ
    0x0C54, 0x0C94, 0x0D54, 0x0D94, 0x0E54, 0x0E94, 0x0F54, 0x0F94,  //  64- 71 し じ す ず せ ぜ そ ぞ
    0x1054, 0x1094, 0x1154, 0x1194, 0x1264, 0x1254, 0x1294, 0x1354,  //  72- 79 た だ ち ぢ っ つ づ て
    0x1394, 0x1454, 0x1494, 0x1554, 0x1654, 0x1754, 0x1854, 0x1954,  //  80- 87 で と ど な に ぬ ね の
    0x1A54, 0x1A94, 0x1AD4, 0x1B54, 0x1B94, 0x1BD4, 0x1C54, 0x1C94,  //  88- 95 は ば ぱ ひ び ぴ ふ ぶ
    0x1CD4, 0x1D54, 0x1D94, 0x1DD4, 0x1E54, 0x1E94, 0x1ED4, 0x1F54,  //  96-103 ぷ へ べ ぺ ほ ぼ ぽ ま
    0x2054, 0x2154, 0x2254, 0x2354, 0x2464, 0x2454, 0x2664, 0x2654,  // 104-111 み む め も ゃ や ゅ ゆ
    0x2864, 0x2854, 0x2954, 0x2A54, 0x2B54, 0x2C54, 0x2D54, 0x2E64,  // 112-119 ょ よ ら り る れ ろ ゎ
    0x2E54, 0x3254, 0x3354, 0x0168, 0x0158, 0x0268, 0x0258, 0x0368,  // 120-127 わ を ん ァ ア ィ イ ゥ
    0x0358, 0x0468, 0x0458, 0x0568, 0x0558, 0x0658, 0x0698, 0x0758,  // 128-135 ウ ェ エ ォ オ カ ガ キ
    0x0798, 0x0858, 0x0898, 0x0958, 0x0998, 0x0A58, 0x0A98, 0x0B58,  // 136-143 ギ ク グ ケ ゲ コ ゴ サ
    0x0B98, 0x0C58, 0x0C98, 0x0D58, 0x0D98, 0x0E58, 0x0E98, 0x0F58,  // 144-151 ザ シ ジ ス ズ セ ゼ ソ
    0x0F98, 0x1058, 0x1098, 0x1158, 0x1198, 0x1268, 0x1258, 0x1298,  // 152-159 ゾ タ ダ チ ヂ ッ ツ ヅ
    0x1358, 0x1398, 0x1458, 0x1498, 0x1558, 0x1658, 0x1758, 0x1858,  // 160-167 テ デ ト ド ナ ニ ヌ ネ
    0x1958, 0x1A58, 0x1A98, 0x1AD8, 0x1B58, 0x1B98, 0x1BD8, 0x1C58,  // 168-175 ノ ハ バ パ ヒ ビ ピ フ
    0x1C98, 0x1CD8, 0x1D58, 0x1D98, 0x1DD8, 0x1E58, 0x1E98, 0x1ED8,  // 176-183 ブ プ ヘ ベ ペ ホ ボ ポ
    0x1F58, 0x2058, 0x2158, 0x2258, 0x2358, 0x2468, 0x2458, 0x2668,  // 184-191 マ ミ ム メ モ ャ ヤ ュ
    0x2658, 0x2868, 0x2858, 0x2958, 0x2A58, 0x2B58, 0x2C58, 0x2D58,  // 192-199 ユ ョ ヨ ラ リ ル レ ロ
    0x2E68, 0x2E58, 0x3258, 0x3358, 0x0398, 0x3410, 0x3510, 0x3610,  // 200-207 ヮ ワ ヲ ン ヴ Ａ Ｂ Ｃ
    0x3710, 0x3810, 0x3910, 0x3A10, 0x3B10, 0x3C10, 0x3D10, 0x3E10,  // 208-215 Ｄ Ｅ Ｆ Ｇ Ｈ Ｉ Ｊ Ｋ
    0x3F10, 0x4010, 0x4110, 0x4210, 0x4310, 0x4410, 0x4510, 0x4610,  // 216-223 Ｌ Ｍ Ｎ Ｏ Ｐ Ｑ Ｒ Ｓ
    0x4710, 0x4810, 0x4910, 0x4A10, 0x4B10, 0x4C10, 0x4D10, 0x0000,  // 224-231 Ｔ Ｕ Ｖ Ｗ Ｘ Ｙ Ｚ （
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 232-239 ） ［ ］ ： ’ ， ． ・
    0xFF00, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 240-247 － ～ ＝ ＜ ＞ ？ ！ →
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 248-255 ← … 、 。 「 」 - -
};

TEST(GetSortKey, EveryCode)
{
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(GetSortKey(static_cast<WORD>(c)), kExpectedKeys[c]) << "code " << c;
}

TEST(GetSortKey, Examples)
{
    EXPECT_EQ(GetSortKey(52), 0x0654);   // か
    EXPECT_EQ(GetSortKey(53), 0x0694);   // が
    EXPECT_EQ(GetSortKey(90), 0x1AD4);   // ぱ
    EXPECT_EQ(GetSortKey(42), 0x0164);   // ぁ
    EXPECT_EQ(GetSortKey(124), 0x0158);  // ア
    EXPECT_EQ(GetSortKey(204), 0x0398);  // ヴ
    EXPECT_EQ(GetSortKey(76), 0x1264);   // っ
    EXPECT_EQ(GetSortKey(16), 0x3420);   // a
    EXPECT_EQ(GetSortKey(205), 0x3410);  // A
    EXPECT_EQ(GetSortKey(240), 0xFF00);  // long vowel
}

TEST(GetSortKey, StructureOfTheTable)
{
    // Katakana 123-201 carry the hiragana 42-120 keys with the script bits
    // 10 instead of 01; を/ヲ and ん/ン likewise.
    for (int c = 42; c <= 122; ++c)
        EXPECT_EQ(kExpectedKeys[c + 81], kExpectedKeys[c] + 4) << c;
    // (primary - 1) mod 5 is the vowel: the long vowel after お gives お.
    EXPECT_EQ(kExpectedKeys[51] >> 8, 5);      // お
    EXPECT_EQ(kExpectedKeys[100] >> 8, 0x1E);  // ほ: vowel o
    // No sound has the primaries 0x25, 0x27, 0x2F-0x31.
    for (int c = 0; c < 256; ++c) {
        const int p = kExpectedKeys[c] >> 8;
        EXPECT_TRUE(p != 0x25 && p != 0x27 && (p < 0x2F || p > 0x31)) << c;
    }
}

TEST(GetSortKey, ValuesPastTheCodeRangeHaveNoKey)
{
    EXPECT_EQ(GetSortKey(256), 0);
    EXPECT_EQ(GetSortKey(0x8140), 0);
    EXPECT_EQ(GetSortKey(0xFFFF), 0);
}

TEST(SetKigoKey, Ranking)
{
    for (int c = 0; c < 256; ++c) {
        WORD wExpected = 0xFFFF;
        if (c >= 6 && c <= 15)
            wExpected = static_cast<WORD>(48 + (c - 6));
        switch (c) {
        case 0: wExpected = 0; break;      // letter
        case 5: wExpected = 33; break;     // blank
        case 238: wExpected = 37; break;   // period
        case 4: wExpected = 63; break;     // slash
        case 236: wExpected = 71; break;   // apostrophe
        case 240: wExpected = 93; break;   // hyphen / long vowel
        default: break;
        }
        EXPECT_EQ(SetKigoKey(static_cast<WORD>(c)), wExpected) << c;
    }
    EXPECT_EQ(SetKigoKey(6), 48);   // 0
    EXPECT_EQ(SetKigoKey(15), 57);  // 9
    EXPECT_EQ(SetKigoKey(256), 0xFFFF);
}

}  // namespace
