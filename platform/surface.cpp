// The widget of frames, clients and dialogs: Qt's events become messages for
// the window's procedure. Child dialogs draw their own border and title bar
// and can be moved by it.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "kpimpl.h"
#include "kppaint.h"

namespace kp {
namespace {

// Controls get no procedure of their own here, so the handle is walked up through parents until it
// is a frame, client or dialog. Returns null when no live handle owns the widget.
HWND NearestWindowWithProc(QWidget *w) {
    HWND h = FromWidget(w);
    while (h && h->kind == WinKind::Control) h = h->parent;
    return h;
}

// Activation of child dialogs follows the keyboard focus.
void TrackFocus() {
    // Every Surface constructor calls this, but the static flag makes the connection only once per
    // process.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged,
                     [](QWidget *old, QWidget *now) {
        // Only dialogs with a parent count. Top-level windows get activation through changeEvent
        // instead.
        auto childDialog = [](QWidget *w) -> HWND {
            HWND h = NearestWindowWithProc(w);
            return (h && h->kind == WinKind::Dialog && h->parent) ? h : nullptr;
        };
        HWND a = childDialog(old), b = childDialog(now);
        // Nothing changes when focus moves within one dialog, or between widgets outside any child
        // dialog.
        if (a == b) return;
        // The dialog losing activation learns, through the second parameter, which dialog takes
        // over.
        if (a) WinSendMsg(a, WM_ACTIVATE, 0, reinterpret_cast<MPARAM>(b));
        if (b && IsLive(b)) {
            if (b->widget) b->widget->raise();
            // An activation change is a position change too (z-order).
            SWP swp;
            WinQueryWindowPos(b, &swp);
            swp.fl = SWP_ACTIVATE | SWP_ZORDER;
            WinSendMsg(b, WM_ADJUSTWINDOWPOS, reinterpret_cast<MPARAM>(&swp));
            // Checked again because the handlers of WM_ADJUSTWINDOWPOS may destroy the dialog.
            if (IsLive(b)) WinSendMsg(b, WM_ACTIVATE, 1, reinterpret_cast<MPARAM>(a));
        }
    });
}

}  // namespace

