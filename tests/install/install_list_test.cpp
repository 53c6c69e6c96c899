// INSTALL.LST: what is taken from it and what refuses the whole list.
#include <sys/stat.h>

#include "install_fixture.h"

using ListTest = InstallTest;

// Lines before any section, blank lines and names with no file on the medium are skipped, and CRLF
// and LF line ends both work; totals add the medium file sizes, so 100 + 20 gives lExeTotal 120.
TEST_F(ListTest, SectionsSizesAndSkippedLines) {
    MediumFile("kemos2", 100);
    MediumFile("KEMOS2.HLP", 20);
    MediumFile("kemdic01", 3000);
    WriteList("before-any-section\r\n[EXE]\r\nkemos2\r\n\r\nmissing-file\r\nKEMOS2.HLP\r\n"
              "[DIC]\nkemdic01\n");
    std::string bad;
    ASSERT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_OK);
    ASSERT_EQ(lsttbl.iExe, 2);
    EXPECT_STREQ(lsttbl.aExe[0].szName, "kemos2");
    EXPECT_STREQ(lsttbl.aExe[1].szName, "KEMOS2.HLP");
    EXPECT_EQ(lsttbl.lExeTotal, 120u);
    ASSERT_EQ(lsttbl.iDic, 1);
    EXPECT_EQ(lsttbl.aDic[0].lSize, 3000u);
    EXPECT_EQ(lsttbl.lDicTotal, 3000u);
}

TEST_F(ListTest, TwentyEntriesFitTwentyOneAreRefused) {
    std::string list = "[DIC]\n";
    for (int i = 0; i < 21; ++i) {
        MediumFile("dic" + std::to_string(i));
        list += "dic" + std::to_string(i) + "\n";
        // At i == 19 the list holds dic0 to dic19, twenty names, and is checked before the
        // twenty-first is added.
        if (i == 19) {
            WriteList(list);
            std::string bad;
            EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_OK);
            EXPECT_EQ(lsttbl.iDic, 20);
        }
    }
    WriteList(list);
    std::string bad;
    // With twenty-one names the whole list is refused, bad names the offending section, and the
    // counts are left at zero.
    EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_TOO_MANY);
    EXPECT_EQ(bad, "[DIC]");
    EXPECT_EQ(lsttbl.iDic, 0);  // nothing of a refused list is kept
    // The installer says so and installs nothing.
    const char *error = Initialize();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::string(error), "INSTALL.LST の [DIC] に 20 を超えるファイルがあります。");
}

// Names with a slash, backslash or ".." (even inside, as in "a..b") are refused by their text
// alone; names that resolve outside the medium through a link, or that name a folder, are refused
// as LST_OUTSIDE.
TEST_F(ListTest, NamesLeavingTheMediumAreRefused) {
    fs::create_directories(dir / "outside");
    std::ofstream(dir / "outside" / "secret") << "x";
    fs::create_directory_symlink(dir / "outside", medium / "linkdir");
    fs::create_symlink(dir / "outside" / "secret", medium / "link");
    fs::create_directories(medium / "sub");
    MediumFile("ok");
    struct Case {
        const char *line;
        int rc;
    } const cases[] = {
        {"../outside/secret", LST_BAD_NAME}, {"sub/file", LST_BAD_NAME},
        {"sub\\file", LST_BAD_NAME},         {"..", LST_BAD_NAME},
        {"a..b", LST_BAD_NAME},              {"link", LST_OUTSIDE},
        {"linkdir", LST_OUTSIDE},            {"sub", LST_OUTSIDE},
    };
    for (const Case &c : cases) {
        // A valid "ok" comes first, so each case also shows that an entry already taken is dropped
        // when a later line refuses the list.
        WriteList(std::string("[EXE]\nok\n") + c.line + "\n");
        std::string bad;
        EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), c.rc) << c.line;
        EXPECT_EQ(bad, c.line);
        EXPECT_EQ(lsttbl.iExe, 0) << c.line;
    }
}

// With no list at all, ReadInstallList and Initialize both refuse before any line is read.
TEST_F(ListTest, OverlongLineAndMissingListAreRefused) {
    std::string bad;
    EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_MISSING);
    EXPECT_EQ(std::string(Initialize()), "INSTALL.LST が見つかりません。");
    std::string longName(130, 'a');
    // The file has the 127-character name, so the 130-character line is refused for its length,
    // not for a missing file.
    MediumFile(longName.substr(0, 127));
    WriteList("[EXE]\n" + longName + "\n");
    EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_LONG_LINE);
    // 127 characters are a line.
    WriteList("[EXE]\n" + longName.substr(0, 127) + "\n");
    EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_OK);
    EXPECT_EQ(lsttbl.iExe, 1);
}

// 128 characters with no line end are refused too, so the limit holds for the last line as well.
TEST_F(ListTest, OverlongLastLineWithoutLineEndIsRefused) {
    std::string name(128, 'b');
    MediumFile(name);
    WriteList("[EXE]\n" + name);
    std::string bad;
    EXPECT_EQ(ReadInstallList("INSTALL.LST", medium.c_str(), &lsttbl, &bad), LST_LONG_LINE);
    EXPECT_EQ(lsttbl.iExe, 0);
}
