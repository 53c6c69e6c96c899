// Comparisons. Dictionary-code strings are byte arrays; the comment beside
// each names the characters. Codes used here:
//   ぁ42 あ43 い45 か52 が53 き54 く56 っ76 つ77 づ78 は88 ば89 ぱ90 ひ91
//   ぷ96 ぽ102 ぉ50 お51 ゃ108 や109 を121 ん122; katakana = hiragana + 81
//   (ア124 カ133), ヴ204; a-z 16-41, A-Z 205-230; blank 5, digits 0-9 6-15,
//   ／4, ’236, ．238, －/long vowel 240, ～241, …249.
// Results: 1 when the first string sorts first, -1 after, 0 equal.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kemwsub.h"
#include "test_strings.h"

namespace {

struct Case {
    std::string m;  // search word
    std::string d;  // dictionary key
    LONG nExpected;
    const char *lpszWhat;
};

// Copies into exact-size heap blocks so the sanitizer sees any over-read.
template <typename F>
LONG Call(F f, const std::string &m, const std::string &d)
{
    std::vector<char> vm(m.begin(), m.end());
    vm.push_back('\0');
    std::vector<char> vd(d.begin(), d.end());
    vd.push_back('\0');
    return f(vm.data(), vd.data());
}

LONG J(const std::string &m, const std::string &d) { return Call(CmpStrJ, m, d); }
LONG K(const std::string &m, const std::string &d) { return Call(CmpStrK, m, d); }
LONG B(const std::string &m, const std::string &d) { return Call(CmpStrBin, m, d); }
LONG E(const std::string &m, const std::string &d, LONG nFlag)
{
    return Call([nFlag](LPCSTR a, LPCSTR b) { return CmpStrE(a, b, nFlag); }, m, d);
}

// ---- CmpStrJ ---------------------------------------------------------------------

const Case kJCases[] = {
    {Dc({52, 43}), Dc({52, 240}), 1, "かあ / かー"},
    {Dc({89, 240}), Dc({89, 43}), -1, "ばー / ばあ: the long vowel keeps the voicing"},
    {Dc({53}), Dc({52}), -1, "が / か"},
    {Dc({52}), Dc({53}), 1, "か / が"},
    {Dc({124}), Dc({43}), 0, "ア / あ"},
    {Dc({133, 240}), Dc({52, 240}), 0, "カー / かー"},
    {Dc({42}), Dc({43}), -1, "ぁ / あ"},
    {Dc({43}), Dc({42}), 1, "あ / ぁ"},
    {Dc({52}), Dc({52, 54}), 1, "か / かき"},
    {Dc({52, 54}), Dc({52}), -1, "かき / か"},
    {Dc({240}), Dc({43}), 1, "ー / あ: search word begins with the long vowel"},
    {Dc({240, 52}), Dc({}), 1, "ーか / (empty)"},
    {Dc({240, 122}), Dc({52}), 1, "ーん / か"},
    {Dc({16, 240}), Dc({43}), 1, "ａー / あ: letters dropped, so ー comes first"},
    {Dc({52, 16}), Dc({52}), 0, "かａ / か: letters in the search word are ignored"},
    {Dc({52}), Dc({52, 16}), 1, "か / かａ: letters in the key count"},
    {Dc({16, 17}), Dc({}), 0, "ａｂ / (empty)"},
    {Dc({}), Dc({16}), 1, "(empty) / ａ"},
    {Dc({52, 7}), Dc({52}), 0, "か１ / か"},
    {Dc({52}), Dc({52, 7, 5, 239}), 0, "か / か１ ・: digits, blank, symbols have no key"},
    {Dc({}), Dc({}), 0, "(empty) / (empty)"},
    {Dc({}), Dc({52}), 1, "(empty) / か"},
    {Dc({52}), Dc({}), -1, "か / (empty)"},
    {Dc({52, 240}), Dc({52, 42}), 0, "かー / かぁ: same keys"},
    {Dc({102, 240}), Dc({102, 50}), -1, "ぽー / ぽぉ: ー is semi-voiced after ぽ"},
    {Dc({102, 51}), Dc({102, 240}), 1, "ぽお / ぽー"},
    {Dc({51, 240}), Dc({51, 50}), 0, "おー / おぉ: vowel お after お"},
    {Dc({122, 240}), Dc({122, 42}), 0, "んー / んぁ: 0x33 mod 5 is あ"},
    {Dc({76}), Dc({77}), -1, "っ / つ"},
    {Dc({77}), Dc({78}), 1, "つ / づ"},
    {Dc({204}), Dc({47}), -1, "ヴ / う"},
    {Dc({204}), Dc({95}), 1, "ヴ / ぶ"},
    {Dc({122}), Dc({121}), -1, "ん / を"},
    {Dc({109}), Dc({111}), 1, "や / ゆ"},
    {Dc({90}), Dc({89}), -1, "ぱ / ば"},
    {Dc({89}), Dc({90}), 1, "ば / ぱ"},
    {Dc({53, 43}), Dc({52, 45}), 1, "があ / かい: sounds before voicing"},
    {Dc({52, 54}), Dc({53, 43}), -1, "かき / があ"},
};

TEST(CmpStrJ, Cases)
{
    for (const Case &c : kJCases)
        EXPECT_EQ(J(c.m, c.d), c.nExpected) << c.lpszWhat;
}

// Readings in dictionary order: by sounds, then plain < voiced < semi-voiced,
// then normal < small, a shorter word before its extensions.
const std::vector<std::string> kJOrder = {
    Dc({43}),       // あ
    Dc({42}),       // ぁ
    Dc({43, 43}),   // ああ
    Dc({43, 240}),  // あー
    Dc({43, 45}),   // あい
    Dc({52}),       // か
    Dc({53}),       // が
    Dc({52, 43}),   // かあ
    Dc({52, 240}),  // かー
    Dc({53, 43}),   // があ
    Dc({53, 240}),  // がー
    Dc({52, 45}),   // かい
    Dc({54, 109}),  // きや
    Dc({54, 108}),  // きゃ
    Dc({56}),       // く
    Dc({77}),       // つ
    Dc({76}),       // っ
    Dc({78}),       // づ
    Dc({88}),       // は
    Dc({89}),       // ば
    Dc({90}),       // ぱ
    Dc({88, 88}),   // はは
    Dc({88, 90}),   // はぱ: voicing compared from the left
    Dc({89, 88}),   // ばは
    Dc({90, 90}),   // ぱぱ
    Dc({91}),       // ひ
    Dc({121}),      // を
    Dc({122}),      // ん
};

std::string ToKatakana(const std::string &s)
{
    std::string k = s;
    for (char &ch : k) {
        const int c = static_cast<unsigned char>(ch);
        if (c >= 42 && c <= 122)
            ch = static_cast<char>(c + 81);
    }
    return k;
}

TEST(CmpStrJ, OrderOfReadings)
{
    for (size_t i = 0; i < kJOrder.size(); ++i) {
        for (size_t j = 0; j < kJOrder.size(); ++j) {
            const LONG nExpected = i < j ? 1 : i > j ? -1 : 0;
            EXPECT_EQ(J(kJOrder[i], kJOrder[j]), nExpected) << Hex(kJOrder[i]) << " / " << Hex(kJOrder[j]);
            // Script never counts.
            EXPECT_EQ(J(ToKatakana(kJOrder[i]), kJOrder[j]), nExpected) << Hex(kJOrder[i]);
            EXPECT_EQ(J(kJOrder[i], ToKatakana(kJOrder[j])), nExpected) << Hex(kJOrder[j]);
        }
    }
}

TEST(CmpStrJ, OnlyTheFirstFiftyKeysCount)
{
    const std::string ka50(50, static_cast<char>(52));
    // Within 50 keys differences count ...
    EXPECT_EQ(J(std::string(49, char(52)) + Dc({54}), std::string(49, char(52)) + Dc({56})), 1);
    EXPECT_EQ(J(std::string(49, char(52)), ka50), 1);
    // ... past them they do not.
    EXPECT_EQ(J(ka50 + Dc({54}), ka50 + Dc({56})), 0);
    EXPECT_EQ(J(ka50, ka50 + Dc({52})), 0);
    EXPECT_EQ(J(ka50 + Dc({52, 52}), ka50), 0);
    // Ignored codes do not use up keys.
    EXPECT_EQ(J(std::string(100, char(7)) + Dc({52}), Dc({53})), 1);
}

TEST(CmpStrJ, LongStringsStayInBounds)
{
    // か followed by 1000 long vowels: 50 keys on either side.
    const std::string kLong = Dc({52}) + std::string(1000, static_cast<char>(240));
    EXPECT_EQ(J(kLong, kLong), 0);
    EXPECT_EQ(J(kLong, Dc({52, 240})), -1);  // the key ends after 2 keys
    EXPECT_EQ(J(Dc({52, 240}), kLong), 1);
    // 1000 letters: 50 keys as a dictionary key, none as a search word.
    const std::string kLetters(1000, static_cast<char>(16));
    EXPECT_EQ(J(Dc({52}), kLetters), 1);     // か (6) before ａ (0x34)
    EXPECT_EQ(J(kLetters, kLetters), 1);     // empty search word first
    const std::string kKana(1000, static_cast<char>(43));
    EXPECT_EQ(J(kKana, kKana + Dc({52})), 0);
}

// ---- CmpStrK ---------------------------------------------------------------------

const Case kKCases[] = {
    {Dc({52}), Dc({52, 54}), 0, "か / かき: prefix"},
    {Dc({52, 43}), Dc({52, 240}), -1, "かあ / かー: ー skipped, key exhausted"},
    {Dc({52}), Dc({52}), 0, "か / か"},
    {Dc({52, 54}), Dc({52}), -1, "かき / か"},
    {Dc({53}), Dc({52}), -1, "が / か"},
    {Dc({52}), Dc({53}), 1, "か / が"},
    {Dc({133}), Dc({52}), 0, "カ / か: script ignored"},
    {Dc({124}), Dc({42}), 1, "ア / ぁ"},
    {Dc({76}), Dc({77}), -1, "っ / つ"},
    {Dc({43}), Dc({45}), 1, "あ / い"},
    {Dc({45}), Dc({43}), -1, "い / あ"},
    {Dc({52, 16, 54}), Dc({52, 54}), 0, "かａき / かき: search letters skipped"},
    {Dc({52}), Dc({16, 240, 7, 52}), 0, "か / ａー１か: key non-kana skipped"},
    {Dc({52, 240}), Dc({52}), 0, "かー / か: ー in the search word skipped"},
    {Dc({52}), Dc({16}), -1, "か / ａ: key has no kana"},
    {Dc({}), Dc({52}), 0, "(empty) / か"},
    {Dc({16, 7}), Dc({}), 0, "ａ１ / (empty): nothing to match"},
    {Dc({52}), Dc({}), -1, "か / (empty)"},
};

TEST(CmpStrK, Cases)
{
    for (const Case &c : kKCases)
        EXPECT_EQ(K(c.m, c.d), c.nExpected) << c.lpszWhat;
}

TEST(CmpStrK, LongStrings)
{
    const std::string kKana(1000, static_cast<char>(43));
    EXPECT_EQ(K(kKana, kKana), 0);
    EXPECT_EQ(K(kKana + Dc({52}), kKana), -1);
    EXPECT_EQ(K(kKana, kKana + Dc({52})), 0);
}

// ---- CmpStrE ---------------------------------------------------------------------

struct ECase {
    std::string m;
    std::string d;
    LONG aExpected[3];  // nMatchFlag 0, 1, 2
    const char *lpszWhat;
};

const std::string kApple = Dc({16, 31, 31, 27, 20});
const std::string kApples = Dc({16, 31, 31, 27, 20, 34});
const std::string kAppleUpper = Dc({205, 31, 31, 27, 20});

const ECase kECases[] = {
    {kApple, kApples, {0, 1, 1}, "apple / apples"},
    {kApples, kApple, {-1, -1, -1}, "apples / apple"},
    {Dc({16, 240, 17}), Dc({16, 17}), {0, 0, -1}, "a-b / ab"},
    {Dc({16, 17}), Dc({16, 240, 17}), {0, 0, 1}, "ab / a-b"},
    {Dc({16, 7, 17}), Dc({16, 8, 17}), {0, 0, 1}, "a1b / a2b"},
    {Dc({16, 8, 17}), Dc({16, 7, 17}), {0, 0, -1}, "a2b / a1b"},
    {Dc({30, 236, 18, 27, 30, 18, 26}), Dc({30, 18, 27, 30, 18, 26}), {0, 0, -1},
     "o'clock / oclock"},
    {kAppleUpper, kApple, {0, 0, 0}, "Apple / apple"},
    {kApple, kAppleUpper, {0, 0, 0}, "apple / Apple"},
    {kApple, Dc({17, 16, 29, 16, 29, 16}), {1, 1, 1}, "apple / banana"},
    {Dc({17, 16, 29, 16, 29, 16}), kApple, {-1, -1, -1}, "banana / apple"},
    {Dc({16, 5, 17}), Dc({16, 17}), {0, 0, -1}, "a b / ab"},
    {Dc({16, 17}), Dc({16, 5, 17}), {0, 0, 1}, "ab / a b"},
    {Dc({16, 238, 17}), Dc({16, 240, 17}), {0, 0, 1}, "a.b / a-b"},
    {Dc({16, 240, 17}), Dc({16, 238, 17}), {0, 0, -1}, "a-b / a.b"},
    {Dc({16, 4, 17}), Dc({16, 236, 17}), {0, 0, 1}, "a/b / a'b"},
    {Dc({16, 17, 240}), Dc({16, 17}), {0, 0, -1}, "ab- / ab: key ends first"},
    {Dc({16, 17}), Dc({16, 17, 240}), {0, 0, 1}, "ab / ab-: search ends first"},
    {Dc({16, 52, 17}), Dc({16, 17}), {0, 0, 0}, "aかb / ab: kana skipped"},
    {Dc({16, 241, 17}), Dc({16, 240, 17}), {0, 0, -1}, "a～b / a-b: unranked after"},
    {Dc({16, 240, 17}), Dc({16, 241, 17}), {0, 0, 1}, "a-b / a～b"},
    {Dc({16, 241, 17}), Dc({16, 249, 17}), {0, 0, -1}, "a～b / a…b: both unranked"},
    {Dc({16, 249, 17}), Dc({16, 241, 17}), {0, 0, -1}, "a…b / a～b: both unranked"},
    {Dc({}), Dc({}), {0, 0, 0}, "(empty) / (empty)"},
    {Dc({}), Dc({16}), {0, 1, 1}, "(empty) / a"},
    {Dc({16}), Dc({}), {-1, -1, -1}, "a / (empty)"},
    {Dc({7}), Dc({8}), {0, 0, 1}, "1 / 2: no letters"},
    {Dc({16, 7}), Dc({16, 7}), {0, 0, 0}, "a1 / a1"},
};

TEST(CmpStrE, Cases)
{
    for (const ECase &c : kECases)
        for (LONG nFlag = 0; nFlag < 3; ++nFlag)
            EXPECT_EQ(E(c.m, c.d, nFlag), c.aExpected[nFlag])
                << c.lpszWhat << " nMatchFlag " << nFlag;
}

TEST(CmpStrE, LongStrings)
{
    const std::string kLong(1000, static_cast<char>(16));
    for (LONG nFlag = 0; nFlag < 3; ++nFlag) {
        EXPECT_EQ(E(kLong, kLong, nFlag), 0);
        EXPECT_EQ(E(kLong + Dc({17}), kLong, nFlag), -1);
    }
}

// ---- CmpStrBin -------------------------------------------------------------------

const Case kBinCases[] = {
    {"abc", "abcdef", 0, "prefix of the second"},
    {"abcdef", "abc", -1, "longer against shorter"},
    {"abc", "abd", 1, "c before d"},
    {"abd", "abc", -1, "d after c"},
    {"", "x", 0, "empty first"},
    {"", "", 0, "both empty"},
    {"abc", "abc", 0, "equal"},
    {Dc({0x82, 0xA0}), Dc({0x41}), -1, "unsigned: 0x82 after 0x41"},
    {Dc({0x41}), Dc({0x82}), 1, "unsigned: 0x41 before 0x82"},
    {Sj({0x82A9}), Sj({0x82AA}), 1, "か / が"},
};

TEST(CmpStrBin, Cases)
{
    for (const Case &c : kBinCases)
        EXPECT_EQ(B(c.m, c.d), c.nExpected) << c.lpszWhat;
}

}  // namespace

