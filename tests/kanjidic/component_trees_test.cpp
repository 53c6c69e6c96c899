// Components from composition trees: reading real tree files of the npm
// package `kanji`, mapping their elements onto what the component index
// holds, and searching the compiled dictionary by two components; without
// the trees, the radical stand-in.
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "component_forms.h"
#include "euc_text.h"
#include "kanji_tree.h"
#include "kanjidic_import.h"
#include "kanwa_compiler.h"
#include "kemwsub.h"
#include "run_tool.h"

namespace {

const std::string kTrees = std::string(KEM_TEST_DATA) + "/kanji-tree";
const std::string kKanjidic = std::string(KEM_TEST_DATA) + "/kanjidic/kanjidic_sample.utf8";

std::string ReadFile(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string Sjis(const std::string &utf8) { return Recode(utf8, "CP932", "UTF-8"); }
std::string Utf8(const std::string &sjis) { return Recode(sjis, "UTF-8", "CP932"); }

// The fixture KANJIDIC lines, with or without the fixture trees, compiled.
struct Dictionary {
    kanjidic::Report report;
    std::string source;
    kemtest::TempDir dir;
    KEMFHDL fh{};

    explicit Dictionary(bool bTrees) {
        kanjidic::TreeSet trees;
        std::string error;
        if (bTrees) {
            EXPECT_TRUE(kanjidic::LoadKanjiTrees(kTrees, trees, error)) << error;
        }
        source = kanjidic::ToKanwaSource(ToEuc(ReadFile(kKanjidic)), report, bTrees ? &trees : nullptr);
        kemc::DicSet set;
        kemc::KanwaReport kr;
        EXPECT_TRUE(kemc::CompileKanwa(source, set, kr, error)) << error;
        EXPECT_TRUE(kr.rejected.empty()) << kr.rejected[0];
        EXPECT_TRUE(kemc::WriteKanwaFiles(dir.path(), set, error)) << error;
        EXPECT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    }
    ~Dictionary() { CloseKemdic(&fh); }

    // Component conditions as a reader types them; the candidates in UTF-8,
    // or empty when the search finds none.
    std::string ByComponents(const std::vector<std::string> &parts) {
        JOKEN jk{};
        KDATA kd{};
        char *bufs[4] = {jk.szBuf1, jk.szBuf2, jk.szBuf3, jk.szBuf4};
        for (size_t i = 0; i < parts.size() && i < 4; ++i)
            std::strcpy(bufs[i], Sjis(parts[i]).c_str());
        jk.nJoken1 = jk.nJoken2 = jk.nJoken3 = jk.nJoken4 = 1;
        if (SrchKanwa(&kd, &jk, &fh) != 3)
            return "";
        return Utf8(std::string(jk.szKanjiBuf, static_cast<size_t>(2 * jk.iKanjiCnt)));
    }
};

} // namespace

TEST(KanjiTree, RealFilesAndBrokenOnes) {
    kanjidic::KanjiTree t;
    ASSERT_TRUE(kanjidic::ParseKanjiTree(ReadFile(kTrees + "/05b66.json"), t));
    EXPECT_EQ(t.kanji, "学");
    EXPECT_EQ(t.elements, (std::vector<std::string>{"⺍", "冖", "子"}));
    ASSERT_TRUE(kanjidic::ParseKanjiTree(ReadFile(kTrees + "/08a9e.json"), t));
    EXPECT_EQ(t.elements, (std::vector<std::string>{"言", "口", "吾", "五", "二", "二", "口"}));
    // Escapes, other attributes, and an element after its parts.
    ASSERT_TRUE(kanjidic::ParseKanjiTree(
        R"({"g":[{"element":"\u6c35","radical":"tradit","variant":true,"n":[1,2.5e0,null]},)"
        R"({"element":"\ud85a\udd51"}],"element":"\u6cb3"})", t));
    EXPECT_EQ(t.kanji, "河");
    EXPECT_EQ(t.elements, (std::vector<std::string>{"氵", "𦥑"}));
    // The empty tree of a kana is no error, but no kanji either.
    ASSERT_TRUE(kanjidic::ParseKanjiTree(ReadFile(kTrees + "/03042.json"), t));
    EXPECT_TRUE(t.kanji.empty());

    std::string deep = R"({"element":"学")";
    for (int i = 0; i < 40; ++i)
        deep += R"(,"g":[{"element":"子")";
    for (int i = 0; i < 40; ++i)
        deep += "}]";
    deep += "}";
    const std::string bad[] = {
        "",
        R"({"element":"学","g":[{"element":"子"}])",       // unclosed
        R"({"element":"学"} x)",                          // trailing text
        R"({"element":"\ud859"})",                        // lone surrogate
        R"({"element":"\q"})",                            // unknown escape
        R"({"element":"学","g":[{"element":"子"},]})",     // trailing comma
        R"({"element":"学)",                              // unclosed string
        R"(["学"])",                                      // not an object
        deep,
    };
    for (const std::string &s : bad)
        EXPECT_FALSE(kanjidic::ParseKanjiTree(s, t)) << s.substr(0, 60);
}

