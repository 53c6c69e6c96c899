// Start-up: file checks and their messages, profile creation, availability
// of the dictionaries, and the enabling that follows from it.
#include <filesystem>
#include <set>

#include "viewer_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ViewerTest, StartsQuietlyWithEverythingPresent) {
    StartNormally();
    EXPECT_TRUE(g_boxes.empty());
    // fCmdReady is 1 once start-up has finished without a refusal.
    EXPECT_EQ(fCmdReady, 1);
    EXPECT_NE(hHelp, nullptr);
    EXPECT_EQ(LONG{SrchState.ListData.iMaxLine}, 10);  // packed: read by value
    // Buttons 1001 to 1008 belong to the four built-in dictionaries, all present here.
    for (int id = 1001; id <= 1008; ++id) EXPECT_TRUE(ToolBarButtonEnabled(id)) << id;
    // No option dictionaries configured: their buttons stay disabled.
    for (int id = 1009; id <= 1016; ++id) EXPECT_FALSE(ToolBarButtonEnabled(id)) << id;
    // Button 1011 shows the default name of option dictionary 2 even while disabled.
    char caption[16];
    WinQueryDlgItemText(hwndToolBar, 1011, sizeof caption, caption);
    EXPECT_STREQ(caption, "OPT2");
    EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(hwndToolBar, 1017)));  // no link set
    EXPECT_TRUE(WinIsWindowVisible(hwndFrame));
}

// No help file is written; the start still succeeds with a warning.
TEST_F(ViewerTest, MissingHelpFileWarnsAndContinues) {
    WriteDictionaries(dicDir);
    WriteProfile();
    ASSERT_TRUE(ViewerStart());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "ヘルプファイルが見つかりません。");
    EXPECT_EQ(g_boxes[0].caption, "KEM(KEMOS2.HLP)");
    EXPECT_TRUE(g_boxes[0].style & MB_ICONEXCLAMATION);
    // With no help instance, the help command that follows must be harmless.
    EXPECT_EQ(hHelp, nullptr);
    // Help requests then do nothing.
    WinSendMsg(hwndClient, WM_COMMAND, IDM_HELPINDEX);
}

// No profile is written, so the viewer creates one pointing at home/KEM, where the dictionaries
// were placed.
TEST_F(ViewerTest, MissingProfileIsCreatedWithOnlyPathAndFont) {
    // The created profile names the default directory: drive C: is the home.
    std::string home = (dir / "home").string();
    WriteDictionaries(home + "/KEM");
    WriteHelp();
    ASSERT_TRUE(ViewerStart());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "プロファイルが見つかりません。");
    EXPECT_EQ(g_boxes[0].caption, "KEM(KEMOS2.INI)");
    EXPECT_TRUE(g_boxes[0].style & MB_INFORMATION);
    EXPECT_EQ(ProfileValue("辞書位置", "Path"), home + "/KEM");
    EXPECT_EQ(ProfileValue("フォントの変更", "FontName"), "14.MINCHO");
    // ProfileValue gives "<missing>" for a key the profile lacks, showing the window place was not
    // written.
    EXPECT_EQ(ProfileValue("ウィンドウ位置", "WinLeft"), "<missing>");
    // Everything else takes its read default, and the dictionaries opened.
    EXPECT_STREQ(Prf.szPath, (home + "/KEM").c_str());
    // Values absent from the profile fall back to read defaults, here 796 and 512.
    EXPECT_EQ(Prf.lWinRight, 796);
    EXPECT_EQ(Prf.lWinTop, 512);
    EXPECT_STREQ(Prf.szHiragana, "国語");
    EXPECT_STREQ(Prf.szKatakana, "和英");
    EXPECT_STREQ(Prf.szKanji, "漢和");
    EXPECT_STREQ(Prf.szAlphabet, "英和");
    EXPECT_STREQ(Prf.szOptionName[3], "OPT4");
    EXPECT_STREQ(Prf.szRelayKokugo, "<なし>");
    EXPECT_TRUE(KokugoAvailable() && WaeiAvailable() && EiwaAvailable() && KanwaAvailable());
}

