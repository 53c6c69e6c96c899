// The three settings pages: what they show, page switching, and what a save
// writes and re-opens.
#include <fstream>

#include "search_fixture.h"
#include "settings_pages.h"

namespace {

// Builds on SearchTest, so after Start the sample set and its option dictionary named "EDICT" are
// in place for every page.
class SettingsTest : public SearchTest {
protected:
    // Opens the pages as command 401 does; returns page 1.
    HWND OpenPages() {
        // Opening asks for page 1 only; the pages are looked up after pending messages are
        // dispatched, by which time all three exist.
        OpenViewerWindow(IDD_ENVSET1);
        WinDispatchPending();
        return EnvPage(IDD_ENVSET1);
    }
    // BM_QUERYCHECK answers nonzero for a checked button, so any nonzero value counts as checked.
    bool Checked(HWND page, int id) { return WinSendMsg(Ctl(page, id), BM_QUERYCHECK) != 0; }
    // Types into field 1906 on page 3 but saves with page 1's OK, so the value goes through the
    // whole save and re-open; each call leaves no window open.
    void SaveWithHisNoTime(const char *text) {
        OpenPages();
        WinSetDlgItemText(EnvPage(IDD_ENVSET3), 1906, text);
        Press(EnvPage(IDD_ENVSET1), IDC_ENV_OK);
    }
};

TEST_F(SettingsTest, PagesOpenTogetherAndSwitchInPlace) {
    Start();
    HWND p1 = OpenPages();
    ASSERT_NE(p1, nullptr);
    HWND p2 = EnvPage(IDD_ENVSET2), p3 = EnvPage(IDD_ENVSET3);
    ASSERT_EQ(WinTbl.iCount, 3);
    // fEnvOpen stays 1 while the three pages exist and drops to 0 once they close.
    EXPECT_EQ(fEnvOpen, 1);
    EXPECT_TRUE(WinIsWindowVisible(p1));
    EXPECT_FALSE(WinIsWindowVisible(p2));
    EXPECT_FALSE(WinIsWindowVisible(p3));
    // Page 1 has the input method on; page 2, checked below, has it off.
    EXPECT_TRUE(WinQueryImeMode(p1));
    EXPECT_EQ(Title(p1), "環境設定［辞書設定］");

    // Page 2 takes page 1's place, the focus goes to its own 1601.
    WinSetWindowPos(p1, nullptr, 30, 40, 0, 0, SWP_MOVE);
    // Page 1 was moved to (30, 40) first, so page 2 landing there shows it takes page 1's place
    // rather than its own.
    Press(p1, IDC_ENV_PAGE2);
    SWP swp;
    WinQueryWindowPos(p2, &swp);
    EXPECT_FALSE(WinIsWindowVisible(p1));
    EXPECT_TRUE(WinIsWindowVisible(p2));
    EXPECT_EQ(swp.x, 30);
    EXPECT_EQ(swp.y, 40);
    EXPECT_EQ(WinQueryFocus(), Ctl(p2, IDC_ENV_PAGE2));
    EXPECT_FALSE(WinQueryImeMode(p2));
    // A page's own button does nothing.
    Press(p2, IDC_ENV_PAGE2);
    EXPECT_TRUE(WinIsWindowVisible(p2));

    // Cancel closes all three and writes nothing.
    std::string before = ProfileValue(APP_AUTOSRCH, "AutoSearch");
    // AutoSearch is read before and after, to show that cancelling writes nothing to the profile.
    Press(p2, IDC_ENV_CANCEL);
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_EQ(fEnvOpen, 0);
    EXPECT_EQ(ProfileValue(APP_AUTOSRCH, "AutoSearch"), before);

    // Closing any page closes them all the same way.
    OpenPages();
    // WM_CLOSE goes to page 3, which was never shown, and still closes all three pages.
    WinSendMsg(EnvPage(IDD_ENVSET3), WM_CLOSE);
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_EQ(fEnvOpen, 0);
}

TEST_F(SettingsTest, RefusedWhileADictionaryWindowIsOpen) {
    Start();
    Open(IDT_KOKUGO);
    // Opened directly while a Kokugo input window is open: no page appears and one message box
    // explains why.
    OpenViewerWindow(IDD_ENVSET1);
    WinDispatchPending();
    EXPECT_EQ(EnvPage(IDD_ENVSET1), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"辞書Windowを閉じてから環境設定をしてください。"});
}

