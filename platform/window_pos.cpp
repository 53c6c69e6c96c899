// Positions and sizes. The programs measure from the bottom-left corner of
// the parent's area (the screen for top-level windows) with y growing
// upwards, and a frame's rectangle includes the border and title bar that
// the window manager draws; Qt measures from the top-left of the widget
// itself. Every conversion happens here.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "kpimpl.h"

namespace kp {
namespace {

QRect ScreenRect() {
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 800, 600);
}

QMargins Decor(HWND h) {
    if (!h->widget || !h->widget->isWindow()) return {};
    if (h->kind == WinKind::Frame) {
        int bx = WinQuerySysValue(SV_CXSIZEBORDER), by = WinQuerySysValue(SV_CYSIZEBORDER);
        return QMargins(bx, by + WinQuerySysValue(SV_CYTITLEBAR), bx, by);
    }
    if (h->kind == WinKind::Dialog) {
        int bx = WinQuerySysValue(SV_CXDLGFRAME), by = WinQuerySysValue(SV_CYDLGFRAME);
        bool title = !(h->style & (FS_BORDER | FS_NOTITLE));
        return QMargins(bx, by + (title ? WinQuerySysValue(SV_CYTITLEBAR) : 0), bx, by);
    }
    return {};
}

// The window's own rectangle in global Qt coordinates, decoration included.
QRect OwnRectGlobal(HWND h) {
    QWidget *w = h->widget;
    if (!w) return {};
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (w->isWindow()) r = QRect(w->geometry().topLeft(), w->size());
    return r.marginsAdded(Decor(h));
}

// The area the window's position is measured in, in global coordinates.
QRect ParentSpace(HWND h) {
    QWidget *w = h->widget;
    if (!w || w->isWindow()) return ScreenRect();
    HWND p = FromWidget(w->parentWidget());
    return p ? OwnRectGlobal(p) : ScreenRect();
}

// Positions count from the bottom-left corner, so a dialog's controls keep
// their distance from its bottom edge when its height changes (Qt keeps the
// top). The height the controls were last placed for is kept with the
// dialog; a minimised dialog keeps its controls where they were.
void FollowBottom(HWND h) {
    QWidget *w = h->widget;
    if (h->kind != WinKind::Dialog || !w || w->property("kpMinimized").toBool()) return;
    QVariant was = w->property("kpLayoutH");
    int now = w->height();
    if (was.isValid() && was.toInt() != now) {
        int d = now - was.toInt();
        for (HWND c : h->children)
            if (IsLive(c) && c->kind == WinKind::Control && c->widget)
                c->widget->move(c->widget->x(), c->widget->y() + d);
    }
    w->setProperty("kpLayoutH", now);
}

}  // namespace

POINTL ToProgram(HWND hwnd, QPoint p) {
    // p is relative to the widget; the window's own origin is the bottom-left
    // of its rectangle including decoration.
    QMargins d = Decor(hwnd);
    QRect own = OwnRectGlobal(hwnd);
    // Pixel rows count from 0 at the bottom.
    return {p.x() + d.left(), own.height() - 1 - (p.y() + d.top())};
}

}  // namespace kp

using namespace kp;

bool WinQueryWindowPos(HWND hwnd, SWP *swp) {
    if (!IsLive(hwnd) || !hwnd->widget || !swp) return false;
    QWidget *w = hwnd->widget;
    QRect own = OwnRectGlobal(hwnd), space = ParentSpace(hwnd);
    swp->hwnd = hwnd;
    swp->hwndInsertBehind = nullptr;
    swp->x = own.left() - space.left();
    swp->y = (space.top() + space.height()) - (own.top() + own.height());
    swp->cx = own.width();
    swp->cy = own.height();
    swp->fl = 0;
    if (w->isWindow()) {
        if (w->windowState() & Qt::WindowMinimized) swp->fl |= SWP_MINIMIZE;
        else if (w->windowState() & Qt::WindowMaximized) swp->fl |= SWP_MAXIMIZE;
    } else if (w->property("kpMinimized").toBool()) {
        swp->fl |= SWP_MINIMIZE;
    }
    swp->fl |= w->isHidden() ? SWP_HIDE : SWP_SHOW;
    return true;
}

bool WinQueryWindowRect(HWND hwnd, RECTL *rcl) {
    if (!IsLive(hwnd) || !hwnd->widget || !rcl) return false;
    QRect own = OwnRectGlobal(hwnd);
    *rcl = {0, 0, own.width(), own.height()};
    return true;
}

