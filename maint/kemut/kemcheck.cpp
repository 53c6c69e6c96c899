// Whether the running viewer uses a dictionary. The viewer holds its
// single-instance registration while it runs; when it does, its profile
// names the option dictionaries it has open (files in its dictionary
// directory, names compared without regard to case as the viewer looks them
// up).
#include <strings.h>
#include <sys/stat.h>

#include <string>

#include "kemut.h"
#include "kpprf.h"

namespace {

const char kViewerTitle[] = "KEM for Linux";

bool SameFile(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string BaseName(const std::string &p) {
    size_t s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

std::string DirName(const std::string &p) {
    size_t s = p.find_last_of('/');
    return s == std::string::npos ? std::string(".") : p.substr(0, s);
}

}  // namespace

int KEMcheck(const char *lpszDicPath) {
    if (!lpszDicPath || !*lpszDicPath || !WinQueryInstance(kViewerTitle)) return 0;
    std::string prf = KpFindFileNoCase(".", "KEMOS2.INI");
    if (prf.empty()) return 0;
    HINI h = PrfOpenProfile(prf.c_str());
    char path[260];
    PrfQueryProfileString(h, "辞書位置", "Path", "C:\\KEM", path, sizeof path);
    std::string viewerDir = FsPath(path);
    std::string dic = lpszDicPath;
    int used = 0;
    for (int n = 1; n <= 4 && !used; ++n) {
        char key[16], name[260];
        std::snprintf(key, sizeof key, "OptionFile%d", n);
        PrfQueryProfileString(h, "オプション辞書", key, "", name, sizeof name);
        if (!name[0]) continue;
        std::string file = SjisToFs(name);
        // The viewer opens the name in its dictionary directory, whatever
        // its case on disk.
        if (strcasecmp(BaseName(file).c_str(), BaseName(dic).c_str()) != 0) continue;
        std::string onDisk = KpFindFileNoCase(viewerDir, BaseName(file).c_str());
        if (onDisk.empty()) onDisk = viewerDir + "/" + BaseName(file);
        used = SameFile(onDisk, dic) || SameFile(DirName(onDisk), DirName(dic)) ? 1 : 0;
    }
    PrfCloseProfile(h);
    return used;
}
