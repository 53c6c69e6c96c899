// Scroll bars: the user's line, page and slider moves sent to the dialog
// as WM_HSCROLL or WM_VSCROLL; the program sets the range and position.
#include <algorithm>

#include <QScrollBar>

#include "controls_family.h"

namespace kp {

QWidget *CreateScrollBar(HWND h, const DLGITEM &it, const QString &, QWidget *parent) {
    auto *b = new QScrollBar(it.cx >= it.cy ? Qt::Horizontal : Qt::Vertical, parent);
    QObject::connect(b, &QScrollBar::actionTriggered, [h, b](int action) {
        int cmd = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: cmd = SB_LINELEFT; break;
        case QAbstractSlider::SliderSingleStepAdd: cmd = SB_LINERIGHT; break;
        case QAbstractSlider::SliderPageStepSub: cmd = SB_PAGELEFT; break;
        case QAbstractSlider::SliderPageStepAdd: cmd = SB_PAGERIGHT; break;
        case QAbstractSlider::SliderMove: cmd = SB_SLIDERTRACK; break;
        default: return;
        }
        if (!IsLive(h) || !IsLive(h->parent)) return;
        int pos = cmd == SB_SLIDERTRACK ? b->sliderPosition() : b->value();
        // The programs move the slider themselves after line and page moves.
        if (cmd != SB_SLIDERTRACK) b->setSliderPosition(b->value());
        ULONG msg = b->orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
        WinSendMsg(h->parent, msg, h->id, MPFROM2SHORT(pos, cmd));
    });
    return b;
}

bool ScrollBarMsg(HWND h, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT &result) {
    auto *sb = qobject_cast<QScrollBar *>(h->widget);
    result = 0;
    switch (msg) {
    case SBM_SETSCROLLBAR:
        if (!sb) return true;
        sb->setRange(SHORT1FROMMP(mp2), std::max(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)));
        sb->setPageStep(1);
        sb->setValue(static_cast<int>(mp1));
        result = 1;
        return true;
    case SBM_SETPOS:
        if (!sb) return true;
        sb->setValue(static_cast<int>(mp1));
        result = 1;
        return true;
    case SBM_QUERYPOS:
        result = sb ? sb->value() : 0;
        return true;
    }
    return false;
}

}  // namespace kp
