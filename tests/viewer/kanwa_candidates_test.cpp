// The Kanwa input dialog's rows and combos, its searches, and the candidate
// window's pages, selection and states.
#include "kanwa_conditions.h"
#include "search_fixture.h"

namespace {

class KanwaTest : public SearchTest {
protected:
    // Kanwa conditions are kept between searches, so each test resets them after Start to begin
    // from row 1's default kind with no text.
    void SetUp() override {
        SearchTest::SetUp();
        Start();
        ResetKanwaConditions();
    }
    bool Shown(HWND dlg, int id) { return WinIsWindowVisible(Ctl(dlg, id)); }
    bool Enabled(HWND dlg, int id) { return WinIsWindowEnabled(Ctl(dlg, id)); }
    // The four rows' kind combos are 1409 to 1412. Dispatching after the selection lets the dialog
    // react to it before the test reads the controls.
    void Choose(HWND dlg, int row, int item) {
        WinSendMsg(Ctl(dlg, 1409 + row), LM_SELECTITEM, item, 1);
        WinDispatchPending();
    }
    std::vector<std::string> Kinds(HWND dlg, int row) {
        std::vector<std::string> out;
        for (int i = 0; i < Items(dlg, 1409 + row); ++i) out.push_back(Item(dlg, 1409 + row, i));
        return out;
    }
    // Condition search with row 1 only.
    HWND SearchRow1(int kind, const char *text) {
        HWND dlg = Open(IDT_KANWA);
        Choose(dlg, 0, kind);
        WinSetDlgItemText(dlg, 1405, text);
        Press(dlg, 1418);
        return Newest();
    }
    // Cells are addressed as MPFROM2SHORT(row, column), both counted from 1.
    MPARAM SelectedCell(HWND cand) {
        return WinSendMsg(Ctl(cand, 2903), VM_QUERYSELECTEDITEM);
    }
    void SelectCell(HWND cand, int row, int col) {
        WinSendMsg(Ctl(cand, 2903), VM_SELECTITEM, MPFROM2SHORT(row, col));
        WinDispatchPending();
    }
    void Scroll(HWND cand, int cmd) {
        WinSendMsg(cand, WM_HSCROLL, 2904, MPFROM2SHORT(0, cmd));
        WinDispatchPending();
    }
};

// Row 1 kinds 0 to 3 show rows 2 to 4 (entries 1406-1408, combos 1410-1412, buttons 1414-1416),
// and kinds 4 to 7 hide them.
TEST_F(KanwaTest, RowOneKindDecidesTheOtherRowsAndTheReferenceButtons) {
    HWND dlg = Open(IDT_KANWA);
    EXPECT_EQ(Title(dlg), "検索語入力［漢和］");
    ASSERT_EQ(Kinds(dlg, 0), (std::vector<std::string>{"部  品", "部  首", "総画数", "音  訓",
                                                       "漢  字", "ＪＩＳ", "ｼﾌﾄJIS", "区  点"}));
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        Choose(dlg, 0, k);
        EXPECT_EQ(KanwaCond.anKind[0], k);
        bool others = k < 4;
        for (int row = 1; row < 4; ++row) {
            EXPECT_EQ(Shown(dlg, 1401 + row), others);
            EXPECT_EQ(Shown(dlg, 1405 + row), others);
            EXPECT_EQ(Shown(dlg, 1409 + row), others);
            EXPECT_EQ(Shown(dlg, 1413 + row), others);
            // Radical and stroke count only once: gone from the other rows.
            int want = (k == 1 || k == 2) ? 3 : 4;
            EXPECT_EQ(Items(dlg, 1409 + row), want);
        }
        EXPECT_TRUE(Shown(dlg, 1413));
        EXPECT_EQ(Enabled(dlg, 1413), k < 2);
        EXPECT_EQ(Item(dlg, 1409, Selection(dlg, 1409)), std::string(apszKanwaKind[k]));
    }
    // Rows 2-4: a stroke count or reading has nothing to look up; a radical
    // there leaves the other rows' lists.
    Choose(dlg, 0, 0);
    Choose(dlg, 1, 2);
    EXPECT_FALSE(Enabled(dlg, 1414));
    EXPECT_TRUE(Shown(dlg, 1414));
    Choose(dlg, 1, 1);
    EXPECT_TRUE(Enabled(dlg, 1414));
    EXPECT_EQ(Items(dlg, 1409), 7);
    EXPECT_EQ(Items(dlg, 1411), 3);
    EXPECT_EQ(Items(dlg, 1410), 4);
    EXPECT_EQ(Item(dlg, 1410, Selection(dlg, 1410)), "部  首");
}

