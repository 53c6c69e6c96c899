// Single-character conversions. Every expected value below is written out
// from the character code tables, not computed by the code under test; the
// glyph strings are for the reader and are not used by the checks.
#include <gtest/gtest.h>

#include <map>

#include "kemwsub.h"

namespace {

// kNone is the expected value for a code with no character, as the CnvC2Asc and CnvSJ2C spot
// checks show.
constexpr WORD kNone = 0xFFFF;

// ---- Dictionary code -> Shift-JIS -------------------------------------------

struct CodeRow {
    int iFirst;
    int iLast;
    WORD wFirst;  // Shift-JIS of iFirst
    WORD wLast;   // Shift-JIS of iLast
    // lpszChars is only a label for failure messages.
    const char *lpszChars;
};

// One line per row of the dictionary code table; list rows are split into
// single codes.
const CodeRow kCodeRows[] = {
    {3, 3, 0x815F, 0x815F, "＼"},
    {4, 4, 0x815E, 0x815E, "／"},
    {5, 5, 0x8140, 0x8140, "ideographic space"},
    {6, 15, 0x824F, 0x8258, "０-９"},
    {16, 41, 0x8281, 0x829A, "ａ-ｚ"},
    {42, 120, 0x829F, 0x82ED, "ぁ-わ"},
    {121, 121, 0x82F0, 0x82F0, "を"},
    {122, 122, 0x82F1, 0x82F1, "ん"},
    {123, 185, 0x8340, 0x837E, "ァ-ミ"},
    {186, 201, 0x8380, 0x838F, "ム-ワ"},
    {202, 202, 0x8392, 0x8392, "ヲ"},
    {203, 203, 0x8393, 0x8393, "ン"},
    {204, 204, 0x8394, 0x8394, "ヴ"},
    {205, 230, 0x8260, 0x8279, "Ａ-Ｚ"},
    {231, 231, 0x8169, 0x8169, "（"},
    {232, 232, 0x816A, 0x816A, "）"},
    {233, 233, 0x816D, 0x816D, "［"},
    {234, 234, 0x816E, 0x816E, "］"},
    {235, 235, 0x8146, 0x8146, "："},
    {236, 236, 0x8166, 0x8166, "’"},
    {237, 237, 0x8143, 0x8143, "，"},
    {238, 238, 0x8144, 0x8144, "．"},
    {239, 239, 0x8145, 0x8145, "・"},
    {240, 240, 0x817C, 0x817C, "－"},
    {241, 241, 0x8160, 0x8160, "～"},
    {242, 242, 0x8181, 0x8181, "＝"},
    {243, 243, 0x8183, 0x8183, "＜"},
    {244, 244, 0x8184, 0x8184, "＞"},
    {245, 245, 0x8148, 0x8148, "？"},
    {246, 246, 0x8149, 0x8149, "！"},
    {247, 247, 0x81A8, 0x81A8, "→"},
    {248, 248, 0x81A9, 0x81A9, "←"},
    {249, 249, 0x8163, 0x8163, "…"},
    {250, 250, 0x8141, 0x8141, "、"},
    {251, 251, 0x8142, 0x8142, "。"},
    {252, 252, 0x8175, 0x8175, "「"},
    {253, 253, 0x8176, 0x8176, "」"},
};
// These codes have no character. The rows above cover the 251 codes from 3 to 253, so with these
// five each of the 256 codes has exactly one entry.
const int kNoChar[] = {0, 1, 2, 254, 255};

// Expected CnvC2SJ of every code 0-255.
std::map<int, WORD> ExpectedC2SJ()
{
    std::map<int, WORD> m;
    for (const CodeRow &r : kCodeRows) {
        // Codes in a row are numbered consecutively from wFirst: in the digit row, code 9 gives
        // 0x824F + 3 = 0x8252, ３. The katakana run splits at 185/186 because 0x837F is not a
        // Shift-JIS trail byte, so ミ 0x837E is followed by ム 0x8380.
        for (int c = r.iFirst; c <= r.iLast; ++c)
            m[c] = static_cast<WORD>(r.wFirst + (c - r.iFirst));
        // The row's own last value agrees with consecutive numbering.
        EXPECT_EQ(m[r.iLast], r.wLast) << r.lpszChars;
    }
    for (int c : kNoChar)
        m[c] = kNone;
    return m;
}

TEST(CnvC2SJ, EveryCodeMatchesTheTable)
{
    const std::map<int, WORD> m = ExpectedC2SJ();
    // The rows and the list add exactly 256 entries, so a size of 256 means no code is listed
    // twice and none is missing.
    ASSERT_EQ(m.size(), 256u) << "the table rows cover every code once";
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(CnvC2SJ(static_cast<BYTE>(c)), m.at(c)) << "code " << c;
}

TEST(CnvC2SJ, SpotChecks)
{
    EXPECT_EQ(CnvC2SJ(240), 0x817C);  // －, also the long vowel
    EXPECT_EQ(CnvC2SJ(42), 0x829F);   // ぁ
    // か is ten codes after ぁ: 0x829F + 10 = 0x82A9.
    EXPECT_EQ(CnvC2SJ(52), 0x82A9);   // か
    EXPECT_EQ(CnvC2SJ(120), 0x82ED);  // わ
    EXPECT_EQ(CnvC2SJ(185), 0x837E);  // ミ
    EXPECT_EQ(CnvC2SJ(186), 0x8380);  // ム
    EXPECT_EQ(CnvC2SJ(201), 0x838F);  // ワ
}

// ---- Dictionary code -> one-byte form ---------------------------------------

struct AscRow {
    int iCode;
    WORD wAsc;
};

// These are the one-byte forms other than digits and letters. Five use JIS X 0201 half-width
// punctuation: 239 gives 0xA5 (・), 250 gives 0xA4 (、), 251 gives 0xA1 (。), 252 gives 0xA2 (「) and
// 253 gives 0xA3 (」), matching kKanaFull.
const AscRow kAscRows[] = {
    {4, '/'},   {5, ' '},   {231, '('}, {232, ')'},  {233, '['},  {234, ']'},
    {235, ':'}, {236, '\''}, {237, ','}, {238, '.'},  {239, 0xA5}, {240, '-'},
    {242, '='}, {243, '<'}, {244, '>'}, {245, '?'},  {246, '!'},
    {250, 0xA4}, {251, 0xA1}, {252, 0xA2}, {253, 0xA3},
};

TEST(CnvC2Asc, EveryCodeMatchesTheTable)
{
    std::map<int, WORD> m;
    // Digits 6-15 map to '0'-'9', lower case 16-41 to 'a'-'z' and upper case 205-230 to 'A'-'Z'.
    // Every code left out of the map must return kNone.
    for (int i = 0; i < 10; ++i)
        m[6 + i] = static_cast<WORD>('0' + i);
    for (int i = 0; i < 26; ++i) {
        m[16 + i] = static_cast<WORD>('a' + i);
        m[205 + i] = static_cast<WORD>('A' + i);
    }
    for (const AscRow &r : kAscRows)
        m[r.iCode] = r.wAsc;
    for (int c = 0; c < 256; ++c) {
        const auto it = m.find(c);
        EXPECT_EQ(CnvC2Asc(static_cast<BYTE>(c)), it == m.end() ? kNone : it->second)
            << "code " << c;
    }
    // Codes with a character but no one-byte form.
    EXPECT_EQ(CnvC2Asc(3), kNone);    // ＼
    EXPECT_EQ(CnvC2Asc(241), kNone);  // ～
    EXPECT_EQ(CnvC2Asc(247), kNone);  // →
    EXPECT_EQ(CnvC2Asc(249), kNone);  // …
    EXPECT_EQ(CnvC2Asc(52), kNone);   // か
}

// ---- Shift-JIS -> dictionary code --------------------------------------------

TEST(CnvSJ2C, LongVowelDashesAllGiveTheHyphenCode)
{
    // Three dash characters share code 240, so converting back yields only 0x817C, －.
    EXPECT_EQ(CnvSJ2C(0x815B), 240);  // ー
    EXPECT_EQ(CnvSJ2C(0x815C), 240);  // ―
    EXPECT_EQ(CnvSJ2C(0x817C), 240);  // －
}

TEST(CnvSJ2C, TwoDotLeaderTakesTheEllipsisCode)
{
    // ‥ takes code 249 although 249 converts to …, so the round trip turns ‥ into ….
    EXPECT_EQ(CnvSJ2C(0x8164), 249);  // ‥
    // … itself has no dictionary code.
    EXPECT_EQ(CnvSJ2C(0x8163), kNone);
    EXPECT_EQ(CnvC2SJ(static_cast<BYTE>(CnvSJ2C(0x8164))), 0x8163);  // ‥ comes back as …
    EXPECT_EQ(CnvC2SJ(static_cast<BYTE>(CnvSJ2C(0x815B))), 0x817C);  // ー comes back as －
}

TEST(CnvSJ2C, RoundTripForEveryCodeWithACharacter)
{
    const std::map<int, WORD> m = ExpectedC2SJ();
    for (const auto &[c, w] : m) {
        // 249 is skipped because its own character … (0x8163) has no code; the other direction is
        // checked above.
        if (w == kNone || c == 249)  // 249: … has no code of its own
            continue;
        EXPECT_EQ(CnvSJ2C(w), c) << std::hex << "Shift-JIS 0x" << w;
        EXPECT_EQ(CnvSJ2C(CnvC2SJ(static_cast<BYTE>(c))), c) << "code " << c;
    }
}

TEST(CnvSJ2C, NothingElseHasACode)
{
    // The expected inverse maps every table character back to its code, plus ー, ― and ‥, which
    // share a code with another character.
    std::map<WORD, int> inverse;
    for (const auto &[c, w] : ExpectedC2SJ())
        if (w != kNone && c != 249)
            inverse[w] = c;
    inverse[0x815B] = 240;
    inverse[0x815C] = 240;
    inverse[0x8164] = 249;
    // Every 16-bit value is tried, and ASSERT stops at the first mismatch instead of reporting
    // thousands.
    for (int w = 0; w <= 0xFFFF; ++w) {
        const auto it = inverse.find(static_cast<WORD>(w));
        const WORD wExpected = it == inverse.end() ? kNone : static_cast<WORD>(it->second);
        ASSERT_EQ(CnvSJ2C(static_cast<WORD>(w)), wExpected) << std::hex << "0x" << w;
    }
    // Some that are dropped: kanji, ゐ ゑ ヰ ヱ ヵ ヶ, single bytes.
    for (int w : {0x889F, 0x82EE, 0x82EF, 0x8390, 0x8391, 0x8395, 0x8396, 0x0041, 0x0000})
        EXPECT_EQ(CnvSJ2C(static_cast<WORD>(w)), kNone) << std::hex << w;
}

// ---- JIS X 0201 -> full width --------------------------------------------------

struct FullRow {
    int iByte;
    WORD wSjis;
    const char *lpszGlyph;
};

// Printable ASCII 0x20-0x7E goes to full width. 0x5C becomes ￥ and 0x7E becomes ￣, as in JIS X
// 0201. 0x60 has no full-width form here, so its row holds the byte itself.
const FullRow kAsciiFull[] = {
    {0x20, 0x8140, "　"}, {0x21, 0x8149, "！"}, {0x22, 0x8168, "”"}, {0x23, 0x8194, "＃"},
    {0x24, 0x8190, "＄"}, {0x25, 0x8193, "％"}, {0x26, 0x8195, "＆"}, {0x27, 0x8166, "’"},
    {0x28, 0x8169, "（"}, {0x29, 0x816A, "）"}, {0x2A, 0x8196, "＊"}, {0x2B, 0x817B, "＋"},
    {0x2C, 0x8143, "，"}, {0x2D, 0x817C, "－"}, {0x2E, 0x8144, "．"}, {0x2F, 0x815E, "／"},
    {0x30, 0x824F, "０"}, {0x31, 0x8250, "１"}, {0x32, 0x8251, "２"}, {0x33, 0x8252, "３"},
    {0x34, 0x8253, "４"}, {0x35, 0x8254, "５"}, {0x36, 0x8255, "６"}, {0x37, 0x8256, "７"},
    {0x38, 0x8257, "８"}, {0x39, 0x8258, "９"}, {0x3A, 0x8146, "："}, {0x3B, 0x8147, "；"},
    {0x3C, 0x8183, "＜"}, {0x3D, 0x8181, "＝"}, {0x3E, 0x8184, "＞"}, {0x3F, 0x8148, "？"},
    {0x40, 0x8197, "＠"}, {0x41, 0x8260, "Ａ"}, {0x42, 0x8261, "Ｂ"}, {0x43, 0x8262, "Ｃ"},
    {0x44, 0x8263, "Ｄ"}, {0x45, 0x8264, "Ｅ"}, {0x46, 0x8265, "Ｆ"}, {0x47, 0x8266, "Ｇ"},
    {0x48, 0x8267, "Ｈ"}, {0x49, 0x8268, "Ｉ"}, {0x4A, 0x8269, "Ｊ"}, {0x4B, 0x826A, "Ｋ"},
    {0x4C, 0x826B, "Ｌ"}, {0x4D, 0x826C, "Ｍ"}, {0x4E, 0x826D, "Ｎ"}, {0x4F, 0x826E, "Ｏ"},
    {0x50, 0x826F, "Ｐ"}, {0x51, 0x8270, "Ｑ"}, {0x52, 0x8271, "Ｒ"}, {0x53, 0x8272, "Ｓ"},
    {0x54, 0x8273, "Ｔ"}, {0x55, 0x8274, "Ｕ"}, {0x56, 0x8275, "Ｖ"}, {0x57, 0x8276, "Ｗ"},
    {0x58, 0x8277, "Ｘ"}, {0x59, 0x8278, "Ｙ"}, {0x5A, 0x8279, "Ｚ"}, {0x5B, 0x816D, "［"},
    {0x5C, 0x818F, "￥"}, {0x5D, 0x816E, "］"}, {0x5E, 0x814F, "＾"}, {0x5F, 0x8151, "＿"},
    {0x60, 0x0060, "` (unchanged)"},
    {0x61, 0x8281, "ａ"}, {0x62, 0x8282, "ｂ"}, {0x63, 0x8283, "ｃ"},
    {0x64, 0x8284, "ｄ"}, {0x65, 0x8285, "ｅ"}, {0x66, 0x8286, "ｆ"}, {0x67, 0x8287, "ｇ"},
    {0x68, 0x8288, "ｈ"}, {0x69, 0x8289, "ｉ"}, {0x6A, 0x828A, "ｊ"}, {0x6B, 0x828B, "ｋ"},
    {0x6C, 0x828C, "ｌ"}, {0x6D, 0x828D, "ｍ"}, {0x6E, 0x828E, "ｎ"}, {0x6F, 0x828F, "ｏ"},
    {0x70, 0x8290, "ｐ"}, {0x71, 0x8291, "ｑ"}, {0x72, 0x8292, "ｒ"}, {0x73, 0x8293, "ｓ"},
    {0x74, 0x8294, "ｔ"}, {0x75, 0x8295, "ｕ"}, {0x76, 0x8296, "ｖ"}, {0x77, 0x8297, "ｗ"},
    {0x78, 0x8298, "ｘ"}, {0x79, 0x8299, "ｙ"}, {0x7A, 0x829A, "ｚ"}, {0x7B, 0x816F, "｛"},
    {0x7C, 0x8162, "｜"}, {0x7D, 0x8170, "｝"}, {0x7E, 0x8150, "￣"},
};

// Half-width katakana and punctuation 0xA1-0xDF. The half-width marks 0xDE and 0xDF become the
// separate full-width marks ゛ and ゜.
const FullRow kKanaFull[] = {
    {0xA1, 0x8142, "。"}, {0xA2, 0x8175, "「"}, {0xA3, 0x8176, "」"}, {0xA4, 0x8141, "、"},
    {0xA5, 0x8145, "・"}, {0xA6, 0x8392, "ヲ"}, {0xA7, 0x8340, "ァ"}, {0xA8, 0x8342, "ィ"},
    {0xA9, 0x8344, "ゥ"}, {0xAA, 0x8346, "ェ"}, {0xAB, 0x8348, "ォ"}, {0xAC, 0x8383, "ャ"},
    {0xAD, 0x8385, "ュ"}, {0xAE, 0x8387, "ョ"}, {0xAF, 0x8362, "ッ"}, {0xB0, 0x815B, "ー"},
    {0xB1, 0x8341, "ア"}, {0xB2, 0x8343, "イ"}, {0xB3, 0x8345, "ウ"}, {0xB4, 0x8347, "エ"},
    {0xB5, 0x8349, "オ"}, {0xB6, 0x834A, "カ"}, {0xB7, 0x834C, "キ"}, {0xB8, 0x834E, "ク"},
    {0xB9, 0x8350, "ケ"}, {0xBA, 0x8352, "コ"}, {0xBB, 0x8354, "サ"}, {0xBC, 0x8356, "シ"},
    {0xBD, 0x8358, "ス"}, {0xBE, 0x835A, "セ"}, {0xBF, 0x835C, "ソ"}, {0xC0, 0x835E, "タ"},
    {0xC1, 0x8360, "チ"}, {0xC2, 0x8363, "ツ"}, {0xC3, 0x8365, "テ"}, {0xC4, 0x8367, "ト"},
    {0xC5, 0x8369, "ナ"}, {0xC6, 0x836A, "ニ"}, {0xC7, 0x836B, "ヌ"}, {0xC8, 0x836C, "ネ"},
    {0xC9, 0x836D, "ノ"}, {0xCA, 0x836E, "ハ"}, {0xCB, 0x8371, "ヒ"}, {0xCC, 0x8374, "フ"},
    {0xCD, 0x8377, "ヘ"}, {0xCE, 0x837A, "ホ"}, {0xCF, 0x837D, "マ"}, {0xD0, 0x837E, "ミ"},
    {0xD1, 0x8380, "ム"}, {0xD2, 0x8381, "メ"}, {0xD3, 0x8382, "モ"}, {0xD4, 0x8384, "ヤ"},
    {0xD5, 0x8386, "ユ"}, {0xD6, 0x8388, "ヨ"}, {0xD7, 0x8389, "ラ"}, {0xD8, 0x838A, "リ"},
    {0xD9, 0x838B, "ル"}, {0xDA, 0x838C, "レ"}, {0xDB, 0x838D, "ロ"}, {0xDC, 0x838F, "ワ"},
    {0xDD, 0x8393, "ン"}, {0xDE, 0x814A, "゛"}, {0xDF, 0x814B, "゜"},
};

TEST(CnvAsc2SJ, EveryValueMatchesTheTable)
{
    std::map<int, WORD> m;
    for (const FullRow &r : kAsciiFull)
        m[r.iByte] = r.wSjis;
    for (const FullRow &r : kKanaFull)
        m[r.iByte] = r.wSjis;
    // 95 printable ASCII values and 63 half-width kana values.
    ASSERT_EQ(m.size(), 95u + 63u);
    for (int w = 0; w <= 0xFFFF; ++w) {
        const auto it = m.find(w);
        // Every value outside the two tables, Shift-JIS pairs and 0x60 included, must come back
        // unchanged: 0x41 gives 0x8260 (Ａ), while 0x8260 gives 0x8260.
        const WORD wExpected = it == m.end() ? static_cast<WORD>(w) : it->second;
        ASSERT_EQ(CnvAsc2SJ(static_cast<WORD>(w)), wExpected) << std::hex << "0x" << w;
    }
}

// ---- Meaning-text code -> Shift-JIS ---------------------------------------------

const FullRow kKemVoiced[] = {  // 6-30
    {6, 0x82AA, "が"},  {7, 0x82AC, "ぎ"},  {8, 0x82AE, "ぐ"},  {9, 0x82B0, "げ"},
    {10, 0x82B2, "ご"}, {11, 0x82B4, "ざ"}, {12, 0x82B6, "じ"}, {13, 0x82B8, "ず"},
    {14, 0x82BA, "ぜ"}, {15, 0x82BC, "ぞ"}, {16, 0x82BE, "だ"}, {17, 0x82C0, "ぢ"},
    {18, 0x82C3, "づ"}, {19, 0x82C5, "で"}, {20, 0x82C7, "ど"}, {21, 0x82CE, "ば"},
    {22, 0x82D1, "び"}, {23, 0x82D4, "ぶ"}, {24, 0x82D7, "べ"}, {25, 0x82DA, "ぼ"},
    {26, 0x82CF, "ぱ"}, {27, 0x82D2, "ぴ"}, {28, 0x82D5, "ぷ"}, {29, 0x82D8, "ぺ"},
    {30, 0x82DB, "ぽ"},
};

// Bytes 161-223 sit at the JIS X 0201 kana positions but give hiragana, so 166 gives を where 0xA6
// gives ヲ. 176 and the punctuation at 161-165 and 222-223 match the half-width table. 252-254 give
// the katakana ト, ル and ン.
const FullRow kKemKana[] = {  // 161-223 and 252-254
    {161, 0x8142, "。"}, {162, 0x8175, "「"}, {163, 0x8176, "」"}, {164, 0x8141, "、"},
    {165, 0x8145, "・"}, {166, 0x82F0, "を"}, {167, 0x829F, "ぁ"}, {168, 0x82A1, "ぃ"},
    {169, 0x82A3, "ぅ"}, {170, 0x82A5, "ぇ"}, {171, 0x82A7, "ぉ"}, {172, 0x82E1, "ゃ"},
    {173, 0x82E3, "ゅ"}, {174, 0x82E5, "ょ"}, {175, 0x82C1, "っ"}, {176, 0x815B, "ー"},
    {177, 0x82A0, "あ"}, {178, 0x82A2, "い"}, {179, 0x82A4, "う"}, {180, 0x82A6, "え"},
    {181, 0x82A8, "お"}, {182, 0x82A9, "か"}, {183, 0x82AB, "き"}, {184, 0x82AD, "く"},
    {185, 0x82AF, "け"}, {186, 0x82B1, "こ"}, {187, 0x82B3, "さ"}, {188, 0x82B5, "し"},
    {189, 0x82B7, "す"}, {190, 0x82B9, "せ"}, {191, 0x82BB, "そ"}, {192, 0x82BD, "た"},
    {193, 0x82BF, "ち"}, {194, 0x82C2, "つ"}, {195, 0x82C4, "て"}, {196, 0x82C6, "と"},
    {197, 0x82C8, "な"}, {198, 0x82C9, "に"}, {199, 0x82CA, "ぬ"}, {200, 0x82CB, "ね"},
    {201, 0x82CC, "の"}, {202, 0x82CD, "は"}, {203, 0x82D0, "ひ"}, {204, 0x82D3, "ふ"},
    {205, 0x82D6, "へ"}, {206, 0x82D9, "ほ"}, {207, 0x82DC, "ま"}, {208, 0x82DD, "み"},
    {209, 0x82DE, "む"}, {210, 0x82DF, "め"}, {211, 0x82E0, "も"}, {212, 0x82E2, "や"},
    {213, 0x82E4, "ゆ"}, {214, 0x82E6, "よ"}, {215, 0x82E7, "ら"}, {216, 0x82E8, "り"},
    {217, 0x82E9, "る"}, {218, 0x82EA, "れ"}, {219, 0x82EB, "ろ"}, {220, 0x82ED, "わ"},
    {221, 0x82F1, "ん"}, {222, 0x814A, "゛"}, {223, 0x814B, "゜"},
    {252, 0x8367, "ト"}, {253, 0x838B, "ル"}, {254, 0x8393, "ン"},
};

TEST(CnvKemAsc2SJ, EveryByteMatchesTheTable)
{
    // The expected map layers four sources: voiced hiragana at 6-30, full-width ASCII at 32-126
    // with 60 and 62 replaced, hiragana at 161-223, and the three katakana at 252-254. Every other
    // byte must give kNone.
    std::map<int, WORD> m;
    for (const FullRow &r : kKemVoiced)
        m[r.iByte] = r.wSjis;
    for (const FullRow &r : kAsciiFull)  // 32-126: the full-width form ...
        if (r.iByte >= 32)
            m[r.iByte] = r.wSjis;
    m[60] = 0x8171;  // ... except 〈
    m[62] = 0x8172;  // ... and 〉
    for (const FullRow &r : kKemKana)
        m[r.iByte] = r.wSjis;
    for (int b = 0; b < 256; ++b) {
        const auto it = m.find(b);
        EXPECT_EQ(CnvKemAsc2SJ(static_cast<BYTE>(b)), it == m.end() ? kNone : it->second)
            << "byte " << b;
    }
    // The no-character bytes named in the table.
    for (int b : {0, 1, 2, 3, 4, 5, 31, 127, 224, 240, 251, 255})
        EXPECT_EQ(CnvKemAsc2SJ(static_cast<BYTE>(b)), kNone) << "byte " << b;
    // 96 keeps 0x0060 because the full-width row for 0x60 holds the byte itself.
    EXPECT_EQ(CnvKemAsc2SJ(96), 0x0060);  // grave accent stays as it is
}

// ---- Shift-JIS -> JIS X 0201 ---------------------------------------------------

constexpr WORD kSame = 0;  // marker: the value comes back unchanged

struct HalfRow {
    WORD wSjis;
    WORD wHalf;  // or kSame
    const char *lpszGlyph;
};

// Voiced and semi-voiced kana fold onto their plain half-width kana, so が gives the byte of か, and
// ば and ぱ give that of は. ヴ folds onto ウ. ゎ, ヮ, ゐ, ゑ, ヰ, ヱ, ヵ and ヶ have no half-width byte and
// stay as they are.
const HalfRow kKanaHalf[] = {
    {0x829F, 0xA7, "ぁ"}, {0x82A0, 0xB1, "あ"}, {0x82A1, 0xA8, "ぃ"}, {0x82A2, 0xB2, "い"},
    {0x82A3, 0xA9, "ぅ"}, {0x82A4, 0xB3, "う"}, {0x82A5, 0xAA, "ぇ"}, {0x82A6, 0xB4, "え"},
    {0x82A7, 0xAB, "ぉ"}, {0x82A8, 0xB5, "お"}, {0x82A9, 0xB6, "か"}, {0x82AA, 0xB6, "が"},
    {0x82AB, 0xB7, "き"}, {0x82AC, 0xB7, "ぎ"}, {0x82AD, 0xB8, "く"}, {0x82AE, 0xB8, "ぐ"},
    {0x82AF, 0xB9, "け"}, {0x82B0, 0xB9, "げ"}, {0x82B1, 0xBA, "こ"}, {0x82B2, 0xBA, "ご"},
    {0x82B3, 0xBB, "さ"}, {0x82B4, 0xBB, "ざ"}, {0x82B5, 0xBC, "し"}, {0x82B6, 0xBC, "じ"},
    {0x82B7, 0xBD, "す"}, {0x82B8, 0xBD, "ず"}, {0x82B9, 0xBE, "せ"}, {0x82BA, 0xBE, "ぜ"},
    {0x82BB, 0xBF, "そ"}, {0x82BC, 0xBF, "ぞ"}, {0x82BD, 0xC0, "た"}, {0x82BE, 0xC0, "だ"},
    {0x82BF, 0xC1, "ち"}, {0x82C0, 0xC1, "ぢ"}, {0x82C1, 0xAF, "っ"}, {0x82C2, 0xC2, "つ"},
    {0x82C3, 0xC2, "づ"}, {0x82C4, 0xC3, "て"}, {0x82C5, 0xC3, "で"}, {0x82C6, 0xC4, "と"},
    {0x82C7, 0xC4, "ど"}, {0x82C8, 0xC5, "な"}, {0x82C9, 0xC6, "に"}, {0x82CA, 0xC7, "ぬ"},
    {0x82CB, 0xC8, "ね"}, {0x82CC, 0xC9, "の"}, {0x82CD, 0xCA, "は"}, {0x82CE, 0xCA, "ば"},
    {0x82CF, 0xCA, "ぱ"}, {0x82D0, 0xCB, "ひ"}, {0x82D1, 0xCB, "び"}, {0x82D2, 0xCB, "ぴ"},
    {0x82D3, 0xCC, "ふ"}, {0x82D4, 0xCC, "ぶ"}, {0x82D5, 0xCC, "ぷ"}, {0x82D6, 0xCD, "へ"},
    {0x82D7, 0xCD, "べ"}, {0x82D8, 0xCD, "ぺ"}, {0x82D9, 0xCE, "ほ"}, {0x82DA, 0xCE, "ぼ"},
    {0x82DB, 0xCE, "ぽ"}, {0x82DC, 0xCF, "ま"}, {0x82DD, 0xD0, "み"}, {0x82DE, 0xD1, "む"},
    {0x82DF, 0xD2, "め"}, {0x82E0, 0xD3, "も"}, {0x82E1, 0xAC, "ゃ"}, {0x82E2, 0xD4, "や"},
    {0x82E3, 0xAD, "ゅ"}, {0x82E4, 0xD5, "ゆ"}, {0x82E5, 0xAE, "ょ"}, {0x82E6, 0xD6, "よ"},
    {0x82E7, 0xD7, "ら"}, {0x82E8, 0xD8, "り"}, {0x82E9, 0xD9, "る"}, {0x82EA, 0xDA, "れ"},
    {0x82EB, 0xDB, "ろ"}, {0x82EC, kSame, "ゎ"}, {0x82ED, 0xDC, "わ"}, {0x82EE, kSame, "ゐ"},
    {0x82EF, kSame, "ゑ"}, {0x82F0, 0xA6, "を"}, {0x82F1, 0xDD, "ん"},
    {0x8340, 0xA7, "ァ"}, {0x8341, 0xB1, "ア"}, {0x8342, 0xA8, "ィ"}, {0x8343, 0xB2, "イ"},
    {0x8344, 0xA9, "ゥ"}, {0x8345, 0xB3, "ウ"}, {0x8346, 0xAA, "ェ"}, {0x8347, 0xB4, "エ"},
    {0x8348, 0xAB, "ォ"}, {0x8349, 0xB5, "オ"}, {0x834A, 0xB6, "カ"}, {0x834B, 0xB6, "ガ"},
    {0x834C, 0xB7, "キ"}, {0x834D, 0xB7, "ギ"}, {0x834E, 0xB8, "ク"}, {0x834F, 0xB8, "グ"},
    {0x8350, 0xB9, "ケ"}, {0x8351, 0xB9, "ゲ"}, {0x8352, 0xBA, "コ"}, {0x8353, 0xBA, "ゴ"},
    {0x8354, 0xBB, "サ"}, {0x8355, 0xBB, "ザ"}, {0x8356, 0xBC, "シ"}, {0x8357, 0xBC, "ジ"},
    {0x8358, 0xBD, "ス"}, {0x8359, 0xBD, "ズ"}, {0x835A, 0xBE, "セ"}, {0x835B, 0xBE, "ゼ"},
    {0x835C, 0xBF, "ソ"}, {0x835D, 0xBF, "ゾ"}, {0x835E, 0xC0, "タ"}, {0x835F, 0xC0, "ダ"},
    {0x8360, 0xC1, "チ"}, {0x8361, 0xC1, "ヂ"}, {0x8362, 0xAF, "ッ"}, {0x8363, 0xC2, "ツ"},
    {0x8364, 0xC2, "ヅ"}, {0x8365, 0xC3, "テ"}, {0x8366, 0xC3, "デ"}, {0x8367, 0xC4, "ト"},
    {0x8368, 0xC4, "ド"}, {0x8369, 0xC5, "ナ"}, {0x836A, 0xC6, "ニ"}, {0x836B, 0xC7, "ヌ"},
    {0x836C, 0xC8, "ネ"}, {0x836D, 0xC9, "ノ"}, {0x836E, 0xCA, "ハ"}, {0x836F, 0xCA, "バ"},
    {0x8370, 0xCA, "パ"}, {0x8371, 0xCB, "ヒ"}, {0x8372, 0xCB, "ビ"}, {0x8373, 0xCB, "ピ"},
    {0x8374, 0xCC, "フ"}, {0x8375, 0xCC, "ブ"}, {0x8376, 0xCC, "プ"}, {0x8377, 0xCD, "ヘ"},
    {0x8378, 0xCD, "ベ"}, {0x8379, 0xCD, "ペ"}, {0x837A, 0xCE, "ホ"}, {0x837B, 0xCE, "ボ"},
    {0x837C, 0xCE, "ポ"}, {0x837D, 0xCF, "マ"}, {0x837E, 0xD0, "ミ"},
    {0x8380, 0xD1, "ム"}, {0x8381, 0xD2, "メ"}, {0x8382, 0xD3, "モ"}, {0x8383, 0xAC, "ャ"},
    {0x8384, 0xD4, "ヤ"}, {0x8385, 0xAD, "ュ"}, {0x8386, 0xD5, "ユ"}, {0x8387, 0xAE, "ョ"},
    {0x8388, 0xD6, "ヨ"}, {0x8389, 0xD7, "ラ"}, {0x838A, 0xD8, "リ"}, {0x838B, 0xD9, "ル"},
    {0x838C, 0xDA, "レ"}, {0x838D, 0xDB, "ロ"}, {0x838E, kSame, "ヮ"}, {0x838F, 0xDC, "ワ"},
    {0x8390, kSame, "ヰ"}, {0x8391, kSame, "ヱ"}, {0x8392, 0xA6, "ヲ"}, {0x8393, 0xDD, "ン"},
    {0x8394, 0xB3, "ヴ"}, {0x8395, kSame, "ヵ"}, {0x8396, kSame, "ヶ"},
};

TEST(CnvSJ2Asc, EveryValueMatchesTheTables)
{
    std::map<WORD, WORD> m;
    // The other way round from the full-width table (the grave accent is
    // not a Shift-JIS value and stays 0x60 as any unlisted value).
    for (const FullRow &r : kAsciiFull)
        m[r.wSjis] = static_cast<WORD>(r.iByte);
    for (const FullRow &r : kKanaFull)
        m[r.wSjis] = static_cast<WORD>(r.iByte);
    for (const HalfRow &r : kKanaHalf)
        m[r.wSjis] = r.wHalf == kSame ? r.wSjis : r.wHalf;
    for (int w = 0; w <= 0xFFFF; ++w) {
        const auto it = m.find(static_cast<WORD>(w));
        // Anything unlisted, kanji included, is expected back unchanged.
        const WORD wExpected = it == m.end() ? static_cast<WORD>(w) : it->second;
        ASSERT_EQ(CnvSJ2Asc(static_cast<WORD>(w)), wExpected) << std::hex << "0x" << w;
    }
}

TEST(CnvSJ2Asc, NamedCases)
{
    EXPECT_EQ(CnvSJ2Asc(0x82AA), 0xB6);    // が: the voicing mark is not produced
    EXPECT_EQ(CnvSJ2Asc(0x834B), 0xB6);    // ガ
    EXPECT_EQ(CnvSJ2Asc(0x82CF), 0xCA);    // ぱ
    EXPECT_EQ(CnvSJ2Asc(0x8394), 0xB3);    // ヴ
    EXPECT_EQ(CnvSJ2Asc(0x82EC), 0x82EC);  // ゎ unchanged
    EXPECT_EQ(CnvSJ2Asc(0x838E), 0x838E);  // ヮ unchanged
    EXPECT_EQ(CnvSJ2Asc(0x829F), 0xA7);    // ぁ
    EXPECT_EQ(CnvSJ2Asc(0x82C1), 0xAF);    // っ
    EXPECT_EQ(CnvSJ2Asc(0x82E1), 0xAC);    // ゃ
    EXPECT_EQ(CnvSJ2Asc(0x82F0), 0xA6);    // を
    EXPECT_EQ(CnvSJ2Asc(0x8392), 0xA6);    // ヲ
    EXPECT_EQ(CnvSJ2Asc(0x82F1), 0xDD);    // ん
    EXPECT_EQ(CnvSJ2Asc(0x8393), 0xDD);    // ン
    EXPECT_EQ(CnvSJ2Asc(0x815B), 0xB0);    // ー
    EXPECT_EQ(CnvSJ2Asc(0x814A), 0xDE);    // ゛
    EXPECT_EQ(CnvSJ2Asc(0x814B), 0xDF);    // ゜
    EXPECT_EQ(CnvSJ2Asc(0x8140), 0x20);    // ideographic space
    EXPECT_EQ(CnvSJ2Asc(0x8147), ';');     // ；
    EXPECT_EQ(CnvSJ2Asc(0x814F), '^');     // ＾
    EXPECT_EQ(CnvSJ2Asc(0x8151), '_');     // ＿
    EXPECT_EQ(CnvSJ2Asc(0x8162), '|');     // ｜
    EXPECT_EQ(CnvSJ2Asc(0x816F), '{');     // ｛
    EXPECT_EQ(CnvSJ2Asc(0x8170), '}');     // ｝
    EXPECT_EQ(CnvSJ2Asc(0x8190), '$');     // ＄
    EXPECT_EQ(CnvSJ2Asc(0x8193), '%');     // ％
    EXPECT_EQ(CnvSJ2Asc(0x8194), '#');     // ＃
    EXPECT_EQ(CnvSJ2Asc(0x8195), '&');     // ＆
    EXPECT_EQ(CnvSJ2Asc(0x8196), '*');     // ＊
    EXPECT_EQ(CnvSJ2Asc(0x8197), '@');     // ＠
    EXPECT_EQ(CnvSJ2Asc(0x889F), 0x889F);  // 亜: kanji unchanged
    EXPECT_EQ(CnvSJ2Asc(0x8160), 0x8160);  // ～ not listed
}

// ---- JIS X 0208 <-> Shift-JIS ---------------------------------------------------

struct JisPair {
    WORD wJis;
    WORD wSjis;
};

// These pairs cover row boundaries and both lead-byte ranges. Worked: JIS 0x2422 is in row 0x24,
// so the lead is (0x24 + 1) / 2 + 0x70 = 0x82. An even row adds 0x7E to the cell, 0x22 + 0x7E =
// 0xA0, giving 0x82A0. Rows from 0x5F on add 0x40 to the lead, so 0x7421 gives 0xEA9F, and the
// same rule runs on to 0x987E, 0xFCFC.
const JisPair kJisPairs[] = {
    {0x2121, 0x8140},  // ideographic space
    {0x2131, 0x8150},  // ￣
    {0x2160, 0x8180},  // ÷ (trail byte skips 0x7F)
    {0x2422, 0x82A0},  // あ
    {0x255F, 0x837E},  // ミ
    {0x2560, 0x8380},  // ム
    {0x3021, 0x889F},  // 亜
    {0x4F53, 0x9872},  // 腕
    {0x5021, 0x989F},  // 弌
    {0x7421, 0xEA9F},  // 堯
    {0x7426, 0xEAA4},  // 熙
    {0x7621, 0xEB9F},  // first gaiji of the dictionaries
    {0x7E7E, 0xEFFC},
    {0x7F21, 0xF040},  // linear continuation
    {0x9254, 0xF9D2},
    {0x987E, 0xFCFC},
};

TEST(CnvJ2SJ, KnownPairs)
{
    for (const JisPair &p : kJisPairs) {
        EXPECT_EQ(CnvJ2SJ(p.wJis), p.wSjis) << std::hex << p.wJis;
        EXPECT_EQ(CnvSJ2J(p.wSjis), p.wJis) << std::hex << p.wSjis;
    }
}

TEST(CnvJ2SJ, RoundTripOverAllRowsAndTheContinuation)
{
    // There are 120 rows from 0x21 to 0x98, each with 94 cells 0x21-0x7E. Every JIS value in that
    // range must convert to non-zero and back to itself.
    for (int j1 = 0x21; j1 <= 0x98; ++j1) {
        for (int j2 = 0x21; j2 <= 0x7E; ++j2) {
            const WORD wJis = static_cast<WORD>((j1 << 8) | j2);
            const WORD wSjis = CnvJ2SJ(wJis);
            ASSERT_NE(wSjis, 0) << std::hex << wJis;
            ASSERT_EQ(CnvSJ2J(wSjis), wJis) << std::hex << wJis;
        }
    }
}

// Lead bytes 0x81-0x9F and 0xE0-0xFC, trail bytes 0x40-0x7E and 0x80-0xFC.
bool IsShiftJisPair(int w)
{
    // A value counts as a Shift-JIS pair only when its high byte is a lead byte and its low byte a
    // trail byte, the same ranges CheckCode uses.
    const int s1 = w >> 8;
    const int s2 = w & 0xFF;
    const bool bLead = (s1 >= 0x81 && s1 <= 0x9F) || (s1 >= 0xE0 && s1 <= 0xFC);
    const bool bTrail = (s2 >= 0x40 && s2 <= 0x7E) || (s2 >= 0x80 && s2 <= 0xFC);
    return bLead && bTrail;
}

TEST(CnvSJ2J, ZeroExactlyOutsideShiftJis)
{
    // Zero when at most 0x80FF, at least 0xFD00, in 0xA000-0xDFFF, or the
    // low byte is below 0x40, above 0xFC or 0x7F: the complement of the
    // Shift-JIS pairs.
    for (int w = 0; w <= 0xFFFF; ++w) {
        const WORD wJis = CnvSJ2J(static_cast<WORD>(w));
        // Outside Shift-JIS the result must be 0. Inside, it must be a non-zero JIS value that
        // converts back exactly, so the two functions are inverses over the whole pair range.
        if (!IsShiftJisPair(w)) {
            ASSERT_EQ(wJis, 0) << std::hex << w;
        } else {
            ASSERT_NE(wJis, 0) << std::hex << w;
            ASSERT_EQ(CnvJ2SJ(wJis), w) << std::hex << w;
        }
    }
    // These are named values at the edges: 0x80FF and 0xFD00 just outside the lead bytes, 0x813F
    // and 0x81FD just outside the trail bytes, and 0x817F and 0xE07F the gap at 0x7F.
    for (int w : {0x0000, 0x0041, 0x80FF, 0xFD00, 0xFFFF, 0xA000, 0xDFFF, 0x813F,
                  0x81FD, 0x817F, 0xE07F})
        EXPECT_EQ(CnvSJ2J(static_cast<WORD>(w)), 0) << std::hex << w;
}

TEST(CnvJ2SJ, ZeroOutsideTheRows)
{
    for (int w = 0; w <= 0xFFFF; ++w) {
        const int j1 = w >> 8;
        const int j2 = w & 0xFF;
        // Valid means a row of 0x21-0x98 and a cell of 0x21-0x7E; requiring w of 0x2100 or more
        // rules out rows below 0x21. Only invalid values are checked here; the round trip above
        // covers valid ones.
        const bool bValid = w >= 0x2100 && j2 >= 0x21 && j2 <= 0x7E && j1 <= 0x98;
        if (!bValid) {
            ASSERT_EQ(CnvJ2SJ(static_cast<WORD>(w)), 0) << std::hex << w;
        }
    }
    // 0x20FF lies below row 0x21. 0x2120, 0x217F and 0x2100 have cells outside 0x21-0x7E.
    EXPECT_EQ(CnvJ2SJ(0x20FF), 0);
    EXPECT_EQ(CnvJ2SJ(0x2120), 0);
    EXPECT_EQ(CnvJ2SJ(0x217F), 0);
    EXPECT_EQ(CnvJ2SJ(0x2100), 0);
    // Rows past 0x98 have no Shift-JIS lead byte.
    EXPECT_EQ(CnvJ2SJ(0x9921), 0);
}

// ---- CheckCode -----------------------------------------------------------------

TEST(CheckCode, EveryByteAndType)
{
    for (int b = 0; b < 256; ++b) {
        const BYTE by = static_cast<BYTE>(b);
        const bool bTrail = (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
        // Type 1 asks about a trail byte: 2 for 0x40-0x7E or 0x80-0xFC, -1 otherwise.
        EXPECT_EQ(CheckCode(by, 1), b != 0 && bTrail ? 2 : -1) << b;

        LONG nLead = -1;
        // Any other type classifies a first byte: 0 for printable ASCII or half-width kana, 1 for
        // a Shift-JIS lead byte, and -1 for control bytes, 0x7F, 0x80, 0xA0 and 0xFD-0xFF.
        if ((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF))
            nLead = 0;
        else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))
            nLead = 1;
        EXPECT_EQ(CheckCode(by, 0), nLead) << b;
        EXPECT_EQ(CheckCode(by, 2), nLead) << b;  // any type other than 1
        EXPECT_EQ(CheckCode(by, -1), nLead) << b;
    }
    EXPECT_EQ(CheckCode(0, 0), -1);
    EXPECT_EQ(CheckCode(0, 1), -1);
}

