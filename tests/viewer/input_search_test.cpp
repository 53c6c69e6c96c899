// The word-input dialogs searching the sample dictionaries: set-up per
// command, the error classes, the relay, the validation search, bad input.
#include "search_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The nine commands come in pairs or triples that share one dialog and differ only in the combo's
// starting selection; each entry id is its combo id minus one.
TEST_F(SearchTest, EveryCommandSetsUpItsDialog) {
    Start();
    struct Case { int cmd; int combo; Strings items; int sel; const char *title; };
    const Case cases[] = {
        {1001, 1102, {"順引き", "逆引き"}, 0, "検索語入力［国語］"},
        {1002, 1102, {"順引き", "逆引き"}, 1, "検索語入力［国語］"},
        {1003, 1202, {"順引き", "逆引き"}, 0, "検索語入力［和英］"},
        {1004, 1202, {"順引き", "逆引き"}, 1, "検索語入力［和英］"},
        {1005, 1302, {"順引き", "逆引き", "英熟語"}, 0, "検索語入力［英和］"},
        {1006, 1302, {"順引き", "逆引き", "英熟語"}, 1, "検索語入力［英和］"},
        {1007, 1302, {"順引き", "逆引き", "英熟語"}, 2, "検索語入力［英和］"},
        {1009, 1502, {"順引き", "逆引き"}, 0, "検索語入力［EDICT］"},
        {1010, 1502, {"順引き", "逆引き"}, 1, "検索語入力［EDICT］"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cmd);
        HWND in = Open(c.cmd);
        ASSERT_EQ(WindowCmdId(in), c.cmd);
        Strings items;
        for (int i = 0; i < Items(in, c.combo); ++i) items.push_back(Item(in, c.combo, i));
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(Selection(in, c.combo), c.sel);
        EXPECT_EQ(Title(in), c.title);
        // The entry takes at most 100 bytes.
        WinSetDlgItemText(in, c.combo - 1, std::string(150, 'a').c_str());
        // 150 bytes typed leave 100, so the entry limit is enforced when text is set, not only
        // when keys are typed.
        EXPECT_EQ(Text(in, c.combo - 1).size(), 100u);
        // Every dialog turns the input method on except the Eiwa one, whose combo is 1302.
        EXPECT_EQ(WinQueryImeMode(in), c.combo != 1302);
        CloseAllWindows();
    }
    // The menu's plain commands keep the direction last chosen.
    HWND in = Open(IDT_KOKUGO_REV);
    // Button 1104 closes the reverse dialog, leaving no window at all.
    Press(in, 1104);
    EXPECT_EQ(WinTbl.iCount, 0);
    in = Open(IDT_KOKUGO);
    // A set-up for a command outside this dialog does not change its direction, which stays at
    // item 0.
    WinSendMsg(in, UM_SETUP, IDT_KANWA);
    EXPECT_EQ(Selection(in, 1102), 0);
}

TEST_F(SearchTest, AForwardOnlyOptionDictionaryOffersNoReverse) {
    Start();
    // The option check on option 1 removes the reverse item, so even the reverse command 1010
    // opens on forward.
    anOptCheck[0] = 1;
    HWND in = Open(1010);
    ASSERT_EQ(Items(in, 1502), 1);
    EXPECT_EQ(Item(in, 1502, 0), "順引き");
    EXPECT_EQ(Selection(in, 1502), 0);
}

TEST_F(SearchTest, ForwardShowsTheNearestEntryWhileReverseSaysItIsNotThere) {
    Start();
    HWND in = Open(IDT_KOKUGO);
    // A forward search for a missing word opens the display at the next headword and gives no box.
    Search(in, 1101, "ちこう", 1103);
    EXPECT_TRUE(g_boxes.empty());
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    EXPECT_EQ(g_opened[0].kind, KIND_KOKUGO);
    EXPECT_STREQ(g_opened[0].state.JData.szMBuf, "ひとびと");  // the next headword
    EXPECT_FALSE(WinIsWindow(in));  // the display took its place
    EXPECT_EQ(WinTbl.iCount, 1);

    CloseAllWindows();
    in = Open(IDT_KOKUGO_REV);
    // The same missing word in reverse gives an information box instead. The dialog stays open,
    // and nKokuMode keeps the reverse direction.
    Search(in, 1101, "ちこう", 1103);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "辞書にありません。");
    EXPECT_EQ(g_boxes[0].caption, "検索エラー");
    EXPECT_TRUE(g_boxes[0].style & MB_INFORMATION);
    EXPECT_EQ(g_opened.size(), 1u);
    EXPECT_TRUE(WinIsWindow(in));  // the dialog stays for another try
    EXPECT_EQ(SrchState.nKokuMode, 1);
}

