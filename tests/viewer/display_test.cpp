// The display windows on a real dictionary set, driven by messages: what
// each family shows and enables, paging and the history, the Eiwa views,
// the links between dictionaries, the way back, the list and drag start,
// and the layout rule.
#include <cstring>

#include "display_fixture.h"
#include "kanwa_conditions.h"
#include "kpsys.h"
#include "main_window.h"

namespace {

using disptest::DisplayTest;

// Stand-ins for the windows other work provides: they only register,
// place themselves and close.
MRESULT StandIn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_PLACE: PlaceViewerWindow(hwnd, WinQueryWindowId(hwnd)); return 0;
    case WM_CLOSE: CloseViewerWindow(hwnd); return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
// Builds a template with one visible entry field whose id is one past the dialog's own id. For
// example, STAND_IN(dlgEiwaInp, 1300) gives dialog 1300 with field 1301. The macro does not
// parenthesise id, so it expects a plain literal.
#define STAND_IN(name, id)                                                              \
    const DLGITEM name##Items[] = {{WC_ENTRYFIELD, id + 1, "", 4, 4, 60, 8, WS_VISIBLE}}; \
    const DLGTEMPLATE name = {id, #name, 0, 0, 100, 40, 0, name##Items, 1};
STAND_IN(dlgEiwaInp, 1300)
STAND_IN(dlgKanwInp, 1400)
STAND_IN(dlgList, 2800)
STAND_IN(dlgCandidates, 2900)

class DisplayWindowTest : public DisplayTest {
protected:
    // The base set-up runs first, then the ids 1300, 1400, 2800 and 2900 are bound to StandIn with
    // their templates. Buttons on a display that open one of these ids then have a window to
    // create.
    void SetUp() override {
        DisplayTest::SetUp();
        SetViewerDialog(1300, StandIn, &dlgEiwaInp);
        SetViewerDialog(1400, StandIn, &dlgKanwInp);
        SetViewerDialog(2800, StandIn, &dlgList);
        SetViewerDialog(2900, StandIn, &dlgCandidates);
    }
};

// The paging buttons and "一覧" of every family follow the engine's flag.
TEST_F(DisplayWindowTest, PagingButtonsFollowThePageFlagInEveryFamily) {
    // The flag's place in its packed record (possibly unaligned).
    struct Family {
        // Each family gives its dialog id, the ids of its list, previous and next buttons, and
        // where its page flag lives. A list id of 0 means the family has no list button to check.
        int dlg, list, prev, next;
        // The flag is only reached through memcpy, so this is an untyped pointer rather than a
        // typed one into a packed record.
        void *flag;
    };
    // All four searches run first so that each family's record is filled before any display opens
    // on it.
    SearchKokuWa(0, "がっこう");
    SearchEiwa("school");
    ShowKanji("学");
    SearchOption(3, "ねこ");
    const Family families[] = {
        {IDD_KOKUDSP, 2201, 2205, 2206, &SrchState.JData.nPageFlg},
        {IDD_WAEIDSP, 2301, 2305, 2306, &SrchState.JData.nPageFlg},
        {IDD_EIWADSP, 2401, 2406, 2407, &SrchState.EData.nPageFlg},
        {IDD_KANWDSP, 0, 2610, 2611, &SrchState.KData.nPageFlg},
        {IDD_OPTNDSP, 2701, 2703, 2704, &SrchState.OData.nPageFlg},
    };
    for (const Family &f : families) {
        // All four flag values are tried: bit 0 enables next and bit 1 enables previous, and the
        // list needs any bit. For example, flag 2 gives previous on, next off and the list on.
        for (LONG flag = 0; flag <= 3; ++flag) {
            SCOPED_TRACE(testing::Message() << f.dlg << " flag " << flag);
            // memcpy writes the value without dereferencing a misaligned LONG pointer. Each Open
            // then shows the record as it stands with the new flag.
            std::memcpy(f.flag, &flag, sizeof flag);
            HWND w = Open(f.dlg);
            ASSERT_EQ(NewestId(), f.dlg);
            EXPECT_EQ(Enabled(w, f.next), (flag & 1) != 0);
            EXPECT_EQ(Enabled(w, f.prev), (flag & 2) != 0);
            // The Kanwa row has a list id of 0, so that family is checked for its paging buttons
            // only.
            if (f.list) {
                EXPECT_EQ(Enabled(w, f.list), flag != 0);
            }
        }
    }
}

// A record the engine left without terminators shows what fits its fields
// and nothing beyond them.
TEST_F(DisplayWindowTest, ARecordWithoutTerminatorsStaysInsideItsFields) {
    // Each case names a display, the field that shows a buffer, and the buffer with its full size,
    // so the test can fill the buffer to its last byte.
    const struct {
        int dlg, id;
        char *buf;
        size_t size;
    } cases[] = {
        {IDD_KOKUDSP, 2207, SrchState.JData.szMBuf, sizeof SrchState.JData.szMBuf},
        {IDD_KOKUDSP, 2209, SrchState.JData.szIBuf, sizeof SrchState.JData.szIBuf},
        {IDD_EIWADSP, 2408, SrchState.EData.szMBuf, sizeof SrchState.EData.szMBuf},
        {IDD_KANWDSP, 2612, SrchState.KData.szImiBuf, sizeof SrchState.KData.szImiBuf},
        {IDD_OPTNDSP, 2706, SrchState.OData.szIBuf, sizeof SrchState.OData.szIBuf},
    };
    SrchState.OData.nOptionNo = 9;  // out of range: no title, no crash
    for (const auto &c : cases) {
        // Every byte becomes 'A' and no NUL is left. The expected text of exactly size characters
        // shows that the window copied at most the buffer's size.
        std::memset(c.buf, 'A', c.size);
        HWND w = Open(c.dlg);
        ASSERT_EQ(NewestId(), c.dlg);
        EXPECT_EQ(Text(w, c.id), std::string(c.size, 'A')) << c.id;
    }
}

TEST_F(DisplayWindowTest, EscapeAndTheCloseBoxCloseADisplay) {
    SearchKokuWa(0, "がっこう");
    HWND w = Open(IDD_KOKUDSP);
    // The test posts the command instead of sending it, so it only takes effect when
    // WinDispatchPending runs the queue.
    WinPostMsg(w, WM_COMMAND, DID_CANCEL, CMDSRC_OTHER);  // what Escape posts
    WinDispatchPending();
    EXPECT_FALSE(WinIsWindow(w));
    // A count of zero shows that the close also took the window out of the viewer's table, not
    // only destroyed it.
    EXPECT_EQ(WinTbl.iCount, 0);
    ShowKanji("学");
    w = Open(IDD_KANWDSP);
    // The close box is stood in for by sending WM_CLOSE directly. The following dispatch lets any
    // closing work that was posted finish.
    WinSendMsg(w, WM_CLOSE);
    WinDispatchPending();
    EXPECT_FALSE(WinIsWindow(w));
    EXPECT_EQ(WinTbl.iCount, 0);
}

TEST_F(DisplayWindowTest, KokugoShowsTheEntryItsLinksAndNoWayBackFromASearch) {
    SearchKokuWa(0, "がっこう");
    HWND w = Open(IDD_KOKUDSP);
    ASSERT_EQ(NewestId(), IDD_KOKUDSP);
    EXPECT_EQ(Text(w, 2207), "がっこう");
    EXPECT_EQ(Text(w, 2208), "学校");
    EXPECT_NE(Text(w, 2209).find("学ぶところ"), std::string::npos) << Text(w, 2209);
    // The whole meaning field must equal the record's buffer, not just contain the expected
    // phrase.
    EXPECT_EQ(Text(w, 2209), Field(SrchState.JData.szIBuf));
    EXPECT_TRUE(Enabled(w, 2202));   // the word has a Waei meaning
    EXPECT_FALSE(Enabled(w, 2203));  // not reached from the kanji display
    // こう has no Waei meaning: no link.
    SearchKokuWa(0, "こう");
    // Open is called again on the new search, so the checks read a freshly built Kokugo display.
    w = Open(IDD_KOKUDSP);
    EXPECT_EQ(Text(w, 2208), "校");
    EXPECT_FALSE(Enabled(w, 2202));
}

TEST_F(DisplayWindowTest, EveryRefreshRecordsTheEntryAndFivePagingsAddFive) {
    SearchKokuWa(0, "あい");
    // The push count is taken after the search, so the single push that follows comes from opening
    // the display itself.
    long before = HistoryPushCount();
    HWND w = Open(IDD_KOKUDSP);
    EXPECT_EQ(HistoryPushCount(), before + 1);
    // Slot 0 holds the record made when the display opened, and slots 1 to 5 hold the records made
    // after each press of next (2206).
    unsigned char rec[6][HISTORY_RECORD];
    std::memcpy(rec[0], SrchState.JData.aHistory, HISTORY_RECORD);
    std::string shown = Text(w, 2207);
    for (int i = 1; i <= 5; ++i) {
        Press(w, 2206);
        EXPECT_NE(Text(w, 2207), shown) << i;
        shown = Text(w, 2207);
        std::memcpy(rec[i], SrchState.JData.aHistory, HISTORY_RECORD);
    }
    EXPECT_EQ(HistoryPushCount(), before + 6);
    // Newest first: record k is the entry shown k pagings ago.
    for (int k = 0; k <= 5; ++k) {
        // With the list kept newest first, list slot k must match rec[5 - k]. So slot 0 is the
        // fifth paging and slot 5 is the entry that was first opened.
        EXPECT_EQ(aHistoryList[k][0], 0) << k;  // Kokugo
        EXPECT_EQ(std::memcmp(aHistoryList[k], rec[5 - k], HISTORY_RECORD), 0) << k;
    }
    // This guards against the pagings having pushed the same entry over and over.
    EXPECT_NE(std::memcmp(rec[0], rec[5], HISTORY_RECORD), 0);
}

TEST_F(DisplayWindowTest, EiwaViewsSwitchWithTheirCaptionsAndRecordNothing) {
    SearchEiwa("care");
    HWND w = Open(IDD_EIWADSP);
    ASSERT_EQ(NewestId(), IDD_EIWADSP);
    // The record is copied before any press, so the expected texts come from the search and not
    // from what the switching leaves behind.
    const EDATA ed = SrchState.EData;
    EXPECT_EQ(Text(w, 2408), "care");
    EXPECT_EQ(Text(w, 2409), Field(ed.szIBuf));
    EXPECT_TRUE(Enabled(w, 2402));  // idioms contain "care"
    long pushed = HistoryPushCount();
    struct View {
        int button, other;
        const char *caption;
        std::string text;
    };
    // Each button switches the meaning field to its view and takes the caption 意味. A second press
    // gives back the meaning and the button's own caption.
    const View views[] = {{2403, 2404, "変化形", Field(ed.szHenkaBuf)},
                          {2404, 2403, "例文", Field(ed.szReibunBuf)}};
    for (const View &v : views) {
        SCOPED_TRACE(v.caption);
        ASSERT_FALSE(v.text.empty());
        ASSERT_TRUE(Enabled(w, v.button));
        Press(w, v.button);
        EXPECT_EQ(Text(w, v.button), "意味");
        EXPECT_EQ(Text(w, 2409), v.text);
        // While a view is showing, the other view button, list (2401), idioms (2402), previous
        // (2406) and next (2407) are all disabled, and only the pressed button stays active.
        for (int id : {v.other, 2401, 2402, 2406, 2407}) EXPECT_FALSE(Enabled(w, id)) << id;
        EXPECT_TRUE(Enabled(w, v.button));
        Press(w, v.button);
        EXPECT_EQ(Text(w, v.button), v.caption);
        EXPECT_EQ(Text(w, 2409), Field(ed.szIBuf));
        EXPECT_TRUE(Enabled(w, v.other));
        EXPECT_TRUE(Enabled(w, 2402));
    }
    // Switching views back and forth must not push any history record.
    EXPECT_EQ(HistoryPushCount(), pushed);
    // Paging records; a failed step leaves the window as it was.
    Press(w, 2407);
    EXPECT_EQ(HistoryPushCount(), pushed + 1);
    EXPECT_EQ(Text(w, 2408), "nation");
    SearchEiwa("apple");
    w = Open(IDD_EIWADSP);
    pushed = HistoryPushCount();
    // For "apple", previous starts out disabled. Pressing it anyway must leave the headword and
    // the history as they were.
    ASSERT_FALSE(Enabled(w, 2406));
    Press(w, 2406);
    EXPECT_EQ(Text(w, 2408), "apple");
    EXPECT_EQ(HistoryPushCount(), pushed);
}

TEST_F(DisplayWindowTest, LinksOpenTheOtherDictionaryOnTheSameWord) {
    SearchKokuWa(0, "がっこう");
    HWND w = Open(IDD_KOKUDSP);
    // 2202 is the Kokugo display's Waei link. Pressing it opens Waei on the same notation and
    // closes the Kokugo window.
    Press(w, 2202);
    ASSERT_EQ(NewestId(), IDD_WAEIDSP);
    EXPECT_EQ(WinTbl.iCount, 1);  // the link replaced the Kokugo window
    HWND waei = Newest();
    EXPECT_EQ(Text(waei, 2308), "学校");
    EXPECT_NE(Text(waei, 2309).find("school"), std::string::npos) << Text(waei, 2309);
    EXPECT_TRUE(Enabled(waei, 2302));
    // The Waei display's Kokugo link (2302) leads back to the Kokugo entry for 学校.
    Press(waei, 2302);
    ASSERT_EQ(NewestId(), IDD_KOKUDSP);
    EXPECT_EQ(Text(Newest(), 2208), "学校");
    EXPECT_NE(Text(Newest(), 2209).find("学ぶところ"), std::string::npos);
}

TEST_F(DisplayWindowTest, KanjiCompoundsOpenTheKokugoWordsWithAWayBack) {
    ShowKanji("学");
    HWND w = Open(IDD_KANWDSP);
    ASSERT_EQ(NewestId(), IDD_KANWDSP);
    EXPECT_EQ(Text(w, 2603), "学");
    EXPECT_EQ(Text(w, 2604), Field(SrchState.KData.szJis));
    EXPECT_EQ(Text(w, 2612), Field(SrchState.KData.szImiBuf));
    EXPECT_TRUE(Enabled(w, 2607));  // 學
    ASSERT_TRUE(Enabled(w, 2605));
    // The compound button opens the Kokugo display. rfind with position 0 checks that the notation
    // begins with the kanji.
    Press(w, 2605);
    ASSERT_EQ(NewestId(), IDD_KOKUDSP);
    HWND koku = Newest();
    EXPECT_EQ(Text(koku, 2208).rfind("学", 0), 0u) << Text(koku, 2208);
    EXPECT_TRUE(Enabled(koku, 2203));  // reached from the kanji display
    // The way-back button is enabled only when the entry was reached from the kanji display. It
    // returns to that kanji.
    Press(koku, 2203);
    ASSERT_EQ(NewestId(), IDD_KANWDSP);
    EXPECT_EQ(Text(Newest(), 2603), "学");
}

TEST_F(DisplayWindowTest, TheDirectionChoiceWaitsForTheNextJump) {
    ShowKanji("校");
    // The unary plus promotes the field so gtest prints it as a number. There must be compounds
    // for the jump below to reach.
    ASSERT_EQ(+SrchState.KData.nKokuJukugo, 3);
    HWND w = Open(IDD_KANWDSP);
    HWND direction = WinWindowFromID(w, 2601);
    // The direction list has two items, with item 0 selected when the window opens.
    EXPECT_EQ(WinSendMsg(direction, LM_QUERYITEMCOUNT), 2);
    EXPECT_EQ(WinSendMsg(direction, LM_QUERYSELECTION), 0);
    // Choosing item 1 is stored in the newest window slot's saved state (nKanwaMode 1). It takes
    // effect only when the compound button is pressed.
    WinSendMsg(direction, LM_SELECTITEM, 1, 1);  // 逆引き
    WinDispatchPending();
    EXPECT_EQ(+WinTbl.aSlot[WinTbl.iCount - 1].State.nKanwaMode, 1);
    Press(w, 2605);
    ASSERT_EQ(NewestId(), IDD_KOKUDSP);
    std::string notation = Text(Newest(), 2208);
    ASSERT_GE(notation.size(), 2u);
    // With the reverse direction, the compound found ends in the kanji instead of starting with
    // it. The global mode afterwards is 1.
    EXPECT_EQ(notation.substr(notation.size() - 2), "校") << notation;
    EXPECT_EQ(+SrchState.nKokuMode, 1);
}

TEST_F(DisplayWindowTest, KanjiCodeKindVariantsAndStepping) {
    ShowKanji("学");
    HWND w = Open(IDD_KANWDSP);
    const KDATA kd = SrchState.KData;
    HWND code = WinWindowFromID(w, 2602);
    // The index in the code list picks the kind: 0 is JIS, 1 is Shift JIS and 2 is Kuten. The loop
    // ends on 0, so the field goes back to its first kind.
    const std::string codes[] = {Field(kd.szJis), Field(kd.szShiftJis), Field(kd.szKuten)};
    for (int kind : {1, 2, 0}) {
        WinSendMsg(code, LM_SELECTITEM, kind, 1);
        WinDispatchPending();
        EXPECT_EQ(Text(w, 2604), codes[kind]) << kind;
    }
    // 2607 flips between the kanji and its variant. 2611 and 2610 step to the next kanji and back.
    Press(w, 2607);
    EXPECT_EQ(Text(w, 2603), "學");
    Press(w, 2607);
    EXPECT_EQ(Text(w, 2603), "学");
    Press(w, 2611);
    EXPECT_NE(Text(w, 2603), "学");
    Press(w, 2610);
    EXPECT_EQ(Text(w, 2603), "学");
}

TEST_F(DisplayWindowTest, KanjiBackGoesToTheConditionsOrTheCandidates) {
    ShowKanji("学");
    // Kanwa conditions are set by hand, and nKohoState 0 makes the back button lead to the
    // condition input.
    std::strcpy(SrchState.Joken.szBuf1, "ガク");
    SrchState.Joken.nJoken1 = 4;
    SrchState.Joken.nJoken2 = 3;
    SrchState.nKohoState = 0;
    HWND w = Open(IDD_KANWDSP);
    Press(w, 2608);
    EXPECT_EQ(NewestId(), IDT_KANWA);
    // The first text is passed on as typed. Each kind in the input dialog is one less than its
    // condition number here: 4 becomes 3 and 3 becomes 2.
    EXPECT_STREQ(KanwaCond.aszText[0], "ガク");
    EXPECT_EQ(KanwaCond.anKind[0], 3);
    EXPECT_EQ(KanwaCond.anKind[1], 2);
    CloseAllWindows();
    // With nKohoState 3 the same button opens the candidates list instead.
    SrchState.nKohoState = 3;
    w = Open(IDD_KANWDSP);
    Press(w, 2608);
    EXPECT_EQ(NewestId(), IDD_CANDIDATES);
}

TEST_F(DisplayWindowTest, EiwaIdiomsAndBackAndNewIdiomInput) {
    SearchEiwa("care");
    HWND w = Open(IDD_EIWADSP);
    // 2402 opens the idiom display, which lists idioms containing the word. 2503 there leads back
    // to the entry.
    Press(w, 2402);
    ASSERT_EQ(NewestId(), IDD_EIJYDSP);
    HWND idioms = Newest();
    std::string text = Text(idioms, 2502);
    EXPECT_NE(text.find("take care"), std::string::npos) << text;
    EXPECT_NE(text.find("care for"), std::string::npos) << text;
    EXPECT_TRUE(Enabled(idioms, 2503));
    // With a window open the idiom input first checks the clipboard's word.
    WinSetClipbrdText("care");
    // 2501 starts a new idiom input. It takes the clipboard's word into szIdiomText before opening
    // IDT_IDIOM.
    Press(idioms, 2501);
    EXPECT_STREQ(szIdiomText, "care");
    EXPECT_EQ(NewestId(), IDT_IDIOM);
    // Idioms from an idiom search have no entry to go back to.
    CloseAllWindows();
    // nEiwaMode 2 marks idioms that came from an idiom search. In that case the back button stays
    // disabled.
    SrchState.nEiwaMode = 2;
    idioms = Open(IDD_EIJYDSP);
    EXPECT_FALSE(Enabled(idioms, 2503));
}

TEST_F(DisplayWindowTest, OptionDisplayIsTitledAndPagesInItsOwnDictionary) {
    SearchOption(3, "いぬ");
    HWND w = Open(IDD_OPTNDSP);
    char title[64];
    // The window title is the name of option dictionary 3, as the test profile sets it.
    WinQueryWindowText(w, sizeof title, title);
    EXPECT_STREQ(title, "テスト辞書");
    EXPECT_EQ(Text(w, 2705), Field(SrchState.OData.szMBuf));
    EXPECT_NE(Text(w, 2706).find("dog"), std::string::npos);
    std::string first = Text(w, 2706);
    Press(w, 2704);
    // Paging next keeps nOptionNo at 3, so the next entry comes from the same option dictionary.
    EXPECT_EQ(+SrchState.OData.nOptionNo, 3);
    EXPECT_NE(Text(w, 2706), first);
    EXPECT_NE(Text(w, 2706).find("kitten"), std::string::npos) << Text(w, 2706);
}

TEST_F(DisplayWindowTest, ListButtonOpensTheListFromTheDisplay) {
    SearchKokuWa(1, "がっこう");
    HWND w = Open(IDD_WAEIDSP);
    // nDicFlg is cleared before the press. The list then sets it to 1 from the Waei display it was
    // opened from.
    SrchState.JData.nDicFlg = 0;
    Press(w, 2301);
    EXPECT_EQ(NewestId(), IDD_LIST);
    EXPECT_EQ(fListFromDisp, 1);
    // The list opened from a display takes mode -1 and display flag 1, and fListFromDisp is set.
    EXPECT_EQ(+SrchState.ListData.nModeFlg, -1);
    EXPECT_EQ(+SrchState.ListData.nDispFlg, 1);
    EXPECT_EQ(+SrchState.JData.nDicFlg, 1);
}

TEST_F(DisplayWindowTest, MouseButtonTwoOnAnEnabledLinkStartsADrag) {
    SearchKokuWa(0, "こう");  // no Waei meaning: 和英 disabled
    HWND w = Open(IDD_KOKUDSP);
    SWP b = Pos(w, 2202);
    // The link is disabled here, so a button-2 press on it starts nothing.
    WinSendMsg(w, WM_BUTTON2DOWN, MPFROM2SHORT(b.x + 2, b.y + 2));
    EXPECT_FALSE(DragPending());
    SearchKokuWa(0, "がっこう");
    w = Open(IDD_KOKUDSP);
    b = Pos(w, 2202);
    // A press 20 pixels left of the enabled link falls outside it and starts nothing.
    WinSendMsg(w, WM_BUTTON2DOWN, MPFROM2SHORT(b.x - 20, b.y + 2));
    EXPECT_FALSE(DragPending());
    WinSendMsg(w, WM_BUTTON2DOWN, MPFROM2SHORT(b.x + 2, b.y + 2));
    EXPECT_TRUE(DragPending());
    // The release is sent through the drag, at client point (50, 50). The dispatch ends the drag.
    DragMessage(WM_BUTTON2UP, MPFROM2SHORT(50, 50));  // drops on the client
    WinDispatchPending();
    EXPECT_FALSE(DragPending());
}

TEST_F(DisplayWindowTest, ADisplayIsNeverSmallerThanCreatedNorAboveTheToolBar) {
    SearchKokuWa(0, "がっこう");
    HWND w = Open(IDD_KOKUDSP);
    SWP reg = Pos(w);
    SWP tb = Pos(hwndToolBar);
    // The top edge must stay one sizing border below the tool bar's y.
    LONG limit = tb.y - WinQuerySysValue(SV_CXSIZEBORDER);
    // The request asks for half the width and a third of the height. The window stays at the size
    // it was created with.
    WinSetWindowPos(w, nullptr, 10, 20, reg.cx / 2, reg.cy / 3, SWP_MOVE | SWP_SIZE);
    SWP now = Pos(w);
    EXPECT_EQ(now.cx, reg.cx);
    EXPECT_EQ(now.cy, reg.cy);
    // The request puts the top 100 above the limit. The window is moved down until its top is
    // exactly at the limit, and x stays 10.
    WinSetWindowPos(w, nullptr, 10, limit + 100, 0, 0, SWP_MOVE);
    now = Pos(w);
    EXPECT_EQ(now.y + now.cy, limit);
    EXPECT_EQ(now.x, 10);

    // Growing: top controls keep their distance from the top, right ones
    // from the right, fields widen, the meaning field grows.
    const int ids[] = {2201, 2204, 2207, 2209};
    SWP before[4];
    for (int i = 0; i < 4; ++i) before[i] = Pos(w, ids[i]);
    // The window grows by 40 in width and 30 in height. Moving it to y 0 keeps the taller window
    // under the limit.
    WinSetWindowPos(w, nullptr, 10, 0, reg.cx + 40, reg.cy + 30, SWP_MOVE | SWP_SIZE);
    SWP after[4];
    for (int i = 0; i < 4; ++i) after[i] = Pos(w, ids[i]);
    // y counts up from the bottom, so the top controls' y rises by the 30 added, while the meaning
    // field keeps its bottom and grows by 30.
    EXPECT_EQ(after[0].x, before[0].x);
    EXPECT_EQ(after[0].y, before[0].y + 30);
    EXPECT_EQ(after[1].x, before[1].x + 40);
    EXPECT_EQ(after[1].y, before[1].y + 30);
    EXPECT_EQ(after[2].cx, before[2].cx + 40);
    EXPECT_EQ(after[2].y, before[2].y + 30);
    EXPECT_EQ(after[3].cx, before[3].cx + 40);
    EXPECT_EQ(after[3].cy, before[3].cy + 30);
    EXPECT_EQ(after[3].y, before[3].y);
}

TEST_F(DisplayWindowTest, MinimisingHidesTheTextAndRestoringKeepsBelowTheToolBar) {
    ShowKanji("学");
    HWND w = Open(IDD_KANWDSP);
    SWP was = Pos(w);
    WinSetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_MINIMIZE);
    // When minimised, the meaning, code and 2613 fields are hidden and only the kanji (2603) stays
    // visible.
    for (int id : {2612, 2604, 2613}) EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(w, id)));
    EXPECT_TRUE(WinIsWindowVisible(WinWindowFromID(w, 2603)));
    // The tool bar grew over the place meanwhile.
    SWP tb = Pos(hwndToolBar);
    // The tool bar's bottom is lowered by 40, so the window's earlier top now lies over it.
    WinSetWindowPos(hwndToolBar, nullptr, tb.x, tb.y - 40, tb.cx, tb.cy + 40,
                    SWP_MOVE | SWP_SIZE);
    LONG limit = tb.y - 40 - WinQuerySysValue(SV_CXSIZEBORDER);
    WinSetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_RESTORE);
    for (int id : {2612, 2604, 2613}) EXPECT_TRUE(WinIsWindowVisible(WinWindowFromID(w, id)));
    SWP now = Pos(w);
    EXPECT_EQ(now.cx, was.cx);
    EXPECT_EQ(now.cy, was.cy);
    // Restoring keeps the size and moves the top down under the new limit.
    EXPECT_LE(now.y + now.cy, limit);
}