// The ordered numbers a bisection compares instead of reading a record:
// for a word W and a key D, a smaller number for D must mean the comparison
// puts D before W, a larger one that it does not, and (for a whole word)
// an equal one that it does not. Checked over every pair of many random
// strings from small alphabets, so that long shared beginnings, long vowels,
// letters among kana and marks among letters all occur.
namespace {

struct KeyContract {
    const char *lpszWhat;
    uint64_t (*fnWord)(const std::string &, bool *);
    uint64_t (*fnKey)(const std::string &);
    LONG (*fnCmp)(const std::string &, const std::string &);
    bool bWholeMeansNotBefore; // the comparison has no further pass
};


const KeyContract kContracts[] = {
    {"J", [](const std::string &s, bool *w) { *w = false; return KeyStrJ(s.c_str(), true); },
     [](const std::string &s) { return KeyStrJ(s.c_str(), false); }, J, false},
    {"E prefix", [](const std::string &s, bool *w) { return KeyStrE(s.c_str(), w); },
     [](const std::string &s) { return KeyStrE(s.c_str()); },
     [](const std::string &m, const std::string &d) { return E(m, d, 0); }, true},
    {"E letters", [](const std::string &s, bool *w) { return KeyStrE(s.c_str(), w); },
     [](const std::string &s) { return KeyStrE(s.c_str()); },
     [](const std::string &m, const std::string &d) { return E(m, d, 1); }, true},
    {"E exact", [](const std::string &s, bool *w) { return KeyStrE(s.c_str(), w); },
     [](const std::string &s) { return KeyStrE(s.c_str()); },
     [](const std::string &m, const std::string &d) { return E(m, d, 2); }, false},
    {"K", [](const std::string &s, bool *w) { return KeyStrK(s.c_str(), w); },
     [](const std::string &s) { return KeyStrK(s.c_str()); }, K, true},
    {"Bin", [](const std::string &s, bool *w) { return KeyStrBin(s.c_str(), w); },
     [](const std::string &s) { return KeyStrBin(s.c_str()); }, B, true},
};

} // namespace

