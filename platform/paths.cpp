// The programs' paths on Linux: drive letters and backslashes map here and
// nowhere else.
#include <dirent.h>
#include <strings.h>

#include <QDir>
#include <string>

#include "kpsys.h"

std::string KpMapPath(const char *p) {
    if (!p) return {};
    std::string s(p);
    for (char &c : s)
        if (c == '\\') c = '/';
    // Drive C: holds the user's files; it is the home directory here.
    if (s.size() >= 2 && (s[0] == 'C' || s[0] == 'c') && s[1] == ':') {
        std::string rest = s.substr(2);
        std::string home = QDir::homePath().toStdString();
        if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
        s = home + rest;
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
