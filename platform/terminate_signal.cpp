// A program asked to end by the system (SIGTERM at logout, SIGINT from a
// terminal) leaves its message loop as if its main window were closed, so
// that it saves what it saves at exit.
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "kpimpl.h"
#include "kpsys.h"

namespace {

int g_pipe[2] = {-1, -1};
QSocketNotifier *g_notifier = nullptr;  // lives as long as the program

void OnSignal(int) {
    char c = 1;
    ssize_t r = write(g_pipe[1], &c, 1);
    (void)r;
}

}  // namespace

bool WinQuitOnTerminate() {
    if (g_pipe[0] >= 0) return true;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
        char buf[16];
        while (read(g_pipe[0], buf, sizeof buf) > 0) {
        }
        WinPostMsg(HWND_DESKTOP, WM_QUIT, 0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &sa, nullptr) == 0 && sigaction(SIGINT, &sa, nullptr) == 0;
}
