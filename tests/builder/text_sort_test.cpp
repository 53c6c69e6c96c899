// Text sort: the dictionary order, the stability of equal lines, the runs
// and the order in which they are merged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"
#include "kembuilder.h"

using kemtest::Exists;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

class TextSortTest : public kemtest::TempDirTest {
protected:
    LONG Sort(const std::string &sText)
    {
        WriteFile(Path("text.@@s"), sText);
        return TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str());
    }
    std::string Run(int n) { return ReadFile(Path("S" + std::to_string(n) + ".@@s")); }
};

std::vector<std::string> Lines(const std::string &s)
{
    std::vector<std::string> v;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find('\n', i);
        v.push_back(s.substr(i, j - i + 1));
        i = j + 1;
    }
    return v;
}

// Numbered lines with one headword: their order is their input order.
std::string Numbered(int iFrom, int iTo)
{
    std::string s;
    for (int i = iFrom; i < iTo; i++)
        s += Sj("あ＠") + std::to_string(i) + "\n";
    return s;
}

// The input offsets named by the lines of a run file, in file order.
std::vector<long> RunOffsets(const std::string &sRun)
{
    std::vector<long> v;
    for (const std::string &l : Lines(sRun))
        v.push_back(std::stol(l.substr(l.rfind(Sj("＠")) + 2)));
    return v;
}

TEST_F(TextSortTest, DictionaryOrder)
{
    struct Case { const char *lpName; std::string sIn, sWant; } cases[] = {
        {"KatakanaAfterHiraganaOfSameKey", Sj("アイ＠x\nあい＠y\n"),
         Sj("あい＠y\nアイ＠x\n")},
        {"EqualLinesKeepInputOrder", Sj("い＠1\nあ＠2\nい＠1\nあ＠2\n"),
         Sj("あ＠2\nあ＠2\nい＠1\nい＠1\n")},
        {"SymbolsDoNotCount", Sj("あ＠y\n「あ」＠x\n"),
         Sj("「あ」＠x\nあ＠y\n")},
        {"VuSortsAsU", Sj("うぇ＠1\nヴぃ＠2\nうあ＠3\n"),
         Sj("うあ＠3\nヴぃ＠2\nうぇ＠1\n")},
        {"CapitalsFoldToSmall", Sj("ｂ＠1\nＡ＠2\nａ＠3\n"),
         Sj("Ａ＠2\nａ＠3\nｂ＠1\n")},
        // ヵ is no key character (the engine's search drops it): ヵか sorts
        // with か, before かか.
        {"SmallKaIsNoKeyCharacter", Sj("かか＠3\nヵか＠1\nか＠2\n"),
         Sj("か＠2\nヵか＠1\nかか＠3\n")},
        {"CrLfAndMissingLastLf", Sj("い＠1\r\nあ＠2"), Sj("あ＠2\nい＠1\n")},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(Sort(k.sIn), 0) << k.lpName;
        EXPECT_EQ(ReadFile(Path("sin.@@s")), k.sWant) << k.lpName;
    }
}

TEST_F(TextSortTest, EmptyInputHasNoFinalRun)
{
    EXPECT_EQ(Sort(""), 9);
    EXPECT_FALSE(Exists(Path("S0.@@s")));
    EXPECT_FALSE(Exists(Path("S-1.@@s")));
    EXPECT_FALSE(Exists(Path("sin.@@s")));
}

TEST_F(TextSortTest, RunsAndMergeOrder)
{
    struct Case {
        int iLines;
        int iFinal;            // number of the final run
        std::vector<int> aGone; // run numbers that must not exist
    } cases[] = {
        {1, 0, {1}},
        {150, 0, {1}},
        {151, 2, {3}},
        {301, 2, {3}},         // 1+2 -> 3 renamed to 1, then 0+1 -> 2
        {601, 6, {7}},         // 3+4 -> 3, 0+1 -> 4, 2+3 -> 5, 4+5 -> 6
        {2000, 22, {23}},      // 14 runs
    };
    for (const Case &k : cases) {
        std::filesystem::remove_all(m_sDir);
        std::filesystem::create_directory(m_sDir);
        ASSERT_EQ(chdir(m_sDir.c_str()), 0);
        std::string sText = Numbered(0, k.iLines);
        EXPECT_EQ(Sort(sText), 0) << k.iLines;
        EXPECT_EQ(ReadFile(Path("sin.@@s")), sText) << k.iLines;
        EXPECT_EQ(RunOffsets(Run(k.iFinal)).size(),
                  static_cast<size_t>(k.iLines));
        for (int n : k.aGone)
            EXPECT_FALSE(Exists(Path("S" + std::to_string(n) + ".@@s")))
                << k.iLines << " run " << n;
    }
}

