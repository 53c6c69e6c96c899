// The text clipboard, in Shift-JIS for the programs.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "kpcode.h"
#include "kpsys.h"

namespace {

bool IsSecret(const QMimeData *data) {
    // True only when the data carries the password-manager hint with the value "secret". Null data
    // gives false.
    return data && data->hasFormat("x-kde-passwordManagerHint") &&
           data->data("x-kde-passwordManagerHint").trimmed() == "secret";
}

bool TextOf(QClipboard::Mode mode, std::string *sjis) {
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb || !sjis) return false;
    QString t = cb->text(mode);
    // Null means no text is offered. Empty text still succeeds with an empty string.
    if (t.isNull()) return false;
    // CR LF is first turned into LF so that existing pairs are not doubled. Example: "a\r\nb\nc"
    // becomes "a\r\nb\r\nc".
    t.replace("\r\n", "\n").replace('\n', "\r\n");
    *sjis = QStringToSjis(t);
    return true;
}

}  // namespace

bool WinQueryClipbrdText(std::string *sjis) { return TextOf(QClipboard::Clipboard, sjis); }

bool WinQueryClipbrdSecret() {
    QClipboard *cb = QGuiApplication::clipboard();
    return cb && IsSecret(cb->mimeData(QClipboard::Clipboard));
}

bool WinQuerySelectionText(std::string *sjis) {
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb || !sjis) return false;
    // The selection is tried first where the system has one. A secret selection is refused
    // outright. An empty selection falls back to the clipboard unless the clipboard is secret.
    if (cb->supportsSelection()) {
        if (IsSecret(cb->mimeData(QClipboard::Selection))) return false;
        std::string text;
        if (TextOf(QClipboard::Selection, &text) && !text.empty()) {
            *sjis = text;
            return true;
        }
    }
    return !WinQueryClipbrdSecret() && WinQueryClipbrdText(sjis);
}

bool WinSetClipbrdText(const char *sjis) {
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb || !sjis) return false;
    cb->setText(SjisToQString(sjis));
    return true;
}
