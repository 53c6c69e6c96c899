// Source lines: which are accepted and how their fields are stored, and the
// rules that skip a line (each with its reason).
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "kokuwa_test_util.h"
#include "meaning_text.h"
#include "source_format.h"

using kemc::Reject;
using kemtest::Hex;

namespace {

std::string Repeat(const std::string &s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string Line(const std::string &reading, const std::string &notations,
                 const std::string &kokugo = "k", const std::string &waei = "w",
                 const std::string &derived = "") {
    return reading + '\t' + notations + '\t' + derived + '\t' + kokugo + '\t' + waei;
}

} // namespace

TEST(SourceLine, SkipRules) {
    struct Case {
        std::string line;
        Reject why;
    };
    const std::string kana15 = "あいうえおかきくけこさしすせそ";
    const Case cases[] = {
        {"かき\t柿", Reject::BadLine},
        {"かき\t柿\t\tx\ty\tz", Reject::BadLine},
        {Line("", "柿"), Reject::BadReading},
        {Line("かa", ""), Reject::BadReading},          // letters sort apart
        {Line("ーか", ""), Reject::BadReading},         // long vowel first
        {Line("・ー", ""), Reject::BadReading},         // no kana before it
        {Line("ゐど", "井戸"), Reject::BadReading},     // no dictionary code
        {Line("漢", ""), Reject::BadReading},
        {Line("か`", ""), Reject::BadReading},
        {Line(kana15 + "た", ""), Reject::ReadingTooLong},
        {Line("かき", "・柿"), Reject::BadNotation},    // nothing to compare
        {Line("かき", "柿`"), Reject::BadNotation},
        {Line("かき", Repeat("柿", 16)), Reject::NotationTooLong},
        {Line("かき", "柿;" + Repeat("柿", 16)), Reject::NotationTooLong},
        {Line("かき", "柿", "k", "w", Repeat("柿", 16)), Reject::NotationTooLong},
        {Line("かき", "柿\xF0\x9F\x98\x80"), Reject::NotShiftJis},
        {Line("かき", "柿", "\xE9\xBB\x91"), Reject::NotShiftJis},  // 黑: lead FC
        {Line("かき", "柿", "\xff"), Reject::BadLine},
        {Line("かき", "柿", "a\\qb"), Reject::BadEscape},
        {Line("かき", "柿", "a\\x4"), Reject::BadEscape},
        {Line("かき", "柿", "a\\"), Reject::BadEscape},
        {Line("かき", "柿", "a\\6"), Reject::BadEscape},
        {Line("かき", "柿", "\\x81"), Reject::BadMeaningByte},
        {Line("かき", "柿", "k", "a\\x9F"), Reject::BadMeaningByte},
        {Line("かき", "柿", std::string(256, 'a')), Reject::KokugoTooLong},
        {Line("かき", "柿", Repeat("\\2", 100)), Reject::DisplayOverflow},
        {Line("かき", "柿", "k", std::string(300, 'a')), Reject::DisplayOverflow},
        {Line("かき", "柿", "k", Repeat("{", 150)), Reject::DisplayOverflow},
        {Line("かき", "柿", "k", std::string(65536, 'a')), Reject::WaeiTooLong},
    };
    for (const Case &c : cases) {
        kemc::SourceEntry e;
        EXPECT_EQ(kemc::ParseSourceLine(c.line, e), c.why)
            << c.line.substr(0, 80) << " -> expected " << kemc::RejectName(c.why);
    }
}

TEST(SourceLine, LimitsThatStillFit) {
    const std::string kana15 = "あいうえおかきくけこさしすせそ";
    const std::string lines[] = {
        Line(kana15, ""),                                  // 15 codes, 30-byte notation
        Line("かき", Repeat("柿", 15)),                     // 30 bytes
        Line("かき", "柿", std::string(255, 'a')),          // 255 bytes, 514 shown
        Line("かき", "柿", Repeat("\\2", 99)),              // 2 + 99 * 6 + 2 = 598
        Line("かき", "柿", "k", std::string(299, 'a')),     // 2 + 598 = 600
        Line("カーキ", "", "\\x81\\x40"),                   // long vowel after a kana
        Line("かき", "柿", "k"),                            // four fields: no Waei
        Line("かき", "柿", "k", "w") + "\r",
    };
    for (const std::string &l : lines) {
        kemc::SourceEntry e;
        EXPECT_EQ(kemc::ParseSourceLine(l, e), Reject::None) << l.substr(0, 80);
    }
}

TEST(SourceLine, FieldsStored) {
    kemc::SourceEntry e;
    // Half-width input becomes the full-width form a typed search word takes.
    ASSERT_EQ(kemc::ParseSourceLine("ｶｷﾞ\tTｼｬﾂ;鍵\tカギ;鍵\t\\3\t", e), Reject::None);
    EXPECT_EQ(e.reading, std::string("\x85\x88"));  // カ 133, ギ 136
    ASSERT_EQ(e.notations.size(), 2u);
    EXPECT_EQ(e.notations[0], std::string("\x82\x73\x83\x56\x83\x83\x83\x63"));  // Ｔシャツ
    EXPECT_EQ(e.notations[1], std::string("\x8C\xAE"));
    EXPECT_FALSE(e.bWaei);
    // Derived forms serve only Waei: without a Waei meaning they are dropped
    // (鍵 is a notation already, so only カギ counts).
    EXPECT_TRUE(e.derived.empty());
    EXPECT_EQ(e.iDroppedDerived, 1u);

    // Empty notations: the reading as written; a derived form equal to a
    // notation stays a notation only.
    ASSERT_EQ(kemc::ParseSourceLine("すし\t\tすし;寿司\tx\ty", e), Reject::None);
    ASSERT_EQ(e.notations.size(), 1u);
    EXPECT_EQ(e.notations[0], std::string("\x82\xB7\x82\xB5"));
    ASSERT_EQ(e.derived.size(), 1u);
    EXPECT_EQ(e.derived[0], std::string("\x8E\xF5\x8E\x69"));
    EXPECT_TRUE(e.bWaei);

    // 人々 is searched for as 人人, so that form is added.
    ASSERT_EQ(kemc::ParseSourceLine("ひとびと\t人々\t\tx\ty", e), Reject::None);
    ASSERT_EQ(e.notations.size(), 2u);
    EXPECT_EQ(e.notations[0], std::string("\x90\x6C\x81\x58"));
    EXPECT_EQ(e.notations[1], std::string("\x90\x6C\x90\x6C"));
}

TEST(MeaningText, Encoding) {
    struct Case {
        const char *src;
        const char *hex;
    };
    const Case cases[] = {
        {"\\1\\2\\3\\4\\5", "01 02 03 04 05"},
        {"a\\\\b", "61 5C 62"},
        {"\\xA0\\x7f", "A0 7F"},
        {"{x}|[y]", "7B 78 7D 7C 5B 79 5D"},
        // Plain, voiced and small hiragana, ー and punctuation as one byte.
        {"あがぁっを。ー", "B1 06 A7 AF A6 A1 B0"},
        {"ぱんトルン", "1A DD FC FD FE"},
        // Katakana (other than トルン), kanji and full-width letters as pairs.
        {"ア漢Ａ", "8341 8ABF 8260"},
        // Half-width katakana is stored full width: its byte would read as
        // hiragana here.
        {"ｱ", "8341"},
        // User-defined characters in order from 0xF040, across a lead byte.
        {"\xEE\x80\x80\xEE\x80\xBF\xEE\x82\xBC", "F040 F080 F140"},
    };
    for (const Case &c : cases) {
        kemc::Bytes out;
        EXPECT_EQ(kemc::EncodeMeaning(c.src, out), Reject::None) << c.src;
        EXPECT_EQ(out, Hex(c.hex)) << c.src;
    }
}

TEST(MeaningText, DecodedSizeBound) {
    using kemc::MeaningDic;
    struct Case {
        const char *hex;
        MeaningDic dic;
        size_t bound;
    };
    const Case cases[] = {
        {"", MeaningDic::Kokugo, 4},               // start glyph and 。
        {"", MeaningDic::Waei, 2},
        {"02", MeaningDic::Kokugo, 10},            // 。 CR LF glyph
        {"01 05", MeaningDic::Kokugo, 12},
        {"02", MeaningDic::Waei, 4},               // a glyph only
        {"7B 5B 7C", MeaningDic::Waei, 12},        // CR LF + character, CR LF
        {"7B 5B 7C", MeaningDic::Kokugo, 10},      // ordinary characters
        {"ED", MeaningDic::Waei, 6},               // す。
        {"8341 B1", MeaningDic::Waei, 6},          // a pair, one byte
    };
    for (const Case &c : cases)
        EXPECT_EQ(kemc::DecodedSizeBound(Hex(c.hex), c.dic), c.bound) << c.hex;
}

TEST(SourceText, CountsPerReason) {
    const std::string text =
        "\xEF\xBB\xBF#\n"
        "かき\t柿\t\tx\ty\n"
        "ゐ\t\t\tx\ty\n"
        "ゑ\t\t\tx\ty\n"
        "broken line\n"
        "かき\t柿\t\t\\q\ty\n"
        "ひと\t人\t\tx\ty\n";
    kemc::KokuWaReport r;
    const auto entries = kemc::ParseSource(text, r);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].iLine, 2u);
    EXPECT_EQ(entries[1].iLine, 7u);
    EXPECT_EQ(r.iLines, 6u);
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::BadReading)], 2u);
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::BadLine)], 1u);
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::BadEscape)], 1u);
}