TEST_F(TextSortTest, OddRunIsMergedIntoTheLastButOne)
{
    // Three runs of lines with one headword, so that every run file lists
    // the offsets of its input lines in input order: run 0 keeps lines
    // 0-149, run 1 is the merge of runs 1 and 2 (lines 150-449) renamed from
    // run 3, and run 2 the final merge of all.
    std::string sText = Numbered(0, 450);
    std::vector<long> aStart;
    long lPos = 0;
    for (const std::string &l : Lines(sText)) {
        aStart.push_back(lPos);
        lPos += static_cast<long>(l.size());
    }
    ASSERT_EQ(Sort(sText), 0);
    EXPECT_EQ(RunOffsets(Run(0)),
              std::vector<long>(aStart.begin(), aStart.begin() + 150));
    EXPECT_EQ(RunOffsets(Run(1)),
              std::vector<long>(aStart.begin() + 150, aStart.end()));
    EXPECT_EQ(RunOffsets(Run(2)), aStart);
    EXPECT_FALSE(Exists(Path("S3.@@s")));
    EXPECT_EQ(ReadFile(Path("sin.@@s")), sText);
}

TEST_F(TextSortTest, MatchesAStableSortByKeyAndHeadword)
{
    // Characters with the key each one sorts by (ヵ none: the engine's
    // search form drops it).
    const std::pair<const char *, const char *> aChars[] = {
        {"あ", "あ"}, {"ア", "あ"}, {"か", "か"}, {"カ", "か"}, {"ヵ", ""},
        {"ヴ", "う"}, {"う", "う"}, {"Ａ", "ａ"}, {"ａ", "ａ"}, {"・", ""},
        {"「", ""}, {"　", ""}, {"１", "１"},
    };
    const size_t nChars = sizeof aChars / sizeof aChars[0];
    struct Rec { std::string sKey, sMidasi, sLine; };
    std::vector<Rec> aRecs;
    uint32_t u = 12345;
    for (int i = 0; i < 2000; i++) {
        Rec r;
        int iLen = 1 + static_cast<int>((u >> 8) % 4);
        for (int j = 0; j < iLen; j++) {
            u = u * 1103515245u + 12345u;
            const auto &c = aChars[(u >> 16) % nChars];
            r.sMidasi += Sj(c.first);
            if (*c.second)
                r.sKey += Sj(c.second);
        }
        u = u * 1103515245u + 12345u;
        r.sLine = r.sMidasi + Sj("＠") + std::to_string(i) + "\n";
        aRecs.push_back(r);
    }
    std::string sText;
    for (const Rec &r : aRecs)
        sText += r.sLine;
    std::stable_sort(aRecs.begin(), aRecs.end(), [](const Rec &a, const Rec &b) {
        if (a.sKey != b.sKey)
            return a.sKey < b.sKey; // std::string compares chars as unsigned
        return a.sMidasi < b.sMidasi;
    });
    std::string sWant;
    for (const Rec &r : aRecs)
        sWant += r.sLine;
    ASSERT_EQ(Sort(sText), 0);
    EXPECT_EQ(ReadFile(Path("sin.@@s")), sWant);
}

TEST_F(TextSortTest, OverlongLinesAreCopiedInPieces)
{
    // A line longer than the 773-byte read limit comes back as pieces, each
    // a line of its own; nothing is lost or written past a buffer.
    std::string sLong = Sj("う＠") + std::string(2000, 'x');
    std::string sText = sLong + "\n" + Sj("あ＠y\n");
    ASSERT_EQ(Sort(sText), 0);
    std::string sOut = ReadFile(Path("sin.@@s"));
    EXPECT_EQ(sOut.size(), sText.size() + 2); // two pieces gained an LF
    EXPECT_NE(sOut.find(Sj("あ＠y\n")), std::string::npos);
}

TEST_F(TextSortTest, InputFailures)
{
    EXPECT_EQ(TextSort(Path("missing").c_str(), Path("out").c_str()), 1);
    WriteFile(Path("in"), Sj("あ＠い\n"));
    EXPECT_EQ(TextSort(Path("in").c_str(), Path("nodir/out").c_str()), 10);
}

} // namespace
