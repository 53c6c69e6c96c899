#include "file_layer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// A table of numbers that starts as zeros and takes memory only where it is
// written. A large one is mapped by itself and kept out of huge pages: its
// first write would otherwise clear two megabytes for one number.
struct KeptTable {
    uint64_t *p = nullptr;
    size_t n = 0;
    bool bMapped = false;

    KeptTable() = default;
    KeptTable(const KeptTable &) = delete;
    KeptTable &operator=(const KeptTable &) = delete;
    ~KeptTable() {
        if (bMapped)
            munmap(p, n * sizeof *p);
        else
            std::free(p);
    }
    void Make(size_t nCells) {
        const size_t bytes = nCells * sizeof *p;
        if (bytes >= (size_t{1} << 18)) {
            void *m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (m != MAP_FAILED) {
                madvise(m, bytes, MADV_NOHUGEPAGE);
                p = static_cast<uint64_t *>(m);
                n = nCells;
                bMapped = true;
            }
            return;
        }
        p = static_cast<uint64_t *>(std::calloc(nCells, sizeof *p));
        n = p ? nCells : 0;
    }
};

struct MappedFile {
    const unsigned char *pData = nullptr; // whole file, or nullptr when empty
    int64_t lSize = 0;
    int64_t lPos = 0;
    bool bMapped = false; // false: pData is a heap copy (mmap unavailable)
    std::atomic<bool> bCut{false}; // the mapped file was cut short underneath
    std::map<int64_t, std::vector<LONG>> areaIndex; // record offsets by key
    std::map<int64_t, KeptTable> tables;            // ordered keys by key
    uint64_t nSerial = 0; // tells this open from any other of the same handle
};

// Open files of the whole process. Callers serialise the searches that share
// one handle, but separate handle tables (and tests) may run side by side,
// so the table itself is guarded. Entries are stable in memory until closed.
std::mutex g_lock;
std::unordered_map<HFILE, MappedFile> g_files;
uint64_t g_serial = 0; // under g_lock
// Searches read thousands of times per second from a few files in turn: the
// open files with small descriptors are also found by direct indexing,
// without the lock. An entry is published once complete and withdrawn
// before its file is closed.
constexpr HFILE kDirect = 4096;
std::atomic<MappedFile *> g_byHandle[kDirect];

// The open file behind a handle, or nullptr.
MappedFile *Find(HFILE hFile) {
    if (hFile >= 0 && hFile < kDirect)
        return g_byHandle[hFile].load(std::memory_order_acquire);
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_files.find(hFile);
    return it == g_files.end() ? nullptr : &it->second;
}

// A mapped file that another program cuts short (an installer or an editor
// rewriting it in place) makes every read of a page past its new end raise
// SIGBUS. The handler looks the faulting address up among the mapped files;
// when it lies in one, the file is marked as cut and the page is replaced by
// a page of zeros, so that the interrupted read completes. Every read checks
// the mark after copying, so a read that touched such a page fails, and the
// file reads as damaged from then on. Reads themselves pay nothing for the
// guard but that check. Any other SIGBUS goes on to the handler that was
// there before.
struct GuardSlot {
    std::atomic<uintptr_t> base{0}; // 0: free
    std::atomic<size_t> size{0};
    std::atomic<std::atomic<bool> *> pCut{nullptr};
};
constexpr int kGuardSlots = 1024; // mapped files open at once
GuardSlot g_guards[kGuardSlots];
struct sigaction g_previousBus;
std::once_flag g_busOnce;
uintptr_t g_pageSize = 4096;

bool PatchCutPage(const siginfo_t *lpInfo) {
    // Only faults raised by the kernel carry an address to trust.
    if (!lpInfo || lpInfo->si_code <= 0)
        return false;
    const uintptr_t at = reinterpret_cast<uintptr_t>(lpInfo->si_addr);
    for (GuardSlot &slot : g_guards) {
        const uintptr_t base = slot.base.load(std::memory_order_acquire);
        if (base == 0 || at < base || at - base >= slot.size.load(std::memory_order_relaxed))
            continue;
        slot.pCut.load(std::memory_order_relaxed)->store(true, std::memory_order_seq_cst);
        void *page = reinterpret_cast<void *>(at & ~(g_pageSize - 1));
        return mmap(page, g_pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
               MAP_FAILED;
    }
    return false;
}

void OnBus(int nSig, siginfo_t *lpInfo, void *lpContext) {
    if (PatchCutPage(lpInfo))
        return; // the read goes on over the page of zeros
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
    g_pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = OnBus;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGBUS, &sa, &g_previousBus);
}

// Takes a guard slot for a mapping; false when all are taken. Under g_lock.
bool Guard(const MappedFile &mf) {
    for (GuardSlot &slot : g_guards) {
        if (slot.base.load(std::memory_order_relaxed) != 0)
            continue;
        slot.size.store(static_cast<size_t>(mf.lSize), std::memory_order_relaxed);
        slot.pCut.store(const_cast<std::atomic<bool> *>(&mf.bCut), std::memory_order_relaxed);
        slot.base.store(reinterpret_cast<uintptr_t>(mf.pData), std::memory_order_release);
        return true;
    }
    return false;
}

// Under g_lock, before the mapping goes.
void Unguard(const MappedFile &mf) {
    for (GuardSlot &slot : g_guards) {
        if (slot.base.load(std::memory_order_relaxed) == reinterpret_cast<uintptr_t>(mf.pData))
            slot.base.store(0, std::memory_order_release);
    }
}

