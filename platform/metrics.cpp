// System metrics of the layer's frames. Child dialogs are drawn with exactly
// these sizes; for top-level windows they stand for the window manager's
// decoration, so the programs' frame arithmetic holds.
#include <QGuiApplication>
#include <QScreen>

#include "kpwin.h"

LONG WinQuerySysValue(SYSVALUE sv) {
    switch (sv) {
    case SV_CXSIZEBORDER: return 4;
    case SV_CYSIZEBORDER: return 4;
    case SV_CYTITLEBAR: return 22;
    case SV_CYMENU: return 24;
    case SV_CXDLGFRAME: return 3;
    case SV_CYDLGFRAME: return 3;
    case SV_CXSCREEN:
    case SV_CYSCREEN: {
        QScreen *s = QGuiApplication::primaryScreen();
        QRect r = s ? s->geometry() : QRect(0, 0, 800, 600);
        return sv == SV_CXSCREEN ? r.width() : r.height();
    }
    }
    return 0;
}

bool WinQueryWorkArea(RECTL *rcl) {
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s || !rcl) return false;
    // Top-level windows are placed from the primary screen's bottom-left.
    QRect primary = s->geometry(), a = s->availableVirtualGeometry();
    LONG bottom = primary.top() + primary.height();
    *rcl = {a.left() - primary.left(), bottom - (a.top() + a.height()), a.left() - primary.left() + a.width(),
            bottom - a.top()};
    return true;
}
