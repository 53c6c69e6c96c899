// The dispatcher and the window table, with stand-in dialogs for the
// dictionary windows: replacement by group, the 100-window limit, placement,
// tile, cascade, close-all, drag and drop and the main window's enabling.
#include <vector>

#include "about_box.h"
#include "viewer_fixture.h"

namespace {

struct Setup { HWND hwnd; MPARAM cmd; };
std::vector<Setup> g_setups;

// A stand-in for the dialogs of later work: places itself, follows the
// activation and removes itself on close, as every viewer dialog does.
MRESULT StandInProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP: g_setups.push_back({hwnd, mp1}); return 0;
    case UM_PLACE: PlaceViewerWindow(hwnd, WinQueryWindowId(hwnd)); return 0;
    // Only activation (mp1 nonzero) counts; deactivation leaves the table alone.
    case WM_ACTIVATE: if (mp1) ActivateWindow(hwnd); return 0;
    // Closing goes through the viewer so that the window's slot leaves the table along with the
    // window.
    case WM_CLOSE: CloseViewerWindow(hwnd); return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Defines a template with one entry field. For example, STAND_IN(dlgKokuInp, 1100, 120, 40) gives
// a 120 by 40 dialog with id 1100 whose field has id 1101.
#define STAND_IN(name, id, cx, cy)                                                     \
    const DLGITEM name##Items[] = {{WC_ENTRYFIELD, id + 1, "", 4, 4, 60, 8, WS_VISIBLE}}; \
    const DLGTEMPLATE name = {id, #name, 0, 0, cx, cy, 0, name##Items, 1};
STAND_IN(dlgKokuInp, 1100, 120, 40)
STAND_IN(dlgWaeiInp, 1200, 120, 40)
STAND_IN(dlgEiwaInp, 1300, 120, 40)
STAND_IN(dlgKanwInp, 1400, 130, 60)
STAND_IN(dlgOptnInp, 1500, 120, 40)
STAND_IN(dlgKokuDsp, 2200, 160, 100)
STAND_IN(dlgWaeiDsp, 2300, 160, 100)
STAND_IN(dlgHistory, 2100, 100, 80)
STAND_IN(dlgList, 2800, 100, 80)
STAND_IN(dlgEnv1, 1600, 150, 90)
STAND_IN(dlgEnv2, 1601, 150, 90)
STAND_IN(dlgEnv3, 1602, 150, 90)

class WindowTableTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        g_setups.clear();
        const struct { int id; const DLGTEMPLATE *t; } dialogs[] = {
            {1100, &dlgKokuInp}, {1200, &dlgWaeiInp}, {1300, &dlgEiwaInp}, {1400, &dlgKanwInp},
            {1500, &dlgOptnInp}, {2200, &dlgKokuDsp}, {2300, &dlgWaeiDsp}, {2100, &dlgHistory},
            {2800, &dlgList}, {1600, &dlgEnv1}, {1601, &dlgEnv2}, {1602, &dlgEnv3}};
        for (auto &d : dialogs) SetViewerDialog(d.id, StandInProc, d.t);
        // Input dialogs open beside other windows only after the validation
        // search found the clipboard's word.
        sampleSet = true;
        WinSetClipbrdText("がっこう");
        StartNormally();
    }
    // The command arrives as if chosen from the menu. Dispatching afterwards lets the posted
    // UM_SETUP and UM_PLACE reach the new dialog before the test checks it.
    void Command(int cmd) {
        WinSendMsg(hwndClient, WM_COMMAND, cmd, CMDSRC_MENU);
        WinDispatchPending();
    }
    // The last slot of the table, or null when it is empty; opening or activating a window puts it
    // there.
    HWND Newest() { return WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr; }
    SWP Pos(HWND h) {
        SWP swp{};
        WinQueryWindowPos(h, &swp);
        return swp;
    }
    void Minimize(HWND h) { WinSetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_MINIMIZE); }
};

