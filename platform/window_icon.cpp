// Window icons: a drawn picture per resource id, kept by handle until the
// program destroys it.
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <map>

#include "kpicon.h"
#include "kpimpl.h"

namespace {

struct ICONREC {
    int id;
    QPixmap pm;
};
// Maps each icon handle to the id it was loaded for and the picture drawn. Entries stay until
// WinDestroyIcon.
std::map<HPOINTER, ICONREC> g_icons;
// Handles count up from 0x10000 and are never reused, so 0 never names an icon.
HPOINTER g_nextIcon = 0x10000;

// The character a dictionary window's icon carries.
const char16_t *IconMark(int id) {
    switch (id) {
    case 2200: return u"国";
    case 2300: return u"和";
    case 2400: return u"英";
    case 2500: return u"熟";
    case 2600: return u"漢";
    case 2700: return u"オ";
    }
    return nullptr;
}

QPixmap DrawIcon(int id) {
    const char16_t *mark = IconMark(id);
    // Ids without a mark get the program's own icon.
    if (!mark) return kp::ProgramIcon(32);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 2));
    p.setBrush(QColor(0xE8, 0xEE, 0xF8));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    QFont f = kp::UiFont();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QString::fromUtf16(mark));
    return pm;
}

}  // namespace

HPOINTER WinLoadIcon(int id) {
    // Each load draws a fresh picture under a new handle, even for an id already loaded.
    HPOINTER h = g_nextIcon++;
    g_icons[h] = {id, DrawIcon(id)};
    return h;
}

bool WinSetWindowIcon(HWND hwnd, HPOINTER icon) {
    auto it = g_icons.find(icon);
    if (!kp::IsLive(hwnd) || !hwnd->widget || it == g_icons.end()) return false;
    // The handle is kept on the widget, where WinQueryWindowIcon and the drawn title bar look it
    // up.
    hwnd->widget->setProperty("kpIcon", QVariant::fromValue(static_cast<qlonglong>(icon)));
    hwnd->widget->setWindowIcon(QIcon(it->second.pm));
    hwnd->widget->update();
    return true;
}

HPOINTER WinQueryWindowIcon(HWND hwnd) {
    if (!kp::IsLive(hwnd) || !hwnd->widget) return 0;
    // A widget never given an icon has no property, which reads as 0.
    return static_cast<HPOINTER>(hwnd->widget->property("kpIcon").toLongLong());
}

int WinQueryIconId(HPOINTER icon) {
    auto it = g_icons.find(icon);
    return it == g_icons.end() ? 0 : it->second.id;
}

// Windows keep the Qt icon already set, but the drawn title bar no longer finds a picture for the
// handle.
bool WinDestroyIcon(HPOINTER icon) { return g_icons.erase(icon) != 0; }

namespace kp {
// The picture of a window's icon for its drawn title bar (null when none).
QPixmap WindowIconPixmap(const QWidget *w) {
    auto it = g_icons.find(static_cast<HPOINTER>(w->property("kpIcon").toLongLong()));
    return it == g_icons.end() ? QPixmap() : it->second.pm;
}
}  // namespace kp
