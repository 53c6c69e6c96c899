// The list window: pages from a search and from a display window, paging,
// group skips and their disabling rules, ＯＫ and ｷｬﾝｾﾙ by origin.
#include "search_fixture.h"

namespace {

// Fixture whose tests each begin with a running viewer, and whose helpers reach list windows
// either through a search or through a display window.
class ListTest : public SearchTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, then Start, so every test here finds the viewer already up.
        SearchTest::SetUp();
        Start();
    }
    // A display window of the word, found by a search.
    HWND DisplayOf(int cmd, int entry, int button, const char *word) {
        // Newest returns whatever window the search opened, so the same helper also yields a list
        // window when the search gives more than one hit, as the tests with "こう" and "school" rely
        // on.
        HWND in = Open(cmd);
        Search(in, entry, word, button);
        return Newest();
    }
    // The display window's 一覧.
    HWND ListFromDisplay(HWND display) {
        // The display is activated and RestoreWindowState is called before the flags below are set
        // and IDD_LIST is opened, so the list opens as one coming from this display.
        ActivateWindow(display);
        RestoreWindowState();
        nCurDicKind = WindowKind(display);
        SrchState.ListData.nDispFlg = 1;
        fListFromDisp = 1;
        return Open(IDD_LIST);
    }
    std::vector<std::string> Lines(HWND list) {
        std::vector<std::string> out;
        // Reads every item of list box 2801 in order; the size is queried again on each pass.
        for (int i = 0; i < Items(list, 2801); ++i) out.push_back(Item(list, 2801, i));
        return out;
    }
    bool Enabled(HWND dlg, int id) { return WinIsWindowEnabled(Ctl(dlg, id)); }
};

TEST_F(ListTest, PagesFromADisplayAndOkOpensTheChosenEntry) {
    // "あい" gives a kokugo display, so the list below pages from that record.
    HWND display = DisplayOf(IDT_KOKUGO, 1101, 1103, "あい");
    ASSERT_EQ(WinQueryWindowId(display), IDD_KOKUDSP);
    // Clearing here means only windows opened by the list are counted later.
    g_opened.clear();
    HWND list = ListFromDisplay(display);
    ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
    EXPECT_EQ(Title(list), "一覧［国語］");
    std::vector<std::string> first = Lines(list);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_FALSE(Enabled(list, 2803));  // nothing before あい
    ASSERT_TRUE(Enabled(list, 2804));
    Press(list, 2804);
    std::vector<std::string> second = Lines(list);
    ASSERT_FALSE(second.empty());
    // Paging forward once reaches the end: 2804 is disabled afterwards and 2803 is enabled.
    EXPECT_LT(second.size(), 10u);  // a short last page ends at its first empty line
    EXPECT_NE(second[0], first[0]);
    EXPECT_TRUE(Enabled(list, 2803));
    EXPECT_FALSE(Enabled(list, 2804));
    Press(list, 2803);
    // Paging back with 2803 gives exactly the first page again.
    EXPECT_EQ(Lines(list), first);
    // Selects index 3, the fourth line, before ＯＫ (2806).
    WinSendMsg(Ctl(list, 2801), LM_SELECTITEM, 3, 1);
    Press(list, 2806);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    // The opened display's headword appears within the chosen line; the line is printed when it
    // does not.
    EXPECT_NE(first[3].find(g_opened[0].state.JData.szMBuf), std::string::npos) << first[3];
    EXPECT_FALSE(WinIsWindow(list));
    EXPECT_FALSE(WinIsWindow(display));  // the new display took its place
    // The list and the old display are both gone, so the table holds only the new display.
    EXPECT_EQ(WinTbl.iCount, 1);
}

