// Text printing on the system's default printer through the spooler's
// command, which takes the text on its standard input.
#include <unistd.h>

#include <QProcess>

#include "kpcode.h"
#include "kpsys.h"

bool WinPrintText(const char *sjis) {
    if (!sjis) return false;
    QProcess lp;
    lp.start("lp", {"-s"});
    if (!lp.waitForStarted(3000)) return false;
    lp.write(SjisToQString(sjis).toUtf8());
    lp.closeWriteChannel();
    return lp.waitForFinished(10000) && lp.exitStatus() == QProcess::NormalExit &&
           lp.exitCode() == 0;
}
