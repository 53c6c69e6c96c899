// Message boxes: owner, caption, text, icon and buttons; application-modal
// unless system-modal is asked for (Qt has no system modality; the box then
// stays on top).
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "kpcode.h"
#include "kpimpl.h"
#include "kpsys.h"

namespace {
PFNMSGBOXHOOK g_hook = nullptr;
}

void WinSetMessageBoxHook(PFNMSGBOXHOOK hook) { g_hook = hook; }

int WinMessageBox(HWND, HWND owner, const char *text, const char *caption, int,
                  ULONG style) {
    if (g_hook) return g_hook(owner, text ? text : "", caption ? caption : "", style);
    // Headless (offscreen) nobody can answer a box: it is written to stderr
    // and answered with its first button, so unattended runs never hang.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "%s: %s\n", SjisToQString(caption ? caption : "").toUtf8().constData(),
                     SjisToQString(text ? text : "").toUtf8().constData());
        return (style & 0xF) == MB_YESNO ? MBID_YES : MBID_OK;
    }
    QWidget *parent = kp::IsLive(owner) && owner->widget ? owner->widget->window() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(SjisToQString(caption ? caption : ""));
    box.setText(SjisToQString(text ? text : ""));
    if (style & MB_ICONEXCLAMATION) box.setIcon(QMessageBox::Warning);
    else if (style & MB_INFORMATION) box.setIcon(QMessageBox::Information);
    else if (style & MB_QUERY) box.setIcon(QMessageBox::Question);
    else if (style & MB_ERROR) box.setIcon(QMessageBox::Critical);
    if (style & MB_SYSTEMMODAL) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    if ((style & 0xF) == MB_OKCANCEL) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    } else if ((style & 0xF) == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    } else if ((style & 0xF) == MB_YESNOCANCEL) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return MBID_OK;
    case QMessageBox::Yes: return MBID_YES;
    case QMessageBox::No: return MBID_NO;
    default: return MBID_CANCEL;
    }
}