TEST_F(SettingsTest, OptionFilesListedUpperCasedAndFoundAgainWhateverTheirCase) {
    // The sample's option dictionary is stored as "sample.opt"; the profile
    // names it in lower case too.
    Start();
    // A user file, an unrelated text file and a directory with the option extension; only the user
    // file joins the list.
    std::ofstream(dicDir + "/mine.Usr") << "x";
    std::ofstream(dicDir + "/notes.txt") << "x";
    std::filesystem::create_directories(dicDir + "/folder.opt");
    HWND p1 = OpenPages();
    ASSERT_EQ(Items(p1, 1702), 3);
    EXPECT_EQ(Item(p1, 1702, 0), "<なし>");
    EXPECT_EQ(Item(p1, 1702, 1), "MINE.USR");  // user files before option files
    EXPECT_EQ(Item(p1, 1702, 2), "SAMPLE.OPT");
    // Item 2 is selected because the profile's sample.opt matches SAMPLE.OPT whatever the case.
    EXPECT_EQ(Selection(p1, 1702), 2);
    EXPECT_EQ(Selection(p1, 1703), 0);
    EXPECT_EQ(Text(p1, 1706), "EDICT");
    EXPECT_STREQ(Prf.szOptionFile[0], "SAMPLE.OPT");

    // After OK the profile holds the upper-cased name and the second slot is empty.
    Press(p1, IDC_ENV_OK);
    EXPECT_EQ(ProfileValue(APP_OPTION, "OptionFile1"), "SAMPLE.OPT");
    EXPECT_EQ(ProfileValue(APP_OPTION, "OptionFile2"), "");
    // Re-opened: the upper-cased name still finds the lower-case file.
    EXPECT_GT(anOptCheck[0], 0);
    EXPECT_NE(KemFH.hKemOption[0], -1);
    EXPECT_TRUE(ToolBarButtonEnabled(IDT_OPT_FIRST));
}

TEST_F(SettingsTest, HisNoTimeOutsideOneToFiftyIsSavedAsThirty) {
    Start();
    // Zero, out-of-range, non-numeric, empty, negative, trailing text and overflowing input all
    // save as 30; 1 and 50 are the kept bounds.
    const struct { const char *typed, *saved; } cases[] = {
        {"0", "30"}, {"51", "30"}, {"abc", "30"}, {"", "30"}, {"-3", "30"},
        {"12x", "30"}, {"99999999999999999999", "30"}, {"1", "1"}, {"50", "50"}, {"7", "7"}};
    for (const auto &c : cases) {
        SaveWithHisNoTime(c.typed);
        EXPECT_EQ(ProfileValue(APP_HISTORY, "HisNoTime"), c.saved) << c.typed;
        // The in-memory profile value follows the saved text.
        EXPECT_EQ(std::to_string(Prf.iHisNoTime), c.saved) << c.typed;
        EXPECT_EQ(WinTbl.iCount, 0);
    }
}

TEST_F(SettingsTest, SaveWritesEveryDefault) {
    // A profile with only Path and FontName: unset choices are saved as the
    // first choice of each group.
    Start();
    HWND p1 = OpenPages();
    // The profile has no AutoSearch, so opening the pages reports it once.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"指定された自動検索方法はありません。"});
    // Emptying field 1706 makes OptionName1 save as its default OPT1.
    WinSetDlgItemText(p1, 1706, "");  // an empty name takes its default
    Press(p1, IDC_ENV_OK);
    // HisNoTime saves as 10 here, the default for an unset value, unlike the 30 given to an
    // out-of-range one.
    const struct { const char *app, *key, *value; } expected[] = {
        {APP_PATH, "Path", dicDir.c_str()},
        {APP_OPTION, "OptionName1", "OPT1"}, {APP_OPTION, "OptionName4", "OPT4"},
        {APP_OPTION, "OptionFile3", ""},
        {APP_APLLINK, "AplFullPath", ""}, {APP_APLLINK, "AplName", ""},
        {APP_AUTOSRCH, "AutoSearch", "CONFIRM"}, {APP_AUTOSRCH, "SrchOpenWindow", "OLD"},
        {APP_STARTDIC, "Hiragana", "国語"}, {APP_STARTDIC, "Katakana", "和英"},
        {APP_STARTDIC, "Kanji", "漢和"}, {APP_STARTDIC, "Alphabet", "英和"},
        {APP_RELAY, "Kokugo", "<なし>"}, {APP_RELAY, "Waei", "<なし>"},
        {APP_RELAY, "Eiwa", "<なし>"},
        {APP_DSPCHAR, "DspChar", "ASCII"}, {APP_CODE, "Code", "ＪＩＳ"},
        {APP_HISTORY, "HisSave", "FALSE"}, {APP_HISTORY, "HisNoTime", "10"},
        {APP_HISTORY, "HisOpenWindow", "OLD"}};
    for (const auto &e : expected)
        EXPECT_EQ(ProfileValue(e.app, e.key), e.value) << e.key;
    EXPECT_STREQ(Prf.szAutoSearch, "CONFIRM");
    EXPECT_STREQ(Prf.szOptionName[0], "OPT1");
    // The tool bar shows the new name at once.
    EXPECT_EQ(Text(hwndToolBar, IDT_OPT_FIRST), "OPT1");
}

