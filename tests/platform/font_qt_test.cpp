// Font names as the programs give them map to installed Japanese faces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include "kpdlg.h"
#include "qt_env.h"

namespace {

const DLGITEM kItems[] = {{WC_MLE, 2209, "", 4, 4, 100, 40, WS_VISIBLE}};
const DLGTEMPLATE kDlg = {902, "font", 0, 0, 120, 60, 0, kItems, 1};

QWidget *WidgetOf(int id) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->accessibleDescription() == QString::number(id)) return w;
    return nullptr;
}

TEST(Fonts, MinchoNamesGetAJapaneseMinchoAndOthersAJapaneseGothic) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg);
    HWND field = WinWindowFromID(dlg, 2209);
    struct { const char *name; const char *face; int points; } cases[] = {
        {"14.MINCHO", "IPAMincho", 14},
        {"24.MINCHO HeiseiMincho-W3-H-90", "IPAMincho", 24},
        {"10.Helv", "IPAGothic", 10},
    };
    for (auto &c : cases) {
        ASSERT_TRUE(WinSetFontName(field, c.name));
        QFont f = WidgetOf(2209)->font();
        EXPECT_EQ(f.families().value(0), c.face) << c.name;
        EXPECT_EQ(f.pointSize(), c.points) << c.name;
        // The face is installed: it is what Qt will actually draw with.
        EXPECT_EQ(QFontInfo(f).family(), c.face) << c.name;
    }
    WinDestroyWindow(dlg);
}

}  // namespace
