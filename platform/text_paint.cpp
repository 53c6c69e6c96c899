// Text drawn by the programs themselves inside WM_PAINT (the installer's
// background title), in the programs' coordinates.
#include <QPainter>
#include <QWidget>

#include "kpcode.h"
#include "kpimpl.h"
#include "kppaint.h"

bool WinDrawString(HPS hps, LONG x, LONG y, const char *sjis, const char *fontName, LONG rgb) {
    if (!hps || !sjis) return false;
    QPainter *p = hps->painter;
    p->save();
    p->setFont(kp::FontFromName(SjisToQString(fontName ? fontName : "")));
    p->setPen(QColor(QRgb(static_cast<unsigned>(rgb))));
    int h = hps->widget->height();
    p->drawText(QPoint(static_cast<int>(x), h - static_cast<int>(y)), SjisToQString(sjis));
    p->restore();
    return true;
}
