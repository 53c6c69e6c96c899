// Whether a window's text can be written in code page 932. The programs
// hold Shift-JIS only, so a character outside it would reach them as '?':
// they ask first and refuse such text instead of searching for garbage.
#include "kpcode.h"
#include "kpimpl.h"

using namespace kp;

bool SjisEncodable(const QString &t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'?') continue;
        qsizetype n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        // Characters the code page lacks come out as a lone '?'.
        if (QStringToSjis(t.mid(i, n)) == "?") return false;
        i += n - 1;
    }
    return true;
}

bool WinQueryTextEncodable(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    return SjisEncodable(hwnd->kind == WinKind::Control ? ControlText(hwnd) : QString());
}
