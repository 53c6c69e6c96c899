// The programs' paths on Linux: drive letters and backslashes map here and
// nowhere else.
#include <dirent.h>
#include <strings.h>

#include <cctype>
#include <string>

#include "kpsys.h"

std::string KpMapPath(const char *p) {
    if (!p) return {};
    std::string s(p);
    for (char &c : s)
        if (c == '\\') c = '/';
    // A drive letter names a root in the drive table (C: is the home
    // directory); a letter that names no drive stays as it is.
    std::string root;
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
        KpDriveRoot(s[0], &root)) {
        std::string rest = s.substr(2);
        if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
        s = root == "/" ? rest : root + rest;
    }
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string KpFindFileNoCase(const std::string &dir, const char *name) {
    if (!name || !*name) return {};
    std::string d = dir.empty() ? std::string(".") : dir;
    DIR *dp = opendir(d.c_str());
    if (!dp) return {};
    std::string found;
    std::string exact = d + "/" + name;
    while (dirent *e = readdir(dp)) {
        if (strcasecmp(e->d_name, name) == 0) {
            found = d + "/" + e->d_name;
            if (found == exact) break;  // an exact match wins
        }
    }
    closedir(dp);
    return found;
}
