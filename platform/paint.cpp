// Painting inside WM_PAINT, in the programs' coordinates.
#include <QPainter>
#include <QWidget>

#include "kpimpl.h"
#include "kppaint.h"

namespace kp {
namespace {
// Set only while a widget handles WM_PAINT, and null otherwise.
PaintState *g_paint = nullptr;
}
PaintState *CurrentPaint() { return g_paint; }
void SetCurrentPaint(PaintState *ps) { g_paint = ps; }
}  // namespace kp

using namespace kp;

HPS WinBeginPaint(HWND hwnd, RECTL *rclUpdate) {
    // A painter is given out only for the window being painted. The update area is always the
    // whole widget.
    if (!g_paint || g_paint->hwnd != hwnd) return nullptr;
    if (rclUpdate) {
        int h = g_paint->widget->height();
        *rclUpdate = {0, 0, g_paint->widget->width(), h};
    }
    return g_paint;
}

bool WinFillRect(HPS hps, const RECTL *rcl, LONG rgb) {
    if (!hps || !rcl) return false;
    int h = hps->widget->height();
    // Programs count y upward from the bottom edge. With height 100, the rectangle {10,20,50,60}
    // becomes QRect(10, 40, 40, 40).
    QRect r(rcl->xLeft, h - rcl->yTop, rcl->xRight - rcl->xLeft,
            rcl->yTop - rcl->yBottom);
    hps->painter->fillRect(r, QColor(QRgb(static_cast<unsigned>(rgb))));
    return true;
}

// Nothing is released, because the painter belongs to the paint handling that set g_paint.
void WinEndPaint(HPS) {}

bool WinInvalidateRect(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    // The repaint is scheduled, not done now.
    hwnd->widget->update();
    return true;
}

bool WinGrabWindow(HWND hwnd, const char *pngPath) {
    if (!IsLive(hwnd) || !hwnd->widget || !pngPath) return false;
    return hwnd->widget->grab().save(QString::fromLocal8Bit(pngPath));
}