// ---- ChangeGaiji ----------------------------------------------------------------

struct GaijiRow {
    WORD wFirst;
    WORD wLast;
    WORD wToFirst;
    WORD wToLast;
};

// Adds each row to the expected map, code by code. The source span must be as long as the target
// span, and code w goes to wToFirst + (w - wFirst).
void ExpectRows(const GaijiRow *aRows, size_t nRows, LONG nDic, std::map<WORD, WORD> *lpMap)
{
    for (size_t i = 0; i < nRows; ++i) {
        const GaijiRow &r = aRows[i];
        EXPECT_EQ(r.wLast - r.wFirst, r.wToLast - r.wToFirst) << "nDic " << nDic;
        for (int w = r.wFirst; w <= r.wLast; ++w)
            (*lpMap)[static_cast<WORD>(w)] = static_cast<WORD>(r.wToFirst + (w - r.wFirst));
    }
}

// Row 13 splits because 0xF8FC is the last trail byte under lead 0xF8. The first 18 codes fill
// 0xF8EB-0xF8FC and the next 12 continue at 0xF940.
const GaijiRow kRow13[] = {
    {0x8740, 0x8751, 0xF8EB, 0xF8FC},
    {0x8752, 0x875D, 0xF940, 0xF94B},
};
const GaijiRow kEiwaRows[] = {
    {0xEB9F, 0xEBA8, 0xF9B0, 0xF9B9},
    {0xEBC9, 0xEBD4, 0xF952, 0xF95D},
};
// The targets are not in source order, and the step from 0xF97E to 0xF980 skips the 0x7F trail
// byte. 0xEBC2-0xEBCA have no row and stay unchanged.
const GaijiRow kKanwaRows[] = {
    {0xEB9F, 0xEBAA, 0xF973, 0xF97E},
    {0xEBAB, 0xEBC1, 0xF980, 0xF996},
    {0xEBCB, 0xEBCB, 0xF9BC, 0xF9BC},
    {0xEBCC, 0xEBE4, 0xF997, 0xF9AF},
    {0xEBE5, 0xEBE8, 0xF96F, 0xF972},
};

