// Text that is only shown: the system's own characters appear as what they
// stand for, and the program reads back the bytes it set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "kpcode.h"
#include "kpdlg.h"
#include "qt_env.h"

namespace {

TEST(DisplayText, SystemCharactersShowAsTheirMeaning) {
    const struct {
        const char *sjis;
        const char16_t *shown;
    } cases[] = {
        {"\xF8\xEB\x82\xA0", u"①あ"},        // meaning number, hiragana
        {"\xF9\x4F" "abc", u"【意味】abc"},   // section mark, ASCII
        {"a\xFF\xFF" "b", u"a〓b"},           // the no-character pair
        {"\xF0\x40", u"〓"},                  // a cell nothing is known for
        {"\x87\x40", u"①"},                   // an ordinary character stays
        {"\x82", u"\uFFFD"},                  // cut short
    };
    for (const auto &c : cases)
        EXPECT_EQ(SjisToDisplayQString(c.sjis), QString::fromUtf16(c.shown)) << c.sjis;
    // Editable text keeps the private-use form, which converts back.
    QString pua = SjisToQString("\xF8\xEB");
    ASSERT_EQ(pua.size(), 1);
    EXPECT_TRUE(pua.at(0).unicode() >= 0xE000 && pua.at(0).unicode() <= 0xF8FF);
    EXPECT_EQ(QStringToSjis(pua), "\xF8\xEB");
}

QWidget *WidgetOf(int dlgId, int id) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->accessibleDescription() == QString::number(id) &&
            w->window()->accessibleDescription() == QString::number(dlgId))
            return w;
    return nullptr;
}

TEST(DisplayText, ShownOnlyControlsGiveBackTheProgramsBytes) {
    EnsureWindowLayer();
    const DLGITEM items[] = {
        {WC_ENTRYFIELD, 31, "", 4, 40, 80, 8, WS_VISIBLE | ES_READONLY},
        {WC_ENTRYFIELD, 32, "", 4, 28, 80, 8, WS_VISIBLE},
        {WC_LISTBOX, 33, "", 4, 4, 80, 20, WS_VISIBLE},
    };
    const DLGTEMPLATE t = {911, "t", 0, 0, 100, 60, 0, items, 3};
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &t);
    ASSERT_NE(dlg, nullptr);
    const char text[] = "\xF8\xEC\x82\xA0";  // ②あ
    char back[64];
    WinSetDlgItemText(dlg, 31, text);
    EXPECT_EQ(static_cast<QLineEdit *>(WidgetOf(911, 31))->text(), QString::fromUtf16(u"②あ"));
    WinQueryDlgItemText(dlg, 31, sizeof back, back);
    EXPECT_STREQ(back, text);
    WinSetDlgItemText(dlg, 32, text);  // editable: private use, round trip
    EXPECT_EQ(static_cast<QLineEdit *>(WidgetOf(911, 32))->text(), SjisToQString(text));
    WinQueryDlgItemText(dlg, 32, sizeof back, back);
    EXPECT_STREQ(back, text);
    HWND list = WinWindowFromID(dlg, 33);
    WinSendMsg(list, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(text));
    EXPECT_EQ(static_cast<QListWidget *>(WidgetOf(911, 33))->item(0)->text(),
              QString::fromUtf16(u"②あ"));
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof back), reinterpret_cast<MPARAM>(back));
    EXPECT_STREQ(back, text);
    WinDestroyWindow(dlg);
}

}  // namespace
