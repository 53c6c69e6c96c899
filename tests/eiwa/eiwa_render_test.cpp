// Entry bodies rendered into the meaning, example and inflection texts:
// body bytes written by hand, expected text written by hand.
#include <cstring>
#include <random>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "test_strings.h"
#include "t3eiwa.h"

namespace {

struct Rendered {
    std::string imi, rei, henka;
};

// Renders one body with a given nEngSizeFlg. The cases show that flag 1 keeps ASCII letters and
// digits single-byte and flag 0 widens them, so "ab" becomes two full-width letters.
Rendered Render(const std::string &body, LONG nSize) {
    EDATA ed;
    // The 0x55 filler makes any byte the renderer leaves unwritten recognisable. NoBufferIsOverrun
    // depends on the same filler.
    std::memset(&ed, 0x55, sizeof ed);
    ed.nEngSizeFlg = nSize;
    KEMFHDL fh{};
    T313Render(reinterpret_cast<const unsigned char *>(body.data()),
               static_cast<LONG>(body.size()), &ed, &fh);
    // Each string stops at the first NUL of its buffer, so these copies rely on the renderer
    // ending every buffer with a terminator, which NoBufferIsOverrun checks.
    return {ed.szIBuf, ed.szReibunBuf, ed.szHenkaBuf};
}

const std::string kCrLf = "\r\n";
// kOne and kTwo are consecutive numbering glyphs, the cases' ① and ②. Shift-JIS 0x8741 renders as
// kTwo, in line with the row-13 table that maps 0x8740 onward to 0xF8EB onward.
const std::string kOne = Sj({0xF8EB}), kTwo = Sj({0xF8EC});
const std::string kPos1 = Sj({0xF952}), kPos2 = Sj({0xF953});

struct Case {
    const char *what;
    std::string body;
    LONG size;
    std::string imi;
};

// Worked case: EB C9, a, 81 5F, b gives kPos1 kOne a kTwo b. ＼ (0x815F) is not copied; it closes
// meaning ① and opens ②. A later mark starts a new line and the numbering restarts at kOne.
TEST(EiwaRender, MeaningText) {
    const Case cases[] = {
        {"plain text starts with ①", "ab", 1, kOne + "ab"},
        {"full width when the flag is 0", "ab", 0, kOne + Sj({0x8281, 0x8282})},
        {"mark then ①", "\xEB\xC9" "ab", 1, kPos1 + kOne + "ab"},
        {"＼ numbers the next meaning", "\xEB\xC9" "a\x81\x5F" "b", 1,
         kPos1 + kOne + "a" + kTwo + "b"},
        {"two marks in a row, ① after the second", "\xEB\xC9\xEB\xCA" "a", 1,
         kPos1 + kPos2 + kOne + "a"},
        {"a new group starts a new line and ① again",
         "\xEB\xC9" "a\x81\x5F" "b\xEB\xCA" "c", 1,
         kPos1 + kOne + "a" + kTwo + "b" + kCrLf + kPos2 + kOne + "c"},
        {"pronunciation first, ① on a new line after ]", "[\xEB\x9F]a", 1,
         "[" + Sj({0xF9B0}) + "]" + kCrLf + kOne + "a"},
        {"] before a mark: the mark's line", "[x]\xEB\xC9" "a", 1,
         "[x]" + kCrLf + kPos1 + kOne + "a"},
        {"mark then pronunciation", "\xEB\xC9[x]a", 1, kPos1 + "[x]" + kCrLf + kOne + "a"},
        {"] outside a pronunciation", "a]b", 1, kOne + "a]b"},
        {"a mark ending the text", "a\xEB\xC9", 1, kOne + "a" + kCrLf + kPos1},
        {"acute on ASCII a", "a\x81\x4C", 1, kOne + Sj({0xF9BA})},
        {"acute on full-width ａ", "a\x81\x4C", 0, kOne + Sj({0xF9BA})},
        {"grave on ｕ written as a pair", "\x82\x95\x81\x4D", 1, kOne + Sj({0xF9C9})},
        {"accent on a pronunciation glyph", "\xEB\x9F\x81\x4D", 1, kOne + Sj({0xF9D1})},
        {"accent without a vowel stays", "b\x81\x4C", 1, kOne + "b" + Sj({0x814C})},
        {"full-width digit as ASCII", "\x82\x50", 1, kOne + "1"},
        {"full-width digit kept", "\x82\x50", 0, kOne + Sj({0x8250})},
        {"NEC circled number to its glyph", "\x87\x41", 1, kOne + Sj({0xF8EC})},
        {"code 3: line break and its mark", "a\x03" "b", 1,
         kOne + "a" + kCrLf + Sj({0xF94D}) + "b"},
        {"code 0xED: す。", "a\xED", 1, kOne + "a" + Sj({0x82B7, 0x8142})},
        {"kanji copied", "\x8A\x77", 1, kOne + Sj({0x8A77})},
        {"a code without a character keeps its place", "a\x80" "b\x7F", 1,
         kOne + "a\xFF\xFF" "b\xFF\xFF"},
        {"a lead byte at the end is dropped", "a\x8A", 1, kOne + "a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Hex(Render(c.body, c.size).imi), Hex(c.imi)) << c.what;
}

// With "a" and 19 separators there are 20 meanings. The 18th gets 0xF8EB + 17 = 0xF8FC, the last
// code of the first range, so the 19th and 20th take 0xF940 and 0xF941, not 0xF8FD.
TEST(EiwaRender, NineteenthMeaningUsesTheSecondRange) {
    std::string body = "a";
    for (int i = 0; i < 19; ++i)
        body += "\x81\x5F";
    std::string imi = Render(body, 1).imi;
    ASSERT_GE(imi.size(), 6u);
    EXPECT_EQ(Hex(imi.substr(imi.size() - 6)), Hex(Sj({0xF8FC, 0xF940, 0xF941})));
}

// Byte 0x02 opens the example block and 0xFF the inflection block, and each runs to the next block
// byte or to the end of the body. Inside examples, ＼ ends an English line and its Japanese line
// starts with an ideographic space (0x8140), while "/" is copied. Each inflection line starts with
// 0x8140 unless a mark glyph opens it.
TEST(EiwaRender, ExamplesAndInflections) {
    struct Blocks {
        const char *what;
        std::string body;
        std::string imi, rei, henka;
    } cases[] = {
        {"no blocks", "a", kOne + "a", "", ""},
        {"examples to the end of the body",
         "a\x02He\x81\x5F\x94\xDE/I a/b\x81\x5F\x8E\x84", kOne + "a",
         Sj({0x819F}) + "He" + kCrLf + Sj({0x8140, 0x94DE}) + kCrLf + Sj({0x819F}) +
             "I a/b" + kCrLf + Sj({0x8140, 0x8E84}),
         ""},
        {"examples then inflections", "a\x02X\xFF\xEB\xD5xs", kOne + "a",
         Sj({0x819F}) + "X", Sj({0x8140, 0xF95F, 0xF960}) + "xs"},
        {"inflections only, with a mark",
         "a\xFF\xEB\xC9\xEB\xD5xs\xEB\xD6ys\x82\x51", kOne + "a", "",
         kPos1 + Sj({0xF95F, 0xF960}) + "xs" + kCrLf + Sj({0x8140, 0xF961, 0xF962}) + "ys2"},
        {"example marks inside the block", "a\x02\x02x", kOne + "a", Sj({0x819F, 0xF94E}) + "x", ""},
    };
    for (const Blocks &c : cases) {
        Rendered r = Render(c.body, 1);
        EXPECT_EQ(Hex(r.imi), Hex(c.imi)) << c.what;
        EXPECT_EQ(Hex(r.rei), Hex(c.rei)) << c.what;
        EXPECT_EQ(Hex(r.henka), Hex(c.henka)) << c.what;
    }
}

// Whatever a 972-byte body says, each text stays in its buffer: the fields
// after it keep their filler.
TEST(EiwaRender, NoBufferIsOverrun) {
    struct Flood {
        std::string what;
        std::string body;
    };
    // These bodies are built to expand as much as possible. 0xED alone renders as す。, four bytes
    // per input byte, and the runaway cases open an example or inflection block that never closes.
    std::vector<Flood> cases = {
        {"meaning", std::string(972, '\xED')},
        {"runaway example block", "\x02" + std::string(971, '\xED')},
        {"inflections", "\xFF" + std::string(971, '\xED')},
        {"numbers", "a" + [] { std::string s; for (int i = 0; i < 485; ++i) s += "\x81\x5F"; return s; }()},
        {"marks", [] { std::string s; for (int i = 0; i < 486; ++i) s += "\xEB\xC9"; return s; }()},
    };
    // Bodies of random bytes: unknown private codes, stray block bytes,
    // pairs cut at the end.
    std::mt19937 rng(972);
    // The seed is fixed, so each run checks the same 300 bodies of 0 to 972 bytes.
    for (int n = 0; n < 300; ++n) {
        std::string body(rng() % 973, '\0');
        for (char &c : body)
            c = static_cast<char>(rng() & 0xFF);
        cases.push_back({"random body " + std::to_string(n), body});
    }
    for (const Flood &c : cases) {
        EDATA ed;
        std::memset(&ed, 0x55, sizeof ed);
        ed.nEngSizeFlg = 0;
        KEMFHDL fh{};
        T313Render(reinterpret_cast<const unsigned char *>(c.body.data()),
                   static_cast<LONG>(c.body.size()), &ed, &fh);
        // strnlen stops at the buffer size, so a length below sizeof proves that a terminator lies
        // inside each buffer.
        EXPECT_LT(strnlen(ed.szIBuf, sizeof ed.szIBuf), sizeof ed.szIBuf) << c.what;
        EXPECT_LT(strnlen(ed.szReibunBuf, sizeof ed.szReibunBuf), sizeof ed.szReibunBuf) << c.what;
        EXPECT_LT(strnlen(ed.szHenkaBuf, sizeof ed.szHenkaBuf), sizeof ed.szHenkaBuf) << c.what;
        for (BYTE b : ed.aHistory)
            ASSERT_EQ(b, 0x55) << c.what;
        // An empty text leaves the rest of its buffer as it was, so a text
        // running over from the field before would show here.
        for (const char *buf : {ed.szHenkaBuf, ed.szReibunBuf}) {
            if (buf[0] == '\0') {
                EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0x55) << c.what;
            }
        }
    }
}

} // namespace

// Every byte through the kept conversion gives what the shared meaning-code
// conversion gives with its NULs removed, for both widths and every file
// whose texts go through it.
TEST(EiwaRender, EveryByteConvertsAsTheSharedConversion) {
    KEMFHDL fh{};
    size_t taken = 0;
    for (LONG nFile : {AREA_EEIG, AREA_EKAN, AREA_WAEI}) {
        for (LONG nSize : {0, 1, 2}) {
            for (int c = 0; c < 256; ++c) {
                char direct[8] = {}, kept[8] = {};
                LONG n = T11731CdChange(static_cast<BYTE>(c), direct, nSize, nFile, &fh);
                std::string expected;
                for (LONG i = 0; i < n; ++i)
                    if (direct[i] != '\0')
                        expected += direct[i];
                // A direct result made only of NUL bytes must come back as -1, not 0. One NUL with
                // n = 1 expects -1, while n of 0 or below expects 0 and an empty kept text.
                const LONG nExpected = n > 0 && expected.empty() ? -1 : static_cast<LONG>(expected.size());
                const LONG got = T3CdChange(static_cast<BYTE>(c), kept, nSize, nFile, &fh);
                ASSERT_EQ(got, nExpected) << "byte " << c << " size " << nSize << " file " << nFile;
                ASSERT_EQ(std::string(kept, static_cast<size_t>(got > 0 ? got : 0)), expected) << "byte " << c;
                taken += got != 0;
            }
        }
    }
    // More than 900 of the 2304 conversions must yield text, so the comparison does not rest on
    // empty results.
    EXPECT_GT(taken, 3u * 3 * 100); // most bytes are characters of their own
}
