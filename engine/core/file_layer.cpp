#include "file_layer.h"

#include <fcntl.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct MappedFile {
    const unsigned char *pData = nullptr; // whole file, or nullptr when empty
    int64_t lSize = 0;
    int64_t lPos = 0;
    bool bMapped = false; // false: pData is a heap copy (mmap unavailable)
    std::atomic<bool> bCut{false}; // the mapped file was cut short underneath
    std::map<int64_t, std::vector<LONG>> areaIndex; // record offsets by key
};

// Open files of the whole process. Callers serialise the searches that share
// one handle table, but separate tables (and tests) may run side by side, so
// the table itself is guarded. Entries are stable in memory until closed.
std::mutex g_lock;
std::unordered_map<HFILE, MappedFile> g_files;
// Bumped by every open and close: a thread's cached lookup is only trusted
// while nothing has been opened or closed since.
std::atomic<uint64_t> g_generation{1};

struct LookupCache {
    uint64_t generation = 0;
    HFILE hFile = -1;
    MappedFile *pFile = nullptr;
};
thread_local LookupCache t_cache;

// The open file behind a handle, or nullptr. Searches read the same file
// thousands of times in a row, so the last answer is kept per thread.
MappedFile *Find(HFILE hFile) {
    uint64_t gen = g_generation.load(std::memory_order_acquire);
    if (t_cache.generation == gen && t_cache.hFile == hFile)
        return t_cache.pFile;
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_files.find(hFile);
    MappedFile *p = it == g_files.end() ? nullptr : &it->second;
    t_cache = {g_generation.load(std::memory_order_relaxed), hFile, p};
    return p;
}

// A mapped file that another program cuts short (an installer or an editor
// rewriting it in place) makes every read of a page past its new end raise
// SIGBUS. Copies out of a mapping are therefore made under a guard: the
// signal, when it hits a guarded copy, ends that copy as a read error, and
// the file reads as damaged from then on. Any other SIGBUS goes on to the
// handler that was there before.
// volatile: the stores around a copy must not be moved or dropped, the
// handler reads them.
thread_local sigjmp_buf *volatile t_pGuard = nullptr;
struct sigaction g_previousBus;
std::once_flag g_busOnce;

void OnBus(int nSig, siginfo_t *lpInfo, void *lpContext) {
    if (t_pGuard != nullptr)
        siglongjmp(*t_pGuard, 1);
    if (g_previousBus.sa_flags & SA_SIGINFO) {
        g_previousBus.sa_sigaction(nSig, lpInfo, lpContext);
        return;
    }
    if (g_previousBus.sa_handler != SIG_IGN && g_previousBus.sa_handler != SIG_DFL) {
        g_previousBus.sa_handler(nSig);
        return;
    }
    // The default action, as without us.
    sigaction(SIGBUS, &g_previousBus, nullptr);
    raise(nSig);
}

void InstallBusGuard() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = OnBus;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGBUS, &sa, &g_previousBus);
}

// Copies n bytes out of the file's bytes; false when the mapping faulted.
bool GuardedCopy(MappedFile &mf, void *lpDst, int64_t lFrom, size_t n) {
    if (!mf.bMapped) {
        std::memcpy(lpDst, mf.pData + lFrom, n);
        return true;
    }
    if (mf.bCut.load(std::memory_order_relaxed))
        return false;
    // The signal mask is not saved: the handler runs with nothing blocked
    // (SA_NODEFER, empty mask), so jumping out of it leaves the mask as it
    // was, and saving it would cost a system call on every read.
    sigjmp_buf env;
    if (sigsetjmp(env, 0) != 0) {
        t_pGuard = nullptr;
        mf.bCut.store(true, std::memory_order_relaxed);
        return false;
    }
    t_pGuard = &env;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(lpDst, mf.pData + lFrom, n);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_pGuard = nullptr;
    return true;
}

