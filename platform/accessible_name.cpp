// A spoken name for controls whose face says too little ("参", arrows).
#include <QWidget>

#include "kpcode.h"
#include "kpimpl.h"

using namespace kp;

bool WinSetAccessibleName(HWND hwnd, const char *sjis) {
    if (!IsLive(hwnd) || !hwnd->widget || !sjis) return false;
    hwnd->widget->setAccessibleName(SjisToQString(sjis));
    return true;
}
