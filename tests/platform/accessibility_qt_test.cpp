// Every control carries an accessible name (its label, else its own text)
// and its control id as accessible description.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "kpa11y.h"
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
// The template's 901 becomes the dialog's accessible description, which the loop below uses to
// pick out this dialog's controls; 5 is the number of entries in kItems.
const DLGTEMPLATE kDlg = {901, "a11y", 0, 0, 200, 80, 0, kItems, 5};

TEST(Accessibility, NamesAreLabelsOrTextsAndDescriptionsAreIds) {
    EnsureWindowLayer();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, nullptr, WinDefDlgProc, &kDlg);
    ASSERT_NE(dlg, nullptr);
    // Expected names by control id. The combo box gets an empty name because the item before it is
    // a button, not a static label.
    struct { int id; QString name; } cases[] = {
        {10, QString::fromUtf16(u"検索語")},
        {11, QString::fromUtf16(u"検索語")},  // the entry is named by its label
        {14, QString::fromUtf16(u"検索")},
        {12, QString()},                       // follows a button: no label
        {18, "Save"},                          // mnemonic mark removed
    };
    for (auto &c : cases) {
        int found = 0;
        // allWidgets spans the whole application, so a control must match both its own id and
        // dialog 901. found must be exactly 1, which also catches a control named twice.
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

namespace {

// Gives NoRole when Qt has no accessible interface for the widget, so the checks below can compare
// roles without a null test.
QAccessible::Role RoleOf(QWidget *w) {
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->role() : QAccessible::NoRole;
}

// Frames are windows, dialogs dialogs, a dialog marked as a tool bar a
// named tool bar; a multi-line field gives its text; message boxes are
// alerts that carry their text.
TEST(Accessibility, RolesOfFramesDialogsToolBarsAndTheirTexts) {
    EnsureWindowLayer();
    FRAMEDEF def{"frame", nullptr, 0, nullptr, 0};
    HWND client = nullptr;
    HWND frame = WinCreateStdWindow(&def, WinDefWindowProc, &client);
    ASSERT_NE(frame, nullptr);
    const DLGITEM items[] = {{WC_MLE, 21, "", 4, 4, 80, 30, WS_VISIBLE | ES_READONLY}};
    const DLGTEMPLATE dlgT = {902, "dlg", 0, 0, 100, 40, 0, items, 1};
    HWND dlg = WinLoadDlg(client, client, WinDefDlgProc, &dlgT);
    // Reuses the first three items of kItems. Until a role is set, this bar reports Dialog like
    // the plain dialog does.
    const DLGTEMPLATE barT = {903, "", 0, 0, 100, 16, FS_BORDER, kItems, 3};
    HWND bar = WinLoadDlg(client, client, WinDefDlgProc, &barT);
    ASSERT_TRUE(dlg && bar);
    QWidget *frameW = nullptr, *dlgW = nullptr, *barW = nullptr, *mleW = nullptr;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->accessibleDescription() == "902") dlgW = w;
        if (w->accessibleDescription() == "903") barW = w;
        if (w->accessibleDescription() == "21") mleW = w;
        // The frame has no id description, so it is found as a top-level window by its title.
        if (w->isWindow() && w->windowTitle() == "frame") frameW = w;
    }
    ASSERT_TRUE(frameW && dlgW && barW && mleW);
    EXPECT_EQ(RoleOf(frameW), QAccessible::Window);
    EXPECT_EQ(RoleOf(dlgW), QAccessible::Dialog);
    EXPECT_EQ(RoleOf(barW), QAccessible::Dialog);
    // "辞書" in Shift-JIS.
    ASSERT_TRUE(WinSetAccessibleRole(bar, KPROLE_TOOLBAR, "\x8E\xAB\x8F\x91"));
    EXPECT_EQ(RoleOf(barW), QAccessible::ToolBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(barW)->text(QAccessible::Name),
              QString::fromUtf16(u"辞書"));
    WinSetDlgItemText(dlg, 21, "line one\r\nline two");
    QAccessibleInterface *mle = QAccessible::queryAccessibleInterface(mleW);
    ASSERT_TRUE(mle && mle->textInterface());
    // Text set with \r\n reads back through the accessible text interface with plain \n, unlike
    // the window text, which keeps \r\n.
    EXPECT_EQ(mle->textInterface()->text(0, mle->textInterface()->characterCount()),
              "line one\nline two");
    // A plain QMessageBox built outside the window layer; it is expected to report the
    // AlertMessage role.
    QMessageBox box(QMessageBox::Information, "cap", "some text");
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    // Name, value and description are joined because the message text only has to appear in one of
    // them.
    QString said = alert->text(QAccessible::Name) + alert->text(QAccessible::Value) +
                   alert->text(QAccessible::Description);
    EXPECT_TRUE(said.contains("some text")) << said.toStdString();
    // Windows are destroyed in the reverse order of creation, the two dialogs before the frame
    // that owns their client.
    WinDestroyWindow(bar);
    WinDestroyWindow(dlg);
    WinDestroyWindow(frame);
}

}  // namespace