// The reference list 1417 is filled but disabled until a row's reference button is pressed.
TEST_F(KanwaTest, TheReferenceListWidensTheDialogAndFillsTheRowAskedFor) {
    HWND dlg = Open(IDT_KANWA);
    SWP before;
    WinQueryWindowPos(dlg, &before);
    HWND list = Ctl(dlg, 1417);
    ASSERT_GT(Items(dlg, 1417), 0);
    EXPECT_FALSE(WinIsWindowEnabled(list));
    Press(dlg, 1414);  // row 2's reference
    SWP wide, listPos;
    WinQueryWindowPos(dlg, &wide);
    WinQueryWindowPos(list, &listPos);
    EXPECT_TRUE(WinIsWindowEnabled(list));
    // The dialog grows by the list's width plus 6, and a second press does not grow it again.
    EXPECT_EQ(wide.cx, before.cx + listPos.cx + 6);
    EXPECT_LE(listPos.x + listPos.cx, wide.cx);  // the list now lies inside
    Press(dlg, 1413);  // already shown: no second widening
    WinQueryWindowPos(dlg, &wide);
    EXPECT_EQ(wide.cx, before.cx + listPos.cx + 6);
    std::string third = Item(dlg, 1417, 2);
    Press(dlg, 1414);
    // Picking item 2 copies its text into row 2's entry 1406, disables the list and returns the
    // dialog to its first width.
    WinSendMsg(list, LM_SELECTITEM, 2, 1);
    WinDispatchPending();
    EXPECT_EQ(Text(dlg, 1406), third);
    EXPECT_FALSE(WinIsWindowEnabled(list));
    WinQueryWindowPos(dlg, &wide);
    EXPECT_EQ(wide.cx, before.cx);
}

TEST_F(KanwaTest, SearchesReachTheDisplayOrTheCandidates) {
    // A kanji kind goes straight to the display with candidate state 0. A stroke count of 8 gives
    // 3 candidates in state 2.
    HWND got = SearchRow1(4, "学");
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KANWDSP);
    EXPECT_EQ(g_opened[0].kind, KIND_KANWA);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(g_opened[0].state.KData.aOyaji), 2), "学");
    EXPECT_EQ(g_opened[0].state.nKohoState, 0);
    EXPECT_EQ(WinQueryWindowId(got), IDD_KANWDSP);
    CloseAllWindows();

    HWND cand = SearchRow1(2, "8");
    ASSERT_EQ(WinQueryWindowId(cand), IDD_CANDIDATES);
    EXPECT_EQ(Title(cand), "漢字候補");
    EXPECT_EQ(Text(cand, 2905), "3");
    EXPECT_EQ(SlotOf(cand)->State.nKohoState, 2);
    // The conditions were kept.
    EXPECT_STREQ(KanwaCond.aszText[0], "8");
    EXPECT_EQ(KanwaCond.anKind[0], 2);
    CloseAllWindows();

    g_boxes.clear();
    // An empty entry cannot be searched, and the dialog stays as the newest input window. A
    // reading of "ぬ" is not in the dictionary.
    HWND dlg = SearchRow1(4, "");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"検索できません。"}));
    EXPECT_EQ(dlg, NewestInputWindow());
    Choose(dlg, 0, 3);
    WinSetDlgItemText(dlg, 1405, "ぬ");
    g_boxes.clear();
    Press(dlg, 1418);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"辞書にありません。"}));
}

// Pages hold 20 cells (5 columns of 4 rows), so 45 candidates fill pages 0 and 1 and leave 5 for
// page 2. The scroll position stays within 0 to 2.
TEST_F(KanwaTest, FortyFiveCandidatesMakeThreePagesAndAnEmptyCellSelectsTheLast) {
    HWND cand = SearchRow1(2, "20");
    ASSERT_EQ(WinQueryWindowId(cand), IDD_CANDIDATES);
    EXPECT_EQ(Text(cand, 2905), "45");
    EXPECT_EQ(SelectedCell(cand), MPFROM2SHORT(1, 1));
    HWND bar = Ctl(cand, 2904);
    Scroll(cand, SB_LINELEFT);  // nothing before page 1
    EXPECT_EQ(WinSendMsg(bar, SBM_QUERYPOS), 0);
    Scroll(cand, SB_LINERIGHT);
    Scroll(cand, SB_PAGERIGHT);
    EXPECT_EQ(WinSendMsg(bar, SBM_QUERYPOS), 2);
    Scroll(cand, SB_LINERIGHT);  // nothing after page 3
    EXPECT_EQ(WinSendMsg(bar, SBM_QUERYPOS), 2);
    // Page 3 holds candidates 41-45: column 1 and the top of column 2.
    SelectCell(cand, 4, 1);
    EXPECT_EQ(SelectedCell(cand), MPFROM2SHORT(4, 1));
    // Cell (3,4) on page 2 is empty, so the selection moves to the last candidate at (1,2), which
    // is index 44.
    SelectCell(cand, 3, 4);
    EXPECT_EQ(SelectedCell(cand), MPFROM2SHORT(1, 2));
    // The candidates are laid out 2 bytes apiece in szKanjiBuf, so index 44 starts at byte 88.
    std::string kanji = SlotOf(cand)->State.Joken.szKanjiBuf;
    Press(cand, 2901);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KANWDSP);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(g_opened[0].state.KData.aOyaji), 2),
              kanji.substr(88, 2));
    EXPECT_EQ(SampleTwentyStrokeKanji().find(kanji.substr(88, 2)) % 2, 0u);
    EXPECT_FALSE(WinIsWindow(cand));
    // The slider drags straight to a page; a cell on page 2 stays selected
    // and is the one chosen.
    CloseAllWindows();
    g_opened.clear();
    cand = SearchRow1(2, "20");
    // Dragging the slider straight to page 1 and picking (2,3) chooses index 20 + 2·4 + 1 = 29,
    // which starts at byte 58.
    WinSendMsg(cand, WM_HSCROLL, 2904, MPFROM2SHORT(1, SB_SLIDERTRACK));
    SelectCell(cand, 2, 3);
    Press(cand, 2901);
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(g_opened[0].state.KData.aOyaji), 2),
              kanji.substr(2 * (20 + 2 * 4 + 1), 2));
}

