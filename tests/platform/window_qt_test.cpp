// Messages, frames, positions and timers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

#include "kpdlg.h"
#include "kpmenu.h"
#include "qt_env.h"

namespace {

// One message as Recorder saw it; g_seen collects them in arrival order and is shared by every
// test here, so each test reads it from a clean start.
struct Seen { HWND hwnd; ULONG msg; MPARAM mp1; };
std::vector<Seen> g_seen;

// Records user messages, timers and WM_CREATE and lets the default procedure handle the rest;
// WM_USER + 7 answers with mp1 + mp2, so a send of 40 and 2 must return 42.
MRESULT Recorder(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg >= WM_USER || msg == WM_TIMER || msg == WM_CREATE) g_seen.push_back({hwnd, msg, mp1});
    if (msg == WM_USER + 7) return mp1 + mp2;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Dialog 100, 50 by 40 dialog units with no controls; the expected dialog sizes further down are
// derived from these 50 and 40.
const DLGTEMPLATE kEmpty = {100, "t", 0, 0, 50, 40, 0, nullptr, 0};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureWindowLayer();
        // Without this, messages recorded by an earlier test would still be counted here.
        g_seen.clear();
    }
};

TEST_F(WindowTest, SendIsSynchronousAndPostKeepsOrderAcrossWindows) {
    HWND a = WinLoadDlg(HWND_DESKTOP, nullptr, Recorder, &kEmpty);
    HWND b = WinLoadDlg(HWND_DESKTOP, nullptr, Recorder, &kEmpty);
    ASSERT_TRUE(a && b);
    // The send runs Recorder before returning, so g_seen already holds its record while the three
    // posts wait for WinDispatchPending.
    EXPECT_EQ(WinSendMsg(a, WM_USER + 7, 40, 2), 42);
    WinPostMsg(a, WM_USER + 1, 1);
    WinPostMsg(b, WM_USER + 2, 2);
    WinPostMsg(a, WM_USER + 3, 3);
    EXPECT_EQ(g_seen.size(), 1u);  // only the sent one so far
    WinDispatchPending();
    ASSERT_EQ(g_seen.size(), 4u);
    // Index 0 is the send; 1 to 3 are the posts, delivered in posting order even though they
    // alternate between a and b.
    EXPECT_EQ(g_seen[1].hwnd, a);
    EXPECT_EQ(g_seen[2].hwnd, b);
    EXPECT_EQ(g_seen[3].mp1, 3);
    WinDestroyWindow(a);
    WinDestroyWindow(b);
}

