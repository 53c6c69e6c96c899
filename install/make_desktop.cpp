// Desktop menu entries (freedesktop): a "KEM" menu folder holding the viewer,
// the maintenance program and the help, in the user's applications folder.
// Each entry replaces an entry of the same id. Desktop files are UTF-8
// whatever the programs' own code page, hence the u8 literals here.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "install.h"

namespace {

// Reinterprets the char8_t literal as char; the UTF-8 bytes stay unchanged.
std::string U8(const char8_t *s) { return reinterpret_cast<const char *>(s); }

// A value of a desktop entry key: backslashes and line ends escaped.
std::string Value(const std::string &s) {
    // Example: a value holding a tab, a\tb, is written as a\\tb, so each entry stays on one line.
    std::string r;
    for (char c : s) {
        if (c == '\\') r += "\\\\";
        else if (c == '\n') r += "\\n";
        else if (c == '\r') r += "\\r";
        else if (c == '\t') r += "\\t";
        else r += c;
    }
    return r;
}

// One argument of an Exec line: quoted, with the characters the quoting
// rules reserve escaped, and % doubled (field codes).
std::string ExecArg(const std::string &s) {
    // Example: a$b%c becomes "a\$b%%c", and Value then doubles the added backslash, because Exec
    // quoting and the escaping of key values apply one on top of the other.
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        if (c == '%') r += '%';
        r += c;
    }
    r += '"';
    return Value(r);
}

bool IsFile(const std::string &p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Entry(const std::string &name, const std::string &nameJa, const std::string &comment,
                  const std::string &exec, const std::string &dir, const std::string &icon) {
    // Name, Name[ja] and Comment are inserted as given; exec must already be escaped by ExecArg.
    std::string t = "[Desktop Entry]\nType=Application\n";
    t += "Name=" + name + "\nName[ja]=" + nameJa + "\n";
    t += "Comment=" + comment + "\n";
    t += "Exec=" + exec + "\nPath=" + Value(dir) + "\n";
    t += "Icon=" + Value(icon) + "\nTerminal=false\nCategories=Office;Dictionary;\n";
    return t;
}

}  // namespace

std::string ApplicationsDir() { return KpUserDataDir() + "/applications"; }

// Writes a temporary sibling created by mkstemp, sets it to 0644, syncs it, and renames it over
// path, so readers see either the old file or the complete new one. A short write or any failed
// step removes the temporary and returns false.
bool WriteFileAtomic(const std::string &path, const std::string &text) {
    std::string tmp = path + ".XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // close runs even after an earlier failure, so the descriptor is never left open.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) unlink(tmp.c_str());
    return ok;
}

bool MakeDesktop() {
    std::string apps = ApplicationsDir();
    std::string dirs = KpUserDataDir() + "/desktop-directories";
    std::string menus = KpUserConfigDir() + "/menus/applications-merged";
    // All three per-user folders must exist before anything is written.
    if (!KpMakeDirs(apps) || !KpMakeDirs(dirs) || !KpMakeDirs(menus)) return false;
    std::string exe = TargetPath(chExeDrive, szExeDir);
    // Uses the installed icon when it exists, otherwise the icon name "kem" for the theme to
    // resolve.
    std::string icon = IsFile(exe + "/kem.svg") ? exe + "/kem.svg" : std::string("kem");

    // ok accumulates. Each later write puts && ok after its call, so it is still attempted after
    // an earlier failure.
    bool ok = WriteFileAtomic(apps + "/org.kem.kemos2.desktop",
                              Entry("KEM", "KEM", "Look words up in the KEM dictionaries",
                                    ExecArg(exe + "/kemos2"), exe, icon));
    // The menu includes only the entries actually written: the viewer always, the other two only
    // when their files exist.
    std::string include = "<Filename>org.kem.kemos2.desktop</Filename>";
    if (IsFile(exe + "/kemud")) {
        ok = WriteFileAtomic(apps + "/org.kem.kemud.desktop",
                             Entry("KEM User Dictionary Maintenance",
                                   U8(u8"ﾕｰｻﾞｰ辞書ﾒﾝﾃﾅﾝｽ"), "Edit KEM user dictionaries",
                                   ExecArg(exe + "/kemud"), exe, icon)) && ok;
        include += "<Filename>org.kem.kemud.desktop</Filename>";
    }
    // The help file is matched without regard to case; an empty result means there is none.
    std::string help = KpFindFileNoCase(exe, "KEMOS2.HLP");
    if (!help.empty()) {
        ok = WriteFileAtomic(apps + "/org.kem.help.desktop",
                             Entry("KEM Help", U8(u8"KEMヘルプ"), "Read the KEM help",
                                   "xdg-open " + ExecArg(help), exe, icon)) && ok;
        include += "<Filename>org.kem.help.desktop</Filename>";
    }
    ok = WriteFileAtomic(dirs + "/org.kem.folder.directory",
                         "[Desktop Entry]\nType=Directory\nName=KEM\nIcon=" + Value(icon) + "\n") && ok;
    // A merged menu puts the KEM folder, with its listed entries, under Applications.
    ok = WriteFileAtomic(menus + "/org.kem.menu",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>KEM</Name>\n"
                         "    <Directory>org.kem.folder.directory</Directory>\n    <Include>" +
                             include + "</Include>\n  </Menu>\n</Menu>\n") && ok;
    return ok;
}
