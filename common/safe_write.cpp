// See safe_write.h.
#include "safe_write.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

struct SAFEFILE {
    std::string sPath; // the file replaced (links followed)
    std::string sTemp; // the new file, beside it
    int fd = -1;
    FILE *fp = nullptr;
    bool bFailed = false; // a write failed: never commit
};

namespace {

int nFaultStep = 0;
int nFaultKind = SAFE_FAULT_NONE;
int nSteps = 0;

// Counts a step; the kind of fault injected into it, if any.
int Step()
{
    ++nSteps;
    if (nFaultStep == 0 || nSteps != nFaultStep)
        return SAFE_FAULT_NONE;
    if (nFaultKind == SAFE_FAULT_KILL)
        _exit(137);
    return nFaultKind;
}

// -1 with errno set when the step is to fail.
bool Fails(int nKind)
{
    if (nKind == SAFE_FAULT_FAIL) {
        errno = EIO;
        return true;
    }
    if (nKind == SAFE_FAULT_NOSPACE) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

std::string DirOf(const std::string &sPath)
{
    size_t slash = sPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : sPath.substr(0, slash);
}

std::string BaseOf(const std::string &sPath)
{
    size_t slash = sPath.rfind('/');
    return slash == std::string::npos ? sPath : sPath.substr(slash + 1);
}

// ".NAME.PID.kemtmp": hidden, tied to the file and to the writing process.
std::string TempPrefix(const std::string &sPath)
{
    return "." + BaseOf(sPath) + ".";
}
constexpr char kTempSuffix[] = ".kemtmp";

// Removes temporary files of lpszPath left by processes that no longer run
// (a write killed half way). Those of running processes are theirs.
void SweepStale(const std::string &sPath)
{
    const std::string sDir = DirOf(sPath), sPrefix = TempPrefix(sPath);
    DIR *d = opendir(sDir.c_str());
    if (d == nullptr)
        return;
    const size_t nSuffix = sizeof kTempSuffix - 1;
    while (dirent *e = readdir(d)) {
        std::string s = e->d_name;
        if (s.size() <= sPrefix.size() + nSuffix || s.compare(0, sPrefix.size(), sPrefix) != 0 ||
            s.compare(s.size() - nSuffix, nSuffix, kTempSuffix) != 0)
            continue;
        std::string sPid = s.substr(sPrefix.size(), s.size() - sPrefix.size() - nSuffix);
        if (sPid.empty() || sPid.size() > 9 || sPid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        pid_t pid = static_cast<pid_t>(atol(sPid.c_str()));
        if (pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

bool WriteAll(int fd, const char *p, size_t n)
{
    while (n > 0) {
        int nKind = Step();
        if (Fails(nKind))
            return false;
        size_t nTry = nKind == SAFE_FAULT_SHORT && n > 1 ? n / 2 : n;
        ssize_t w = write(fd, p, nTry);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (w == 0)
                errno = EIO;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// stdio functions over the new file.
ssize_t CookieRead(void *c, char *p, size_t n)
{
    return read(static_cast<SAFEFILE *>(c)->fd, p, n);
}

ssize_t CookieWrite(void *c, const char *p, size_t n)
{
    auto *s = static_cast<SAFEFILE *>(c);
    if (!WriteAll(s->fd, p, n)) {
        s->bFailed = true;
        return -1;
    }
    return static_cast<ssize_t>(n);
}

int CookieSeek(void *c, off64_t *lpPos, int nWhence)
{
    off_t r = lseek(static_cast<SAFEFILE *>(c)->fd, static_cast<off_t>(*lpPos), nWhence);
    if (r < 0)
        return -1;
    *lpPos = r;
    return 0;
}

// The descriptor stays open until the commit syncs and closes it.
int CookieClose(void *) { return 0; }

mode_t ModeFor(const std::string &sPath)
{
    struct stat st;
    if (stat(sPath.c_str(), &st) == 0)
        return st.st_mode & 07777;
    mode_t m = umask(0);
    umask(m);
    return 0666 & ~m;
}

// Closes and removes the new file.
void Discard(SAFEFILE *s)
{
    if (s->fp != nullptr)
        fclose(s->fp);
    if (s->fd >= 0)
        close(s->fd);
    unlink(s->sTemp.c_str());
    delete s;
}

} // namespace

SAFEFILE *SafeOpen(const char *lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0') {
        errno = EINVAL;
        return nullptr;
    }
    auto *s = new SAFEFILE;
    s->sPath = lpszPath;
    if (char *lpReal = realpath(lpszPath, nullptr)) {
        s->sPath = lpReal;
        free(lpReal);
    }
    SweepStale(s->sPath);
    s->sTemp = DirOf(s->sPath) + "/" + TempPrefix(s->sPath) + std::to_string(getpid()) + kTempSuffix;
    if (Fails(Step())) {
        delete s;
        return nullptr;
    }
    // Our own name: a leftover of this process is no one else's file.
    s->fd = open(s->sTemp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (s->fd < 0) {
        delete s;
        return nullptr;
    }
    cookie_io_functions_t io = {CookieRead, CookieWrite, CookieSeek, CookieClose};
    s->fp = fopencookie(s, "w+", io);
    if (s->fp == nullptr) {
        int e = errno;
        Discard(s);
        errno = e;
        return nullptr;
    }
    return s;
}

FILE *SafeStream(SAFEFILE *lpSafe) { return lpSafe->fp; }

bool SafeCommit(SAFEFILE *s)
{
    if (s == nullptr)
        return false;
    bool bOk = fflush(s->fp) == 0 && !s->bFailed && !ferror(s->fp);
    fclose(s->fp);
    s->fp = nullptr;
    // The permissions are a courtesy: a file system that keeps none (FAT)
    // must not make the write fail.
    if (bOk)
        (void)fchmod(s->fd, ModeFor(s->sPath));
    if (bOk)
        bOk = !Fails(Step()) && fsync(s->fd) == 0;
    if (bOk) {
        bOk = !Fails(Step());
        int r = close(s->fd);
        s->fd = -1;
        bOk = bOk && r == 0;
    }
    if (bOk)
        bOk = !Fails(Step()) && rename(s->sTemp.c_str(), s->sPath.c_str()) == 0;
    if (!bOk) {
        int e = errno;
        Discard(s);
        errno = e;
        return false;
    }
    // The new file is in place. Syncing the directory makes the rename
    // last; a file system that cannot sync a directory still holds a
    // complete file under the name, so this is not a failure.
    if (!Fails(Step())) {
        int dfd = open(DirOf(s->sPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            fsync(dfd);
            close(dfd);
        }
    }
    delete s;
    return true;
}

void SafeAbort(SAFEFILE *lpSafe)
{
    if (lpSafe != nullptr)
        Discard(lpSafe);
}

bool SafeWriteFile(const char *lpszPath, const void *lpData, size_t nSize)
{
    SAFEFILE *s = SafeOpen(lpszPath);
    if (s == nullptr)
        return false;
    if (nSize > 0 && fwrite(lpData, 1, nSize, s->fp) != nSize) {
        SafeAbort(s);
        return false;
    }
    return SafeCommit(s);
}

void SafeInjectFault(int nStep, int nKind)
{
    nFaultStep = nStep;
    nFaultKind = nKind;
    nSteps = 0;
}

int SafeSteps() { return nSteps; }