TEST_F(WindowTest, MessagesForADestroyedWindowAreDropped) {
    HWND a = WinLoadDlg(HWND_DESKTOP, nullptr, Recorder, &kEmpty);
    // Queued before the destroy; the empty g_seen at the end shows it is dropped, not delivered
    // after the window is gone.
    WinPostMsg(a, WM_USER + 1);
    WinDestroyWindow(a);
    EXPECT_FALSE(WinIsWindow(a));
    EXPECT_FALSE(WinPostMsg(a, WM_USER + 2));
    EXPECT_EQ(WinSendMsg(a, WM_USER + 7, 1, 1), 0);
    WinDispatchPending();
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(WindowTest, QuitEndsTheLoopWithItsCode) {
    // The quit code travels in mp1 and becomes the loop's return value.
    WinPostMsg(HWND_DESKTOP, WM_QUIT, 3);
    EXPECT_EQ(WinRunMessageLoop(), 3);
}

TEST_F(WindowTest, FrameRectangleIncludesBorderTitleAndMenuAndUsesBottomLeftOrigin) {
    // Gives the frame a menu bar, which is why the client height below also loses SV_CYMENU.
    static const MENUITEMDEF menu[] = {{100, 0, "~File", MIS_SUBMENU, 0}, {101, 100, "x", 0, 0}};
    FRAMEDEF def{"frame", menu, 2, nullptr, 0};
    HWND client = nullptr;
    HWND frame = WinCreateStdWindow(&def, Recorder, &client);
    ASSERT_TRUE(frame && client);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen[0].msg, static_cast<ULONG>(WM_CREATE));
    WinSetWindowPos(frame, nullptr, 10, 20, 600, 400, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(frame, &swp));
    EXPECT_EQ(swp.x, 10);
    EXPECT_EQ(swp.y, 20);
    EXPECT_EQ(swp.cx, 600);
    EXPECT_EQ(swp.cy, 400);
    RECTL rc;
    WinQueryWindowRect(client, &rc);
    // Client width is the frame's 600 less one sizing border on each side; the height also loses
    // the title bar and the menu.
    EXPECT_EQ(rc.xRight, 600 - 2 * WinQuerySysValue(SV_CXSIZEBORDER));
    EXPECT_EQ(rc.yTop, 400 - WinQuerySysValue(SV_CYTITLEBAR) - WinQuerySysValue(SV_CYMENU) -
                           2 * WinQuerySysValue(SV_CYSIZEBORDER));
    // A child dialog placed at (30, 40) in the client has its bottom-left
    // corner 30 right of and 40 above the client's bottom-left corner.
    HWND dlg = WinLoadDlg(client, client, Recorder, &kEmpty);
    WinSetWindowPos(dlg, nullptr, 30, 40, 0, 0, SWP_MOVE | SWP_SHOW);
    POINTL pt{0, 0};
    WinMapWindowPoints(dlg, client, &pt, 1);
    EXPECT_EQ(pt.x, 30);
    EXPECT_EQ(pt.y, 40);
    WinQueryWindowPos(dlg, &swp);
    // The outer size is the template's 50 by 40 dialog units scaled by DU_CX and DU_CY, plus a
    // dialog frame on each side and, for the height, a title bar.
    EXPECT_EQ(swp.cx, 50 * DU_CX + 2 * WinQuerySysValue(SV_CXDLGFRAME));
    EXPECT_EQ(swp.cy, 40 * DU_CY + 2 * WinQuerySysValue(SV_CYDLGFRAME) +
                          WinQuerySysValue(SV_CYTITLEBAR));
    // Minimised and maximised states show in the position flags.
    WinSetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_MINIMIZE);
    WinQueryWindowPos(frame, &swp);
    EXPECT_TRUE(swp.fl & SWP_MINIMIZE);
    WinSetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_MAXIMIZE);
    WinQueryWindowPos(frame, &swp);
    EXPECT_TRUE(swp.fl & SWP_MAXIMIZE);
    WinDestroyWindow(frame);
    EXPECT_FALSE(WinIsWindow(client));
    EXPECT_FALSE(WinIsWindow(dlg));
}

MRESULT AdjustingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_ADJUSTWINDOWPOS) {
        // mp1 points at the requested position, and whatever the procedure leaves in it is
        // applied.
        auto *swp = reinterpret_cast<SWP *>(mp1);
        if (swp->cx < 200) swp->cx = 200;  // a procedure may change the request
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(WindowTest, AdjustWindowPosLetsTheProcedureChangeTheRequest) {
    HWND d = WinLoadDlg(HWND_DESKTOP, nullptr, AdjustingProc, &kEmpty);
    // Requests 120 by 90; the procedure raises cx to 200 and leaves cy at 90.
    WinSetWindowPos(d, nullptr, 0, 0, 120, 90, SWP_SIZE);
    SWP swp;
    WinQueryWindowPos(d, &swp);
    EXPECT_EQ(swp.cx, 200);
    EXPECT_EQ(swp.cy, 90);
    WinDestroyWindow(d);
}

TEST_F(WindowTest, TimerTicksUntilStopped) {
    HWND d = WinLoadDlg(HWND_DESKTOP, nullptr, Recorder, &kEmpty);
    // Timer id 1000 every 10 ms; each WM_TIMER carries that id in mp1.
    ASSERT_TRUE(WinStartTimer(d, 1000, 10));
    QElapsedTimer t;
    t.start();
    while (g_seen.size() < 2 && t.elapsed() < 5000) QCoreApplication::processEvents();
    ASSERT_GE(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].msg, static_cast<ULONG>(WM_TIMER));
    EXPECT_EQ(g_seen[0].mp1, 1000);
    EXPECT_TRUE(WinStopTimer(d, 1000));
    // The timer is already stopped, so a second stop reports failure.
    EXPECT_FALSE(WinStopTimer(d, 1000));
    g_seen.clear();
    t.restart();
    while (t.elapsed() < 50) QCoreApplication::processEvents();
    EXPECT_TRUE(g_seen.empty());
    WinDestroyWindow(d);
}

}  // namespace