TEST_F(SearchTest, EachDictionaryReachesItsWindow) {
    Start();
    struct Case { int cmd, entry, button; const char *word; int window, kind; };
    const Case cases[] = {
        {IDT_WAEI, 1201, 1203, "学校", IDD_WAEIDSP, KIND_WAEI},
        {IDT_EIWA, 1301, 1303, "station", IDD_EIWADSP, KIND_EIWA},
        {IDT_IDIOM, 1301, 1303, "take care", IDD_EIJYDSP, KIND_EIWA},
        {IDT_OPT_FIRST, 1501, 1503, "いぬ", IDD_OPTNDSP, KIND_OPTION1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        // g_opened is cleared for each case, so back() is that case's window. After the loop it
        // holds the option search, which the final check reads.
        g_opened.clear();
        HWND in = Open(c.cmd);
        Search(in, c.entry, c.word, c.button);
        EXPECT_TRUE(g_boxes.empty());
        ASSERT_FALSE(g_opened.empty());
        EXPECT_EQ(g_opened.back().id, c.window);
        EXPECT_EQ(g_opened.back().kind, c.kind);
        CloseAllWindows();
    }
    EXPECT_STREQ(g_opened.back().state.OData.szMBuf, "いぬ");
}

TEST_F(SearchTest, ErrorClassesOfTheOtherDictionaries) {
    Start();
    struct Case { int cmd, entry, button; const char *word; const char *box; };
    // The empty cases give "cannot search", while the cases with words give "not in the
    // dictionary"; either way the dialog stays and nothing opens.
    const Case cases[] = {
        {IDT_EIWA_REV, 1301, 1303, "", "検索できません。"},   // the engine answers -4
        {IDT_KOKUGO_REV, 1101, 1103, "", "検索できません。"},
        {IDT_EIWA_REV, 1301, 1303, "xyz", "辞書にありません。"},
        {IDT_IDIOM, 1301, 1303, "zebra crossing", "辞書にありません。"},
        {IDT_WAEI_REV, 1201, 1203, "ぬ", "辞書にありません。"},
        {1010, 1501, 1503, "ぬき", "辞書にありません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        g_boxes.clear();
        HWND in = Open(c.cmd);
        Search(in, c.entry, c.word, c.button);
        EXPECT_EQ(Boxes(), Strings{c.box});
        EXPECT_TRUE(g_opened.empty());
        EXPECT_TRUE(WinIsWindow(in));
        CloseAllWindows();
    }
}

// Three forward matches for "こう" open the list window, starting on item 0.
TEST_F(SearchTest, SeveralCandidatesOpenTheListAndOkReachesTheDisplay) {
    Start();
    HWND in = Open(IDT_KOKUGO);
    Search(in, 1101, "こう", 1103);
    ASSERT_TRUE(g_opened.empty());
    HWND list = Newest();
    ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
    EXPECT_EQ(Title(list), "一覧［国語］");
    ASSERT_EQ(Items(list, 2801), 3);
    EXPECT_EQ(Selection(list, 2801), 0);
    // A list asked for by a search has no group skips.
    EXPECT_FALSE(WinIsWindowEnabled(Ctl(list, 2802)));
    EXPECT_FALSE(WinIsWindowEnabled(Ctl(list, 2805)));
    std::string third = Item(list, 2801, 2);
    WinSendMsg(Ctl(list, 2801), LM_SELECTITEM, 2, 1);
    // OK opens the chosen item's display, and its headword appears in that item's text. The list
    // and the dialog both close, leaving one window.
    Press(list, 2806);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    EXPECT_NE(third.find(g_opened[0].state.JData.szHBuf), std::string::npos) << third;
    EXPECT_FALSE(WinIsWindow(list));
    EXPECT_FALSE(WinIsWindow(in));
    EXPECT_EQ(WinTbl.iCount, 1);
}

TEST_F(SearchTest, AFailedSearchRelaysToTheOptionDictionary) {
    // The profile sends a failed Kokugo search on to option 1, which finds "ぬ" in reverse:
    // nDirectFlg is 1, and the current dictionary kind stays Kokugo.
    Start("[リレー検索]\nKokugo=OPTION1\n");
    HWND in = Open(IDT_KOKUGO_REV);
    Search(in, 1101, "ぬ", 1103);
    // The option dictionary found it in reverse: its display replaced the
    // dialog, and the Kokugo failure is still reported.
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_OPTNDSP);
    EXPECT_EQ(g_opened[0].kind, KIND_OPTION1);
    EXPECT_EQ(g_opened[0].state.OData.nDirectFlg, 1);
    EXPECT_STREQ(g_opened[0].state.OData.szMBuf, "いぬ");
    EXPECT_EQ(Boxes(), Strings{"辞書にありません。"});
    EXPECT_FALSE(WinIsWindow(in));
    EXPECT_EQ(nCurDicKind, KIND_KOKUGO);
    // Without a relay the same search only reports.
    g_opened.clear();
    g_boxes.clear();
    // With the relay set to "<なし>", the failed search only reports and opens nothing.
    std::snprintf(Prf.szRelayKokugo, sizeof Prf.szRelayKokugo, "%s", "<なし>");
    CloseAllWindows();
    in = Open(IDT_KOKUGO_REV);
    Search(in, 1101, "ぬ", 1103);
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(Boxes(), Strings{"辞書にありません。"});
}

TEST_F(SearchTest, TheValidationSearchRefusesWhatCannotBeFoundWithAWindowOpen) {
    Start();
    // "がっき" on the clipboard cannot be found, yet with no window open the reverse dialog opens
    // anyway.
    WinSetClipbrdText("がっき");
    // With no window open the dialog always opens.
    HWND in = Open(IDT_KOKUGO_REV);
    EXPECT_EQ(WindowCmdId(in), IDT_KOKUGO_REV);
    EXPECT_TRUE(g_boxes.empty());
    Search(in, 1101, "こう", 1103);  // reverse: 校, 港, 功 and 高校 end in こう
    ASSERT_EQ(WinTbl.iCount, 1);
    int before = WinTbl.iCount;
    struct Case { int cmd; const char *clip; const char *box; };
    const Case cases[] = {
        {IDT_KOKUGO_REV, "がっき", "辞書にありません。"},
        {IDT_WAEI_REV, "がっき", "辞書にありません。"},
        {IDT_EIWA_REV, "xyz", "辞書にありません。"},
        {IDT_EIWA, "", "検索できません。"},
        {IDT_IDIOM, "zebra crossing", "辞書にありません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cmd);
        g_boxes.clear();
        WinSetClipbrdText(c.clip);
        // With a window already open, each command first searches the clipboard text. A miss shows
        // the box, adds no window and clears fForceNew.
        fForceNew = 1;
        OpenViewerWindow(c.cmd);
        WinDispatchPending();
        EXPECT_EQ(Boxes(), Strings{c.box});
        EXPECT_EQ(WinTbl.iCount, before);
        EXPECT_EQ(fForceNew, 0);
    }
    // A word that is there opens the dialog.
    g_boxes.clear();
    // A word that is in the dictionary passes the check and opens the Eiwa dialog.
    WinSetClipbrdText("school");
    OpenViewerWindow(IDT_EIWA);
    WinDispatchPending();
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(WindowCmdId(Newest()), IDT_EIWA);
}

TEST_F(SearchTest, AnAutomaticSearchPastesAndSearchesAtOnce) {
    Start();
    WinSetClipbrdText("がっこう");
    // With fAutoPending set, opening the dialog pastes the clipboard and searches at once, then
    // clears the flag.
    fAutoPending = 1;
    Open(IDT_KOKUGO);
    EXPECT_EQ(fAutoPending, 0);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_STREQ(g_opened[0].state.JData.szMBuf, "がっこう");
    // Over-long text is cut to the entry's 100 bytes, never mid-character.
    std::string longText;
    for (int i = 0; i < 70; ++i) longText += "あ";
    WinSetClipbrdText(longText.c_str());
    fAutoPending = 1;
    // fForceNew lets this second automatic search open a new window next to the first. Its search
    // buffer holds only the first 100 bytes of the pasted text.
    fForceNew = 1;
    Open(IDT_WAEI);
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_EQ(std::string(g_opened[1].state.JData.szSrchBuf), longText.substr(0, 100));
}

TEST_F(SearchTest, TheIdiomWindowHandsItsTextToTheEiwaDialog) {
    Start();
    // The idiom text preloads the Eiwa entry and is cleared once taken, so it cannot fill a later
    // dialog.
    std::snprintf(szIdiomText, sizeof szIdiomText, "%s", "take care");
    HWND in = Open(IDT_IDIOM);
    EXPECT_EQ(Text(in, 1301), "take care");
    EXPECT_EQ(szIdiomText[0], 0);
    Press(in, 1303);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_EIJYDSP);
}

TEST_F(SearchTest, AMissingOptionDictionaryCannotBeSearched) {
    // Option 2 names a file that does not exist. After the toolbar's set-up, its button 1011 is
    // disabled.
    Start("OptionFile2=gone.opt\nOptionName2=GONE\n");
    WinSendMsg(hwndToolBar, UM_SETUP);
    WinDispatchPending();
    EXPECT_FALSE(ToolBarButtonEnabled(1011));
    // Reached anyway (a stale menu, a drop): the search says so.
    HWND in = Open(1011);
    Search(in, 1501, "いぬ", 1503);
    EXPECT_EQ(Boxes(), Strings{"検索できません。"});
    EXPECT_TRUE(g_opened.empty());
}

}  // namespace

