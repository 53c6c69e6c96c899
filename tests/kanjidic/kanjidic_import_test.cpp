// The KANJIDIC importer: one line's fields, the radical table, and a few real
// lines through the compiler into a searchable dictionary.
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "euc_text.h"
#include "kanjidic_import.h"
#include "kanwa_compiler.h"
#include "kemwsub.h"

namespace {

const char kGaku[] =
    "学 3358 U5b66 B39 G1 S8 XJ0555C XJ0555D XJ14157 F63 J4 N1271 V1294 H2555 "
    "DK1625 I3n4.2 Q3240.7 Yxue2 Whag ガク まな.ぶ T1 たか のり {study} {learning} "
    "{science} ";
const char kA[] =
    "亜 3021 U4e9c B1 C7 G8 S7 XJ05033 F1509 N43 V81 Yya4 Wa ア つ.ぐ T1 や つぎ "
    "つぐ {Asia} {rank next} {come after} {-ous} ";
const char kSaki[] =
    "嵜 5A68 U5d5c B46 S12 N1448 V1510 Yqi2 Wgi キ さき {headland} {(kokuji)} ";

} // namespace

TEST(KanjidicLine, FieldsOfOneEntry) {
    kanjidic::Entry e;
    ASSERT_TRUE(kanjidic::ParseLine(kGaku, e));
    EXPECT_EQ(e.kanji, "学");
    EXPECT_EQ(e.wJis, 0x3358);
    EXPECT_EQ(e.iRadical, 39);
    EXPECT_EQ(e.iStrokes, 8);
    EXPECT_EQ(e.iGrade, 1);
    EXPECT_EQ(e.readings, (std::vector<std::string>{"ガク", "まな.ぶ"}));
    EXPECT_EQ(e.nanori, (std::vector<std::string>{"たか", "のり"}));
    EXPECT_EQ(e.meanings, (std::vector<std::string>{"study", "learning", "science"}));
    // JIS X 0208 variants only (XJ1 is another character set).
    EXPECT_EQ(e.variants, (std::vector<uint16_t>{0x555C, 0x555D}));

    // The classical radical (B), not the Nelson one (C).
    ASSERT_TRUE(kanjidic::ParseLine(kA, e));
    EXPECT_EQ(e.iRadical, 1);
    EXPECT_EQ(e.meanings.size(), 4u);
    EXPECT_EQ(e.meanings[1], "rank next");

    const char *bad[] = {
        "# KANJIDIC JIS X 0208 Kanji Information File/",
        "学 3358 S8 ガク {study}",          // no radical
        "学 3358 B39 ガク {study}",         // no strokes
        "学 2422 B39 S8 ガク {study}",      // not a kanji code
        "学 3358 B39 S8 ガク {study",       // unclosed meaning
        "",
    };
    for (const char *line : bad)
        EXPECT_FALSE(kanjidic::ParseLine(line, e)) << line;
}

TEST(KanjidicRadicals, TableIsUsableByTheCompiler) {
    std::set<uint16_t> glyphs;
    int iPrevStrokes = 1;
    for (int r = 1; r <= 214; ++r) {
        const kanjidic::RadicalInfo &ri = kanjidic::kRadicals[r - 1];
        uint16_t jis = 0;
        ASSERT_TRUE(kemc::ParseGlyph(ri.glyph, jis)) << r;
        // Radicals are numbered by stroke count.
        EXPECT_GE(ri.iStrokes, iPrevStrokes) << r;
        iPrevStrokes = ri.iStrokes;
        EXPECT_TRUE(glyphs.insert(jis).second) << r;
        if (jis >= 0x7621) {
            // Only cells a user can type back.
            EXPECT_LE(jis, 0x7637) << r;
        }
    }
    EXPECT_EQ(kanjidic::kRadicals[1].iStrokes, 1);
    EXPECT_EQ(kanjidic::kRadicals[213].iStrokes, 17);
}

TEST(KanjidicImport, RealLinesBecomeASearchableDictionary) {
    const std::string euc = ToEuc(std::string("# header\n") + kGaku + "\n" + kA + "\n" + kSaki + "\n");
    kanjidic::Report report;
    const std::string src = kanjidic::ToKanwaSource(euc, report);
    EXPECT_EQ(report.iKanji, 3u);
    EXPECT_EQ(report.iSkipped, 1u);
    EXPECT_EQ(report.iVariants, 3u);

    kemc::DicSet set;
    kemc::KanwaReport kr;
    std::string error;
    ASSERT_TRUE(kemc::CompileKanwa(src, set, kr, error)) << error;
    EXPECT_TRUE(kr.rejected.empty()) << kr.rejected[0];
    EXPECT_EQ(kr.counts.iRadicals, 214u);
    kemtest::TempDir dir;
    ASSERT_TRUE(kemc::WriteKanwaFiles(dir.path(), set, error)) << error;
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);

    // The kun reading まな.ぶ (dot and all) finds 学; strokes 8 narrow ガク.
    JOKEN jk{};
    KDATA kd{};
    jk.nJoken1 = 4;
    std::strcpy(jk.szBuf1, "\x82\xdc\x82\xc8.\x82\xd4"); // まな.ぶ
    ASSERT_EQ(SrchKanwa(&kd, &jk, &fh), 3);
    ASSERT_EQ(LONG{jk.iKanjiCnt}, 1);
    EXPECT_EQ(std::string(jk.szKanjiBuf, 2), "\x8a\x77");
    // The component stand-in: the radical 子 as a component.
    std::memset(&jk, 0, sizeof jk);
    jk.nJoken1 = 1;
    std::strcpy(jk.szBuf1, "\x8e\x71"); // 子
    ASSERT_EQ(SrchKanwa(&kd, &jk, &fh), 3);
    EXPECT_EQ(std::string(jk.szKanjiBuf, 2), "\x8a\x77");

    // The entry: mark, radical, strokes, readings and the English meanings.
    kd.nModeFlg = KEM_KMODE_ENTRY;
    kd.aOyaji[0] = 0x8a;
    kd.aOyaji[1] = 0x77;
    ASSERT_EQ(SrchKanwa(&kd, &jk, &fh), 1);
    const std::string text = kd.szImiBuf;
    EXPECT_EQ(text.substr(0, 7), "\x81\x6d\x8b\xb3\x81\x6e ");       // ［教］
    EXPECT_NE(text.find("\x8e\x71\x81\x69\x82\xb1\x81\x6a\x95\x94"), std::string::npos); // 子（こ）部
    EXPECT_NE(text.find("\x82\x57\x89\xe6"), std::string::npos);       // ８画
    EXPECT_NE(text.find("\x82\x93\x82\x94\x82\x95\x82\x84\x82\x99"), std::string::npos); // ｓｔｕｄｙ
    EXPECT_EQ(LONG{kd.iItaijiCnt}, 2);
    CloseKemdic(&fh);
}

TEST(KanjidicImport, KozatohenIsRadical77) {
    // The engine names radical 77 "…・こざとへん": that must be 阜, not 止.
    struct Case { int classical, dic; };
    const Case cases[] = {{170, 77}, {77, 170}, {1, 1}, {214, 214}, {39, 39}};
    for (const Case &c : cases)
        EXPECT_EQ(kanjidic::DicRadical(c.classical), c.dic) << c.classical;
    kanjidic::Report report;
    const std::string src = kanjidic::ToKanwaSource("", report);
    EXPECT_NE(src.find("radical\t77\t阜\t8\tおか こざとへん\n"), std::string::npos);
    EXPECT_NE(src.find("radical\t170\t止\t4\t"), std::string::npos);
}