// Copies n bytes out of the file's bytes, each XORed with byMask; false when
// the mapped file was cut short before or during the copy.
bool GuardedCopy(MappedFile &mf, void *lpDst, int64_t lFrom, size_t n, unsigned char byMask) {
    if (mf.bCut.load(std::memory_order_acquire))
        return false;
    const unsigned char *src = mf.pData + lFrom;
    auto *dst = static_cast<unsigned char *>(lpDst);
    if (byMask == 0 && n > 16) {
        std::memcpy(dst, src, n);
    } else {
        for (size_t i = 0; i < n; ++i)
            dst[i] = static_cast<unsigned char>(src[i] ^ byMask);
    }
    // The mark is set by the handler in this thread, or in another that hit
    // the same cut: the copy must be over before it is looked at.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return !mf.bCut.load(std::memory_order_acquire);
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
        Unguard(mf);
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
    slot.nSerial = ++g_serial;
    // A mapping no guard watches could stop the process: refuse the open.
    if (slot.bMapped && !Guard(slot)) {
        munmap(const_cast<unsigned char *>(slot.pData), static_cast<size_t>(slot.lSize));
        g_files.erase(static_cast<HFILE>(fd));
        close(fd);
        return -1;
    }
    if (fd < kDirect)
        g_byHandle[fd].store(&slot, std::memory_order_release);
    return static_cast<HFILE>(fd);
}

LONG KemFileClose(HFILE hFile) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_files.find(hFile);
    if (it == g_files.end())
        return -1;
    if (hFile < kDirect)
        g_byHandle[hFile].store(nullptr, std::memory_order_release);
    Release(it->second);
    g_files.erase(it);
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

LONG KemFileRead(HFILE hFile, void *lpBuf, LONG iCnt, unsigned char byMask) {
    MappedFile *p = Find(hFile);
    if (!p || iCnt < 0 || (iCnt > 0 && !lpBuf))
        return -1;
    MappedFile &mf = *p;
    if (mf.lPos >= mf.lSize)
        return 0;
    int64_t n = mf.lSize - mf.lPos;
    if (n > iCnt)
        n = iCnt;
    if (!GuardedCopy(mf, lpBuf, mf.lPos, static_cast<size_t>(n), byMask))
        return -1;
    mf.lPos += n;
    return static_cast<LONG>(n);
}

int64_t KemFileSize(HFILE hFile) {
    MappedFile *p = Find(hFile);
    return p ? p->lSize : -1;
}

LONG KemFileReadAt(HFILE hFile, int64_t lFrom, void *lpBuf, LONG iCnt, unsigned char byMask) {
    MappedFile *p = Find(hFile);
    if (!p || lFrom < 0 || iCnt < 0 || (iCnt > 0 && !lpBuf) || lFrom + iCnt > p->lSize)
        return -1;
    if (iCnt == 0)
        return 1;
    return GuardedCopy(*p, lpBuf, lFrom, static_cast<size_t>(iCnt), byMask) ? 1 : -1;
}

void KemFilePrefetch(HFILE hFile, int64_t lFrom) {
    MappedFile *p = Find(hFile);
    if (p && p->pData && lFrom >= 0 && lFrom < p->lSize)
        __builtin_prefetch(p->pData + lFrom);
}

uint64_t KemFileSerial(HFILE hFile) {
    MappedFile *p = Find(hFile);
    return p ? p->nSerial : 0;
}

std::vector<LONG> *KemFileAreaIndex(HFILE hFile, int64_t nKey) {
    MappedFile *p = Find(hFile);
    if (!p)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return &p->areaIndex[nKey];
}

namespace {

// This thread's cache of the kept things it used last: lists and tables stay
// at their place until their file is closed, and a new open never shares
// the serial of an old one. Option searches keep a list per start record
// they visit, so the cache is large enough for a few hundred in use at once.
template <typename T> struct KEPTCACHE {
    uint64_t nSerial = 0;
    int64_t nKey = 0;
    T *p = nullptr;
};

template <typename T, typename FindFn>
T *Cached(KEPTCACHE<T> (&cache)[1024], HFILE hFile, int64_t nKey, FindFn find) {
    const uint64_t serial = KemFileSerial(hFile);
    if (serial == 0)
        return nullptr;
    KEPTCACHE<T> &c = cache[((static_cast<uint64_t>(nKey) + serial) * 0x9E3779B97F4A7C15ull) >> 54];
    if (c.nSerial != serial || c.nKey != nKey)
        c = {serial, nKey, find()};
    return c.p;
}

} // namespace

std::vector<LONG> *KemFileKeptList(HFILE hFile, int64_t nKey) {
    thread_local KEPTCACHE<std::vector<LONG>> t_lists[1024];
    return Cached(t_lists, hFile, nKey, [&] { return KemFileAreaIndex(hFile, nKey); });
}

uint64_t *KemFileKeptTable(HFILE hFile, int64_t nKey, size_t n) {
    thread_local KEPTCACHE<KeptTable> t_tables[1024];
    if (n == 0)
        return nullptr;
    KeptTable *t = Cached(t_tables, hFile, nKey, [&]() -> KeptTable * {
        MappedFile *p = Find(hFile);
        if (!p)
            return nullptr;
        std::lock_guard<std::mutex> guard(g_lock);
        KeptTable &kt = p->tables[nKey];
        if (!kt.p)
            kt.Make(n);
        return &kt;
    });
    return t && t->p && t->n == n ? t->p : nullptr;
}
