// The WM_PAINT being handled: WinBeginPaint hands out its painter.
#ifndef KEM_PLATFORM_KPPAINT_H
#define KEM_PLATFORM_KPPAINT_H

#include <QRect>

#include "kpwin.h"

class QPainter;
class QWidget;

struct KPPAINT {
    QPainter *painter;
    QWidget *widget;
    HWND hwnd;
    QRect rect;
};

namespace kp {
using PaintState = KPPAINT;
PaintState *CurrentPaint();
void SetCurrentPaint(PaintState *ps);
}  // namespace kp

#endif
