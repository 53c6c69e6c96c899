// The text clipboard, in Shift-JIS for the programs.
#include <QClipboard>
#include <QGuiApplication>

#include "kpcode.h"
#include "kpsys.h"

bool WinQueryClipbrdText(std::string *sjis) {
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb || !sjis) return false;
    QString t = cb->text();
    if (t.isNull()) return false;
    t.replace("\r\n", "\n").replace('\n', "\r\n");
    *sjis = QStringToSjis(t);
    return true;
}

bool WinSetClipbrdText(const char *sjis) {
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb || !sjis) return false;
    cb->setText(SjisToQString(sjis));
    return true;
}
