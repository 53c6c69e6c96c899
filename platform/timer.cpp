// Timers: WM_TIMER with the program's id at a fixed period.
#include <QWidget>

#include "kpimpl.h"

using namespace kp;

bool WinStartTimer(HWND hwnd, int id, int ms) {
    if (!IsLive(hwnd) || !hwnd->widget || ms < 0) return false;
    // Any timer with the same id is stopped first, so starting it again replaces it.
    WinStopTimer(hwnd, id);
    int qt = hwnd->widget->startTimer(ms);
    // Qt returns 0 when it cannot start a timer, and the id is then left unregistered.
    if (!qt) return false;
    hwnd->timers[id] = qt;
    return true;
}

bool WinStopTimer(HWND hwnd, int id) {
    if (!IsLive(hwnd)) return false;
    auto it = hwnd->timers.find(id);
    if (it == hwnd->timers.end()) return false;
    if (hwnd->widget) hwnd->widget->killTimer(it->second);
    hwnd->timers.erase(it);
    return true;
}