TEST(KanjiTree, LoadingAFolder) {
    kanjidic::TreeSet set;
    std::string error;
    ASSERT_TRUE(kanjidic::LoadKanjiTrees(kTrees, set, error)) << error;
    EXPECT_EQ(set.iFiles, 9u);
    EXPECT_EQ(set.iEmpty, 1u);
    EXPECT_EQ(set.iBad, 0u);
    EXPECT_EQ(set.trees.size(), 8u);
    EXPECT_EQ(set.trees.at("休"), (std::vector<std::string>{"亻", "木"}));

    EXPECT_FALSE(kanjidic::LoadKanjiTrees(kTrees + "/missing", set, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    kemtest::TempDir empty;
    EXPECT_FALSE(kanjidic::LoadKanjiTrees(empty.path(), set, error));
    EXPECT_NE(error.find("no component tree"), std::string::npos);
}

TEST(ComponentForms, TableMapsOnlyWhatTheIndexCannotHold) {
    std::set<std::string> radicalGlyphs;
    for (const kanjidic::RadicalInfo &ri : kanjidic::kRadicals)
        radicalGlyphs.insert(ri.glyph);
    std::set<std::string> elements;
    for (size_t i = 0; i < kanjidic::kComponentFormCount; ++i) {
        const kanjidic::ComponentForm &f = kanjidic::kComponentForms[i];
        EXPECT_TRUE(elements.insert(f.element).second) << f.element;
        // A JIS X 0208 kanji is held as it is and needs no row.
        EXPECT_EQ(kanjidic::Utf8ToJis(f.element), 0) << f.element;
        // Every representative is a radical as the dictionary shows it.
        EXPECT_EQ(radicalGlyphs.count(f.representative), 1u) << f.element;
        EXPECT_GT(std::strlen(f.reason), 10u) << f.element;
    }
    struct Case { const char *element, *glyph; };
    const Case cases[] = {
        {"氵", "水"}, {"亻", "人"}, {"⺍", "小"}, {"⻌", "#7625"}, {"丨", "#7621"},
        {"子", "子"}, {"吾", "吾"}, {"黑", "黒"},
        {"マ", ""}, {"㐬", ""}, {"々", ""}, {"a", ""}, {"", ""}, {"学子", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kanjidic::ComponentGlyph(c.element), c.glyph) << c.element;
}

TEST(ComponentSearch, TwoComponentsOfRealTreesFindTheirKanji) {
    Dictionary d(true);
    struct Case { std::vector<std::string> parts; const char *found; };
    const Case cases[] = {
        {{"子", "冖"}, "学"},
        {{"言", "口"}, "語"},
        {{"吾", "五"}, "語"},
        {{"水", "可"}, "河"},      // 氵 through its representative
        {{"人", "木"}, "休"},      // 亻 likewise
        {{"小", "冖", "子"}, "学"}, // ⺍ likewise
        {{"川", "厶"}, "流"},      // the parts below an unmapped 㐬
        {{"子"}, "学"},
        {{"口"}, "河語"},
        {{"子", "口"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(d.ByComponents(c.parts), c.found) << c.parts[0];

    const kanjidic::Report &r = d.report;
    EXPECT_TRUE(r.bTrees);
    EXPECT_EQ(r.iKanji, 9u);
    EXPECT_EQ(r.iWithTree, 8u);
    EXPECT_EQ(r.iRadicalOnly, 1u); // 一 has no tree in the sample
    EXPECT_EQ(r.iUnmapped, 2u);
    EXPECT_EQ(r.unmapped.at("マ"), 1u);
    EXPECT_EQ(r.unmapped.at("㐬"), 1u);
    // 語: 言 口 吾 五 二, each once.
    EXPECT_NE(d.source.find("kanji\t語\t149\t14\t教\t"), std::string::npos);
    EXPECT_NE(d.source.find("\t言 口 吾 五 二\n"), std::string::npos);
}

TEST(ComponentSearch, PaletteOffersOccurringComponentsByStrokes) {
    Dictionary d(true);
    char buf[601];
    const LONG n = SetBusyu(buf, &d.fh);
    ASSERT_EQ(n, 214 + static_cast<LONG>(d.report.iReferences));
    // After the radicals: the components that are not radicals, fewest
    // strokes first (丁 2, 五 4); those whose stroke count the sample does
    // not know follow in code order.
    const std::string after = Utf8(std::string(buf + 2 * 214, static_cast<size_t>(2 * (n - 214))));
    EXPECT_EQ(after, "丁五可吾川了");
}

TEST(ComponentSearch, WithoutTreesTheRadicalStandsIn) {
    Dictionary d(false);
    EXPECT_FALSE(d.report.bTrees);
    EXPECT_EQ(d.report.iRadicalOnly, 9u);
    EXPECT_EQ(d.report.iReferences, 0u);
    EXPECT_NE(d.source.find("every kanji's radical is its one"), std::string::npos);
    EXPECT_EQ(d.ByComponents({"子"}), "学");
    EXPECT_EQ(d.ByComponents({"子", "冖"}), "");
    EXPECT_EQ(d.ByComponents({"水"}), "河流");
    char buf[601];
    EXPECT_EQ(SetBusyu(buf, &d.fh), 214);
}

TEST(ComponentSearch, ImporterSaysWhatItDid) {
    kemtest::TempDir dir;
    const std::string euc = dir.file("kanjidic");
    {
        std::ofstream f(euc, std::ios::binary);
        f << ToEuc(ReadFile(kKanjidic));
    }
    struct Case { std::string trees; std::vector<std::string> said; };
    const Case cases[] = {
        {kTrees, {"component trees: 9 files, 1 empty, 0 unusable",
                  "kanji with components from their tree: 8",
                  "kanji with their radical only: 1", "unmapped elements: 2 (2 different)",
                  "reference characters after the radicals: 6"}},
        {kTrees + "/missing", {"cannot read", "no component trees: every kanji's radical stands in"}},
    };
    for (const Case &c : cases) {
        const kemtest::ToolRun run = kemtest::RunTool(std::string(KANJIDIC2KANWA_PATH) + " --trees " +
                                                      c.trees + " " + euc + " " + dir.file("out.kanwa"));
        const std::string &said = run.out;
        EXPECT_TRUE(run.status == 0) << said;
        for (const std::string &s : c.said)
            EXPECT_NE(said.find(s), std::string::npos) << c.trees << " lacks " << s << "\n" << said;
        EXPECT_NE(ReadFile(dir.file("out.kanwa")).find("kanji\t学\t39\t8\t"), std::string::npos);
    }
}