TEST(ChangeGaiji, FixedDictionariesOverTheWholeRange)
{
    // For nDic 0-4, every value outside the listed rows comes back unchanged. Row 13 moves for all
    // of them; the gaiji rows move only for 2 and 4.
    for (LONG nDic : {0, 1, 2, 3, 4}) {
        std::map<WORD, WORD> m;
        ExpectRows(kRow13, std::size(kRow13), nDic, &m);
        if (nDic == 2)
            ExpectRows(kEiwaRows, std::size(kEiwaRows), nDic, &m);
        if (nDic == 4)
            ExpectRows(kKanwaRows, std::size(kKanwaRows), nDic, &m);
        for (int w = 0; w <= 0xFFFF; ++w) {
            const auto it = m.find(static_cast<WORD>(w));
            const WORD wExpected = it == m.end() ? static_cast<WORD>(w) : it->second;
            ASSERT_EQ(ChangeGaiji(static_cast<WORD>(w), 0, nDic), wExpected)
                << "nDic " << nDic << std::hex << " 0x" << w;
        }
    }
}

TEST(ChangeGaiji, NamedCases)
{
    // Row 13 moves for nDic 5 as well.
    for (LONG nDic : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(ChangeGaiji(0x8740, 0, nDic), 0xF8EB) << nDic;
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, 0), 0xEB9F);
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, 2), 0xF9B0);
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, 4), 0xF973);
    // nDic 5 is the option case: with top code 0, the first gaiji cell goes to the default 0xF9D2.
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, 5), 0xF9D2);
    // Worked: 0xEBCA is JIS 0x764C, 43 cells after 0x7621. Adding 43 to the default top 0x9254
    // takes the cell past 0x7E into row 0x93, cell 0x21, and JIS 0x9321 is Shift-JIS 0xFA40.
    EXPECT_EQ(ChangeGaiji(0xEBCA, 0, 5), 0xFA40);
    EXPECT_EQ(ChangeGaiji(0x875D, 0, 1), 0xF94B);
    EXPECT_EQ(ChangeGaiji(0x875E, 0, 1), 0x875E);
    EXPECT_EQ(ChangeGaiji(0xEB9E, 0, 4), 0xEB9E);  // below the range
}