TEST_F(DisplayWindowTest, DisplayedTextIsShownReadableAndCanBeSelectedAndCopied) {
    SearchKokuWa(0, "がっこう");
    HWND w = Open(IDD_KOKUDSP);
    // The meaning starts with the dictionary's start mark, a user-defined
    // code; the program reads back its own bytes.
    ASSERT_EQ(Text(w, 2209).rfind("\xF9\x4F学ぶ", 0), 0u);
    HWND mle = WinWindowFromID(w, 2209);
    // The first characters are selected and copied. The clipboard must hold the readable form of
    // the mark, not its private bytes.
    WinSendMsg(mle, EM_SETSEL, MPFROM2SHORT(0, 5));
    WinSendMsg(mle, EM_COPY);
    std::string clip;
    ASSERT_TRUE(WinQueryClipbrdText(&clip));
    EXPECT_EQ(clip, "【意味】学");  // as shown, not the private code
    // Read-only: pasting changes nothing.
    WinSendMsg(mle, EM_PASTE);
    EXPECT_EQ(Text(w, 2209), Field(SrchState.JData.szIBuf));
}

}  // namespace

namespace {

using disptest::DisplayTest;

// The whole way a user goes, with the real input dialogs and list window:
// type a word, 検索, follow the link, page through the list from the
// display and come back; an English word to its idioms.
TEST_F(DisplayTest, FromTheInputDialogsThroughTheDisplaysAndTheList) {
    // The clipboard is emptied first so that nothing an earlier test left there reaches the input
    // dialogs.
    WinSetClipbrdText("");
    HWND in = Open(IDT_KOKUGO);
    ASSERT_EQ(NewestId(), IDT_KOKUGO);
    WinSetDlgItemText(in, 1101, "がっこう");
    // 1103, two past the entry field, is the 検索 command, as the input dialogs use entry + 2.
    Press(in, 1103);
    ASSERT_EQ(NewestId(), IDD_KOKUDSP);
    HWND koku = Newest();
    EXPECT_EQ(Text(koku, 2208), "学校");
    Press(koku, 2202);
    ASSERT_EQ(NewestId(), IDD_WAEIDSP);
    HWND waei = Newest();
    EXPECT_NE(Text(waei, 2309).find("school"), std::string::npos);
    // The Waei display's list button opens the list, and ＯＫ there opens a Waei display on the
    // selected line.
    Press(waei, 2301);
    ASSERT_EQ(NewestId(), IDD_LIST);
    Press(Newest(), 2806);  // ＯＫ on the selected line
    ASSERT_EQ(NewestId(), IDD_WAEIDSP);
    EXPECT_FALSE(Text(Newest(), 2308).empty());

    // All windows are closed so the Eiwa part starts from a plain tool bar.
    CloseAllWindows();
    in = Open(IDT_EIWA);
    ASSERT_EQ(NewestId(), IDT_EIWA);
    WinSetDlgItemText(in, 1301, "care");
    Press(in, 1303);
    ASSERT_EQ(NewestId(), IDD_EIWADSP);
    EXPECT_EQ(Text(Newest(), 2408), "care");
    Press(Newest(), 2402);
    ASSERT_EQ(NewestId(), IDD_EIJYDSP);
    EXPECT_NE(Text(Newest(), 2502).find("take care"), std::string::npos);
    // The idiom display's back button returns to "care", the entry it came from.
    Press(Newest(), 2503);  // back to the entry
    ASSERT_EQ(NewestId(), IDD_EIWADSP);
    EXPECT_EQ(Text(Newest(), 2408), "care");
    // No message box may have appeared anywhere along the way.
    EXPECT_TRUE(g_boxes.empty()) << g_boxes[0].text;
}

}  // namespace