namespace {

TEST_F(SearchTest, HelpButtonsShowTheirPanels) {
    // The help file is written before ViewerStart runs, with a panel for each one the cases
    // expect.
    WriteDictionaries(dicDir);
    WriteProfile();
    std::ofstream help(dir / "kemos2.hlp");
    for (int panel : {1010, 1040, 1370, 1130, 1080, 40}) help << ":panel " << panel << " KEM\ntext\n";
    help.close();
    ASSERT_TRUE(ViewerStart());
    started = true;
    WinDispatchPending();
    struct Case { int cmd, button, panel; };
    const Case cases[] = {{IDT_KOKUGO, 1105, 1040}, {IDT_WAEI, 1205, 1370},
                          {IDT_EIWA, 1305, 1130}, {IDT_KANWA, 1420, 1080},
                          {IDT_OPT_FIRST, 1505, 40}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cmd);
        HWND in = Open(c.cmd);
        // A help button shows its panel and leaves the dialog open.
        Press(in, c.button);
        int shown = 0;
        ASSERT_TRUE(WinQueryHelpPanelShown(hHelp, &shown));
        EXPECT_EQ(shown, c.panel);
        EXPECT_TRUE(WinIsWindow(in));
        CloseAllWindows();
    }
}

}  // namespace

namespace {

TEST_F(SearchTest, EachOptionDialogSearchesTheDictionaryOfItsButton) {
    // A third option dictionary is added, so the test can check that each dialog keeps the option
    // number of its own command.
    Start("OptionFile3=sample.opt\nOptionName3=THIRD\n");
    HWND first = Open(IDT_OPT_FIRST);
    // Minimised, it is not replaced by the next dialog.
    WinSetWindowPos(first, nullptr, 0, 0, 0, 0, SWP_MINIMIZE);
    HWND third = Open(1014);  // option 3, reverse; its set-up runs last
    ASSERT_TRUE(WinIsWindow(first));
    ASSERT_NE(first, third);
    EXPECT_EQ(Title(third), "検索語入力［THIRD］");
    EXPECT_EQ(Selection(third, 1502), 1);
    Search(third, 1501, "ぬ", 1503);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_OPTNDSP);
    // Option 3 maps to KIND_OPTION1 + 2 with nOptionNo 3, and reverse is kept in nDirectFlg.
    EXPECT_EQ(g_opened[0].kind, KIND_OPTION1 + 2);
    EXPECT_EQ(g_opened[0].state.OData.nOptionNo, 3);
    EXPECT_EQ(g_opened[0].state.OData.nDirectFlg, 1);
    EXPECT_STREQ(g_opened[0].state.OData.szMBuf, "いぬ");
    // The first dialog still searches option 1.
    Search(first, 1501, "ねこ", 1503);
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_EQ(g_opened[1].kind, KIND_OPTION1);
    EXPECT_EQ(g_opened[1].state.OData.nOptionNo, 1);
    EXPECT_STREQ(g_opened[1].state.OData.szMBuf, "ねこ");
}

}  // namespace
