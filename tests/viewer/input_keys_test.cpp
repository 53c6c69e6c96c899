// The input dialogs from the keyboard alone, and text that cannot be
// searched.
#include "input_dialogs.h"
#include "list_windows.h"
#include "qt_keys.h"
#include "search_fixture.h"

namespace {

// Holds the client procedure that was replaced, so CommandWatch can forward every message to it
// and the last test can put it back.
PFNWP pfnClient;
std::vector<MPARAM> g_commands;

// Logs each WM_COMMAND's first parameter before passing the message on, so a test can count which
// commands the main window received.
MRESULT CommandWatch(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) g_commands.push_back(mp1);
    return pfnClient(hwnd, msg, mp1, mp2);
}

// Text that cannot be searched must be refused in the dialog: one error box, the search buffer
// left at "before", and no display opened.
TEST_F(SearchTest, TextOutsideShiftJisIsRefusedBeforeTheEngineSeesIt) {
    Start();
    HWND in = Open(IDT_KOKUGO);
    std::strcpy(SrchState.JData.szSrchBuf, "before");
    // U+1F600 and U+00E5 have no Shift-JIS code.
    for (const char *utf8 : {"\xE5\xAD\xA6\xF0\x9F\x98\x80", "\xC3\xA5"}) {
        // The boxes are cleared for each string, so the size check counts only the box that string
        // raised.
        g_boxes.clear();
        ASSERT_TRUE(TypeUnicode(Ctl(in, 1101), utf8));
        Press(in, 1103);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, "シフトJISにない文字は検索できません。");
        EXPECT_EQ(g_boxes[0].caption, "検索エラー");
        EXPECT_STREQ(SrchState.JData.szSrchBuf, "before");
        EXPECT_TRUE(g_opened.empty());
    }
    // The same check in the Kanwa dialog; a circled number is Shift-JIS.
    CloseAllWindows();
    g_boxes.clear();
    HWND kanwa = Open(IDT_KANWA);
    ASSERT_TRUE(TypeUnicode(Ctl(kanwa, 1405), "\xF0\x9F\x98\x80"));
    Press(kanwa, 1418);
    EXPECT_EQ(g_boxes.size(), 1u);
    // Only the encodability check runs here. No search is pressed, so no second box is expected.
    ASSERT_TRUE(TypeUnicode(Ctl(kanwa, 1405), "\xE2\x91\xA0"));
    EXPECT_TRUE(WinQueryTextEncodable(Ctl(kanwa, 1405)));
}

// Tab order follows the control ids 1102 to 1105 and wraps back to the entry. Escape closes the
// dialog, and Enter in the entry runs the search.
TEST_F(SearchTest, EnterSearchesEscapeCancelsTabFollowsTheLayout) {
    Start();
    HWND in = Open(IDT_KOKUGO);
    std::vector<int> order;
    HWND at = Ctl(in, 1101);
    for (int i = 0; i < 5; ++i) {
        PressKey(at, KEY_TAB);
        at = FocusedControl();
        order.push_back(WinQueryWindowId(at));
    }
    EXPECT_EQ(order, (std::vector<int>{1102, 1103, 1104, 1105, 1101}));
    // The close takes effect only once pending messages are dispatched, which is why the window
    // count is read after WinDispatchPending.
    PressKey(Ctl(in, 1101), KEY_ESCAPE);
    WinDispatchPending();
    EXPECT_EQ(WinTbl.iCount, 0);

    in = Open(IDT_KOKUGO);
    WinSetDlgItemText(in, 1101, "がっこう");
    PressKey(Ctl(in, 1101), KEY_RETURN);
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_STREQ(g_opened[0].state.JData.szMBuf, "がっこう");
}

// Editing keys with the flag set act on the entry. Select-all then copy puts "school" on the
// clipboard, cut empties the entry, two pastes give "schoolschool", and one undo takes back only
// the last paste.
TEST_F(SearchTest, EditingKeysStayInTheEntryField) {
    Start();
    pfnClient = WinSubclassWindow(hwndClient, CommandWatch);
    g_commands.clear();
    HWND in = Open(IDT_EIWA);
    HWND entry = Ctl(in, 1301);
    WinSetDlgItemText(in, 1301, "school");
    PressKey(entry, 'A', true);
    PressKey(entry, 'C', true);
    std::string clip;
    ASSERT_TRUE(WinQueryClipbrdText(&clip));
    EXPECT_EQ(clip, "school");
    PressKey(entry, 'X', true);
    EXPECT_EQ(Text(in, 1301), "");
    PressKey(entry, 'V', true);
    PressKey(entry, 'V', true);
    EXPECT_EQ(Text(in, 1301), "schoolschool");
    PressKey(entry, 'Z', true);
    EXPECT_EQ(Text(in, 1301), "school");
    // Keys the entry has no use for still reach the main window.
    PressKey(entry, 'H', true);
    WinDispatchPending();
    EXPECT_EQ(std::count(g_commands.begin(), g_commands.end(), IDM_HISTORY), 1);
    // The main window's copy and paste commands were not given.
    EXPECT_EQ(std::count(g_commands.begin(), g_commands.end(), IDM_COPY), 0);
    EXPECT_EQ(std::count(g_commands.begin(), g_commands.end(), IDM_PASTE), 0);
    // The original client procedure is put back so later tests do not run through CommandWatch.
    WinSubclassWindow(hwndClient, pfnClient);
}

}  // namespace

namespace {

// Checks every control listed in the dialog template. A failure names the template id and the
// control id.
void ExpectSpoken(HWND dlg, const DLGTEMPLATE &tmpl) {
    for (int i = 0; i < tmpl.count; ++i) {
        int id = tmpl.items[i].id;
        EXPECT_TRUE(SpokenAndFindable(WinWindowFromID(dlg, id), id)) << tmpl.id << " " << id;
    }
}

// Covers the five input dialogs built from their templates, then the list and candidate windows,
// which only a search can open.
TEST_F(SearchTest, EveryControlHasASpokenNameAndItsId) {
    Start();
    struct Case { int cmd; const DLGTEMPLATE *tmpl; };
    const Case cases[] = {{IDT_KOKUGO, &dlgKokuInp}, {IDT_WAEI, &dlgWaeiInp},
                          {IDT_EIWA, &dlgEiwaInp}, {IDT_KANWA, &dlgKanwInp},
                          {IDT_OPT_FIRST, &dlgOptnInp}};
    for (const Case &c : cases) {
        ExpectSpoken(Open(c.cmd), *c.tmpl);
        CloseAllWindows();
    }
    // The list and candidate windows, opened by searches.
    HWND in = Open(IDT_KOKUGO);
    // "こう" has several Kokugo matches, so the search opens the list instead of a display.
    Search(in, 1101, "こう", 1103);
    HWND list = Newest();
    ASSERT_EQ(WinQueryWindowId(list), IDD_LIST);
    ExpectSpoken(list, dlgLookDsp);
    CloseAllWindows();
    HWND kanwa = Open(IDT_KANWA);
    // Item 2 of row 1 is the stroke-count kind, and a count of 8 leads to the candidate window.
    WinSendMsg(Ctl(kanwa, 1409), LM_SELECTITEM, 2, 1);
    Search(kanwa, 1405, "8", 1418);
    HWND cand = Newest();
    ASSERT_EQ(WinQueryWindowId(cand), IDD_CANDIDATES);
    ExpectSpoken(cand, dlgKohoDsp);
}

}  // namespace
