// String conversions: dictionary code <-> Shift-JIS, the full-width
// conversion of typed search words, and the English search word clean-up.
//
// Shift-JIS strings are written with Sj({...}) as 16-bit values, dictionary
// code strings with Dc({...}) as byte values. Sources and destinations that
// matter for bounds live in heap blocks of exactly the allowed size, so that
// the sanitizer build catches a read or write past them; the plain build
// checks guard bytes after the allowed size instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kemwsub.h"
#include "test_strings.h"

namespace {

// A NUL-terminated copy of s in a heap block of exactly s.size() + 1 bytes.
std::vector<char> Exact(const std::string &s)
{
    std::vector<char> v(s.begin(), s.end());
    v.push_back('\0');
    v.shrink_to_fit();
    return v;
}

constexpr char kGuard = static_cast<char>(0xCC);
constexpr size_t kGuardBytes = 16;

// Destination of nAllowed bytes followed by guard bytes.
struct Dest {
    explicit Dest(size_t n) : nAllowed(n), v(n + kGuardBytes, kGuard) {}
    char *Data() { return v.data(); }
    std::string Str() const { return std::string(v.data()); }
    bool GuardIntact() const
    {
        for (size_t i = nAllowed; i < v.size(); ++i)
            if (v[i] != kGuard)
                return false;
        return true;
    }
    size_t nAllowed;
    std::vector<char> v;
};

// ---- CnvStrC2SJ -----------------------------------------------------------------

std::string C2SJ(const std::string &src, LONG nLetterSize)
{
    const std::vector<char> s = Exact(src);
    Dest d(2 * src.size() + 1);
    CnvStrC2SJ(d.Data(), s.data(), nLetterSize);
    EXPECT_TRUE(d.GuardIntact());
    return d.Str();
}

TEST(CnvStrC2SJ, LetterSizeOneWritesOneByteForms)
{
    // Ａ ｂ １ -> A b 1
    EXPECT_EQ(Hex(C2SJ(Dc({205, 17, 7}), 1)), Hex(Dc({0x41, 0x62, 0x31})));
}

TEST(CnvStrC2SJ, LetterSizeTwoWritesFullWidth)
{
    EXPECT_EQ(Hex(C2SJ(Dc({205, 17, 7}), 2)), Hex(Sj({0x8260, 0x8282, 0x8250})));  // Ａｂ１
}

TEST(CnvStrC2SJ, CodesWithoutOneByteFormStayDoubleByte)
{
    // か － 、 ＼ with size 1: か and ＼ have no one-byte form.
    EXPECT_EQ(Hex(C2SJ(Dc({52, 240, 250, 3}), 1)),
              Hex(Sj({0x82A9}) + "-" + Dc({0xA4}) + Sj({0x815F})));
    // Any size other than 1 is full width.
    EXPECT_EQ(Hex(C2SJ(Dc({205, 240}), 0)), Hex(Sj({0x8260, 0x817C})));
    EXPECT_EQ(Hex(C2SJ(Dc({205, 240}), 3)), Hex(Sj({0x8260, 0x817C})));
}

TEST(CnvStrC2SJ, CodesWithoutCharacterWriteFFFF)
{
    EXPECT_EQ(Hex(C2SJ(Dc({1, 52, 254, 255}), 2)), Hex(Sj({0xFFFF, 0x82A9, 0xFFFF, 0xFFFF})));
    EXPECT_EQ(Hex(C2SJ(Dc({2}), 1)), Hex(Sj({0xFFFF})));
}

TEST(CnvStrC2SJ, EmptyAndLongStrings)
{
    EXPECT_EQ(C2SJ("", 2), "");
    std::string all;
    std::string expected;
    for (int c = 3; c <= 253; ++c) {
        all.push_back(static_cast<char>(c));
        const WORD w = CnvC2SJ(static_cast<BYTE>(c));
        expected += Sj({w});
    }
    EXPECT_EQ(Hex(C2SJ(all, 2)), Hex(expected));  // 502 bytes in a 503-byte block
}

// ---- CnvStrSJ2C -----------------------------------------------------------------

std::string SJ2C(const std::string &src)
{
    const std::vector<char> s = Exact(src);
    Dest d(src.size() / 2 + 1);
    CnvStrSJ2C(d.Data(), s.data());
    EXPECT_TRUE(d.GuardIntact());
    return d.Str();
}

TEST(CnvStrSJ2C, ConvertsPairsAndDropsThoseWithoutCode)
{
    // か ー 漢 ａ Ａ ‥ … ―
    EXPECT_EQ(Hex(SJ2C(Sj({0x82A9, 0x815B, 0x8ABF, 0x8281, 0x8260, 0x8164, 0x8163, 0x815C}))),
              Hex(Dc({52, 240, 16, 205, 249, 240})));
    // アイウ
    EXPECT_EQ(Hex(SJ2C(Sj({0x8341, 0x8343, 0x8345}))), Hex(Dc({124, 126, 128})));
    EXPECT_EQ(SJ2C(Sj({0x889F, 0x88A0})), "");  // kanji only
    EXPECT_EQ(SJ2C(""), "");
}

TEST(CnvStrSJ2C, OddTrailingByteStopsAtTheTerminator)
{
    EXPECT_EQ(Hex(SJ2C(Sj({0x82A9}) + Dc({0x82}))), Hex(Dc({52})));  // か + lone lead byte
    EXPECT_EQ(SJ2C(Dc({0x82})), "");
}

// ---- CnvStrHan2Zen --------------------------------------------------------------

struct Han2ZenResult {
    std::string s;       // bytes up to the returned pointer
    size_t nReturned;    // returned pointer - destination
};

Han2ZenResult Han2Zen(const std::string &src, LONG iMaxCnt)
{
    const std::vector<char> s = Exact(src);
    const size_t nAllowed = iMaxCnt > 0 ? 2 * static_cast<size_t>(iMaxCnt) + 1 : 1;
    Dest d(nAllowed);
    char *lpEnd = CnvStrHan2Zen(d.Data(), s.data(), iMaxCnt);
    EXPECT_TRUE(d.GuardIntact()) << "wrote past 2 * iMaxCnt + 1 bytes";
    Han2ZenResult r;
    r.nReturned = static_cast<size_t>(lpEnd - d.Data());
    EXPECT_LT(r.nReturned, nAllowed);
    EXPECT_EQ(*lpEnd, '\0');
    r.s.assign(d.Data(), lpEnd);
    return r;
}

std::string Zen(const std::string &src, LONG iMaxCnt = 50)
{
    return Hex(Han2Zen(src, iMaxCnt).s);
}

TEST(CnvStrHan2Zen, VoicedHalfWidthKatakanaMerge)
{
    // ｶﾞｷﾞｸﾞ -> ガギグ, counted as 3 characters.
    const std::string kGaGiGu = Dc({0xB6, 0xDE, 0xB7, 0xDE, 0xB8, 0xDE});
    EXPECT_EQ(Zen(kGaGiGu), Hex(Sj({0x834B, 0x834D, 0x834F})));
    // The three count exactly: one more character fits in 4, two do not.
    EXPECT_EQ(Zen(kGaGiGu + "a", 4), Hex(Sj({0x834B, 0x834D, 0x834F, 0x8281})));
    EXPECT_EQ(Zen(kGaGiGu + "ab", 4), Hex(Sj({0x834B, 0x834D, 0x834F, 0x8281})));
    // The walk stops as soon as the count is reached, before a mark that
    // would have merged: with 3, ｸ stays plain (as ｶ does with 1 below).
    EXPECT_EQ(Zen(kGaGiGu, 3), Hex(Sj({0x834B, 0x834D, 0x834E})));
    // With iMaxCnt 1 on ｶﾞｷﾞ only カ is written.
    EXPECT_EQ(Zen(Dc({0xB6, 0xDE, 0xB7, 0xDE}), 1), Hex(Sj({0x834A})));
}

TEST(CnvStrHan2Zen, SemiVoicedMerge)
{
    EXPECT_EQ(Zen(Dc({0xCA, 0xDF, 0xCB, 0xDF})), Hex(Sj({0x8370, 0x8373})));  // ﾊﾟﾋﾟ -> パピ
}

TEST(CnvStrHan2Zen, UAndDakutenBecomeVu)
{
    EXPECT_EQ(Zen(Dc({0xB3, 0xDE})), Hex(Sj({0x8394})));           // ｳﾞ -> ヴ
    EXPECT_EQ(Zen(Sj({0x8345}) + Dc({0xDE})), Hex(Sj({0x8394})));  // ウﾞ -> ヴ
    // う has no such rule.
    EXPECT_EQ(Zen(Sj({0x82A4}) + Dc({0xDE})), Hex(Sj({0x82A4, 0x814A})));
}

TEST(CnvStrHan2Zen, MarksThatDoNotMergeAreWritten)
{
    EXPECT_EQ(Zen(Dc({0xB1, 0xDE})), Hex(Sj({0x8341, 0x814A})));  // ｱﾞ -> ア゛
    EXPECT_EQ(Zen(Dc({0xDE})), Hex(Sj({0x814A})));                // leading ﾞ -> ゛
    EXPECT_EQ(Zen(Dc({0xDF})), Hex(Sj({0x814B})));                // leading ﾟ -> ゜
    EXPECT_EQ(Zen(Dc({0xB6, 0xDF})), Hex(Sj({0x834A, 0x814B})));  // ｶﾟ -> カ゜
    EXPECT_EQ(Zen(Dc({0xC5, 0xDE})), Hex(Sj({0x8369, 0x814A})));  // ﾅﾞ -> ナ゛
    // A voiced character takes no further mark: ﾊﾞﾟ -> バ゜, ﾊﾞﾞ -> バ゛.
    EXPECT_EQ(Zen(Dc({0xCA, 0xDE, 0xDF})), Hex(Sj({0x836F, 0x814B})));
    EXPECT_EQ(Zen(Dc({0xCA, 0xDE, 0xDE})), Hex(Sj({0x836F, 0x814A})));
    // A mark that is written counts: ｱﾞ needs 2.
    EXPECT_EQ(Zen(Dc({0xB1, 0xDE}), 1), Hex(Sj({0x8341})));
}

TEST(CnvStrHan2Zen, FullWidthCharactersTakeHalfWidthMarks)
{
    EXPECT_EQ(Zen(Sj({0x82A9}) + Dc({0xDE})), Hex(Sj({0x82AA})));  // かﾞ -> が
    EXPECT_EQ(Zen(Sj({0x82CD}) + Dc({0xDF})), Hex(Sj({0x82CF})));  // はﾟ -> ぱ
    EXPECT_EQ(Zen(Sj({0x82C2}) + Dc({0xDE})), Hex(Sj({0x82C3})));  // つﾞ -> づ
    // The full-width marks merge too: は゛ -> ば, ホ゜ -> ポ.
    EXPECT_EQ(Zen(Sj({0x82CD, 0x814A})), Hex(Sj({0x82CE})));
    EXPECT_EQ(Zen(Sj({0x837A, 0x814B})), Hex(Sj({0x837C})));
}

struct MarkCase {
    int iHalf;     // half-width katakana byte
    WORD wPlain;   // its full-width form
    WORD wVoiced;  // + ﾞ
    WORD wSemi;    // + ﾟ, or 0 when ﾟ does not merge
};

// Every katakana that takes a mark, with the voiced and semi-voiced forms.
const MarkCase kMarkCases[] = {
    {0xB6, 0x834A, 0x834B, 0}, {0xB7, 0x834C, 0x834D, 0}, {0xB8, 0x834E, 0x834F, 0},  // カキク
    {0xB9, 0x8350, 0x8351, 0}, {0xBA, 0x8352, 0x8353, 0},                            // ケコ
    {0xBB, 0x8354, 0x8355, 0}, {0xBC, 0x8356, 0x8357, 0}, {0xBD, 0x8358, 0x8359, 0},  // サシス
    {0xBE, 0x835A, 0x835B, 0}, {0xBF, 0x835C, 0x835D, 0},                            // セソ
    {0xC0, 0x835E, 0x835F, 0}, {0xC1, 0x8360, 0x8361, 0}, {0xC2, 0x8363, 0x8364, 0},  // タチツ
    {0xC3, 0x8365, 0x8366, 0}, {0xC4, 0x8367, 0x8368, 0},                            // テト
    {0xCA, 0x836E, 0x836F, 0x8370}, {0xCB, 0x8371, 0x8372, 0x8373},                  // ハヒ
    {0xCC, 0x8374, 0x8375, 0x8376}, {0xCD, 0x8377, 0x8378, 0x8379},                  // フヘ
    {0xCE, 0x837A, 0x837B, 0x837C},                                                  // ホ
    {0xB3, 0x8345, 0x8394, 0},                                                       // ウ
};

TEST(CnvStrHan2Zen, EveryMarkedKatakana)
{
    for (const MarkCase &c : kMarkCases) {
        EXPECT_EQ(Zen(Dc({c.iHalf})), Hex(Sj({c.wPlain}))) << c.iHalf;
        EXPECT_EQ(Zen(Dc({c.iHalf, 0xDE})), Hex(Sj({c.wVoiced}))) << c.iHalf;
        const std::string semi = c.wSemi != 0 ? Sj({c.wSemi}) : Sj({c.wPlain, 0x814B});
        EXPECT_EQ(Zen(Dc({c.iHalf, 0xDF})), Hex(semi)) << c.iHalf;
    }
}

TEST(CnvStrHan2Zen, AsciiBecomesFullWidth)
{
    // "abc 123" -> ａｂｃ　１２３
    EXPECT_EQ(Zen("abc 123"),
              Hex(Sj({0x8281, 0x8282, 0x8283, 0x8140, 0x8250, 0x8251, 0x8252})));
}

TEST(CnvStrHan2Zen, GraveAccentEndsTheWord)
{
    // a`b -> ａ, then 0x00 0x60, then ｂ; the returned pointer is after ｂ.
    const Han2ZenResult r = Han2Zen("a`b", 50);
    EXPECT_EQ(Hex(r.s), Hex(Sj({0x8281, 0x0060, 0x8282})));
    EXPECT_EQ(r.nReturned, 6u);
}

TEST(CnvStrHan2Zen, BytesThatAreNoCharacterAreSkippedButCounted)
{
    for (int b : {0x01, 0x1F, 0x7F, 0x80, 0xA0, 0xFD, 0xFE, 0xFF}) {
        EXPECT_EQ(Zen(Dc({b, 'a'}), 1), "") << b;
        EXPECT_EQ(Zen(Dc({b, 'a'}), 2), Hex(Sj({0x8281}))) << b;
    }
}

TEST(CnvStrHan2Zen, LeadByteBeforeTheTerminatorStops)
{
    EXPECT_EQ(Zen(Dc({0x82})), "");
    EXPECT_EQ(Zen(Dc({'a', 0x82})), Hex(Sj({0x8281})));
    EXPECT_EQ(Zen(Dc({0xB6, 0xE0})), Hex(Sj({0x834A})));
}

TEST(CnvStrHan2Zen, NoRoomWritesAnEmptyString)
{
    for (LONG iMax : {0, -1, -50}) {
        const Han2ZenResult r = Han2Zen("abc", iMax);
        EXPECT_EQ(r.s, "");
        EXPECT_EQ(r.nReturned, 0u);
    }
}

TEST(CnvStrHan2Zen, ReturnsThePointerToTheTerminator)
{
    const Han2ZenResult r = Han2Zen(Dc({'a', 0xB6, 0xDE}) + Sj({0x889F}), 50);
    EXPECT_EQ(Hex(r.s), Hex(Sj({0x8281, 0x834B, 0x889F})));
    EXPECT_EQ(r.nReturned, 6u);
}

TEST(CnvStrHan2Zen, NeverWritesPastTheLimit)
{
    // Pseudo-random words over all byte values, marks made frequent, with
    // every small iMaxCnt; Han2Zen checks the guard bytes and the pointer.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int n = 0; n < 2000; ++n) {
        std::string src;
        const int len = static_cast<int>(next() % 24);
        for (int i = 0; i < len; ++i) {
            int b = static_cast<int>(next() % 256);
            if (next() % 3 == 0)
                b = next() % 2 ? 0xDE : 0xDF;
            if (b == 0)
                b = 0xB6;
            src.push_back(static_cast<char>(b));
        }
        const LONG iMax = static_cast<LONG>(next() % 14);
        const Han2ZenResult r = Han2Zen(src, iMax);
        ASSERT_LE(r.s.size(), 2 * static_cast<size_t>(iMax > 0 ? iMax : 0)) << Hex(src);
        ASSERT_EQ(r.s.size() % 2, 0u) << Hex(src);
    }
}

