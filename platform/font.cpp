// Fonts. Japanese text must come out in Japanese glyph forms whatever the
// user's locale, so the faces are named explicitly instead of leaving the
// choice to fontconfig, which may pick a Chinese face for kanji.
#include <QFont>
#include <QStringList>
#include <QWidget>

#include "kpcode.h"
#include "kpimpl.h"

namespace kp {

static const QStringList kGothic = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP"};
static const QStringList kMincho = {"IPAMincho", "IPAPMincho", "Noto Serif CJK JP"};

QFont UiFont() {
    QFont f;
    f.setFamilies(kGothic);
    f.setPixelSize(13);
    return f;
}

// "14.MINCHO" or "24.MINCHO HeiseiMincho-W3-H-90": point size, dot, face.
QFont FontFromName(const QString &name) {
    QFont f = UiFont();
    qsizetype dot = name.indexOf('.');
    bool ok = false;
    int pt = dot > 0 ? name.left(dot).toInt(&ok) : 0;
    if (ok && pt >= 4 && pt <= 144) f.setPointSize(pt);
    QString face = dot >= 0 ? name.mid(dot + 1) : name;
    f.setFamilies(face.contains("MINCHO", Qt::CaseInsensitive) ? kMincho : kGothic);
    return f;
}

}  // namespace kp

bool WinSetFontName(HWND hwnd, const char *sjis) {
    if (!kp::IsLive(hwnd) || !hwnd->widget || !sjis) return false;
    hwnd->widget->setFont(kp::FontFromName(SjisToQString(sjis)));
    return true;
}
