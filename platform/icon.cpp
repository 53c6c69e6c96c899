// The program icon: the programs name icon resources by id; this layer has
// one drawn picture for all of them.
#include <QPainter>
#include <QPixmap>

#include "kpimpl.h"

namespace kp {

QPixmap ProgramIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 2));
    p.setBrush(QColor(0xE8, 0xEE, 0xF8));
    p.drawRoundedRect(QRectF(3, 5, size - 6, size - 10), 3, 3);
    p.drawLine(size / 2, 6, size / 2, size - 6);
    QFont f = UiFont();
    f.setPixelSize(size / 3);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(3, 5, size / 2 - 3, size - 10), Qt::AlignCenter, "K");
    return pm;
}

}  // namespace kp