bool WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy,
                     ULONG fl) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    SWP swp{fl, cy, cx, y, x, behind, hwnd};
    if (hwnd->kind == WinKind::Frame || hwnd->kind == WinKind::Dialog) {
        WinSendMsg(hwnd, WM_ADJUSTWINDOWPOS, reinterpret_cast<MPARAM>(&swp));
        if (!IsLive(hwnd) || !hwnd->widget) return false;
    }
    QWidget *w = hwnd->widget;
    SWP cur;
    WinQueryWindowPos(hwnd, &cur);
    if (!(swp.fl & SWP_MOVE)) { swp.x = cur.x; swp.y = cur.y; }
    if (!(swp.fl & SWP_SIZE)) { swp.cx = cur.cx; swp.cy = cur.cy; }
    // The widget's geometry for a rectangle in the program's coordinates.
    auto widgetRect = [hwnd, w](LONG rx, LONG ry, LONG rcx, LONG rcy) {
        QRect space = ParentSpace(hwnd);
        QRect outer(space.left() + rx, space.top() + space.height() - ry - rcy, rcx, rcy);
        QRect g = outer.marginsRemoved(Decor(hwnd));
        if (!w->isWindow() && w->parentWidget())
            g.moveTopLeft(w->parentWidget()->mapFromGlobal(g.topLeft()));
        return g;
    };
    if (swp.fl & (SWP_MOVE | SWP_SIZE)) {
        QRect g = widgetRect(swp.x, swp.y, swp.cx, swp.cy);
        if (hwnd->kind == WinKind::Control && hwnd->cls == WC_COMBOBOX)
            g.setHeight(w->sizeHint().height());  // the list drops below it
        if (g.width() < 0) g.setWidth(0);
        if (g.height() < 0) g.setHeight(0);
        w->setGeometry(g);
        FollowBottom(hwnd);
    }
    if (swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE | SWP_RESTORE)) {
        if (w->isWindow()) {
            Qt::WindowStates st = Qt::WindowNoState;
            if (swp.fl & SWP_MINIMIZE) st = Qt::WindowMinimized;
            else if (swp.fl & SWP_MAXIMIZE) st = Qt::WindowMaximized;
            w->setWindowState(st);
        } else {
            bool mini = (swp.fl & SWP_MINIMIZE) != 0;
            if (mini != w->property("kpMinimized").toBool()) {
                w->setProperty("kpMinimized", mini);
                if (mini) {
                    w->setProperty("kpRestore", w->geometry());
                    int h = static_cast<Surface *>(w)->insets.top() +
                            WinQuerySysValue(SV_CYDLGFRAME);
                    w->setGeometry(w->x(), w->parentWidget()->height() - h, 160, h);
                } else {
                    // The size it had, unless the request names one; a
                    // position in the request applies to that size.
                    QRect r = w->property("kpRestore").toRect();
                    if (swp.fl & SWP_SIZE)
                        r = w->geometry();
                    else if (swp.fl & SWP_MOVE)
                        r = widgetRect(swp.x, swp.y, r.width(), r.height());
                    w->setGeometry(r);
                    FollowBottom(hwnd);
                }
                WinSendMsg(hwnd, WM_MINMAXFRAME, reinterpret_cast<MPARAM>(&swp));
            }
        }
    }
    if (swp.fl & SWP_HIDE) w->hide();
    if (swp.fl & SWP_SHOW) w->show();
    if (swp.fl & (SWP_ZORDER | SWP_ACTIVATE | SWP_SHOW)) w->raise();
    if (swp.fl & SWP_ACTIVATE) {
        w->window()->activateWindow();
        if (!w->isWindow()) w->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool WinSetMultWindowPos(SWP *aswp, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i)
        ok = WinSetWindowPos(aswp[i].hwnd, aswp[i].hwndInsertBehind, aswp[i].x,
                             aswp[i].y, aswp[i].cx, aswp[i].cy, aswp[i].fl) && ok;
    return ok;
}

bool WinMapWindowPoints(HWND from, HWND to, POINTL *pts, int count) {
    auto origin = [](HWND h) -> QRect {
        if (!h) return ScreenRect();
        return OwnRectGlobal(h);
    };
    if ((from && !IsLive(from)) || (to && !IsLive(to)) || !pts) return false;
    QRect a = origin(from), b = origin(to);
    for (int i = 0; i < count; ++i) {
        // bottom-left origin of a, y up -> global -> bottom-left origin of b
        int gx = a.left() + pts[i].x;
        int gy = a.top() + a.height() - pts[i].y;
        pts[i].x = gx - b.left();
        pts[i].y = b.top() + b.height() - gy;
    }
    return true;
}