bool LoadWhole(int fd, MappedFile &mf) {
    if (mf.lSize == 0)
        return true;
    void *p = mmap(nullptr, static_cast<size_t>(mf.lSize), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
        mf.pData = static_cast<const unsigned char *>(p);
        mf.bMapped = true;
        std::call_once(g_busOnce, InstallBusGuard);
        return true;
    }
    // A file system that cannot map files.
    auto *buf = new (std::nothrow) unsigned char[static_cast<size_t>(mf.lSize)];
    if (!buf)
        return false;
    int64_t got = 0;
    while (got < mf.lSize) {
        ssize_t n = pread(fd, buf + got, static_cast<size_t>(mf.lSize - got), got);
        if (n <= 0)
            break;
        got += n;
    }
    mf.lSize = got;
    mf.pData = buf;
    return true;
}

void Release(MappedFile &mf) {
    if (!mf.pData)
        return;
    if (mf.bMapped)
        munmap(const_cast<unsigned char *>(mf.pData), static_cast<size_t>(mf.lSize));
    else
        delete[] mf.pData;
    mf.pData = nullptr;
}

} // namespace

HFILE KemFileOpen(LPCSTR lpszName) {
    if (!lpszName || !*lpszName)
        return -1;
    int fd0 = open(lpszName, O_RDONLY | O_CLOEXEC);
    if (fd0 < 0)
        return -1;
    // Keep clear of 0-2: a zero-filled handle in a caller's table must never
    // name an open dictionary, even in a process started without stdin.
    int fd = fd0;
    if (fd0 < 3) {
        fd = fcntl(fd0, F_DUPFD_CLOEXEC, 3);
        close(fd0);
        if (fd < 0)
            return -1;
    }
    struct stat st;
    // Only regular files: a directory or a device named like a dictionary
    // must fail like a missing file.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fd > INT32_MAX) {
        close(fd);
        return -1;
    }
    MappedFile mf;
    mf.lSize = st.st_size;
    if (!LoadWhole(fd, mf)) {
        close(fd);
        return -1;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    MappedFile &slot = g_files[static_cast<HFILE>(fd)];
    slot.pData = mf.pData;
    slot.lSize = mf.lSize;
    slot.lPos = 0;
    slot.bMapped = mf.bMapped;
    slot.bCut.store(false);
    slot.areaIndex.clear();
    g_generation.fetch_add(1, std::memory_order_release);
    return static_cast<HFILE>(fd);
}

LONG KemFileClose(HFILE hFile) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_files.find(hFile);
    if (it == g_files.end())
        return -1;
    Release(it->second);
    g_files.erase(it);
    g_generation.fetch_add(1, std::memory_order_release);
    return close(hFile) == 0 ? 1 : -1;
}

LONG KemFileSeek(HFILE hFile, int64_t lOffset, LONG nOrigin) {
    MappedFile *p = Find(hFile);
    if (!p)
        return -1;
    int64_t base = nOrigin == 0 ? 0 : p->lPos;
    int64_t pos = base + lOffset;
    if (pos < 0)
        return -1;
    p->lPos = pos;
    return 1;
}

LONG KemFileRead(HFILE hFile, void *lpBuf, LONG iCnt) {
    MappedFile *p = Find(hFile);
    if (!p || iCnt < 0 || (iCnt > 0 && !lpBuf))
        return -1;
    MappedFile &mf = *p;
    if (mf.lPos >= mf.lSize)
        return 0;
    int64_t n = mf.lSize - mf.lPos;
    if (n > iCnt)
        n = iCnt;
    if (!GuardedCopy(mf, lpBuf, mf.lPos, static_cast<size_t>(n)))
        return -1;
    mf.lPos += n;
    return static_cast<LONG>(n);
}

int64_t KemFileSize(HFILE hFile) {
    MappedFile *p = Find(hFile);
    return p ? p->lSize : -1;
}

LONG KemFileReadAt(HFILE hFile, int64_t lFrom, void *lpBuf, LONG iCnt) {
    MappedFile *p = Find(hFile);
    if (!p || lFrom < 0 || iCnt < 0 || (iCnt > 0 && !lpBuf) || lFrom + iCnt > p->lSize)
        return -1;
    if (iCnt == 0)
        return 1;
    return GuardedCopy(*p, lpBuf, lFrom, static_cast<size_t>(iCnt)) ? 1 : -1;
}

std::vector<LONG> *KemFileAreaIndex(HFILE hFile, int64_t nKey) {
    MappedFile *p = Find(hFile);
    if (!p)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return &p->areaIndex[nKey];
}
