// Standard frame windows: a top-level frame with a menu bar, accelerators
// and a client window whose procedure is the program's.
#include <QIcon>
#include <QMenuBar>

#include "kpcode.h"
#include "kpimpl.h"

using namespace kp;

// The frame is a top-level surface. The client surface sits inside it as its content and carries
// the program's procedure. The pair starts at 640 by 480 pixels and is not shown.
HWND WinCreateStdWindow(const FRAMEDEF *def, PFNWP clientProc, HWND *phwndClient) {
    if (!def) return nullptr;
    HWND frame = NewWindow(WinKind::Frame);
    auto *fs = new Surface(frame, nullptr);
    frame->widget = fs;
    fs->title = SjisToQString(def->title ? def->title : "");
    fs->setWindowTitle(fs->title);
    fs->setWindowIcon(QIcon(ProgramIcon(32)));
    if (def->menu && def->menuCount > 0) {
        auto *bar = new QMenuBar(fs);
        // Turning off the native menu bar keeps the menu bar inside the frame instead of handing
        // it to the platform's global menu bar.
        bar->setNativeMenuBar(false);
        frame->menu = CreateMenuBar(frame, bar, def->menu, def->menuCount);
    }
    HWND client = NewWindow(WinKind::Client);
    client->proc = clientProc;
    client->parent = frame;
    client->frame = frame;
    auto *cs = new Surface(client, fs);
    client->widget = cs;
    cs->setAutoFillBackground(false);
    fs->content = cs;
    frame->client = client;
    if (def->accel && def->accelCount > 0)
        InstallAccelerators(frame, def->accel, def->accelCount);
    fs->resize(640, 480);
    // The caller's client handle is written before WM_CREATE, so it is already set while the
    // client procedure handles that message.
    if (phwndClient) *phwndClient = client;
    WinSendMsg(client, WM_CREATE);
    return frame;
}
