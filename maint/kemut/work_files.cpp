// Paths and work files. The program holds paths as the user sees them
// (drive letter, '\', Shift-JIS); the file system gets Linux paths in its
// own encoding (UTF-8). Every work file of a run lives in a private folder
// that no other running copy shares and that is removed at the end.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kemut.h"
#include "knjlib.h"

namespace {

// Returns s unchanged when it is pure ASCII, when iconv cannot open the pair, or when conversion
// fails. The output buffer is four times the input plus 4 bytes.
std::string Convert(const std::string &s, const char *to, const char *from) {
    bool plain = true;
    // Any byte of 0x80 or above forces a real conversion. ASCII is the same in both encodings, so
    // iconv is skipped.
    for (unsigned char c : s)
        if (c >= 0x80) plain = false;
    if (plain) return s;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return s;
    std::string in = s, out(s.size() * 4 + 4, '\0');
    char *pi = in.data(), *po = out.data();
    size_t ni = in.size(), no = out.size();
    size_t r = iconv(cd, &pi, &ni, &po, &no);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return s;  // not convertible: bytes as they are
    // no holds the unused room, so shrinking by it leaves exactly the converted bytes.
    out.resize(out.size() - no);
    return out;
}

}  // namespace

std::string FsToSjis(const std::string &name) { return Convert(name, "CP932", "UTF-8"); }
std::string SjisToFs(const std::string &name) { return Convert(name, "UTF-8", "CP932"); }

std::string FsPath(const char *programPath) { return SjisToFs(KpMapPath(programPath)); }

// With a drive found, the result is "X:\" plus the rest; otherwise the path is only re-encoded.
std::string ShowPath(const std::string &linuxPath) {
    std::string rest;
    char drive = KpDriveOfPath(linuxPath, &rest);
    if (!drive) return FsToSjis(linuxPath);
    std::string shown = std::string(1, drive) + ":\\" + rest;
    return FsToSjis(shown);
}

bool FileExists(const std::string &fsPath) {
    struct stat st;
    // Only regular files count. An empty path, a directory or a failed stat gives false.
    return !fsPath.empty() && stat(fsPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void MakePath(char *out, size_t size, const char *drive, const char *dir, const char *name) {
    // A null or empty dir drops that part. Example: "C:", "DIC", "a.usr" gives "C:\DIC\a.usr".
    if (dir && *dir)
        std::snprintf(out, size, "%s\\%s\\%s", drive, dir, name);
    else
        std::snprintf(out, size, "%s\\%s", drive, name);
}

// The name is cut to 63 bytes and lowercased, and is placed in the private folder. Any file
// already there under that name is deleted, so the caller starts from nothing.
void MakeFileName(char *out, size_t size, const char *name) {
    char lower[64];
    std::snprintf(lower, sizeof lower, "%s", name);
    lwrStrings(lower);
    std::snprintf(out, size, "%s/%s", szPrivDir, lower);
    unlink(out);
}

// Deletes the regular files in dir whose names match pattern, ignoring case; a null or empty dir
// means the current directory. keep is compared exactly, case included.
void RemoveFile(const char *dir, const char *pattern, const char *keep) {
    const char *d = dir && *dir ? dir : ".";
    DIR *dp = opendir(d);
    if (!dp) return;
    while (dirent *e = readdir(dp)) {
        if (fnmatch(pattern, e->d_name, FNM_CASEFOLD) != 0) continue;
        if (keep && std::strcmp(keep, e->d_name) == 0) continue;
        std::string p = std::string(d) + "/" + e->d_name;
        if (FileExists(p)) unlink(p.c_str());
    }
    closedir(dp);
}

bool CreatePrivDir() {
    const char *base = std::getenv("TMPDIR");
    char tmpl[260];
    std::snprintf(tmpl, sizeof tmpl, "%s/kemud-XXXXXX", base && *base ? base : "/tmp");
    // mkdtemp makes a new directory with mode 0700. On failure szPrivDir is left as it was.
    if (!mkdtemp(tmpl)) return false;
    std::snprintf(szPrivDir, sizeof szPrivDir, "%s", tmpl);
    return true;
}

void RemovePrivDir() {
    if (!szPrivDir[0]) return;
    RemoveFile(szPrivDir, "*");
    // rmdir fails without notice if anything but regular files remains. Clearing szPrivDir makes a
    // second call do nothing.
    rmdir(szPrivDir);
    szPrivDir[0] = '\0';
}

bool CopyFileAtomic(const std::string &src, const std::string &dst) {
    int in = open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    std::string tmp = dst + ".XXXXXX";
    // The temporary file sits beside dst, so the final rename stays in one directory.
    int out = mkstemp(tmp.data());
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buf[8192];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0) ok = false;
        if (n <= 0) break;
        // Loops over short writes until the whole block is out.
        for (ssize_t done = 0; done < n && ok;) {
            ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
            if (w <= 0) ok = false;
            else done += w;
        }
        if (!ok) break;
    }
    close(in);
    // mkstemp creates the file with mode 0600, hence the chmod. fsync puts the data on disk before
    // the rename makes it visible.
    ok = ok && fchmod(out, 0644) == 0 && fsync(out) == 0;
    // close runs even after a failure, so the descriptor is always released.
    ok = close(out) == 0 && ok;
    // dst holds either its old content or the full copy, never a partial one.
    if (ok && rename(tmp.c_str(), dst.c_str()) == 0) return true;
    // On any failure the temporary file is removed and dst is untouched.
    unlink(tmp.c_str());
    return false;
}
