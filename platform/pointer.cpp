// Mouse pointers: the system's and the drag pointer the programs load.
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <map>

#include "kpwin.h"

namespace {
std::map<HPOINTER, QCursor> g_pointers;
// Loaded handles count up from 100 and are never reused.
HPOINTER g_next = 100;
HPOINTER g_current = SPTR_ARROW;

// The drag pointer: an arrow carrying a small page.
QCursor DragCursor() {
    // The hot spot at 0,0 is the arrow's tip.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19),
                    QPoint(9, 18), QPoint(6, 11), QPoint(11, 11)});
    p.drawPolygon(arrow);
    p.drawRect(12, 14, 14, 16);
    p.drawLine(15, 19, 23, 19);
    p.drawLine(15, 23, 23, 23);
    return QCursor(pm, 0, 0);
}
}  // namespace

HPOINTER WinLoadPointer(int id) {
    // Only the drag pointer can be loaded; every other id gives 0.
    if (id != PTR_DRAG) return 0;
    HPOINTER h = g_next++;
    g_pointers[h] = DragCursor();
    return h;
}

HPOINTER WinQueryPointer() { return g_current; }

bool WinSetPointer(HPOINTER hptr) {
    QCursor c;
    if (hptr == SPTR_ARROW) c = QCursor(Qt::ArrowCursor);
    else if (hptr == SPTR_WAIT) c = QCursor(Qt::WaitCursor);
    else if (auto it = g_pointers.find(hptr); it != g_pointers.end()) c = it->second;
    else return false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (hptr != SPTR_ARROW) QApplication::setOverrideCursor(c);
    g_current = hptr;
    return true;
}

bool WinDestroyPointer(HPOINTER hptr) {
    // Destroying the pointer in use first returns to the arrow.
    if (g_current == hptr) WinSetPointer(SPTR_ARROW);
    return g_pointers.erase(hptr) != 0;
}

bool WinQueryPointerPos(POINTL *pt) {
    if (!pt) return false;
    QPoint g = QCursor::pos();
    pt->x = g.x();
    // Screen y is flipped to count upward: on a 1080-pixel screen, Qt's y 100 becomes 980.
    pt->y = WinQuerySysValue(SV_CYSCREEN) - g.y();
    return true;
}
