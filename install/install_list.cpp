// INSTALL.LST: the program and dictionary files the medium holds.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "install.h"

namespace {

// A list line names one file of the medium folder itself: no separators, no
// way up, no name that stands for a folder.
bool PlainName(const char *name) {
    if (std::strchr(name, '/') || std::strchr(name, '\\')) return false;
    if (std::strstr(name, "..")) return false;
    return std::strcmp(name, ".") != 0;
}

// The file must lie inside the medium once links are resolved.
bool InsideMedium(const std::string &path, const char *medium) {
    char real[PATH_MAX], base[PATH_MAX];
    if (!realpath(path.c_str(), real) || !realpath(medium, base)) return false;
    size_t n = std::strlen(base);
    return std::strncmp(real, base, n) == 0 && real[n] == '/' && !std::strchr(real + n + 1, '/');
}

}  // namespace

int ReadInstallList(const char *listPath, const char *medium, LSTTBL *tbl, std::string *bad) {
    std::memset(tbl, 0, sizeof *tbl);
    FILE *f = std::fopen(listPath, "rb");
    if (!f) return LST_MISSING;
    int section = 0;  // 0 none, 1 programs, 2 dictionaries
    char line[LST_LINE + 2];
    int rc = LST_OK;
    while (rc == LST_OK && std::fgets(line, sizeof line, f)) {
        size_t len = std::strlen(line);
        if (len == sizeof line - 1 && line[len - 1] != '\n' && !std::feof(f)) {
            // Longer than a list line may be: refused, not cut into two names.
            rc = LST_LONG_LINE;
            *bad = std::string(line, 40) + "...";
            break;
        }
        while (len && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = '\0';
        if (len > LST_LINE) {
            rc = LST_LONG_LINE;
            *bad = std::string(line, 40) + "...";
            break;
        }
        if (!len) continue;
        if (std::strcmp(line, "[EXE]") == 0) { section = 1; continue; }
        if (std::strcmp(line, "[DIC]") == 0) { section = 2; continue; }
        if (section == 0) continue;
        if (!PlainName(line)) {
            rc = LST_BAD_NAME;
            *bad = line;
            break;
        }
        std::string path = std::string(medium) + "/" + line;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;  // not on the medium: skipped
        if (!InsideMedium(path, medium) || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            rc = LST_OUTSIDE;
            *bad = line;
            break;
        }
        int &count = section == 1 ? tbl->iExe : tbl->iDic;
        if (count == LST_MAX) {
            rc = LST_TOO_MANY;
            *bad = section == 1 ? "[EXE]" : "[DIC]";
            break;
        }
        LSTENTRY &e = section == 1 ? tbl->aExe[count] : tbl->aDic[count];
        std::memcpy(e.szName, line, len + 1);
        e.lSize = static_cast<unsigned long long>(st.st_size);
        (section == 1 ? tbl->lExeTotal : tbl->lDicTotal) += e.lSize;
        ++count;
    }
    std::fclose(f);
    if (rc != LST_OK) {
        std::string keep = *bad;
        std::memset(tbl, 0, sizeof *tbl);
        *bad = keep;
    }
    return rc;
}