TEST_F(WindowTableTest, EveryDictionaryCommandOpensItsDialogWithItsId) {
    // Covers both command ranges. k is the offset within its range and want is 1001 plus k. Dialog
    // ids map as 1001-1002 to 1100, 1003-1004 to 1200, 1005-1007 to 1300, 1008 to 1400 and the
    // rest to 1500. For example, IDM_NEWWIN_FIRST + 3 gives k = 3, want 1004 and dialog 1200.
    for (int cmd = IDM_DICT_FIRST; cmd <= IDM_NEWWIN_LAST; ++cmd) {
        SCOPED_TRACE(cmd);
        int k = cmd - (cmd >= IDM_NEWWIN_FIRST ? IDM_NEWWIN_FIRST : IDM_DICT_FIRST);
        int want = 1001 + k;
        int dlg = want <= 1002 ? 1100 : want <= 1004 ? 1200 : want <= 1007 ? 1300
                : want == 1008 ? 1400 : 1500;
        g_setups.clear();
        Command(cmd);
        ASSERT_EQ(g_setups.size(), 1u);
        EXPECT_EQ(g_setups[0].cmd, want);
        EXPECT_EQ(WinQueryWindowId(g_setups[0].hwnd), dlg);
        EXPECT_EQ(WindowCmdId(g_setups[0].hwnd), want);
        // The new-window flag lasts for one open only.
        EXPECT_EQ(fForceNew, 0);
        // Each command starts from an empty table.
        CloseAllWindows();
    }
}

TEST_F(WindowTableTest, OtherCommandsOpenTheirWindowsAndUnbuiltOnesNothing) {
    Command(IDM_ABOUT);
    EXPECT_EQ(WindowCmdId(Newest()), IDD_ABOUT);
    Command(IDM_HISTORY);  // replaces the about box: one auxiliary window at a time
    ASSERT_EQ(WinTbl.iCount, 1);
    EXPECT_EQ(WindowCmdId(Newest()), IDD_HISTORY);
    CloseAllWindows();
    Command(IDM_SETTINGS);  // all three pages, groups 4, 5, 6 in slots 0-2
    ASSERT_EQ(WinTbl.iCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WinTbl.anCmdId[i], 1600 + i);
        EXPECT_EQ(WinTbl.anGroup[i], GROUP_ENV1 + i);
    }
    CloseAllWindows();
    // With no procedure for 1100, opening 1001 loads nothing.
    SetViewerDialog(1100, nullptr, nullptr);
    fForceNew = 1;
    OpenViewerWindow(1001);  // nothing to open: the one-shot flag goes too
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_EQ(fForceNew, 0);
}

TEST_F(WindowTableTest, SettingsAreRefusedWhileAWindowIsOpen) {
    // Command 104 leaves one window open; the last assertion checks that it is still the only one.
    Command(104);
    g_boxes.clear();
    Command(IDM_SETTINGS);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "辞書Windowを閉じてから環境設定をしてください。");
    EXPECT_EQ(g_boxes[0].caption, "環境設定");
    EXPECT_TRUE(g_boxes[0].style & MB_INFORMATION);
    EXPECT_EQ(WinTbl.iCount, 1);
}

