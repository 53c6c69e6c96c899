// Starting another program, detached and in the background. The path names
// the program itself; it is never handed to a shell.
#include <QProcess>

#include "kpcode.h"
#include "kpsys.h"

int WinStartProgram(const char *path) {
    if (!path || !*path) return 1;
    QString program = SjisToQString(KpMapPath(path));
    return QProcess::startDetached(program, {}) ? 0 : 1;
}
