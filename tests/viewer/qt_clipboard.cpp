/*
 * Puts text on the system clipboard through Qt in two ways the viewer cannot: as plain text tagged
 * with an extra MIME entry naming a password manager's secret mark, or as the primary selection.
 */
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void SetSecretClipboardUtf8(const char *utf8) {
    // setMimeData takes ownership of the object, so it is not deleted here.
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(utf8));
    data->setData("x-kde-passwordManagerHint", "secret");
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SetPrimarySelectionUtf8(const char *utf8) {
    QClipboard *cb = QGuiApplication::clipboard();
    // Returns false where the platform has no primary selection, and the caller then falls back to
    // the clipboard.
    if (!cb->supportsSelection()) return false;
    cb->setText(QString::fromUtf8(utf8), QClipboard::Selection);
    return true;
}