// ---- CheckEnglish ----------------------------------------------------------------

std::string English(const std::string &src, LONG *lpResult)
{
    std::vector<char> s = Exact(src);
    *lpResult = CheckEnglish(s.data());
    return std::string(s.data());
}

TEST(CheckEnglish, KanaOnlyLeavesEmptyString)
{
    LONG n = 0;
    EXPECT_EQ(English(Dc({52, 53, 124, 121}), &n), "");  // か が ア を
    EXPECT_EQ(n, -1);
    EXPECT_EQ(English("", &n), "");
    EXPECT_EQ(n, -1);
}

TEST(CheckEnglish, KeepsLettersDigitsAndFewSymbolsInOrder)
{
    LONG n = 0;
    // Ａ か ｂ blank １ ’ ． － ／ （ ＼ ～ ９ Ｚ ｚ ０
    const std::string out =
        English(Dc({205, 52, 17, 5, 7, 236, 238, 240, 4, 231, 3, 241, 15, 230, 41, 6}), &n);
    EXPECT_EQ(Hex(out), Hex(Dc({205, 17, 5, 7, 236, 238, 240, 4, 15, 230, 41, 6})));
    EXPECT_EQ(n, 1);
}

TEST(CheckEnglish, EveryCode)
{
    for (int c = 1; c < 256; ++c) {
        const bool bKeep = (c >= 205 && c <= 230) || (c >= 16 && c <= 41) ||
                           (c >= 6 && c <= 15) || c == 4 || c == 5 || c == 236 ||
                           c == 238 || c == 240;
        LONG n = 0;
        const std::string out = English(Dc({c}), &n);
        EXPECT_EQ(out, bKeep ? Dc({c}) : std::string()) << c;
        EXPECT_EQ(n, bKeep ? 1 : -1) << c;
    }
}

}  // namespace