// wTop is a JIS top code, with 0 asking for the default. wCode is the Shift-JIS input and wResult
// the expected Shift-JIS output.
struct OptionCase {
    WORD wTop;
    WORD wCode;
    WORD wResult;
};

// Option dictionaries: JIS 0x7621 (Shift-JIS 0xEB9F) lands on the top code
// and the following cells follow in JIS order.
const OptionCase kOptionCases[] = {
    // default top code 0x9254 (Shift-JIS 0xF9D2)
    {0, 0xEB9F, 0xF9D2}, {0, 0xEBA0, 0xF9D3}, {0, 0xEBC9, 0xF9FC},
    {0, 0xEBCA, 0xFA40}, {0, 0xEBFC, 0xFA72}, {0, 0xEC40, 0xFA73},
    {0, 0xEC9E, 0xFAD1}, {0, 0xEC9F, 0xFAD2},
    {0x9254, 0xEB9F, 0xF9D2}, {0x9254, 0xEBCA, 0xFA40},
    // top code 0x7F21 (Shift-JIS 0xF040): no carries
    {0x7F21, 0xEB9F, 0xF040}, {0x7F21, 0xEBA0, 0xF041}, {0x7F21, 0xEBC9, 0xF06A},
    {0x7F21, 0xEBCA, 0xF06B}, {0x7F21, 0xEBFC, 0xF09E}, {0x7F21, 0xEC40, 0xF09F},
    {0x7F21, 0xEC9E, 0xF0FC}, {0x7F21, 0xEC9F, 0xF140},
    // top code 0x7F7E (Shift-JIS 0xF09E): the second cell already carries
    {0x7F7E, 0xEB9F, 0xF09E}, {0x7F7E, 0xEBA0, 0xF09F}, {0x7F7E, 0xEBC9, 0xF0C8},
    {0x7F7E, 0xEBCA, 0xF0C9}, {0x7F7E, 0xEBFC, 0xF0FB}, {0x7F7E, 0xEC40, 0xF0FC},
    {0x7F7E, 0xEC9E, 0xF19D}, {0x7F7E, 0xEC9F, 0xF19E},
};

