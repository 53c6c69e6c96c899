// Every control carries an accessible name (its label, else its own text)
// and its control id as accessible description.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "kpdlg.h"
#include "qt_env.h"

namespace {

// "検索語" and "検索" in Shift-JIS.
const DLGITEM kItems[] = {
    {WC_STATIC, 10, "\x8C\x9F\x8D\xF5\x8C\xEA", 4, 60, 30, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, 11, "", 40, 60, 100, 8, WS_VISIBLE},
    {WC_BUTTON, 14, "\x8C\x9F\x8D\xF5", 4, 4, 30, 12, WS_VISIBLE},
    {WC_COMBOBOX, 12, "", 40, 20, 60, 36, WS_VISIBLE},
    {WC_CHECKBOX, 18, "~Save", 30, 40, 30, 8, WS_VISIBLE},
};
const DLGTEMPLATE kDlg = {901, "a11y", 0, 0, 200, 80, 0, kItems, 5};

TEST(Accessibility, NamesAreLabelsOrTextsAndDescriptionsAreIds) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg);
    ASSERT_NE(dlg, nullptr);
    struct { int id; QString name; } cases[] = {
        {10, QString::fromUtf16(u"検索語")},
        {11, QString::fromUtf16(u"検索語")},  // the entry is named by its label
        {14, QString::fromUtf16(u"検索")},
        {12, QString()},                       // follows a button: no label
        {18, "Save"},                          // mnemonic mark removed
    };
    for (auto &c : cases) {
        int found = 0;
        for (QWidget *w : QApplication::allWidgets())
            if (w->accessibleDescription() == QString::number(c.id) &&
                w->window()->accessibleDescription() == "901") {
                ++found;
                EXPECT_EQ(w->accessibleName(), c.name) << c.id;
            }
        EXPECT_EQ(found, 1) << c.id;
    }
    WinDestroyWindow(dlg);
}

}  // namespace
