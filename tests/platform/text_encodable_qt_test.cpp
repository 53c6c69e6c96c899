// Text a user typed that Shift-JIS cannot hold is recognised before a
// program reads it as '?'; spoken names can be given to terse controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "kpdlg.h"
#include "qt_env.h"

namespace {

const DLGITEM kItems[] = {
    {WC_ENTRYFIELD, 11, "", 4, 30, 100, 8, WS_VISIBLE},
    {WC_BUTTON, 12, "?", 4, 4, 30, 12, WS_VISIBLE},
};
const DLGTEMPLATE kDlg = {902, "text", 0, 0, 120, 50, 0, kItems, 2};
const DLGTEMPLATE kDlg2 = {903, "name", 0, 0, 120, 50, 0, kItems, 2};

// A control of the live dialog (destroyed ones may linger until deleted).
template <class W>
W *Find(int dlg, int id) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->accessibleDescription() == QString::number(id) &&
            w->window()->accessibleDescription() == QString::number(dlg))
            return qobject_cast<W *>(w);
    return nullptr;
}

TEST(TextEncodable, CharactersOutsideShiftJisAreFound) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg);
    ASSERT_NE(dlg, nullptr);
    auto *edit = Find<QLineEdit>(902, 11);
    ASSERT_NE(edit, nullptr);
    struct { const char16_t *text; bool ok; } cases[] = {
        {u"", true},
        {u"学校 school ?", true},
        {u"①ｶﾅ", true},            // circled number and half-width kana exist
        {u"\U0001F600", false},     // outside the basic plane
        {u"caf\u00E9", false},      // é has no Shift-JIS code
        {u"学\u4E02", false},       // a kanji outside JIS X 0208
    };
    for (auto &c : cases) {
        edit->setText(QString::fromUtf16(c.text));
        EXPECT_EQ(WinQueryTextEncodable(WinWindowFromID(dlg, 11)), c.ok)
            << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_FALSE(WinQueryTextEncodable(nullptr));
    WinDestroyWindow(dlg);
}

TEST(AccessibleName, ReplacesTheNameAndKeepsTheId) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg2);
    ASSERT_NE(dlg, nullptr);
    // "参照" in Shift-JIS.
    EXPECT_TRUE(WinSetAccessibleName(WinWindowFromID(dlg, 12), "\x8E\x51\x8F\xC6"));
    auto *button = Find<QPushButton>(903, 12);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QString::fromUtf16(u"参照"));
    EXPECT_EQ(button->accessibleDescription(), "12");
    EXPECT_EQ(button->text(), "?");
    EXPECT_FALSE(WinSetAccessibleName(nullptr, "x"));
    WinDestroyWindow(dlg);
}

}  // namespace
