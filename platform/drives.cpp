// The programs' drive letters on Linux. The programs were written for a system
// of lettered drives; here C: is the user's home directory and the following
// letters are the local disk file systems that are mounted, the root file
// system first. Network and pseudo file systems (proc, tmpfs, nfs, ...) are no
// drives: nothing is installed onto them and no search walks into them.
#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kpsys.h"

namespace {

std::string g_mountsFile = "/proc/self/mounts";
std::string g_home;  // empty: $HOME

std::string HomeDir() {
    if (!g_home.empty()) return g_home;
    const char *h = std::getenv("HOME");
    return (h && *h) ? std::string(h) : std::string("/");
}

// File system types that hold local files a user may install to.
bool IsLocalDiskType(const std::string &t) {
    static const char *const kLocal[] = {
        "ext2", "ext3", "ext4", "xfs", "btrfs", "vfat", "exfat", "ntfs", "ntfs3",
        "f2fs", "jfs", "reiserfs", "zfs", "hfsplus", "overlay", "fuseblk", "nilfs2", "bcachefs",
    };
    for (const char *l : kLocal)
        if (t == l) return true;
    return false;
}

// Mount points that are system places, not user storage.
bool IsSystemPlace(const std::string &m) {
    static const char *const kPrefix[] = {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/etc", "/var/lib/docker"};
    for (const char *p : kPrefix) {
        size_t n = std::strlen(p);
        if (m.compare(0, n, p) == 0 && (m.size() == n || m[n] == '/')) return true;
    }
    return false;
}

// /proc/self/mounts writes blanks and a few other characters as \ooo.
std::string Unescape(const std::string &s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() &&
            std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 2])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 3]))) {
            r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

void KpSetDriveSource(const char *mountsFile, const char *home) {
    g_mountsFile = mountsFile ? mountsFile : "/proc/self/mounts";
    g_home = home ? home : "";
}

std::vector<KPDRIVE> KpQueryDrives() {
    std::vector<KPDRIVE> drives;
    KPDRIVE c{};
    c.chLetter = 'C';
    c.strRoot = HomeDir();
    c.strLabel = "HOME";
    drives.push_back(c);

    std::vector<std::string> mounts;
    std::ifstream in(g_mountsFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string dev, mnt, type;
        if (!(f >> dev >> mnt >> type)) continue;
        mnt = Unescape(mnt);
        if (mnt.empty() || mnt[0] != '/' || !IsLocalDiskType(type) || IsSystemPlace(mnt)) continue;
        if (std::find(mounts.begin(), mounts.end(), mnt) == mounts.end()) mounts.push_back(mnt);
    }
    // The root file system first, then the others by name, so that letters
    // stay the same from run to run.
    std::sort(mounts.begin(), mounts.end(), [](const std::string &a, const std::string &b) {
        if (a == "/" || b == "/") return a == "/" && b != "/";
        return a < b;
    });
    char letter = 'D';
    for (const std::string &m : mounts) {
        if (letter > 'Z') break;
        KPDRIVE d{};
        d.chLetter = letter++;
        d.strRoot = m;
        size_t slash = m.find_last_of('/');
        d.strLabel = m == "/" ? std::string("/") : m.substr(slash + 1);
        drives.push_back(d);
    }
    return drives;
}

bool KpDriveRoot(char letter, std::string *root) {
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const KPDRIVE &d : KpQueryDrives())
        if (d.chLetter == up) {
            if (root) *root = d.strRoot;
            return true;
        }
    return false;
}

char KpDriveOfPath(const std::string &path, std::string *rest) {
    char best = 0;
    size_t bestLen = 0;
    for (const KPDRIVE &d : KpQueryDrives()) {
        const std::string &r = d.strRoot;
        bool under = r == "/" ? (!path.empty() && path[0] == '/')
                              : (path.compare(0, r.size(), r) == 0 &&
                                 (path.size() == r.size() || path[r.size()] == '/'));
        // The longest root wins; C: (the home directory) before the root
        // file system that holds it.
        size_t len = r == "/" ? 1 : r.size();
        if (under && len > bestLen) {
            best = d.chLetter;
            bestLen = len;
        }
    }
    if (best && rest) {
        std::string root;
        KpDriveRoot(best, &root);
        std::string r = root == "/" ? path.substr(1) : path.substr(std::min(path.size(), root.size() + 1));
        for (char &ch : r)
            if (ch == '/') ch = '\\';
        *rest = r;
    }
    return best;
}

bool KpDriveSpace(char letter, unsigned long long *freeBytes, unsigned long long *totalBytes) {
    std::string root;
    if (!KpDriveRoot(letter, &root)) return false;
    struct statvfs s {};
    if (statvfs(root.c_str(), &s) != 0) return false;
    if (freeBytes) *freeBytes = static_cast<unsigned long long>(s.f_bavail) * s.f_frsize;
    if (totalBytes) *totalBytes = static_cast<unsigned long long>(s.f_blocks) * s.f_frsize;
    return true;
}
