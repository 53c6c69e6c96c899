// Built as UTF-8 with Qt (see CMakeLists.txt).
#include "qt_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// Scans every application widget for a kpHwnd property equal to the handle; returns nullptr when
// none matches.
QWidget *WidgetOf(HWND h) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->property("kpHwnd").value<quintptr>() == reinterpret_cast<quintptr>(h)) return w;
    return nullptr;
}

}  // namespace

bool TypeUnicode(HWND ctl, const char *utf8) {
    // Only a line edit accepts text; any other widget, or no widget, returns false.
    auto *e = qobject_cast<QLineEdit *>(WidgetOf(ctl));
    if (!e) return false;
    e->setText(QString::fromUtf8(utf8));
    return true;
}

void PressKey(HWND ctl, int key, bool ctrl, bool shift) {
    QWidget *w = WidgetOf(ctl);
    if (!w) return;
    // The window is activated and the widget focused before the click, so the key follows the same
    // focus path as real input; with no widget this does nothing.
    w->window()->activateWindow();
    w->setFocus();
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (ctrl) mods |= Qt::ControlModifier;
    if (shift) mods |= Qt::ShiftModifier;
    QTest::keyClick(w, static_cast<Qt::Key>(key), mods);
}

HWND FocusedControl() {
    QWidget *w = QApplication::focusWidget();
    while (w && !w->property("kpHwnd").isValid()) w = w->parentWidget();
    return w ? reinterpret_cast<HWND>(w->property("kpHwnd").value<quintptr>()) : nullptr;
}

bool SpokenAndFindable(HWND ctl, int id) {
    QWidget *w = WidgetOf(ctl);
    // The id is compared as decimal text against the accessible description.
    return w && !w->accessibleName().trimmed().isEmpty() &&
           w->accessibleDescription() == QString::number(id);
}
