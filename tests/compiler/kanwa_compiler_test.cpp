// The kanji compiler's areas, checked against bytes written out by hand, its
// source checks, and how it writes into a dictionary directory.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "kanwa_compiler.h"
#include "kemwsub.h"
#include "kokuwa_compiler.h"

using kemc::Bytes;

namespace {

const char kSource[] =
    "radical\t2\t#7621\t1\tぼう\n"
    "radical\t30\t口\t3\tくち\n"
    "radical\t39\t子\t3\tこ\n"
    "radical\t85\t水\t4\tみず\n"
    "kanji\t港\t85\t12\t常\tコウ みなと\t\tharbour\t\t水\n"
    "kanji\t学\t39\t8\t教\tガク まな.ぶ\t\tlearning\t學\t子\n"
    "kanji\t字\t39\t6\t\tジ\t\tletter\t\t子\n"
    "kanji\t中\t2\t4\t\tチュウ\t\tmiddle\t\t#7621\n";

kemc::AreaMap Build(const char *src) {
    kemc::DicSet set;
    kemc::KanwaReport report;
    std::string error;
    EXPECT_TRUE(kemc::CompileKanwa(src, set, report, error)) << error;
    EXPECT_TRUE(report.rejected.empty());
    return set.areas;
}

Bytes Slice(const Bytes &b, size_t at, size_t n) {
    return Bytes(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

bool Contains(const Bytes &hay, const Bytes &needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

size_t Cell(unsigned jis) { return ((jis >> 8) - 0x30) * 94 + ((jis & 0xFF) - 0x21); }

} // namespace

TEST(KanwaCompiler, KanjiRecordAndCodeTable) {
    kemc::AreaMap a = Build(kSource);
    const Bytes &kwj = a[AREA_KWJ], &kw = a[AREA_KW];
    ASSERT_EQ(kwj.size(), 3u * 69 * 94);
    // 港 (JIS 3941): kind 128, no variants, radical 85, 12 strokes, then the
    // text: section 5, コウ　みなと, section 2, harbour.
    const size_t c = Cell(0x3941);
    const size_t at = (size_t{kwj[3 * c]} << 16) | (size_t{kwj[3 * c + 1]} << 8) | kwj[3 * c + 2];
    const Bytes record = {0x80, 0x0A, 0xA6, 0x00, 0x15,
                          0x05, 0x83, 0x52, 0x83, 0x45, 0x81, 0x40, 0x82, 0xDD, 0x82, 0xC8, 0x82, 0xC6,
                          0x02, 'h', 'a', 'r', 'b', 'o', 'u', 'r'};
    ASSERT_LE(at + record.size(), kw.size());
    EXPECT_EQ(Slice(kw, at, record.size()), record);
    // 学 (3358): kind 32 with one variant 學 stored as Shift-JIS 9B 7B after
    // the text; radical 39 and 8 strokes.
    const size_t g = Cell(0x3358);
    const size_t at2 = (size_t{kwj[3 * g]} << 16) | (size_t{kwj[3 * g + 1]} << 8) | kwj[3 * g + 2];
    EXPECT_EQ(Slice(kw, at2, 3), (Bytes{0x21, 0x04, 0xE4}));
    const size_t y = ((kw[at2 + 3] & 0x7F) << 8) | kw[at2 + 4];
    EXPECT_EQ(Slice(kw, at2 + 5 + y, 2), (Bytes{0x9B, 0x7B}));
    // A code without a kanji has no record.
    EXPECT_EQ(Slice(kwj, 3 * Cell(0x3021), 3), (Bytes{0xFF, 0xFF, 0xFF}));
}

TEST(KanwaCompiler, CandidateListsAndRadicalTables) {
    kemc::AreaMap a = Build(kSource);
    // Strokes 12 lists 港 alone; strokes 5 nothing.
    const Bytes &s1 = a[AREA_KWS1], &s2 = a[AREA_KWS2];
    ASSERT_EQ(s1.size(), 4u * 33);
    const size_t off = (s1[44] << 8) | s1[45];
    EXPECT_EQ(Slice(s1, 46, 2), (Bytes{0x00, 0x01}));
    EXPECT_EQ(Slice(s2, off, 2), (Bytes{0x39, 0x41}));
    EXPECT_EQ(Slice(s1, 18, 2), (Bytes{0x00, 0x00}));
    // Radicals of three strokes: 口 (387D, 30) and 子 (3B52, 39); none of two.
    const Bytes &k1 = a[AREA_KWBK1], &k2 = a[AREA_KWBK2];
    ASSERT_EQ(k1.size(), 3u * 17);
    EXPECT_EQ(Slice(k1, 3, 3), (Bytes{0xFF, 0xFF, 0x00}));
    EXPECT_EQ(k1[8], 2);
    const size_t b = (k1[6] << 8) | k1[7];
    EXPECT_EQ(Slice(k2, b, 8), (Bytes{0x38, 0x7D, 0x00, 0x1E, 0x3B, 0x52, 0x00, 0x27}));
    // Radical records: number, glyph, name length, name (ぼう).
    EXPECT_EQ(Slice(a[AREA_KWBD], 0, 7), (Bytes{0x00, 0x02, 0x76, 0x21, 0x02, 0x65, 0x2F}));
    EXPECT_EQ(a[AREA_KWBD].back(), 0xFF);
    EXPECT_EQ(Slice(a[AREA_KWBDI], 0, 2), (Bytes{0x00, 0x00}));
    // Readings: ガク as first written (codes 86 89) lists 学.
    EXPECT_TRUE(Contains(a[AREA_KWO3], Bytes{0x02, 0x86, 0x89, 0x00, 0x01, 0x33, 0x58}));
    EXPECT_EQ(a[AREA_KWO3].back(), 0xFF);
    // Radical 39 lists 学 and 字.
    const Bytes &b1 = a[AREA_KWB1];
    const size_t r = (b1[4 * 38] << 8) | b1[4 * 38 + 1];
    EXPECT_EQ(Slice(b1, 4 * 38 + 2, 2), (Bytes{0x00, 0x02}));
    EXPECT_EQ(Slice(a[AREA_KWB2], r, 4), (Bytes{0x33, 0x58, 0x3B, 0x7A}));
}

TEST(KanwaCompiler, ComponentFile) {
    kemc::AreaMap a = Build(kSource);
    const Bytes &p1 = a[AREA_KWKP1], &p2 = a[AREA_KWKP2], &kbi = a[AREA_KWKBI];
    ASSERT_EQ(p1.size(), 5u * 71 * 94);
    const size_t c = Cell(0x3B52); // 子
    EXPECT_EQ(Slice(p1, 5 * c + 3, 2), (Bytes{0x00, 0x02}));
    const size_t off = (size_t{p1[5 * c]} << 16) | (size_t{p1[5 * c + 1]} << 8) | p1[5 * c + 2];
    EXPECT_EQ(Slice(p2, off, 4), (Bytes{0x33, 0x58, 0x3B, 0x7A}));
    EXPECT_EQ(Slice(p1, 5 * Cell(0x3021), 5), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The user-defined radical glyph's component entry lies in row 0x76.
    EXPECT_EQ(Slice(p1, 5 * Cell(0x7621) + 3, 2), (Bytes{0x00, 0x01}));
    // Radical of every kanji and radical glyph, by code, then the end.
    EXPECT_EQ(Slice(kbi, 0, 4), (Bytes{0x33, 0x58, 0x00, 0x27}));
    ASSERT_GE(kbi.size(), 8u);
    EXPECT_EQ(Slice(kbi, kbi.size() - 8, 8), (Bytes{0x76, 0x21, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF}));
    for (size_t i = 4; i + 8 <= kbi.size(); i += 4)
        EXPECT_LT((kbi[i - 4] << 8) | kbi[i - 3], (kbi[i] << 8) | kbi[i + 1]);
}

TEST(KanwaCompiler, BadLinesAreReportedAndSkipped) {
    const char *bad[] = {
        "kanji\tあ\t1\t3\t\tア\t\tx\t\t\n",           // not a kanji
        "kanji\t学\t0\t8\t\tガク\t\tx\t\t\n",          // radical 0
        "kanji\t学\t39\t64\t\tガク\t\tx\t\t\n",        // too many strokes
        "kanji\t学\t39\t8\t新\tガク\t\tx\t\t\n",       // unknown kind
        "kanji\t学\t39\t8\t\tgaku\t\tx\t\t\n",        // reading without kana
        "kanji\t学\t39\t8\t\tガク\t\tx\tあ\t\n",       // variant not a kanji
        "kanji\t学\t39\t8\t\tガク\t\tx\t\t子 #2921\n",  // component out of range
        "kanji\t学\t39\t8\n",                          // fields missing
        "radical\t1\t一\t18\tいち\n",                   // radical strokes
        "radical\t1\t一\t1\t1\n",                       // name without kana
        "radical\t1\t#7G21\t1\tいち\n",                 // bad glyph code
        "component\tあ\tこ\n",                           // not a component code
        "reference\tあ\n",                              // not a kanji
        "reference\t吾\t5\n",                           // fields left over
        "other\tline\n",
    };
    for (const char *line : bad) {
        kemc::KanwaSource src = kemc::ParseKanwaSource(line);
        EXPECT_EQ(src.rejected.size(), 1u) << line;
        EXPECT_TRUE(src.kanji.empty() && src.radicals.empty() && src.components.empty()) << line;
    }
    kemc::KanwaSource ok = kemc::ParseKanwaSource("# comment\n\nkanji\t学\t39\t8\t\tガク\t\tx\t\t\r\n");
    EXPECT_TRUE(ok.rejected.empty());
    EXPECT_EQ(ok.kanji.size(), 1u);
}

TEST(KanwaCompiler, ReferenceCharactersFollowTheRadicalsInThePalette) {
    // 吾 and 五 follow the radicals, a radical glyph (子) is not offered
    // twice, and the entries of kanji keep their radical texts.
    std::string src = kSource;
    src += "kanji\t語\t149\t14\t\tゴ\t\tword\t\t言 吾 五 口\n"
           "radical\t149\t言\t7\tげん\n"
           "reference\t五\nreference\t子\nreference\t吾\n";
    kemc::DicSet set;
    kemc::KanwaReport report;
    std::string error;
    ASSERT_TRUE(kemc::CompileKanwa(src, set, report, error)) << error;
    EXPECT_TRUE(report.rejected.empty());
    EXPECT_EQ(report.counts.iReferences, 2u);
    kemtest::TempDir dir;
    ASSERT_TRUE(kemc::WriteKanwaFiles(dir.path(), set, error)) << error;
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    char buf[601];
    ASSERT_EQ(SetBusyu(buf, &fh), 7);
    EXPECT_EQ(std::string(buf), "\xF9\x73\x8c\xfb\x8e\x71\x90\x85\x8c\xbe\x8c\xdc\x8c\xe1"); // 丨口子水言五吾
    KDATA kd{};
    JOKEN jk{};
    kd.nModeFlg = KEM_KMODE_ENTRY;
    kd.aOyaji[0] = '\x8c'; // 語
    kd.aOyaji[1] = '\xea';
    ASSERT_EQ(SrchKanwa(&kd, &jk, &fh), 1);
    EXPECT_EQ(std::string(kd.szImiBuf).substr(0, 4), "\x8c\xbe\x81\x69"); // 言（
    CloseKemdic(&fh);

    // The palette holds 300 glyphs: what does not fit is counted, not written.
    std::string many;
    char line[48];
    for (int r = 0; r < 214; ++r) {
        std::snprintf(line, sizeof line, "radical\t%d\t#%04X\t1\tいち\n", r + 1,
                      0x3021 + 0x100 * (r / 94) + r % 94);
        many += line;
    }
    for (int i = 0; i < 90; ++i) {
        std::snprintf(line, sizeof line, "reference\t#%04X\n", 0x4021 + 0x100 * (i / 94) + i % 94);
        many += line;
    }
    kemc::DicSet big;
    ASSERT_TRUE(kemc::CompileKanwa(many, big, report, error)) << error;
    EXPECT_TRUE(report.rejected.empty()) << report.rejected[0];
    EXPECT_EQ(report.counts.iReferences, 86u);
    EXPECT_EQ(report.counts.iCutReferences, 4u);
}

TEST(KanwaCompiler, LongTextsAreShortenedToTheDisplay) {
    std::string src = "radical\t39\t子\t3\tこ\nkanji\t学\t39\t8\t\tガク\t\t";
    src += std::string(5000, 'w');
    src += "\t學\t\n";
    kemc::DicSet set;
    kemc::KanwaReport report;
    std::string error;
    ASSERT_TRUE(kemc::CompileKanwa(src, set, report, error));
    EXPECT_EQ(report.counts.iCutTexts, 1u);
    // The variant still follows the shortened text.
    const Bytes &kw = set.areas[AREA_KW];
    const size_t y = ((kw[3] & 0x7F) << 8) | kw[4];
    EXPECT_LT(y, 1000u);
    EXPECT_EQ(Slice(kw, 5 + y, 2), (Bytes{0x9B, 0x7B}));
}

TEST(KanwaCompiler, WritesIntoAnExistingSetOrCreatesOne) {
    kemtest::TempDir dir;
    std::string error;
    // A Japanese set first; the kanji files join it and leave it alone.
    kemc::DicSet koku;
    kemc::KokuWaReport kr;
    ASSERT_TRUE(kemc::CompileKokuWa("がく\t学\t\t学問。\tlearning\n", koku, kr, error));
    ASSERT_TRUE(kemc::WriteDicSet(dir.path(), koku, kemc::kCurrentStamp, error));
    const Bytes dozure = kemtest::ReadBytes(dir.file("dozure04"));
    const Bytes before02 = kemtest::ReadBytes(dir.file("kemdic02"));
    kemc::DicSet set;
    kemc::KanwaReport report;
    ASSERT_TRUE(kemc::CompileKanwa(kSource, set, report, error));
    ASSERT_TRUE(kemc::WriteKanwaFiles(dir.path(), set, error)) << error;
    EXPECT_EQ(kemtest::ReadBytes(dir.file("dozure04")), dozure);
    EXPECT_NE(kemtest::ReadBytes(dir.file("kemdic02")), before02);

    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    KDATA kd{};
    JOKEN jk{};
    kd.nModeFlg = KEM_KMODE_ENTRY;
    kd.aOyaji[0] = 0x8A; // 学
    kd.aOyaji[1] = 0x77;
    EXPECT_EQ(SrchKanwa(&kd, &jk, &fh), 1);
    EXPECT_EQ(LONG{kd.nKokuJukugo}, 3);
    CloseKemdic(&fh);

    // A fresh directory gets a whole set in which the entry works too.
    kemtest::TempDir fresh;
    ASSERT_TRUE(kemc::WriteKanwaFiles(fresh.path(), set, error)) << error;
    KEMFHDL fh2{};
    ASSERT_EQ(OpenKemdic(&fh2, fresh.path().c_str()), 1);
    EXPECT_EQ(SrchKanwa(&kd, &jk, &fh2), 1);
    EXPECT_EQ(LONG{kd.nKokuJukugo}, 0);
    EXPECT_NE(std::string(kd.szImiBuf).find("\x81\x69"), std::string::npos);
    CloseKemdic(&fh2);
}

TEST(KanwaCompiler, UserDefinedCharactersInTextsStayWhole) {
    // U+E000 is the first user-defined cell, Shift-JIS F0 40; the half-width
    // ｶ goes in full width (カ, 83 4A).
    kemc::AreaMap a = Build("radical\t39\t子\t3\tこ\n"
                            "kanji\t学\t39\t8\t\t\t\t\xEE\x80\x80\xEF\xBD\xB6x\t\t\n");
    const Bytes &kw = a[AREA_KW];
    EXPECT_EQ(Slice(kw, 5, 6), (Bytes{0x02, 0xF0, 0x40, 0x83, 0x4A, 'x'}));
    EXPECT_EQ(kw[4], 6);
}