TEST_F(SettingsTest, PageTwoShowsTheAutomaticSearchAndItsChoices) {
    // For each stored mode: the checked mode button, the checked window button (0 for none),
    // whether the window buttons are enabled, and whether a message appears. CONFIRM and an
    // unknown mode both check 1803 and disable the window buttons; only the unknown one also shows
    // a message and checks no window button.
    const struct { const char *mode, *window; int radio, window_radio; bool enabled, message; } cases[] = {
        {"DEACTIVATE", "NEW", 1801, 1804, true, false},
        {"ACTIVATE", "OLD", 1802, 1805, true, false},
        {"CONFIRM", "NEW", 1803, 1804, false, false},
        {"SOMETIMES", "NEW", 1803, 0, false, true},
    };
    Start();
    for (const auto &c : cases) {
        g_boxes.clear();
        std::snprintf(Prf.szAutoSearch, sizeof Prf.szAutoSearch, "%s", c.mode);
        std::snprintf(Prf.szSrchOpenWindow, sizeof Prf.szSrchOpenWindow, "%s", c.window);
        OpenPages();
        HWND p2 = EnvPage(IDD_ENVSET2);
        EXPECT_TRUE(Checked(p2, c.radio)) << c.mode;
        EXPECT_EQ(Checked(p2, 1804), c.window_radio == 1804) << c.mode;
        EXPECT_EQ(Checked(p2, 1805), c.window_radio == 1805) << c.mode;
        EXPECT_EQ(WinIsWindowEnabled(Ctl(p2, 1804)), c.enabled) << c.mode;
        EXPECT_EQ(g_boxes.size(), c.message ? 1u : 0u) << c.mode;
        if (c.message) {
            EXPECT_EQ(g_boxes[0].caption, "環境設定(辞書検索)");
            // Choosing an automatic search offers the window choice again.
            WinSendMsg(Ctl(p2, 1801), BM_CLICK);
            EXPECT_TRUE(WinIsWindowEnabled(Ctl(p2, 1805)));
        }
        // Cancelling each round lets the next OpenPages read the changed profile values.
        Press(p2, IDC_ENV_CANCEL);
    }
}

TEST_F(SettingsTest, DictionaryChoiceListsFollowTheSet) {
    Start("[リレー検索]\nWaei=OPTION1\n[起動辞書選択]\nKanji=和英\n");
    OpenPages();
    HWND p2 = EnvPage(IDD_ENVSET2);
    // List 1808 has three items with 漢和 last; item 1, 和英, is selected as the profile asks.
    EXPECT_EQ(Items(p2, 1806), 2);
    ASSERT_EQ(Items(p2, 1808), 3);
    EXPECT_EQ(Item(p2, 1808, 2), "漢和");
    EXPECT_EQ(Selection(p2, 1808), 1);
    EXPECT_EQ(Items(p2, 1809), 1);
    // List 1811 holds five items: item 1 is the sample's "EDICT" and item 4 is OPT4.
    ASSERT_EQ(Items(p2, 1811), 5);
    EXPECT_EQ(Item(p2, 1811, 1), "EDICT");
    EXPECT_EQ(Item(p2, 1811, 4), "OPT4");
    // The stored "OPTION1" is no displayed name.
    EXPECT_EQ(Selection(p2, 1811), 0);
    // Choosing item 1, "EDICT", in list 1812 saves the stored key OPTION1 for Eiwa, not the
    // displayed name.
    WinSendMsg(Ctl(p2, 1812), LM_SELECTITEM, 1, 1);
    Press(p2, IDC_ENV_OK);
    EXPECT_EQ(ProfileValue(APP_RELAY, "Eiwa"), "OPTION1");
    // Waei had no matching selection, so it saves as <なし>.
    EXPECT_EQ(ProfileValue(APP_RELAY, "Waei"), "<なし>");
    EXPECT_EQ(ProfileValue(APP_STARTDIC, "Kanji"), "和英");
}

