// The user's configuration and data folders (XDG base directories): where
// the programs keep their profile and where desktop menu entries go.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "kpsys.h"

namespace {

std::string XdgDir(const char *var, const char *fallbackBelowHome) {
    const char *v = std::getenv(var);
    // Relative values are invalid by the XDG rules and are ignored.
    if (v && v[0] == '/') return v;
    const char *home = std::getenv("HOME");
    std::string h = home && *home ? home : "/";
    if (h.size() > 1 && h.back() == '/') h.pop_back();
    return h + fallbackBelowHome;
}

}  // namespace

std::string KpUserConfigDir() { return XdgDir("XDG_CONFIG_HOME", "/.config"); }
std::string KpUserDataDir() { return XdgDir("XDG_DATA_HOME", "/.local/share"); }

bool KpMakeDirs(const std::string &path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        struct stat st;
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
        } else if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

std::string KpProgramDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    std::string p(buf);
    size_t slash = p.find_last_of('/');
    return slash == 0 ? std::string("/") : p.substr(0, slash);
}