TEST_F(ViewerTest, MissingEngineLibraryEndsTheStart) {
    WriteDictionaries(dicDir);
    WriteProfile();
    WriteHelp();
    // Removing the engine library alone makes ViewerStart return false after one message.
    fs::remove(dir / "KEMDLL");
    EXPECT_FALSE(ViewerStart());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "ＤＬＬファイルが見つかりません。");
    EXPECT_EQ(g_boxes[0].caption, "KEM(KEMDLL.DLL)");
    EXPECT_TRUE(g_boxes[0].style & MB_ICONEXCLAMATION);
}

TEST_F(ViewerTest, ASecondCopyIsRefusedAndTheFirstUntouched) {
    // The first copy is registered by hand, taking instance number 1.
    ASSERT_EQ(WinRegisterInstance("KEM for Linux"), 1);  // the first copy
    WriteDictionaries(dicDir);
    WriteProfile();
    WriteHelp();
    EXPECT_FALSE(ViewerStart());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "KEMはすでに起動しています。");
    EXPECT_EQ(g_boxes[0].caption, "KEM");
    EXPECT_TRUE(g_boxes[0].style & MB_ICONEXCLAMATION);
    EXPECT_TRUE(g_boxes[0].style & MB_SYSTEMMODAL);
    // The profile still holds what WriteProfile wrote, so the refused start wrote nothing.
    EXPECT_EQ(ProfileValue("辞書位置", "Path"), dicDir);  // nothing written
}

// Which file is missing -> which dictionaries become unavailable.
struct Availability {
    // Name of the one dictionary file removed for a case.
    const char *missing;
    // Which of the four dictionaries stay available without that file.
    bool koku, waei, eiwa, kanwa;
};

TEST_F(ViewerTest, EachMissingFileDisablesItsDictionariesInMenusAndToolBar) {
    // kemdic01 disables Kokugo, kemdic02 Kanwa, dozure04 both Kokugo and Waei, kemdic05 Eiwa,
    // kemdic06 Waei; without kemdickp all four stay available.
    const Availability cases[] = {
        {"kemdic01", false, true, true, true}, {"kemdic02", true, true, true, false},
        {"dozure04", false, false, true, true}, {"kemdic05", true, true, false, true},
        {"kemdic06", true, false, true, true}, {"kemdickp", true, true, true, true},
    };
    WriteProfile();
    WriteHelp();
    for (const Availability &c : cases) {
        SCOPED_TRACE(c.missing);
        // The directory is rebuilt for each case so that exactly one file is missing at a time.
        fs::remove_all(dicDir);
        WriteDictionaries(dicDir);
        fs::remove(fs::path(dicDir) / c.missing);
        ASSERT_TRUE(ViewerStart());
        WinDispatchPending();
        // With some dictionaries left, no message appears.
        EXPECT_TRUE(g_boxes.empty());
        // Each dictionary's tool bar buttons and menu items must all follow its availability.
        struct { bool on; std::vector<int> buttons, items; } groups[] = {
            {c.koku, {1001, 1002}, {104, 105, 120, 121}},
            {c.waei, {1003, 1004}, {106, 107, 122, 123}},
            {c.eiwa, {1005, 1006, 1007}, {108, 109, 110, 124, 125, 126}},
            {c.kanwa, {1008}, {111, 127}},
        };
        for (auto &g : groups) {
            for (int b : g.buttons) EXPECT_EQ(ToolBarButtonEnabled(b), g.on) << b;
            for (int i : g.items) EXPECT_EQ(MenuItemEnabledAfterOpening(IDM_DICT, i), g.on) << i;
        }
        // ViewerCleanup lets the next case start the viewer again.
        ViewerCleanup();
    }
}

TEST_F(ViewerTest, KeysOfAnUnavailableDictionaryDoNothing) {
    WriteDictionaries(dicDir);
    fs::remove(fs::path(dicDir) / "kemdic01");
    WriteProfile();
    WriteHelp();
    ASSERT_TRUE(ViewerStart());
    // F1 maps to Kokugo, whose file is missing, so the key translates to 0; F3 still gives Eiwa's
    // 108.
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, AF_VIRTUALKEY, VK_F1), 0);      // Kokugo
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, AF_VIRTUALKEY, VK_F1 + 2), 108); // Eiwa
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, AF_CHAR | AF_CONTROL, 'h'), 402);
    // The default search that F1 starts inside a dialog must open nothing either.
    WinSendMsg(hwndClient, UM_DEFSEARCH);  // F1 inside a dialog
    WinDispatchPending();
    // Only the Eiwa key's input dialog and the history (Ctrl+H) opened.
    ASSERT_EQ(WinTbl.iCount, 2);
    std::set<int> opened = {WindowCmdId(WinTbl.ahwnd[0]), WindowCmdId(WinTbl.ahwnd[1])};
    EXPECT_EQ(opened, (std::set<int>{IDT_EIWA, IDD_HISTORY}));
}