Surface::Surface(HWND h, QWidget *parent) : QWidget(parent), hwnd(h) {
    // FromWidget reads this property to find the handle from this widget or any widget below it.
    setProperty("kpHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(h)));
    // Tracking delivers moves without a button held, so WM_MOUSEMOVE reaches the program and the
    // size-corner cursor updates.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    TrackFocus();
    InstallAccessibleRoles();
}

void Surface::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (drawTitle || !insets.isNull()) {
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setBrush(palette().window());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (drawTitle) {
        int th = WinQuerySysValue(SV_CYTITLEBAR);
        // The title bar sits in the top inset, ending where the area below begins. It spans the
        // width between the left and right insets.
        QRect bar(insets.left(), insets.top() - th, width() - insets.left() -
                  insets.right(), th);
        bool active = hasFocus() || isAncestorOf(QApplication::focusWidget());
        p.fillRect(bar, active ? QColor(0x20, 0x40, 0x80) : QColor(0x90, 0x90, 0x98));
        int textLeft = 6;
        QPixmap icon = WindowIconPixmap(this);
        if (!icon.isNull()) {
            int side = th - 4;
            p.drawPixmap(QRect(bar.left() + 3, bar.top() + 2, side, side), icon);
            textLeft = side + 8;
        }
        p.setPen(Qt::white);
        p.drawText(bar.adjusted(textLeft, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   title);
        // The close box is 14 pixels square, 4 pixels in from the bar's right end and centred
        // vertically. mousePressEvent treats the rightmost 22 pixels of the title area as its
        // target.
        QRect box(bar.right() - 18, bar.top() + (th - 14) / 2, 14, 14);
        p.drawRect(box);
        p.drawLine(box.topLeft() + QPoint(3, 3), box.bottomRight() - QPoint(3, 3));
        p.drawLine(box.topRight() + QPoint(-3, 3), box.bottomLeft() + QPoint(3, -3));
    }
    // Frames get no WM_PAINT, because their client draws inside the content widget.
    if (hwnd && IsLive(hwnd) && hwnd->kind != WinKind::Frame) {
        PaintState ps{&p, this, hwnd, rect()};
        // The previous paint state is restored afterwards, so a paint nested inside another
        // window's WM_PAINT hands back the outer state.
        PaintState *prev = CurrentPaint();
        SetCurrentPaint(&ps);
        WinSendMsg(hwnd, WM_PAINT);
        SetCurrentPaint(prev);
    }
}

void Surface::resizeEvent(QResizeEvent *e) {
    if (!IsLive(hwnd)) return;
    // A frame only lays out its menu bar across the top and its content below it. Its client gets
    // WM_SIZE from its own widget.
    if (hwnd->kind == WinKind::Frame) {
        int mh = WinQuerySysValue(SV_CYMENU);
        if (hwnd->menu && hwnd->menu->widget)
            hwnd->menu->widget->setGeometry(0, 0, width(), mh);
        else
            mh = 0;
        if (content) content->setGeometry(0, mh, width(), height() - mh);
        return;
    }
    // The first resize has no old size, so it is reported as 0 by 0.
    QSize o = e->oldSize().isValid() ? e->oldSize() : QSize(0, 0);
    WinSendMsg(hwnd, WM_SIZE, MPFROM2SHORT(o.width(), o.height()),
               MPFROM2SHORT(width(), height()));
}

void Surface::closeEvent(QCloseEvent *e) {
    // Qt never closes the widget itself. The program decides through WM_CLOSE, which for a frame
    // with a client goes to the client.
    e->ignore();
    if (!IsLive(hwnd)) return;
    HWND target = hwnd->kind == WinKind::Frame && hwnd->client ? hwnd->client : hwnd;
    WinSendMsg(target, WM_CLOSE);
}

void Surface::mousePressEvent(QMouseEvent *e) {
    if (!IsLive(hwnd)) return;
    if (e->button() == Qt::LeftButton && drawTitle &&
        e->position().y() < insets.top()) {
        // A press in the rightmost 22 pixels of the title area closes the window. The message is
        // posted, so the handler runs after this mouse event.
        if (e->position().x() > width() - insets.right() - 22) {
            WinPostMsg(hwnd, WM_CLOSE);
            return;
        }
        // Any other press on the title area starts a move, with dragStart as the grab point in
        // widget coordinates.
        moving = true;
        dragStart = e->position().toPoint();
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (hwnd->kind == WinKind::Dialog && hwnd->parent) {
        setFocus(Qt::MouseFocusReason);
        if (e->button() == Qt::LeftButton && InSizeCorner(e->position().toPoint())) {
            sizing = true;
            return;
        }
    }
    // Only the right button maps to button 2. Left, middle and any other button become button 1.
    ULONG msg = e->button() == Qt::RightButton ? WM_BUTTON2DOWN : WM_BUTTON1DOWN;
    POINTL pt = ToProgram(hwnd, e->position().toPoint());
    WinSendMsg(hwnd, msg, MPFROM2SHORT(pt.x, pt.y));
}

void Surface::mouseReleaseEvent(QMouseEvent *e) {
    // The release that ends a move or resize is not passed on, so the program never sees a
    // button-up without its button-down.
    if (moving || sizing) {
        moving = sizing = false;
        return;
    }
    // Routed by where the cursor is now, so the release goes to the window under it, which can
    // differ from the one pressed.
    RouteMouse(e->button() == Qt::RightButton ? WM_BUTTON2UP : WM_BUTTON1UP,
               e->globalPosition().toPoint());
}

void Surface::mouseMoveEvent(QMouseEvent *e) {
    if (moving && IsLive(hwnd)) {
        SWP swp;
        WinQueryWindowPos(hwnd, &swp);
        // The widget moves with the cursor, so the offset from the grab point is the step since
        // the last move. y is subtracted because the programs' y grows upwards: dragging 5 pixels
        // down lowers swp.y by 5.
        QPoint d = e->position().toPoint() - dragStart;
        WinSetWindowPos(hwnd, nullptr, swp.x + d.x(), swp.y - d.y(), 0, 0, SWP_MOVE);
        return;
    }
    if (sizing && IsLive(hwnd)) {
        // The top-left corner stays; in the programs' coordinates that moves
        // the bottom edge.
        SWP swp;
        WinQueryWindowPos(hwnd, &swp);
        // The size stays at least 40 pixels wide and at least the title area plus 8 pixels high.
        LONG cx = std::max(40, static_cast<int>(e->position().x()) + 1);
        LONG cy = std::max(insets.top() + 8, static_cast<int>(e->position().y()) + 1);
        // Keeping y + cy constant holds the top fixed. With y 100 and cy 200 shrinking to 150, y
        // becomes 150 and the top stays at 300.
        WinSetWindowPos(hwnd, nullptr, swp.x, swp.y + swp.cy - cy, cx, cy, SWP_MOVE | SWP_SIZE);
        return;
    }
    if (hwnd && IsLive(hwnd) && hwnd->kind == WinKind::Dialog && hwnd->parent)
        setCursor(InSizeCorner(e->position().toPoint()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    RouteMouse(WM_MOUSEMOVE, e->globalPosition().toPoint());
}

void Surface::keyPressEvent(QKeyEvent *e) {
    if (!IsLive(hwnd)) return;
    // F1 asks for help in any dialog, but in a client only while Shift is held.
    if (e->key() == Qt::Key_F1 && (hwnd->kind == WinKind::Dialog ||
                                   (hwnd->kind == WinKind::Client &&
                                    (e->modifiers() & Qt::ShiftModifier)))) {
        WinSendMsg(hwnd, WM_HELP, (e->modifiers() & Qt::ShiftModifier) ? HELP_SHIFT : HELP_KEY);
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        hwnd->kind == WinKind::Dialog) {
        // Enter goes to the first enabled default push button in the order of the children list.
        // Without one, the key falls through to WM_CHAR.
        for (HWND c : hwnd->children)
            if (c->cls == WC_BUTTON && (c->style & BS_DEFAULT) &&
                WinIsWindowEnabled(c)) {
                WinPostMsg(hwnd, WM_COMMAND, c->id, CMDSRC_PUSHBUTTON);
                return;
            }
    }
    if (e->key() == Qt::Key_Escape && hwnd->kind == WinKind::Dialog) {
        // Escape cancels a dialog as if it had been sent the cancel command.
        WinPostMsg(hwnd, WM_COMMAND, DID_CANCEL, CMDSRC_OTHER);
        return;
    }
    WinSendMsg(hwnd, WM_CHAR, static_cast<MPARAM>(e->modifiers()), e->key());
}

void Surface::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    // Only top-level windows are handled here; TrackFocus activates child dialogs.
    if (!IsLive(hwnd) || !isWindow()) return;
    if (e->type() == QEvent::ActivationChange)
        WinSendMsg(hwnd, WM_ACTIVATE, isActiveWindow() ? 1 : 0, 0);
}

void Surface::timerEvent(QTimerEvent *e) {
    if (!IsLive(hwnd)) return;
    // The Qt timer id is mapped back to the program's id. A timer not found in the map is dropped.
    for (auto &[id, qtId] : hwnd->timers)
        if (qtId == e->timerId()) {
            WinSendMsg(hwnd, WM_TIMER, id);
            return;
        }
}

bool Surface::InSizeCorner(QPoint p) const {
    // An 8 by 8 pixel square at the bottom-right, and only for surfaces that draw their own title.
    return drawTitle && p.x() >= width() - 8 && p.y() >= height() - 8;
}

void RouteMouse(ULONG msg, QPoint global) {
    // The message goes to the window under the point, in coordinates relative to that window's
    // widget. Nothing is sent when no live window is there.
    QWidget *w = QApplication::widgetAt(global);
    HWND h = NearestWindowWithProc(w);
    if (!h) return;
    QWidget *area = h->widget;
    if (!area) return;
    POINTL pt = ToProgram(h, area->mapFromGlobal(global));
    WinSendMsg(h, msg, MPFROM2SHORT(pt.x, pt.y));
}

}  // namespace kp
