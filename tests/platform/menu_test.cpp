// Menu bars and accelerator tables.
#include <gtest/gtest.h>


#include "kpdlg.h"
#include "kpmenu.h"
#include "qt_env.h"

namespace {

// Each row names an item and the submenu it sits under, with 0 for the bar itself. Id 103 is used
// twice, once as a submenu under 100 and once on the bar, and the first test needs the items under
// both to be found. Item 201 starts disabled.
const MENUITEMDEF kMenu[] = {
    {100, 0, "ﾌｧｲﾙ(~F)", MIS_SUBMENU, 0},
    {103, 100, "新規Window(~W)", MIS_SUBMENU, 0},
    {120, 103, "国語辞書(~1)\tCtrl+F1", 0, 0},
    {0, 100, nullptr, MIS_SEPARATOR, 0},
    {102, 100, "終了(~X)\tCtrl+X", 0, 0},
    {103, 0, "辞書(~D)", MIS_SUBMENU, 0},
    {104, 103, "国語辞書(~1)\tF1", 0, 0},
    {200, 0, "編集(~E)", MIS_SUBMENU, 0},
    {201, 200, "コピー(~C)", 0, MIA_DISABLED},
};
// Ctrl+p and Ctrl+P both give 101, which no menu item carries. F1 and Ctrl+F1 differ only in the
// Ctrl flag and give 104 and 120.
const ACCELDEF kAccel[] = {
    {AF_CHAR | AF_CONTROL, 'p', 101}, {AF_CHAR | AF_CONTROL, 'P', 101},
    {AF_VIRTUALKEY, VK_F1, 104}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1, 120},
};

// Both logs record mp1 and are shared by the tests, so each test clears a log before it checks it.
// g_commands also takes -1 for every WM_HELP the dialog procedure sees.
std::vector<MPARAM> g_initMenus;
std::vector<MPARAM> g_commands;

MRESULT Client(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Enabling 201 here is how the first test sees that WM_INITMENU arrived before WinPopupSubmenu
    // returned. The menu belongs to the frame, so it is reached through QW_FRAME.
    if (msg == WM_INITMENU) {
        g_initMenus.push_back(mp1);
        WinEnableMenuItem(WinQueryMenu(WinQueryWindow(hwnd, QW_FRAME)), 201, true);
    }
    if (msg == WM_COMMAND) g_commands.push_back(mp1);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST(Menu, ItemsEnableByIdAndOpeningASubmenuSendsInitMenu) {
    EnsureWindowLayer();
    FRAMEDEF def{"m", kMenu, static_cast<int>(std::size(kMenu)), kAccel,
                 static_cast<int>(std::size(kAccel))};
    HWND client;
    HWND frame = WinCreateStdWindow(&def, Client, &client);
    HWND menu = WinQueryMenu(frame);
    ASSERT_NE(menu, nullptr);
    WinShowWindow(frame, true);
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, 201));
    EXPECT_TRUE(WinIsMenuItemEnabled(menu, 104));
    // Items under both submenus with id 103 are found.
    EXPECT_TRUE(WinEnableMenuItem(menu, 120, false));
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, 120));
    EXPECT_TRUE(WinEnableMenuItem(menu, 104, false));
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, 104));
    // An id found under no submenu is reported as false.
    EXPECT_FALSE(WinEnableMenuItem(menu, 999, false));
    g_initMenus.clear();
    ASSERT_TRUE(WinPopupSubmenu(menu, 200));
    // Exactly one WM_INITMENU comes, with the opened submenu's id 200 in mp1.
    ASSERT_EQ(g_initMenus.size(), 1u);
    EXPECT_EQ(g_initMenus[0], 200);
    EXPECT_TRUE(WinIsMenuItemEnabled(menu, 201));
    EXPECT_FALSE(WinPopupSubmenu(menu, 555));
    WinDestroyWindow(frame);
}

MRESULT HelpRecorder(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_HELP) g_commands.push_back(-1);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST(Menu, AcceleratorsSkipDisabledItemsAndF1InADialogAsksForHelp) {
    EnsureWindowLayer();
    FRAMEDEF def{"m", kMenu, static_cast<int>(std::size(kMenu)), kAccel,
                 static_cast<int>(std::size(kAccel))};
    HWND client;
    HWND frame = WinCreateStdWindow(&def, Client, &client);
    WinShowWindow(frame, true);
    HWND menu = WinQueryMenu(frame);
    EXPECT_EQ(WinTranslateAccelKey(frame, AF_VIRTUALKEY, VK_F1), 104);
    WinEnableMenuItem(menu, 104, false);
    // A disabled item's accelerator translates to 0 and, as the dispatch below shows, posts no
    // command.
    EXPECT_EQ(WinTranslateAccelKey(frame, AF_VIRTUALKEY, VK_F1), 0);
    EXPECT_EQ(WinTranslateAccelKey(frame, AF_CHAR | AF_CONTROL, 'P'), 101);  // no menu item
    g_commands.clear();
    // Only the two translations that returned a command were queued, and they arrive in the order
    // they were made.
    WinDispatchPending();
    EXPECT_EQ(g_commands, std::vector<MPARAM>({104, 101}));
    static const DLGITEM items[] = {{WC_ENTRYFIELD, 5, "", 2, 2, 40, 8, WS_VISIBLE}};
    static const DLGTEMPLATE dlg = {700, "d", 0, 0, 60, 20, 0, items, 1};
    HWND d = WinLoadDlg(client, client, HelpRecorder, &dlg);
    WinShowWindow(d, true);
    WinSetFocus(WinWindowFromID(d, 5));
    g_commands.clear();
    // With focus in the dialog, F1 sends WM_HELP to the dialog at once, and no WM_COMMAND is
    // recorded.
    EXPECT_EQ(WinTranslateAccelKey(frame, AF_VIRTUALKEY, VK_F1), 0);
    EXPECT_EQ(g_commands, std::vector<MPARAM>({-1}));
    WinDestroyWindow(frame);
}

// Checks the table lookup without any window: AF_CHAR letters match in either case, a plain p
// misses the Ctrl entries, and a virtual key absent from the table gives 0.
TEST(Menu, AcceleratorsIgnoreLetterCaseAndTellCtrlFromPlainKeys) {
    struct { ULONG flags; int key; int cmd; } cases[] = {
        {AF_CHAR | AF_CONTROL, 'p', 101}, {AF_CHAR | AF_CONTROL, 'P', 101},
        {AF_VIRTUALKEY, VK_F1, 104}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1, 120},
        {AF_CHAR, 'p', 0}, {AF_VIRTUALKEY, VK_F1 + 1, 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(WinQueryAccelCommand(kAccel, static_cast<int>(std::size(kAccel)), c.flags, c.key),
                  c.cmd) << c.key;
}

}  // namespace
