// Sending and posting messages, the message loop, and the layer's start and
// end.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "kpimpl.h"
#include "kpsys.h"

namespace kp {
namespace {

// The handle is null only for WM_QUIT to the desktop, because WinPostMsg turns away every other
// message without a live window.
struct Posted {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1, mp2;
};

std::deque<Posted> g_queue;
QEventLoop *g_loop = nullptr;
int g_quitCode = 0;
// This records a quit that was drained before any loop ran, so the next WinRunMessageLoop returns
// at once.
bool g_quitPending = false;
QApplication *g_app = nullptr;

// One object receives a wake-up event whenever the queue was empty and
// drains the queue in order, so posted messages keep their order across
// windows.
class Pump : public QObject {
public:
    // The whole queue is drained, including messages posted while draining, because WinPostMsg
    // sends a wake-up only when the queue was empty. A quit stops the loop but draining goes on,
    // and messages for windows destroyed since posting are dropped.
    bool event(QEvent *e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        while (!g_queue.empty()) {
            Posted p = g_queue.front();
            g_queue.pop_front();
            if (p.msg == WM_QUIT && !p.hwnd) {
                g_quitCode = static_cast<int>(p.mp1);
                g_quitPending = true;
                if (g_loop) g_loop->quit();
                continue;
            }
            if (IsLive(p.hwnd)) WinSendMsg(p.hwnd, p.msg, p.mp1, p.mp2);
        }
        return true;
    }
};

Pump *ThePump() {
    // The pump is created on first use and kept for the rest of the process.
    static Pump *pump = new Pump;
    return pump;
}

}  // namespace

// Removes every queued message addressed to this handle, wherever it stands in the queue.
void PurgeQueued(HWND hwnd) {
    std::erase_if(g_queue, [hwnd](const Posted &p) { return p.hwnd == hwnd; });
}

}  // namespace kp

using namespace kp;

// A second call does nothing. Without any display and without QT_QPA_PLATFORM set, it explains why
// on stderr and fails before Qt is started.
bool WinInitialize(int &argc, char **argv) {
    if (g_app) return true;
    const char *qpa = std::getenv("QT_QPA_PLATFORM");
    const char *x = std::getenv("DISPLAY");
    const char *wl = std::getenv("WAYLAND_DISPLAY");
    if ((!qpa || !*qpa) && (!x || !*x) && (!wl || !*wl)) {
        std::fprintf(stderr,
                     "%s: no display to open windows on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set). Start it inside a desktop "
                     "session, or set QT_QPA_PLATFORM=offscreen to run it "
                     "without one.\n",
                     argc > 0 ? argv[0] : "kem");
        return false;
    }
    g_app = new QApplication(argc, argv);
    QApplication::setFont(UiFont());
    // Only a WM_QUIT ends the program's loop; closing windows alone does not.
    QApplication::setQuitOnLastWindowClosed(false);
    return true;
}

void WinTerminate() {
    // The queue is emptied before the application is deleted, so no queued message outlives the
    // windows it names.
    g_queue.clear();
    WinSetMessageBoxHook(nullptr);
    delete g_app;
    g_app = nullptr;
    FreeRetiredWindows();
}

// Controls are handled by the layer itself. Other windows use their own procedure if they have
// one, and otherwise the dialog or window default.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!IsLive(hwnd)) return 0;
    if (hwnd->kind == WinKind::Control) {
        if (msg == WM_QUERYDLGCODE) return ControlDlgCode(hwnd);
        return ControlMsg(hwnd, msg, mp1, mp2);
    }
    if (hwnd->proc) return hwnd->proc(hwnd, msg, mp1, mp2);
    if (hwnd->kind == WinKind::Dialog) return WinDefDlgProc(hwnd, msg, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

bool WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The target must be a live window; a null target is accepted only for WM_QUIT.
    if (hwnd ? !IsLive(hwnd) : msg != WM_QUIT) return false;
    bool wake = g_queue.empty();
    g_queue.push_back({hwnd, msg, mp1, mp2});
    if (wake) QCoreApplication::postEvent(ThePump(), new QEvent(QEvent::User));
    return true;
}

int WinRunMessageLoop() {
    QEventLoop loop;
    g_loop = &loop;
    if (!g_quitPending) loop.exec();
    g_loop = nullptr;
    // The pending flag is cleared so that a later loop runs until its own quit.
    g_quitPending = false;
    return g_quitCode;
}

void WinDispatchPending() {
    // Each round delivers Qt's posted events, which include the pump's wake-up, and then handles
    // other events. The limit of 100 rounds stops handlers that keep posting from holding the
    // caller forever.
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (g_queue.empty()) break;
    }
    // Objects queued for deletion are freed last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    if (!IsLive(hwnd)) return 0;
    switch (msg) {
    case WM_CLOSE:
        // Closing a frame (or its client) ends the program's loop.
        if (hwnd->kind == WinKind::Frame || hwnd->kind == WinKind::Client)
            WinPostMsg(HWND_DESKTOP, WM_QUIT);
        return 0;
    default:
        return 0;
    }
}
