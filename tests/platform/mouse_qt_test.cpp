// Mouse buttons reach the dialog under the pointer in the programs'
// coordinates (origin bottom-left), also when pressed over a push button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "kpdlg.h"
#include "qt_env.h"

namespace {

const DLGITEM kItems[] = {{WC_BUTTON, 1003, "b", 10, 4, 20, 10, WS_VISIBLE}};
const DLGTEMPLATE kDlg = {903, "mouse", 0, 0, 100, 40, 0, kItems, 1};

POINTL g_pt;
int g_downs;

// Records the position packed in mp1, x in the low short and y in the high short, and counts each
// WM_BUTTON2DOWN.
MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_BUTTON2DOWN) {
        g_pt = {SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
        ++g_downs;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST(Mouse, ButtonTwoOverAPushButtonGoesToTheDialogInBottomLeftCoordinates) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, Proc, &kDlg);
    WinShowWindow(dlg, true);
    QWidget *button = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->accessibleDescription() == "1003" && w->window()->accessibleDescription() == "903")
            button = w;
    ASSERT_NE(button, nullptr);
    // Row height-2 is one pixel above the bottom row, so the expected y below is the button's y
    // plus 1, and the expected x is its x plus 3.
    QPointF local(3, button->height() - 2);  // near the button's bottom-left corner
    QMouseEvent press(QEvent::MouseButtonPress, local, button->mapToGlobal(local),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The press was sent to the button widget, yet the dialog procedure received it once.
    ASSERT_EQ(g_downs, 1);
    SWP swp;
    WinQueryWindowPos(WinWindowFromID(dlg, 1003), &swp);
    // g_pt is in dialog coordinates: the button's position from WinQueryWindowPos plus the offset
    // from its bottom-left corner.
    EXPECT_EQ(g_pt.x, swp.x + 3);
    EXPECT_EQ(g_pt.y, swp.y + 1);
    WinDestroyWindow(dlg);
}

}  // namespace