TEST(ChangeGaiji, OptionDictionaries)
{
    // Worked for top 0x7F7E: 0xEBA0 is JIS 0x7622, one cell on. The cell passes 0x7E into row
    // 0x80, cell 0x21, which is Shift-JIS 0xF09F.
    for (const OptionCase &c : kOptionCases)
        EXPECT_EQ(ChangeGaiji(c.wCode, c.wTop, 5), c.wResult)
            << std::hex << "top 0x" << c.wTop << " code 0x" << c.wCode;
    // Below the gaiji range nothing moves; row 13 moves as for every nDic.
    EXPECT_EQ(ChangeGaiji(0xEB9E, 0, 5), 0xEB9E);
    // A kanji below the gaiji range stays put even when a top code is given, while a row-13 code
    // still moves to 0xF940 as in every dictionary.
    EXPECT_EQ(ChangeGaiji(0x889F, 0x7F21, 5), 0x889F);
    EXPECT_EQ(ChangeGaiji(0x8752, 0x7F21, 5), 0xF940);
}

TEST(ChangeGaiji, OptionTopAtTheGaijiBaseLeavesCodesInPlace)
{
    // With the top code JIS 0x7621 itself the shift is zero for every
    // Shift-JIS pair from 0xEB9F up to 0xFCFC.
    for (int w = 0xEB9F; w <= 0xFCFC; ++w) {
        // Only real pairs are checked; values with no JIS form are covered by the next test.
        if (IsShiftJisPair(w)) {
            ASSERT_EQ(ChangeGaiji(static_cast<WORD>(w), 0x7621, 5), w) << std::hex << w;
        }
    }
}

