// The viewer's profile: start-up reading with bad values, relay cleaning and
// the termination writes for normal, minimised and maximised frames.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "history_file.h"
#include "viewer_fixture.h"

namespace {

// Each value in the profile below is malformed, out of range or too long, and start-up must still
// succeed without message boxes.
TEST_F(ViewerTest, BadValuesInTheProfileGiveDefaults) {
    std::string longPath(5000, 'x');
    StartNormally(
        "[ウィンドウ位置]\nWinLeft=abc\nWinBottom=99999999999\nWinRight=-5\nWinTop=0\n"
        "[ヒストリ]\nHisNoTime=99\n"
        "[オプション辞書]\nOptionName1=" + std::string(200, 'n') + "\nOptionFile2=" + longPath +
        "\n[アプリケーションリンク]\nAplName=\x82\n"
        "[UnknownApp]\nx=y\n");
    EXPECT_TRUE(g_boxes.empty());
    // WinRight and WinTop hold the width and height, so the defaults 796 and 512 reappear as the
    // frame size below.
    EXPECT_EQ(Prf.lWinLeft, 0);
    EXPECT_EQ(Prf.lWinBottom, 0);
    EXPECT_EQ(Prf.lWinRight, 796);
    EXPECT_EQ(Prf.lWinTop, 512);
    // HisNoTime=99 is read as 50.
    EXPECT_EQ(HistoryCount(), 50);              // more than 50 acts as 50
    // The 200-byte name is cut to 63 bytes, leaving room for the terminator.
    EXPECT_EQ(std::strlen(Prf.szOptionName[0]), 63u);  // 64-byte buffer
    EXPECT_EQ(std::strlen(Prf.szOptionFile[1]), 259u); // 260-byte buffer
    EXPECT_LT(anOptCheck[1], 1);                // such a file cannot be an option dictionary
    // The engine's name is left empty rather than holding a cut path.
    EXPECT_STREQ(KemFH.szOpt2Name, "");         // too long for the handle table: not cut
    SWP swp;
    WinQueryWindowPos(hwndFrame, &swp);
    EXPECT_EQ(swp.cx, 796);
    EXPECT_EQ(swp.cy, 512);
}

TEST_F(ViewerTest, OptionFilesAreFoundRegardlessOfCase) {
    WriteDictionaries(dicDir);
    // A lowercase file is on disk while the profile names it in uppercase.
    std::ofstream(std::filesystem::path(dicDir) / "user.usr") << "not a dictionary";
    StartNormally("[オプション辞書]\nOptionFile1=USER.USR\nOptionFile3=NONE.USR\n");
    EXPECT_STREQ(KemFH.szOpt1Name, "user.usr");  // the engine opens the file that exists
    EXPECT_STREQ(KemFH.szOpt3Name, "NONE.USR");  // nothing found: the name as given
    EXPECT_STREQ(Prf.szOptionFile[0], "USER.USR");  // the setting itself is kept
}

TEST_F(ViewerTest, WindowStyleFromTheProfilePlacesTheFrame) {
    struct { const char *style; ULONG fl; } cases[] = {
        {"0", 0}, {"1", SWP_MINIMIZE}, {"2", SWP_MAXIMIZE}, {"7", SWP_MAXIMIZE}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.style);
        StartNormally(std::string("[ウィンドウ位置]\nWinLeft=10\nWinBottom=20\nWinRight=600\n"
                                  "WinTop=400\nWinStyle=") + c.style + "\n");
        SWP swp;
        WinQueryWindowPos(hwndFrame, &swp);
        // Position and size are checked only for a normal frame, because a minimised or maximised
        // frame reports other values.
        EXPECT_EQ(swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE), c.fl);
        if (c.fl == 0) {
            EXPECT_EQ(swp.x, 10);
            EXPECT_EQ(swp.y, 20);
            EXPECT_EQ(swp.cx, 600);
            EXPECT_EQ(swp.cy, 400);
        }
        ViewerCleanup();
    }
}

TEST_F(ViewerTest, RelayToAnOptionThatIsNotOpenIsNoneInMemoryOnly) {
    // OPTION3 is not open, so it reads as <なし>; OPTION9 names no option and is kept.
    StartNormally("[リレー検索]\nKokugo=OPTION3\nWaei=OPTION9\nEiwa=<なし>\n");
    EXPECT_STREQ(Prf.szRelayKokugo, "<なし>");
    EXPECT_STREQ(Prf.szRelayWaei, "OPTION9");  // names no option: kept as read
    EXPECT_STREQ(Prf.szRelayEiwa, "<なし>");
    ViewerTerminate();
    // The profile still holds OPTION3, because the change was only made in memory.
    EXPECT_EQ(ProfileValue("リレー検索", "Kokugo"), "OPTION3");
}

TEST_F(ViewerTest, TerminationWritesTheRectangleOnlyForANormalFrame) {
    StartNormally();
    WinSetWindowPos(hwndFrame, nullptr, 10, 20, 600, 400, SWP_MOVE | SWP_SIZE);
    ViewerTerminate();
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinLeft"), "10");
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinBottom"), "20");
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinRight"), "600");  // the width
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinTop"), "400");    // the height
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinStyle"), "0");
    struct { ULONG fl; const char *style; } cases[] = {{SWP_MINIMIZE, "1"}, {SWP_MAXIMIZE, "2"}};
    for (auto &c : cases) {
        // Each round restores the frame and moves it to 50,60, but terminates while minimised or
        // maximised; WinLeft therefore keeps 10 from the first, normal termination.
        WinSetWindowPos(hwndFrame, nullptr, 0, 0, 0, 0, SWP_RESTORE);
        WinSetWindowPos(hwndFrame, nullptr, 50, 60, 500, 450, SWP_MOVE | SWP_SIZE);
        WinSetWindowPos(hwndFrame, nullptr, 0, 0, 0, 0, c.fl);
        ViewerTerminate();
        EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinStyle"), c.style);
        EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinLeft"), "10");  // the last normal one stays
        EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinRight"), "600");
    }
}

TEST_F(ViewerTest, HistoryFileIsReadAndWrittenOnlyWhenSavingIsOn) {
    namespace fs = std::filesystem;
    WriteDictionaries(dicDir);
    // Three 256-byte records are written, each beginning with its first byte.
    std::string records(3 * 256, '\0');
    records[0] = 1;
    records[1] = 'a';
    records[256] = 2;
    std::ofstream(fs::path(dicDir) / "KEMHIS.DAT", std::ios::binary) << records;
    StartNormally("[ヒストリ]\nHisSave=TRUE\nHisNoTime=2\n");
    EXPECT_EQ(aHistoryList[0][0], 1);
    EXPECT_EQ(aHistoryList[0][1], 'a');
    EXPECT_EQ(aHistoryList[1][0], 2);
    EXPECT_EQ(aHistoryList[2][0], 0);  // beyond HisNoTime: not read
    ViewerTerminate();
    // With HisNoTime=2, two records of 256 bytes are written, giving 512 bytes.
    EXPECT_EQ(fs::file_size(fs::path(dicDir) / "KEMHIS.DAT"), 512u);
    ViewerCleanup();
    // The global history is cleared so the second start does not carry records over.
    std::memset(aHistoryList, 0, sizeof aHistoryList);
    fs::remove(fs::path(dicDir) / "KEMHIS.DAT");
    StartNormally("[ヒストリ]\nHisSave=FALSE\n");
    ViewerTerminate();
    EXPECT_FALSE(fs::exists(fs::path(dicDir) / "KEMHIS.DAT"));
}

}  // namespace
