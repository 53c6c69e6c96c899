// kemudtool: a dictionary from a UTF-8 text in one command, adding to an
// existing one, refusing what is not a dictionary, exit statuses, and no
// work files left behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"
#include "kembuilder.h"

using kemtest::ListDir;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

// Each test gets its own temporary directory with tmp and user inside. The tool runs from user, so
// relative names in its arguments land there, and TMPDIR points at tmp so any work file the tool
// leaves behind shows up in TmpFiles.
class KemudtoolTest : public kemtest::TempDirTest {
protected:
    // Without KEMUDTOOL_PATH every test is skipped; otherwise the base SetUp must run first so
    // Path has a directory to build on.
    void SetUp() override
    {
#ifndef KEMUDTOOL_PATH
        GTEST_SKIP() << "kemudtool is not built";
#else
        TempDirTest::SetUp();
        ASSERT_EQ(mkdir(Path("tmp").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(Path("user").c_str(), 0700), 0);
        // chdir changes the working directory of the whole test process, and Tool relies on it for
        // the relative names in its arguments.
        ASSERT_EQ(chdir(Path("user").c_str()), 0);
#endif
    }
    // Runs the tool in the user directory with its own TMPDIR; returns the
    // exit status. Standard error goes to m_sErr.
    int Tool(const std::string &sArgs)
    {
#ifdef KEMUDTOOL_PATH
        // The tool path is a string literal joined at compile time. The paths are single-quoted
        // while sArgs is pasted as is, so it splits into separate arguments. Both output streams
        // go to files in the temporary root, outside user, so they never appear in UserFiles.
        std::string sCmd = "TMPDIR='" + Path("tmp") + "' '" KEMUDTOOL_PATH "' " +
                           sArgs + " >'" + Path("stdout") + "' 2>'" +
                           Path("stderr") + "'";
        int r = system(sCmd.c_str());
        m_sErr = ReadFile(Path("stderr"));
        m_sOut = ReadFile(Path("stdout"));
        // A run ended by a signal gives -1, which matches no expected status.
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
#else
        (void)sArgs;
        return -1;
#endif
    }
    std::string User(const std::string &s) { return Path("user/" + s); }
    std::vector<std::string> UserFiles() { return ListDir(Path("user")); }
    std::vector<std::string> TmpFiles() { return ListDir(Path("tmp")); }

    // Overwritten by every Tool call, so they hold the latest run's output.
    std::string m_sErr, m_sOut;
};

TEST_F(KemudtoolTest, BuildsFromUtf8InOneCommand)
{
    // The input mixes CRLF and LF endings, half-width and full-width separators, a half-width
    // katakana meaning and unsorted lines. The comparison below shows the tool normalises and
    // sorts them into the same bytes the library builds from the sorted full-width Shift-JIS text.
    const std::string sUtf8 = "いぬ@ウ\r\nあい＠ア\nあいて@ｲ\n";
    WriteFile(User("in.txt"), sUtf8);
    ASSERT_EQ(Tool("build in.txt dict.usr"), 0) << m_sErr;
    EXPECT_NE(m_sOut.find("一括登録をしました。"), std::string::npos);
    EXPECT_EQ(UserFiles(), (std::vector<std::string>{"dict.usr", "in.txt"}));
    EXPECT_TRUE(TmpFiles().empty());

    // The same dictionary as the library builds from the Shift-JIS text.
    WriteFile(Path("sj.txt"), Sj("あい＠ア\nあいて＠イ\nいぬ＠ウ\n"));
    // The library builder takes the text, three further paths in the temporary root and the output
    // dictionary, so nothing lands in the user directory listing.
    ASSERT_EQ(UserMake(Path("sj.txt").c_str(), Path("a").c_str(),
                       Path("b").c_str(), Path("c").c_str(),
                       Path("ref.usr").c_str()), 0);
    EXPECT_EQ(ReadFile(User("dict.usr")), ReadFile(Path("ref.usr")));

    // Without --utf8, conv writes Shift-JIS, as the second comparison shows.
    ASSERT_EQ(Tool("conv --utf8 dict.usr out.txt"), 0) << m_sErr;
    EXPECT_EQ(ReadFile(User("out.txt")), "あい＠ア\nあいて＠イ\nいぬ＠ウ\n");
    ASSERT_EQ(Tool("conv dict.usr out.sj"), 0) << m_sErr;
    EXPECT_EQ(ReadFile(User("out.sj")), Sj("あい＠ア\nあいて＠イ\nいぬ＠ウ\n"));
    EXPECT_TRUE(TmpFiles().empty());
}

// The second build merges into d.usr rather than replacing it: half-width digits come out
// full-width, and for the equal key あ the dictionary's entry ２ precedes the text's ３.
TEST_F(KemudtoolTest, BuildAddsToAnExistingDictionary)
{
    WriteFile(User("a.txt"), Sj("か＠1\nあ＠2\n"));
    ASSERT_EQ(Tool("build a.txt d.usr"), 0) << m_sErr;
    WriteFile(User("b.txt"), "あ@3\nカ@4\n");
    ASSERT_EQ(Tool("build b.txt d.usr"), 0) << m_sErr;
    ASSERT_EQ(Tool("conv d.usr out.txt"), 0) << m_sErr;
    EXPECT_EQ(ReadFile(User("out.txt")), Sj("あ＠２\nあ＠３\nか＠１\nカ＠４\n"));
    EXPECT_TRUE(TmpFiles().empty());
}

TEST_F(KemudtoolTest, RejectedLinesAreShownAndTheRestBuilt)
{
    WriteFile(User("in.txt"), "あ@1\n漢字@2\n\tい@3\nう@4\n");
    // Status 9 reports rejected lines while the valid ones are still built; the numbers in the
    // messages count input lines from 1.
    EXPECT_EQ(Tool("build in.txt d.usr"), 9);
    EXPECT_NE(m_sErr.find("2件目：見出し語の中に、漢字のデータか特殊記号があります。\n漢字@2\n"),
              std::string::npos) << m_sErr;
    EXPECT_NE(m_sErr.find("3件目：全角に変換できなかったデータがありました。"),
              std::string::npos) << m_sErr;
    ASSERT_EQ(Tool("conv --utf8 d.usr out.txt"), 0);
    EXPECT_EQ(ReadFile(User("out.txt")), "あ＠１\nう＠４\n");
    // No error report or other file is left in the user directory.
    EXPECT_EQ(UserFiles(), (std::vector<std::string>{"d.usr", "in.txt", "out.txt"}));
    EXPECT_TRUE(TmpFiles().empty());
}

// Lines iFrom..iTo-1 with distinct kana headwords, in UTF-8.
std::string KanaLines(int iFrom, int iTo)
{
    // Each of the four decimal digits of i picks a kana, so every i from 0 to 9999 gets its own
    // headword; i = 1503 gives いかあえ@1503.
    static const char *const aKana[] = {"あ", "い", "う", "え", "お",
                                        "か", "き", "く", "け", "こ"};
    std::string s;
    for (int i = iFrom; i < iTo; i++)
        s += std::string(aKana[i / 1000 % 10]) + aKana[i / 100 % 10] +
             aKana[i / 10 % 10] + aKana[i % 10] + "@" + std::to_string(i) +
             "\n";
    return s;
}

// 1500 records already present plus 600 added exceeds the 2000-record limit, so only the first 500
// added lines are kept.
TEST_F(KemudtoolTest, AddingPastTheLimitKeeps2000Records)
{
    WriteFile(User("a.txt"), KanaLines(0, 1500));
    ASSERT_EQ(Tool("build a.txt d.usr"), 0) << m_sErr;
    WriteFile(User("b.txt"), KanaLines(1500, 2100));
    EXPECT_EQ(Tool("build b.txt d.usr"), 9);
    EXPECT_NE(m_sErr.find("★ データが２０００件を越えました。\n"
                          "   これ以降のデータはカットされます。\n\n"),
              std::string::npos);
    ASSERT_EQ(Tool("conv --utf8 d.usr out.txt"), 0) << m_sErr;
    std::string sOut = ReadFile(User("out.txt"));
    // Each record converts to one line, so counting newlines counts records.
    EXPECT_EQ(std::count(sOut.begin(), sOut.end(), '\n'), 2000);
    // Line 501 of the added text (meaning 2000) is the first one cut.
    EXPECT_NE(sOut.find("＠１９９９\n"), std::string::npos);
    EXPECT_EQ(sOut.find("＠２０００\n"), std::string::npos);
    EXPECT_TRUE(TmpFiles().empty());
}

// Status 65: a .usr file that is not a dictionary is refused and left byte for byte as it was, and
// an output named dict.txt is refused as well.
TEST_F(KemudtoolTest, RefusesWhatIsNotADictionary)
{
    WriteFile(User("in.txt"), "あ@1\n");
    WriteFile(User("notes.usr"), "my notes\n");
    EXPECT_EQ(Tool("build in.txt notes.usr"), 65);
    EXPECT_EQ(ReadFile(User("notes.usr")), "my notes\n");
    EXPECT_EQ(Tool("build in.txt dict.txt"), 65);
    EXPECT_EQ(Tool("conv notes.usr out.txt"), 65);
    // The refused conversion created no out.txt.
    EXPECT_EQ(UserFiles(), (std::vector<std::string>{"in.txt", "notes.usr"}));
}

TEST_F(KemudtoolTest, ExitStatusIsTheBuilderResult)
{
    WriteFile(User("empty.txt"), "");
    WriteFile(User("good.txt"), Sj("い＠１\nあ＠２\n"));
    WriteFile(User("bad.txt"), Sj("漢＠１\n"));
    // An empty argument list and an unknown command give 64; the other statuses come from the
    // builder step that each command runs.
    struct Case { const char *lpArgs; int nWant; } cases[] = {
        {"", 64},
        {"frobnicate", 64},
        {"check missing.txt - o.txt e.txt", 1},
        {"check good.txt - nodir/o.txt e.txt", 2},
        {"check bad.txt - o.txt e.txt", 9},
        {"check good.txt - o.txt e.txt", 0},
        {"sort empty.txt s.txt", 9},
        {"sort good.txt s.txt", 0},
        {"make good.txt nodir/d.usr", 81},
        {"make bad.txt d.usr", 11},
        {"merge missing.txt good.txt m.txt", 1},
        {"build empty.txt d.usr", 1},
        {"build bad.txt d.usr", 9},
    };
    for (const Case &k : cases)
        EXPECT_EQ(Tool(k.lpArgs), k.nWant) << k.lpArgs << "\n" << m_sErr;
    // sort good.txt ordered the two lines by headword.
    EXPECT_EQ(ReadFile(User("s.txt")), Sj("あ＠２\nい＠１\n"));
    // Both builds failed, so no dictionary was left behind.
    EXPECT_FALSE(kemtest::Exists(User("d.usr")));
    EXPECT_TRUE(TmpFiles().empty());
    // Only the named outputs were written beside the inputs.
    EXPECT_EQ(UserFiles(),
              (std::vector<std::string>{"bad.txt", "e.txt", "empty.txt",
                                        "good.txt", "o.txt", "s.txt"}));
}

} // namespace