TEST(ChangeGaiji, OptionCodesWithoutAJisValueStayUnchanged)
{
    // A trail byte of 0x7F gives no JIS value, so the code cannot be shifted and comes back as it
    // was.
    EXPECT_EQ(ChangeGaiji(0xEB7F, 0, 5), 0xEB7F);  // trail byte 0x7F
    // 0xFD40 has no Shift-JIS lead byte, so it has no JIS value to shift. 0xFCFC is JIS 0x987E,
    // the last cell of row 0x98, so the default forward shift takes it past the last row.
    EXPECT_EQ(ChangeGaiji(0xFD40, 0, 5), 0xFD40);  // no Shift-JIS lead byte
    // Shifted past the last row: stays where it was.
    EXPECT_EQ(ChangeGaiji(0xFCFC, 0, 5), 0xFCFC);
}

TEST(ChangeGaiji, OtherDictionaryNumbersChangeOnlyRow13)
{
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, 6), 0xEB9F);
    EXPECT_EQ(ChangeGaiji(0xEB9F, 0, -1), 0xEB9F);
    // 0x8745 is five cells into row 13, so it still moves to 0xF8EB + 5 = 0xF8F0 for an unknown
    // nDic.
    EXPECT_EQ(ChangeGaiji(0x8745, 0, 6), 0xF8F0);
}

}  // namespace
