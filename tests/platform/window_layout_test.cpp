// Positions count from the bottom-left: a dialog's controls keep their
// distance from its bottom edge when it grows, minimising and restoring
// keeps them where they were, and a restore may name where it goes.
// Window icons are drawn per resource id and kept until destroyed.
#include <gtest/gtest.h>

#include "kpdlg.h"
#include "kpicon.h"
#include "qt_env.h"

namespace {

const DLGITEM kItems[] = {{WC_BUTTON, 41, "b", 4, 4, 30, 12, WS_VISIBLE}};
const DLGTEMPLATE kFrameDlg = {920, "host", 0, 0, 400, 300, 0, nullptr, 0};
const DLGTEMPLATE kDlg = {921, "child", 0, 0, 100, 60, 0, kItems, 1};

SWP Pos(HWND h) {
    SWP s{};
    WinQueryWindowPos(h, &s);
    return s;
}

TEST(WindowLayout, ControlsKeepTheirDistanceFromTheBottomEdge) {
    EnsureWindowLayer();
    HWND host = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kFrameDlg);
    HWND dlg = WinLoadDlg(host, host, WinDefDlgProc, &kDlg);
    ASSERT_TRUE(host && dlg);
    HWND b = WinWindowFromID(dlg, 41);
    SWP was = Pos(b), dw = Pos(dlg);
    WinSetWindowPos(dlg, nullptr, 10, 10, dw.cx + 40, dw.cy + 30, SWP_MOVE | SWP_SIZE);
    EXPECT_EQ(Pos(b).x, was.x);
    EXPECT_EQ(Pos(b).y, was.y);
    WinSetWindowPos(dlg, nullptr, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_TRUE(Pos(dlg).fl & SWP_MINIMIZE);
    WinSetWindowPos(dlg, nullptr, 20, 5, 0, 0, SWP_RESTORE | SWP_MOVE);
    SWP now = Pos(dlg);
    EXPECT_FALSE(now.fl & SWP_MINIMIZE);
    EXPECT_EQ(now.cx, dw.cx + 40);
    EXPECT_EQ(now.cy, dw.cy + 30);
    EXPECT_EQ(now.x, 20);
    EXPECT_EQ(now.y, 5);
    EXPECT_EQ(Pos(b).y, was.y);
    WinDestroyWindow(dlg);
    WinDestroyWindow(host);
}

TEST(WindowIcon, LoadedPerIdSetQueriedAndDestroyed) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg);
    ASSERT_NE(dlg, nullptr);
    HPOINTER a = WinLoadIcon(2200), b = WinLoadIcon(2600);
    ASSERT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(WinQueryIconId(a), 2200);
    EXPECT_EQ(WinQueryIconId(b), 2600);
    EXPECT_EQ(WinQueryWindowIcon(dlg), 0);
    EXPECT_TRUE(WinSetWindowIcon(dlg, a));
    EXPECT_EQ(WinQueryWindowIcon(dlg), a);
    EXPECT_TRUE(WinDestroyIcon(a));
    EXPECT_FALSE(WinDestroyIcon(a));
    EXPECT_EQ(WinQueryIconId(a), 0);
    EXPECT_FALSE(WinSetWindowIcon(dlg, a));  // gone
    EXPECT_TRUE(WinDestroyIcon(b));
    WinDestroyWindow(dlg);
}

}  // namespace