TEST_F(SettingsTest, WithoutDictionariesEveryStartComboIsEmptyAndSavesItsDefault) {
    Start("[起動辞書選択]\nHiragana=和英\nAlphabet=国語\n[漢字コード]\nCode=EUC\n");
    HWND p1 = OpenPages();
    // The directory is changed to one without dictionaries and saved: the
    // re-open finds none and says so.
    std::filesystem::create_directories(dir / "empty");
    // Field 1701 is the dictionary directory; saving re-opens the viewer's dictionaries from the
    // new place.
    WinSetDlgItemText(p1, 1701, (dir / "empty").c_str());
    g_boxes.clear();
    Press(p1, IDC_ENV_OK);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"辞書ファイルが見つかりません。"});
    EXPECT_FALSE(KokugoAvailable());
    EXPECT_FALSE(ToolBarButtonEnabled(IDT_KOKUGO));
    EXPECT_FALSE(ToolBarButtonEnabled(IDT_OPT_FIRST));

    g_boxes.clear();
    OpenPages();
    HWND p2 = EnvPage(IDD_ENVSET2), p3 = EnvPage(IDD_ENVSET3);
    // Every dictionary choice list from 1806 to 1812 is empty and disabled.
    for (int id = 1806; id <= 1812; ++id) {
        EXPECT_EQ(Items(p2, id), 0) << id;
        EXPECT_FALSE(WinIsWindowEnabled(Ctl(p2, id))) << id;
    }
    // Without Kanwa the code choice is off and the odd code is not reported.
    EXPECT_FALSE(WinIsWindowEnabled(Ctl(p3, 1904)));
    // Whatever the profile held, each start choice saves its first choice and the code saves as
    // ＪＩＳ.
    Press(p2, IDC_ENV_OK);
    EXPECT_EQ(ProfileValue(APP_STARTDIC, "Hiragana"), "国語");
    EXPECT_EQ(ProfileValue(APP_STARTDIC, "Katakana"), "和英");
    EXPECT_EQ(ProfileValue(APP_STARTDIC, "Kanji"), "漢和");
    EXPECT_EQ(ProfileValue(APP_STARTDIC, "Alphabet"), "英和");
    EXPECT_EQ(ProfileValue(APP_CODE, "Code"), "ＪＩＳ");
}

TEST_F(SettingsTest, AnUnknownKanjiCodeIsReportedAndShownAsJis) {
    Start("[漢字コード]\nCode=EUC\n[ヒストリ]\nHisSave=TRUE\nHisNoTime=25\nHisOpenWindow=NEW\n");
    OpenPages();
    HWND p3 = EnvPage(IDD_ENVSET3);
    ASSERT_EQ(g_boxes.size(), 2u);  // the empty automatic search, then the code
    EXPECT_EQ(g_boxes[1].text, "指定された漢字コードは認識できません。");
    EXPECT_EQ(g_boxes[1].caption, "環境設定(表示)");
    // ＪＩＳ button 1903 stands in for EUC; 1907 and 1908 show HisSave TRUE and HisOpenWindow NEW,
    // and 1906 shows 25.
    EXPECT_TRUE(Checked(p3, 1903));
    EXPECT_TRUE(Checked(p3, 1907));
    EXPECT_TRUE(Checked(p3, 1908));
    EXPECT_EQ(Text(p3, 1906), "25");
    // Clicking 1905 and 1902 changes the code to 区  点 and the display characters to 全角.
    WinSendMsg(Ctl(p3, 1905), BM_CLICK);
    WinSendMsg(Ctl(p3, 1902), BM_CLICK);
    Press(p3, IDC_ENV_OK);
    EXPECT_EQ(ProfileValue(APP_CODE, "Code"), "区  点");
    EXPECT_EQ(ProfileValue(APP_DSPCHAR, "DspChar"), "全角");
    EXPECT_EQ(ProfileValue(APP_HISTORY, "HisSave"), "TRUE");
    EXPECT_EQ(ProfileValue(APP_HISTORY, "HisOpenWindow"), "NEW");
}

}  // namespace