// No dictionaries are written at all.
TEST_F(ViewerTest, NoDictionariesWarnAndEverythingIsDisabled) {
    WriteProfile();
    WriteHelp();
    ASSERT_TRUE(ViewerStart());
    WinDispatchPending();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "辞書ファイルが見つかりません。");
    EXPECT_EQ(g_boxes[0].caption, "KEM(辞書ファイル)");
    EXPECT_TRUE(g_boxes[0].style & MB_ICONEXCLAMATION);
    for (int id = 1001; id <= 1016; ++id) EXPECT_FALSE(ToolBarButtonEnabled(id)) << id;
    for (int id = 104; id <= 135; ++id)
        EXPECT_FALSE(MenuItemEnabledAfterOpening(IDM_DICT, id)) << id;
}

TEST_F(ViewerTest, OptionCheckDecidesForwardAndReverseSeparately) {
    StartNormally();
    // Forward needs a check above 0 and reverse 2 or more: 1 gives forward only, 2 both, 0 and -3
    // neither.
    int checks[4] = {1, 2, 0, -3};
    for (int n = 0; n < 4; ++n) anOptCheck[n] = checks[n];
    // UM_SETUP makes the tool bar re-read the checks just stored.
    WinSendMsg(hwndToolBar, UM_SETUP);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        bool fwd = checks[n] > 0, rev = checks[n] >= 2;
        // Each option dictionary n owns a pair: 1009+2n and menu items 112+2n and 128+2n forward,
        // 1010+2n and items 113+2n and 129+2n reverse.
        EXPECT_EQ(ToolBarButtonEnabled(1009 + 2 * n), fwd);
        EXPECT_EQ(ToolBarButtonEnabled(1010 + 2 * n), rev);
        EXPECT_EQ(MenuItemEnabledAfterOpening(IDM_DICT, 112 + 2 * n), fwd);
        EXPECT_EQ(MenuItemEnabledAfterOpening(IDM_DICT, 128 + 2 * n), fwd);
        EXPECT_EQ(MenuItemEnabledAfterOpening(IDM_DICT, 113 + 2 * n), rev);
        EXPECT_EQ(MenuItemEnabledAfterOpening(IDM_DICT, 129 + 2 * n), rev);
    }
}

TEST_F(ViewerTest, ApplicationLinkButtonShowsOnlyWithAProgram) {
    StartNormally("[アプリケーションリンク]\nAplFullPath=/bin/true\nAplName=ﾘﾝｸ\n");
    HWND link = WinWindowFromID(hwndToolBar, 1017);
    EXPECT_TRUE(WinIsWindowVisible(link));
    char caption[16];
    WinQueryWindowText(link, sizeof caption, caption);
    // The half-width caption is shown exactly as stored.
    EXPECT_STREQ(caption, "ﾘﾝｸ");
}

}  // namespace

// The help file shipped with the viewer has a panel with real text for every
// help button of the viewer and of the maintenance program.
TEST_F(ViewerTest, TheShippedHelpHasEveryPanel) {
    // The built help file is read from the build tree, not from a test fixture.
    std::string file = std::string(KEM_BINARY_DIR) + "/viewer/KEMOS2.HLP";
    HHELP h = WinCreateHelpInstance(file.c_str(), "KEM");
    ASSERT_NE(h, nullptr);
    // Panels for the help buttons of both the viewer and the maintenance program.
    for (int panel : {1010, 1040, 1370, 1130, 1080, 40, 80, 90, 100, 3100, 5601, 5602, 5603,
                      5604, 5605, 5606}) {
        EXPECT_TRUE(WinDisplayHelpPanel(h, panel)) << panel;
    }
    EXPECT_TRUE(WinDisplayHelpPanel(h, HELP_PANEL_INDEX));
    WinDestroyHelpInstance(h);
    std::ifstream in(file);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) lines += line.size() > 0 && line[0] != ':';
    EXPECT_GT(lines, 100);  // text, not just titles
}
