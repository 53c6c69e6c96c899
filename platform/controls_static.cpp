// Labels, icons and group frames: controls that only show.
#include <algorithm>

#include <QGroupBox>
#include <QLabel>

#include "controls_family.h"

namespace kp {

// SS_CENTER centres the text both ways; any other style puts it at the left and centred
// vertically.
QWidget *CreateStatic(HWND, const DLGITEM &it, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setAlignment((it.style & SS_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QWidget *CreateIcon(HWND, const DLGITEM &it, const QString &, QWidget *parent) {
    auto *l = new QLabel(parent);
    // The icon's side is the smaller of the control's pixel width and height, so it stays square.
    // For example, 20 by 16 dialog units are 40 by 32 pixels, which gives a 32-pixel icon.
    l->setPixmap(ProgramIcon(std::min(it.cx * DU_CX, it.cy * DU_CY)));
    return l;
}

QWidget *CreateGroupBox(HWND, const DLGITEM &, const QString &text, QWidget *parent) {
    auto *g = new QGroupBox(text, parent);
    // The frame stays behind the controls it groups.
    g->lower();
    return g;
}

// Labels get their text and group boxes their title. It returns false for any other widget, so the
// caller knows the text went nowhere.
bool SetStaticText(HWND h, const QString &t) {
    if (auto *l = qobject_cast<QLabel *>(h->widget)) l->setText(t);
    else if (auto *g = qobject_cast<QGroupBox *>(h->widget)) g->setTitle(t);
    else return false;
    return true;
}

QString StaticText(HWND h) {
    if (auto *l = qobject_cast<QLabel *>(h->widget)) return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(h->widget)) return g->title();
    // An empty string comes back for any widget that is neither a label nor a group box.
    return {};
}

}  // namespace kp