TEST(KeyStr, OrdersLikeTheComparison) {
    std::mt19937 rng(2026);
    // Kana with voicing, size and script variants, the long vowel, letters
    // of both cases, digits, blank and marks, and bytes of no class at all.
    const std::vector<BYTE> pool = {42, 43, 45, 52, 53, 54, 76, 77, 78, 88, 89, 90, 108, 109, 122,
                                    124, 126, 133, 134, 169, 170, 204, 240, 16, 17, 18, 40, 41,
                                    205, 206, 230, 5, 6, 15, 4, 236, 238, 241, 249, 1, 2, 3, 250, 255};
    size_t decidedByNumber = 0, decidedWhole = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<BYTE> alphabet;
        for (size_t n = 2 + rng() % 6; n > 0; --n)
            alphabet.push_back(pool[rng() % pool.size()]);
        std::vector<std::string> strings;
        for (int i = 0; i < 60; ++i) {
            std::string s;
            for (size_t n = rng() % 16; n > 0; --n)
                s += static_cast<char>(alphabet[rng() % alphabet.size()]);
            strings.push_back(s);
        }
        for (const KeyContract &c : kContracts) {
            for (const std::string &w : strings) {
                bool bWhole = false;
                const uint64_t nw = c.fnWord(w, &bWhole);
                ASSERT_LT(nw, uint64_t{1} << 63) << c.lpszWhat;
                for (const std::string &d : strings) {
                    const uint64_t nd = c.fnKey(d);
                    const LONG cmp = c.fnCmp(w, d);
                    if (nd < nw) {
                        ASSERT_EQ(cmp, -1) << c.lpszWhat << " word " << ::testing::PrintToString(w)
                                           << " key " << ::testing::PrintToString(d);
                        ++decidedByNumber;
                    } else if (nd > nw) {
                        ASSERT_NE(cmp, -1) << c.lpszWhat << " word " << ::testing::PrintToString(w)
                                           << " key " << ::testing::PrintToString(d);
                        ++decidedByNumber;
                    } else if (bWhole && c.bWholeMeansNotBefore) {
                        ASSERT_NE(cmp, -1) << c.lpszWhat << " whole word " << ::testing::PrintToString(w)
                                           << " key " << ::testing::PrintToString(d);
                        ++decidedWhole;
                    }
                }
            }
        }
    }
    // The numbers must decide most pairs, or the bisection gains nothing.
    EXPECT_GT(decidedByNumber, 150u * 6 * 60 * 60 / 2);
    EXPECT_GT(decidedWhole, 1000u);
}

TEST(KeyStr, WholeOnlyWhenEveryUnitFits) {
    bool bWhole = true;
    // Twelve letters fit, thirteen do not; seven bytes, four kana.
    KeyStrE(std::string(12, static_cast<char>(16)).c_str(), &bWhole);
    EXPECT_TRUE(bWhole);
    KeyStrE(std::string(13, static_cast<char>(16)).c_str(), &bWhole);
    EXPECT_FALSE(bWhole);
    KeyStrBin(std::string(7, 'a').c_str(), &bWhole);
    EXPECT_TRUE(bWhole);
    KeyStrBin(std::string(8, 'a').c_str(), &bWhole);
    EXPECT_FALSE(bWhole);
    KeyStrK(std::string(4, static_cast<char>(43)).c_str(), &bWhole);
    EXPECT_TRUE(bWhole);
    KeyStrK(std::string(5, static_cast<char>(43)).c_str(), &bWhole);
    EXPECT_FALSE(bWhole);
}