TEST(SourceText, RandomBytesNeverBreakTheLimits) {
    // Garbage built from the bytes that matter to the parser (TAB, ';', '\\',
    // '・', kana, UTF-8 fragments): nothing may crash, and whatever is
    // accepted must respect the record limits.
    const std::string pieces[] = {"\t", ";", "\\", "\\x", "\\1", "8", "F", "・", "か", "ー",
                                  "ア", "柿", "a", "\xE3", "\x81", "\xFF", "\r", "{", "|",
                                  "\xEE\x80\x80", "`", " "};
    std::mt19937 rng(7);
    std::string text;
    for (int line = 0; line < 3000; ++line) {
        const size_t n = rng() % 40;
        for (size_t k = 0; k < n; ++k)
            text += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
        text += '\n';
    }
    kemc::KokuWaReport r;
    const auto entries = kemc::ParseSource(text, r);
    size_t rejected = 0;
    for (size_t c : r.rejected)
        rejected += c;
    EXPECT_EQ(entries.size() + rejected, r.iLines);
    for (const auto &e : entries) {
        EXPECT_LE(e.reading.size(), kemc::kMaxReadingCodes);
        for (const auto &n : e.notations)
            EXPECT_LE(n.size(), kemc::kMaxNotationBytes);
        EXPECT_LE(e.kokugo.size(), kemc::kMaxKokugoBytes);
        EXPECT_TRUE(kemc::LeadBytesComplete(e.kokugo));
        EXPECT_LE(kemc::DecodedSizeBound(e.waei, kemc::MeaningDic::Waei), kemc::kMeaningDisplayMax);
    }
    kemc::DicSet set;
    std::string error;
    EXPECT_TRUE(kemc::CompileKokuWa(text, set, r, error)) << error;
}
