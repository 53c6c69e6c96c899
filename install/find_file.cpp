// The whole-drive search for a file by name (earlier installations'
// profiles). Depth first, each folder's own files before its subfolders.
// The walk never changes the current directory, opens every folder without
// following symbolic links (so no link loop can hold it), stays on the
// drive's own file system (other disks are drives of their own; virtual file
// systems are none), skips what it cannot read and stops at the first hit.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "install.h"

namespace {

const int kMaxDepth = 64;

struct SEARCH {
    const char *name;
    dev_t dev;
    bool found;
    std::string dir;  // below the drive's root, '\' separators
};

// One folder (fd owned here): its files, then its subfolders.
void find_sub(SEARCH &s, int fd, const std::string &rel, int depth) {
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    std::vector<std::string> subdirs;
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && strcasecmp(e->d_name, s.name) == 0) {
            s.found = true;
            s.dir = rel;
            break;
        }
        if (S_ISDIR(st.st_mode) && st.st_dev == s.dev) subdirs.push_back(e->d_name);
    }
    if (!s.found && depth < kMaxDepth) {
        for (const std::string &sub : subdirs) {
            int cfd = openat(dirfd(d), sub.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (cfd < 0) continue;  // unreadable: skipped
            find_sub(s, cfd, rel.empty() ? sub : rel + "\\" + sub, depth + 1);
            if (s.found) break;
        }
    }
    closedir(d);
}

}  // namespace

int FindFile(char drive, const char *name, char *dir, size_t cch) {
    std::string root;
    if (!name || !*name || !KpDriveRoot(drive, &root)) return 0;
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return 0;
    }
    SEARCH s{name, st.st_dev, false, {}};
    find_sub(s, fd, "", 0);
    if (!s.found || s.dir.size() >= cch) return 0;
    std::snprintf(dir, cch, "%s", s.dir.c_str());
    return 1;
}