TEST_F(KanwaTest, UndoGoesBackThroughTheCandidateStates) {
    // Radicals of 3 strokes give 4 candidates in state 1. 口 finds no kanji, so the window stays
    // with a box; 子 opens kanji candidates in state 3.
    HWND cand = SearchRow1(1, "3");  // radicals of three strokes
    ASSERT_EQ(WinQueryWindowId(cand), IDD_CANDIDATES);
    EXPECT_EQ(Title(cand), "部首候補");
    EXPECT_EQ(SlotOf(cand)->State.nKohoState, 1);
    EXPECT_EQ(Text(cand, 2905), "4");  // 口囗子宀
    // No kanji of the sample has 口: the window stays with the message.
    Press(cand, 2901);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"辞書にありません。"}));
    EXPECT_TRUE(WinIsWindow(cand));
    SelectCell(cand, 3, 1);  // 子: 学 and 字
    Press(cand, 2901);
    HWND under = Newest();
    ASSERT_EQ(WinQueryWindowId(under), IDD_CANDIDATES);
    EXPECT_FALSE(WinIsWindow(cand));
    EXPECT_EQ(Title(under), "漢字候補");
    EXPECT_EQ(SlotOf(under)->State.nKohoState, 3);
    EXPECT_EQ(Text(under, 2905), "2");
    // Button 2902 steps back one state at a time: kanji candidates, then radical candidates, then
    // the dialog with "3" and radical restored.
    Press(under, 2902);
    HWND back = Newest();
    ASSERT_EQ(WinQueryWindowId(back), IDD_CANDIDATES);
    EXPECT_EQ(Title(back), "部首候補");
    EXPECT_EQ(Text(back, 2905), "4");
    Press(back, 2902);
    HWND dlg = Newest();
    ASSERT_EQ(WinQueryWindowId(dlg), IDD_KANWINP);
    EXPECT_EQ(WindowCmdId(dlg), IDT_KANWA);
    EXPECT_EQ(WinTbl.iCount, 1);
    EXPECT_EQ(Text(dlg, 1405), "3");
    EXPECT_EQ(Item(dlg, 1409, Selection(dlg, 1409)), "部  首");
    EXPECT_TRUE(g_opened.empty());
    // ｷｬﾝｾﾙ forgets the conditions.
    Press(dlg, 1419);
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_STREQ(KanwaCond.aszText[0], "");
    EXPECT_EQ(KanwaCond.anKind[0], 0);
}

TEST_F(KanwaTest, AnAutomaticSearchOnKanjiSearchesThePastedKanji) {
    // A radical kept in row 2 shortens row 1's list; the kanji kind is
    // still the one chosen.
    KanwaCond.anKind[1] = 1;
    WinSetClipbrdText("学");
    fAutoPending = 1;
    Open(IDT_KANWA);
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(g_opened[0].state.KData.aOyaji), 2), "学");
    EXPECT_EQ(KanwaCond.anKind[0], 4);
}

TEST_F(KanwaTest, UnreadableReferenceCharactersCloseTheDialogButKeepTheConditions) {
    std::strcpy(KanwaCond.aszText[0], "8");
    LONG kanji = KemFH.hKemdic02;
    // An invalid handle makes the reference characters unreadable. It is restored right after
    // Open, before any assertion can stop the test.
    KemFH.hKemdic02 = -1;
    g_boxes.clear();
    Open(IDT_KANWA);
    KemFH.hKemdic02 = kanji;
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "参照文字が読み込めません。");
    EXPECT_EQ(g_boxes[0].caption, "漢和辞書");
    EXPECT_TRUE(g_boxes[0].style & MB_ICONEXCLAMATION);
    // The error closes the dialog, leaving no window, while the text kept in row 1 survives.
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_STREQ(KanwaCond.aszText[0], "8");
}

}  // namespace
