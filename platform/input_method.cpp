// Input method on or off for a window: the window's text fields accept (or
// refuse) composition by the input method through Qt's input-method hints.
#include <QWidget>

#include "kpimpl.h"
#include "kpsys.h"

using namespace kp;

bool WinSetImeMode(HWND hwnd, bool on) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    hwnd->imeOn = on;
    std::vector<HWND> targets = hwnd->children;
    targets.push_back(hwnd);
    for (HWND h : targets) {
        if (!h->widget) continue;
        if (h->kind == WinKind::Control && h->cls != WC_ENTRYFIELD && h->cls != WC_MLE &&
            h->cls != WC_COMBOBOX)
            continue;
        h->widget->setAttribute(Qt::WA_InputMethodEnabled, on);
        Qt::InputMethodHints hints = h->widget->inputMethodHints();
        hints.setFlag(Qt::ImhLatinOnly, !on);
        h->widget->setInputMethodHints(hints);
    }
    return true;
}

bool WinQueryImeMode(HWND hwnd) { return IsLive(hwnd) && hwnd->imeOn; }