TEST_F(WindowTableTest, OpeningTheSameSearchTwiceLeavesOneDialogInThePlaceOfTheFirst) {
    Command(104);
    HWND first = Newest();
    // Moving the first dialog gives its replacement a place that differs from a fresh placement.
    WinSetWindowPos(first, nullptr, 70, 90, 0, 0, SWP_MOVE);
    SWP before = Pos(first);
    Command(104);
    ASSERT_EQ(WinTbl.iCount, 1);
    EXPECT_FALSE(WinIsWindow(first));
    SWP after = Pos(Newest());
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST_F(WindowTableTest, NewWindowKeepsTheDisplayAndReplacesOnlyTheNewestInputDialog) {
    OpenViewerWindow(IDD_KOKUDSP);     // a Kokugo display
    WinDispatchPending();
    HWND display = Newest();
    Command(120);                      // Ctrl+F1: an input dialog beside it
    HWND input = Newest();
    ASSERT_EQ(WinTbl.iCount, 2);
    EXPECT_TRUE(WinIsWindow(display));
    // Both input dialogs are in the same group as the display, yet only the input dialog is
    // replaced.
    Command(120);                      // again: only the input dialog is replaced
    EXPECT_TRUE(WinIsWindow(display));
    EXPECT_FALSE(WinIsWindow(input));
    EXPECT_EQ(WinTbl.iCount, 2);
    EXPECT_EQ(WindowCmdId(Newest()), 1001);
    EXPECT_EQ(fForceNew, 0);
}

TEST_F(WindowTableTest, AMinimisedDisplaySurvivesAndNewWindowsCascadeAsIfItWereAbsent) {
    OpenViewerWindow(IDD_WAEIDSP);
    WinDispatchPending();
    HWND waei = Newest();
    Minimize(waei);
    Command(104);
    EXPECT_TRUE(WinIsWindow(waei));
    ASSERT_EQ(WinTbl.iCount, 2);
    SWP own = Pos(Newest());
    // The new dialog takes cascade place 0 because a minimised window does not count, and for the
    // same reason the restored count is 1.
    POINTL first = CascadePosition(0, own.cy);
    EXPECT_EQ(own.x, first.x);
    EXPECT_EQ(own.y, first.y);
    EXPECT_EQ(NewestVisibleWindow(GROUP_DICT), Newest());
    EXPECT_EQ(CountRestoredWindows(), 1);
}

TEST_F(WindowTableTest, ADisplayTakesThePlaceAndSizeOfTheWindowItReplaces) {
    OpenViewerWindow(IDD_KOKUDSP);
    WinDispatchPending();
    HWND first = Newest();
    // A display replacing a display takes over this position and size, and the flag for that
    // placement is cleared afterwards.
    WinSetWindowPos(first, nullptr, 40, 60, 380, 250, SWP_MOVE | SWP_SIZE);
    OpenViewerWindow(IDD_WAEIDSP);  // replaces it (same group)
    WinDispatchPending();
    ASSERT_EQ(WinTbl.iCount, 1);
    EXPECT_FALSE(WinIsWindow(first));
    SWP s = Pos(Newest());
    EXPECT_EQ(s.x, 40);
    EXPECT_EQ(s.y, 60);
    EXPECT_EQ(s.cx, 380);
    EXPECT_EQ(s.cy, 250);
    EXPECT_EQ(fPlaceAtRect, 0);
    // An input dialog in its place keeps its own size.
    Command(104);
    SWP in = Pos(Newest());
    EXPECT_EQ(in.x, 40);
    // The input dialog keeps the left edge and top edge (60 + 250 = 310) of the display it
    // replaces, but uses its own height.
    EXPECT_EQ(in.y + in.cy, 60 + 250);
    EXPECT_NE(in.cy, 250);
}

TEST_F(WindowTableTest, SettingsPagesAreMovedToTheFirstCascadePlaceButNotShown) {
    Command(IDM_SETTINGS);
    ASSERT_EQ(WinTbl.iCount, 3);
    for (int i = 0; i < 3; ++i) {
        SWP s = Pos(WinTbl.ahwnd[i]);
        POINTL want = CascadePosition(0, s.cy);
        EXPECT_EQ(s.x, want.x);
        EXPECT_EQ(s.y, want.y);
        EXPECT_FALSE(WinIsWindowVisible(WinTbl.ahwnd[i]));
    }
}

TEST_F(WindowTableTest, AFullTableLoadsNothingButStillClosesTheReplacedWindow) {
    std::vector<HWND> made;
    // Fills every slot directly; the assertion below pins MAX_WINDOWS to 100.
    for (int i = 0; i < MAX_WINDOWS; ++i) {
        HWND h = WinLoadDlg(hwndClient, hwndClient, StandInProc, &dlgList);
        RegisterWindow(h, IDD_LIST, GROUP_AUX);
        made.push_back(h);
    }
    ASSERT_EQ(WinTbl.iCount, 100);
    HWND extra = WinLoadDlg(hwndClient, hwndClient, StandInProc, &dlgList);
    RegisterWindow(extra, IDD_LIST, GROUP_AUX);  // no slot 101
    EXPECT_EQ(WinTbl.iCount, 100);
    // The table never held extra, so the test destroys it itself.
    WinDestroyWindow(extra);
    Command(IDM_ABOUT);
    // The about box replaces the newest auxiliary window, which is closed, but the full table has
    // no slot to load into, leaving 99.
    EXPECT_EQ(WinTbl.iCount, 99);
    EXPECT_FALSE(WinIsWindow(made.back()));
    for (int i = 0; i < WinTbl.iCount; ++i) EXPECT_NE(WinTbl.anCmdId[i], IDD_ABOUT);
}

TEST_F(WindowTableTest, ActivationMovesTheWholeSlotToTheEnd) {
    // Distinct nOptDirect values mark which search state each slot saved when it opened: 11 for
    // the about box, 22 for the display and 33 for the Kanwa dialog.
    SrchState.nOptDirect = 11;
    Command(IDM_ABOUT);
    HWND about = Newest();
    SrchState.nOptDirect = 22;
    nCurDicKind = KIND_KOKUGO;
    OpenViewerWindow(IDD_KOKUDSP);
    WinDispatchPending();
    SrchState.nOptDirect = 33;
    nCurDicKind = KIND_KANWA;
    Command(IDM_NEWWIN_KANWA);  // no validation search takes the newest slot's state
    ASSERT_EQ(WinTbl.iCount, 3);
    HWND display = WinTbl.ahwnd[1];
    // Slots go from [about, display, Kanwa] to [about, Kanwa, display], and each slot's fields and
    // saved state move with it.
    ActivateWindow(display);
    EXPECT_EQ(WinTbl.ahwnd[2], display);
    EXPECT_EQ(WinTbl.anCmdId[2], IDD_KOKUDSP);
    EXPECT_EQ(WinTbl.anFocusId[2], 2209);
    EXPECT_EQ(WinTbl.anKind[2], KIND_KOKUGO);
    EXPECT_EQ(WinTbl.anGroup[2], GROUP_DICT);
    EXPECT_EQ(int{WinTbl.aSlot[2].State.nOptDirect}, 22);
    EXPECT_EQ(WinTbl.anCmdId[1], 1008);
    EXPECT_EQ(WinTbl.anKind[1], KIND_KANWA);
    EXPECT_EQ(int{WinTbl.aSlot[1].State.nOptDirect}, 33);
    EXPECT_EQ(WinTbl.ahwnd[0], about);
    // Save and Restore work on the newest slot.
    SrchState.nOptDirect = 44;
    SaveWindowState();
    SrchState.nOptDirect = 0;
    // Both calls use slot 2, the display, so the Kanwa slot keeps its 33.
    RestoreWindowState();
    EXPECT_EQ(int{SrchState.nOptDirect}, 44);
    EXPECT_EQ(int{WinTbl.aSlot[1].State.nOptDirect}, 33);
}

TEST_F(WindowTableTest, TileSpacesThreeWindowsEvenlyDownTheClientArea) {
    // A frame whose area below the tool bar is 600 pixels high.
    LONG extra = WinQuerySysValue(SV_CYTITLEBAR) + WinQuerySysValue(SV_CYMENU) +
                 3 * WinQuerySysValue(SV_CYSIZEBORDER) + ToolBarHeight();
    // The extra height covers the title bar, menu, borders and tool bar, so the client area below
    // the tool bar is 600 pixels high.
    WinSetWindowPos(hwndFrame, nullptr, 0, 0, 796, 600 + extra, SWP_MOVE | SWP_SIZE);
    // Three displays side by side (each opened as a new window).
    for (int id : {IDD_KOKUDSP, IDD_WAEIDSP, IDD_KOKUDSP}) {
        // Without the flag each display would replace the previous one, which is in the same
        // group.
        fForceNew = 1;
        OpenViewerWindow(id);
        WinDispatchPending();
    }
    ASSERT_EQ(WinTbl.iCount, 3);
    Command(IDM_TILE);
    LONG tops[3];
    for (int k = 0; k < 3; ++k) {
        SWP s = Pos(WinTbl.ahwnd[k]);
        tops[k] = s.y + s.cy;
        EXPECT_EQ(s.x, WinQuerySysValue(SV_CXSIZEBORDER));
    }
    // 600 split three ways puts the tops at 600, 400 and 200.
    EXPECT_EQ(tops[0], 600);
    EXPECT_EQ(tops[0] - tops[1], 200);
    EXPECT_EQ(tops[1] - tops[2], 200);
    Command(IDM_CASCADE);
    for (int k = 0; k < 3; ++k) {
        SWP s = Pos(WinTbl.ahwnd[k]);
        POINTL want = CascadePosition(k, s.cy);
        EXPECT_EQ(s.x, want.x);
        EXPECT_EQ(s.y, want.y);
    }
    Command(IDM_CLOSEALL);
    EXPECT_EQ(WinTbl.iCount, 0);
}

TEST_F(WindowTableTest, DroppingAButtonOpensANewDialogAtTheDropPoint) {
    SWP b = Pos(WinWindowFromID(hwndToolBar, 1003));
    // The press is on the button's right edge (x + cx), which still counts as being on the button.
    WinSendMsg(hwndToolBar, WM_BUTTON2DOWN, MPFROM2SHORT(b.x + b.cx, b.y));  // edge counts
    EXPECT_TRUE(DragPending());
    WinSendMsg(hwndClient, WM_MOUSEMOVE, MPFROM2SHORT(50, 50));
    EXPECT_NE(WinQueryPointer(), SPTR_ARROW);
    WinSendMsg(hwndClient, WM_BUTTON2UP, MPFROM2SHORT(100, 300));
    WinDispatchPending();
    EXPECT_FALSE(DragPending());
    EXPECT_EQ(WinQueryPointer(), SPTR_ARROW);
    ASSERT_EQ(WinTbl.iCount, 1);
    EXPECT_EQ(WindowCmdId(Newest()), 1003);
    SWP s = Pos(Newest());
    // The dialog's top-left corner lands one border inside the drop point, at (100, 300).
    EXPECT_EQ(s.x, 100 - WinQuerySysValue(SV_CYSIZEBORDER));
    EXPECT_EQ(s.y + s.cy, 300 - WinQuerySysValue(SV_CYSIZEBORDER));
    // A disabled button cannot be dragged.
    WinEnableControl(hwndToolBar, 1001, false);
    SWP k = Pos(WinWindowFromID(hwndToolBar, 1001));
    WinSendMsg(hwndToolBar, WM_BUTTON2DOWN, MPFROM2SHORT(k.x + 1, k.y + 1));
    EXPECT_FALSE(DragPending());
}

TEST_F(WindowTableTest, TheMainWindowKeepsAMinimumWidth) {
    WinSetWindowPos(hwndFrame, nullptr, 0, 0, 300, 400, SWP_SIZE);
    // The width is raised to 485 while the height stays as asked; with a 4-pixel border the tool
    // bar would be 477 wide.
    EXPECT_EQ(Pos(hwndFrame).cx, 485);
    EXPECT_EQ(Pos(hwndFrame).cy, 400);
    // The tool bar follows the frame's width.
    EXPECT_EQ(Pos(hwndToolBar).cx, 485 - 2 * WinQuerySysValue(SV_CXSIZEBORDER));
}

TEST_F(WindowTableTest, EditAndWindowMenusFollowTheOpenWindows) {
    EXPECT_FALSE(MenuItemEnabledAfterOpening(IDM_EDIT, IDM_COPY));
    EXPECT_FALSE(MenuItemEnabledAfterOpening(IDM_WINDOW, IDM_TILE));
    OpenViewerWindow(IDD_KOKUDSP);
    WinDispatchPending();
    HWND display = Newest();
    Command(120);  // an input dialog beside it, now the newest
    EXPECT_TRUE(MenuItemEnabledAfterOpening(IDM_EDIT, IDM_COPY));
    EXPECT_TRUE(MenuItemEnabledAfterOpening(IDM_EDIT, IDM_PASTE));
    for (int id : {IDM_TILE, IDM_CASCADE, IDM_CLOSEALL})
        EXPECT_TRUE(MenuItemEnabledAfterOpening(IDM_WINDOW, id));
    // Activation moves the display to the end, which leaves the input dialog in slot 0.
    ActivateWindow(display);  // the newest is now a display window
    EXPECT_TRUE(MenuItemEnabledAfterOpening(IDM_EDIT, IDM_COPY));
    EXPECT_FALSE(MenuItemEnabledAfterOpening(IDM_EDIT, IDM_PASTE));
    EditMenuUpdate(Newest(), true);
    EXPECT_FALSE(WinIsMenuItemEnabled(WinQueryMenu(hwndFrame), IDM_PASTE));
    EditMenuUpdate(WinTbl.ahwnd[0], true);  // the input dialog
    EXPECT_TRUE(WinIsMenuItemEnabled(WinQueryMenu(hwndFrame), IDM_PASTE));
    // With false, Copy is disabled even for the input dialog.
    EditMenuUpdate(WinTbl.ahwnd[0], false);
    EXPECT_FALSE(WinIsMenuItemEnabled(WinQueryMenu(hwndFrame), IDM_COPY));
}

TEST_F(WindowTableTest, HelpKeyInADialogSearchesKokugoOnlyWhenItIsAvailable) {
    WinSendMsg(hwndClient, UM_DEFSEARCH);
    WinDispatchPending();
    ASSERT_EQ(g_setups.size(), 1u);
    EXPECT_EQ(g_setups[0].cmd, 1001);
    CloseAllWindows();
    g_setups.clear();
    // A negative Kokugo mode makes the help key open nothing.
    SrchState.nKokuMode = -1;
    WinSendMsg(hwndClient, UM_DEFSEARCH);
    WinDispatchPending();
    EXPECT_TRUE(g_setups.empty());
}

TEST_F(WindowTableTest, CommandsBeforeStartUpFinishedAreIgnored) {
    fCmdReady = 0;
    Command(104);
    EXPECT_EQ(WinTbl.iCount, 0);
}

TEST_F(WindowTableTest, AboutBoxIsCentredBelowTheToolBarAndClosesWithOk) {
    WinSetWindowPos(hwndFrame, nullptr, 100, 50, 700, 500, SWP_MOVE | SWP_SIZE);
    Command(IDM_ABOUT);
    HWND about = Newest();
    ASSERT_EQ(WinQueryWindowId(about), IDD_ABOUT);
    EXPECT_EQ(WinQueryWindow(about, QW_PARENT), HWND_DESKTOP);
    SWP s = Pos(about);
    // Centred on the frame: 100 + 350 minus half the box width.
    EXPECT_EQ(s.x, 100 + 700 / 2 - s.cx / 2);
    // The box's top sits just below the tool bar; a negative bottom is clamped to 0.
    LONG bottom = 50 + 500 - WinQuerySysValue(SV_CYTITLEBAR) - WinQuerySysValue(SV_CYMENU) -
                  3 * WinQuerySysValue(SV_CYSIZEBORDER) - ToolBarHeight() - s.cy;
    EXPECT_EQ(s.y, bottom < 0 ? 0 : bottom);
    char text[32];
    WinQueryDlgItemText(about, 2004, sizeof text, text);
    EXPECT_STREQ(text, "Version 1.01");
    WinSendMsg(WinWindowFromID(about, IDC_ABOUT_OK), BM_CLICK);
    WinDispatchPending();
    EXPECT_FALSE(WinIsWindow(about));
    EXPECT_EQ(WinTbl.iCount, 0);
}

TEST_F(WindowTableTest, ClosingTheMainWindowClosesEveryWindowAndEndsTheLoop) {
    Command(104);
    Command(IDM_ABOUT);
    ASSERT_EQ(WinTbl.iCount, 2);
    // Closing the client closes every window in the table and posts WM_QUIT, so the loop returns 0
    // at once.
    WinSendMsg(hwndClient, WM_CLOSE);
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_EQ(WinRunMessageLoop(), 0);  // WM_QUIT was posted
}

}  // namespace
