// Free space of the target folders. The folder may not exist yet: its
// nearest existing parent tells which file system it will be on. Two
// targets on one file system share its free space, whatever their letters.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <string>

#include "install.h"

namespace {

SPACEINFO RealSpace(const std::string &path) {
    SPACEINFO si{0, 0, false};
    std::string p = path.empty() ? std::string("/") : path;
    for (;;) {
        struct stat st;
        struct statvfs vs;
        if (stat(p.c_str(), &st) == 0 && statvfs(p.c_str(), &vs) == 0) {
            si.lFree = static_cast<unsigned long long>(vs.f_bavail) * vs.f_frsize;
            si.dev = st.st_dev;
            si.ok = true;
            return si;
        }
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos || p == "/") return si;
        p = slash == 0 ? std::string("/") : p.substr(0, slash);
    }
}

PFNSPACE pfnSpace = RealSpace;

}  // namespace

void SetSpaceQuery(PFNSPACE fn) { pfnSpace = fn ? fn : RealSpace; }

SPACEINFO QueryTargetSpace(const std::string &path) { return pfnSpace(path); }

bool SpaceEnough(const SPACEINFO &exe, const SPACEINFO &dic, unsigned long long exeTotal,
                 unsigned long long dicTotal) {
    // A query that failed counts as no free space.
    unsigned long long exeFree = exe.ok ? exe.lFree : 0, dicFree = dic.ok ? dic.lFree : 0;
    if (exe.ok && dic.ok && exe.dev == dic.dev) return exeFree > exeTotal + dicTotal;
    return exeFree > exeTotal && dicFree > dicTotal;
}