TEST_F(ListTest, CancelReopensTheDisplayOnlyWhenTheListCameFromOne) {
    HWND display = DisplayOf(IDT_KOKUGO, 1101, 1103, "わ");
    std::string shown = SlotOf(display)->State.JData.szMBuf;
    g_opened.clear();
    HWND list = ListFromDisplay(display);
    // Paging back before ｷｬﾝｾﾙ shows that paging does not move the record the display is reopened
    // on.
    Press(list, 2803);
    Press(list, 2807);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    EXPECT_EQ(g_opened[0].state.JData.szMBuf, shown);  // the record did not move
    EXPECT_FALSE(WinIsWindow(list));
    CloseAllWindows();

    g_opened.clear();
    // Second case: a list opened straight from a search, with no display behind it.
    HWND in = Open(IDT_KOKUGO);
    Search(in, 1101, "こう", 1103);
    list = Newest();
    ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
    Press(list, 2807);
    EXPECT_FALSE(WinIsWindow(list));
    EXPECT_TRUE(g_opened.empty());
    // Cancelling such a list opens nothing, and the input window becomes the newest again.
    EXPECT_EQ(Newest(), in);
}

TEST_F(ListTest, GroupSkipsOnlyForAForwardBrowseFromADisplay) {
    struct Case { int cmd, entry, button; const char *word; bool fromDisplay, skips; };
    const Case cases[] = {
        {IDT_KOKUGO, 1101, 1103, "がっこう", true, true},
        {IDT_KOKUGO_REV, 1101, 1103, "がっこう", true, false},
        {IDT_KOKUGO, 1101, 1103, "学校", true, false},   // found by notation
        {IDT_KOKUGO, 1101, 1103, "こう", false, false},  // a search's list
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        HWND got = DisplayOf(c.cmd, c.entry, c.button, c.word);
        HWND list = c.fromDisplay ? ListFromDisplay(got) : got;
        ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
        // Bit 2 of nMojiFlg decides 2802 and bit 1 decides 2805; for example, a value of 1 gives
        // 2805 enabled and 2802 disabled.
        LONG moji = SlotOf(list)->State.ListData.nMojiFlg;
        if (c.skips) {
            ASSERT_NE(moji, 0);  // the sample has kana rows both ways
            EXPECT_EQ(Enabled(list, 2802), (moji & 2) != 0);
            EXPECT_EQ(Enabled(list, 2805), (moji & 1) != 0);
        } else {
            EXPECT_FALSE(Enabled(list, 2802));
            EXPECT_FALSE(Enabled(list, 2805));
        }
        CloseAllWindows();
    }
}

TEST_F(ListTest, GroupSkipMovesToTheNextKanaRow) {
    HWND display = DisplayOf(IDT_KOKUGO, 1101, 1103, "あい");
    HWND list = ListFromDisplay(display);
    std::string top = Lines(list)[0];
    ASSERT_TRUE(Enabled(list, 2805));
    // 2805 moves to the next kana row, and 2802 then returns to the same top line.
    Press(list, 2805);
    ASSERT_FALSE(Lines(list).empty());
    EXPECT_NE(Lines(list)[0], top);
    EXPECT_TRUE(Enabled(list, 2802));
    Press(list, 2802);
    EXPECT_EQ(Lines(list)[0], top);
}

TEST_F(ListTest, EnglishAndOptionListsReachTheirDisplays) {
    HWND list = DisplayOf(IDT_EIWA, 1301, 1303, "school");
    ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
    EXPECT_EQ(Title(list), "一覧［英和］");
    EXPECT_GE(Items(list, 2801), 3);
    Press(list, 2806);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_EIWADSP);
    EXPECT_EQ(g_opened[0].kind, KIND_EIWA);
    CloseAllWindows();

    // g_opened[0] will be the option display found by the search, so the list's enter makes a
    // second entry.
    g_opened.clear();
    HWND display = DisplayOf(IDT_OPT_FIRST, 1501, 1503, "いぬ");
    ASSERT_EQ(WinQueryWindowId(display), IDD_OPTNDSP);
    list = ListFromDisplay(display);
    EXPECT_EQ(Title(list), "一覧［オプション］");
    EXPECT_EQ(Items(list, 2801), 4);
    WinSendMsg(Ctl(list, 2801), LM_SELECTITEM, 3, 1);
    // The posted message only takes effect once WinDispatchPending runs.
    WinPostMsg(list, WM_CONTROL, MPFROM2SHORT(2801, LN_ENTER));  // a double click
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_EQ(g_opened[1].id, IDD_OPTNDSP);
    EXPECT_EQ(g_opened[1].kind, KIND_OPTION1);
}

}  // namespace
