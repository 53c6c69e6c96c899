// Target folders and the copy of one file. A file is copied into a new file
// beside its target, synced and renamed over the target, so that a failed
// copy (a full disk) never leaves a half-written program or dictionary.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "install.h"

namespace {

PFNWRITE pfnWrite = ::write;

bool HasDotDot(const std::string &path) {
    size_t i = 0;
    while ((i = path.find("..", i)) != std::string::npos) {
        bool start = i == 0 || path[i - 1] == '/';
        bool end = i + 2 == path.size() || path[i + 2] == '/';
        if (start && end) return true;
        i += 2;
    }
    return false;
}

bool WriteAll(int fd, const char *p, size_t n) {
    while (n) {
        ssize_t w = pfnWrite(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w == 0) errno = ENOSPC;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

void SetCopyWrite(PFNWRITE fn) { pfnWrite = fn ? fn : ::write; }

int CreateDirectory(const std::string &path) {
    // A folder named with ".." would lie somewhere else than the one chosen.
    if (path.empty() || path[0] != '/' || HasDotDot(path)) return DIR_NOT_CREATED;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return DIR_NOT_CREATED;
    } else if (mkdir(path.c_str(), 0755) != 0) {
        return DIR_NOT_CREATED;  // one level only: a missing parent fails here
    }
    return access(path.c_str(), W_OK | X_OK) == 0 ? DIR_OK : DIR_NOT_WRITABLE;
}

int CopyOneFile(const char *medium, const std::string &dir, const char *name) {
    std::string src = std::string(medium) + "/" + name;
    std::string dst = dir + "/" + name;
    int in = open(src.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return errno;
    struct stat st;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return EINVAL;
    }
    std::string tmp = dir + "/." + name + ".XXXXXX";
    int out = mkstemp(tmp.data());
    if (out < 0) {
        int e = errno;
        close(in);
        return e;
    }
    int err = 0;
    char buf[65536];
    for (;;) {
        ssize_t r = read(in, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) { err = errno; break; }
        if (r == 0) break;
        if (!WriteAll(out, buf, static_cast<size_t>(r))) { err = errno ? errno : EIO; break; }
    }
    if (!err && fchmod(out, (st.st_mode & 0777) | S_IRUSR | S_IWUSR) != 0) err = errno;
    if (!err && fsync(out) != 0) err = errno;
    if (close(out) != 0 && !err) err = errno;
    close(in);
    if (!err && rename(tmp.c_str(), dst.c_str()) != 0) err = errno;
    if (err) unlink(tmp.c_str());
    return err;
}
