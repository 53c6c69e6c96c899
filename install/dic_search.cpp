// Earlier installations: the dictionary folder of an earlier installation of
// this system (its profile) or of the Windows edition (VEVIDI.INI).
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "install.h"
#include "kpprf.h"

namespace {

bool IsFile(const std::string &p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The first fixed disk holding the file: its full path, or empty.
std::string FindOnDrives(const char *name) {
    for (int i = 0; i < 26; ++i) {
        if (devices[i].nType != DEV_FIXED) continue;
        char dir[260];
        char letter = static_cast<char>('A' + i);
        if (!FindFile(letter, name, dir, sizeof dir)) continue;
        std::string folder = TargetPath(letter, dir);
        std::string found = KpFindFileNoCase(folder, name);
        if (!found.empty()) return found;
    }
    return {};
}

bool SectionLine(const char *line) {
    // The section as the Windows edition writes it (Shift-JIS), or as a
    // Linux editor may have saved it (UTF-8).
    return std::strcmp(line, "[辞書位置]") == 0 ||
           std::strcmp(line, reinterpret_cast<const char *>(u8"[辞書位置]")) == 0;
}

}  // namespace

bool ReadWinProfile(const char *path, char *dir, size_t cch) {
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    char line[261];
    bool inSection = false, found = false;
    while (std::fgets(line, sizeof line, f)) {
        size_t len = std::strlen(line);
        while (len && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = '\0';
        if (!inSection) {
            inSection = SectionLine(line);
            continue;
        }
        if (std::strncmp(line, "Path=", 5) == 0) {
            std::snprintf(dir, cch, "%s", line + 5);
            found = true;
            break;
        }
    }
    std::fclose(f);
    return found;
}

void pathSet(const char *path, char *drive, char *dir, size_t cch) {
    const char *rest = path;
    if (std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        *drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        rest = path + 2;
    } else if (path[0] == '/') {
        // A Linux path: the drive it lies on; off every drive, the default.
        std::string below;
        char letter = KpDriveOfPath(path, &below);
        if (letter) {
            *drive = letter;
            std::snprintf(dir, cch, "%s", below.c_str());
        } else {
            *drive = 'C';
            std::snprintf(dir, cch, "%s", "KEM");
        }
        return;
    } else {
        *drive = 'C';
    }
    while (*rest == '\\' || *rest == '/') ++rest;
    std::snprintf(dir, cch, "%s", rest);
}

void dicSearch() {
    szWinDir[0] = szOs2Dir[0] = '\0';
    std::string win = FindOnDrives("VEVIDI.INI");
    if (!win.empty()) ReadWinProfile(win.c_str(), szWinDir, sizeof szWinDir);
    // The profile the installed viewer reads comes first; then one anywhere
    // on the disks, as earlier installations kept it beside the programs.
    std::string prf = ProfileFile();
    if (!IsFile(prf)) prf = FindOnDrives("KEMOS2.INI");
    if (!prf.empty()) {
        HINI h = PrfOpenProfile(prf.c_str());
        PrfQueryProfileString(h, "辞書位置", "Path", "C:\\KEM", szOs2Dir, sizeof szOs2Dir);
        PrfCloseProfile(h);
    }
}
