// Single-instance check. Each running program holds an exclusive lock on a
// file named after its title in the user's runtime directory; the system
// drops the lock when the process ends, however it ends, so a crashed copy
// never blocks the next start.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <cstdlib>
#include <string>

#include "kpinstance.h"
#include "kpsys.h"

std::string kp::RuntimeDir() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? std::string(runtime) : QDir::tempPath().toStdString();
}

std::string kp::InstanceKey(const char *title) {
    QByteArray h = QCryptographicHash::hash(QByteArray(title), QCryptographicHash::Sha1).toHex();
    return "kem-" + std::to_string(getuid()) + "-" + h.left(16).toStdString();
}

namespace {
int g_lockFd = -1;

std::string LockPath(const char *title) {
    return kp::RuntimeDir() + "/" + kp::InstanceKey(title) + ".lock";
}
}  // namespace

int WinRegisterInstance(const char *title) {
    if (!title) return 0;
    std::string path = LockPath(title);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return 1;  // cannot tell: let this copy run
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return 2;
    }
    if (g_lockFd >= 0) close(g_lockFd);
    g_lockFd = fd;
    return 1;
}

void WinReleaseInstance() {
    if (g_lockFd >= 0) close(g_lockFd);
    g_lockFd = -1;
}

bool WinQueryInstance(const char *title) {
    if (!title) return false;
    int fd = open(LockPath(title).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;  // never registered since the system started
    // A shared lock is refused while the holder's exclusive lock stands.
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
    close(fd);  // drops the test lock if it was granted
    return held;
}
