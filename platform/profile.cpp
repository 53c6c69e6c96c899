// Private profiles as editable text files.
//
// The file is kept as its lines, so comments and the order a user chose
// survive the programs' writes. Names and values are Shift-JIS in memory and
// UTF-8 on disk; a file that is not valid UTF-8 is taken as a Shift-JIS
// profile from older tools. Every change rewrites the whole file through a
// temporary file in the same directory that is renamed over the old one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringDecoder>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kpcode.h"
#include "kpprf.h"

namespace {

// Profiles are small; anything past this is not a profile and is ignored.
constexpr std::streamsize kMaxProfileBytes = 1 << 20;

struct Line {
    enum Kind { Section, Entry, Other } kind;
    std::string app;    // Section, Entry: Shift-JIS
    std::string key;    // Entry
    std::string value;  // Entry
    std::string raw;    // Other: the line as read (UTF-8)
};

std::string Trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string ToUtf8(const std::string &sjis) {
    return SjisToQString(sjis).toUtf8().toStdString();
}
std::string FromUtf8(const std::string &utf8) {
    return QStringToSjis(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Values stay on one line of the file.
std::string OneLine(const char *v) {
    std::string s(v);
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

}  // namespace

struct KPPROFILE {
    std::string path;
    std::vector<Line> lines;

    const Line *Find(const char *app, const char *key) const {
        for (const Line &l : lines)
            if (l.kind == Line::Entry && l.app == app && l.key == key) return &l;
        return nullptr;
    }
    bool Save() const;
};

bool KPPROFILE::Save() const {
    std::string text;
    for (const Line &l : lines) {
        switch (l.kind) {
        case Line::Section: text += "[" + ToUtf8(l.app) + "]\n"; break;
        case Line::Entry: text += ToUtf8(l.key) + "=" + ToUtf8(l.value) + "\n"; break;
        case Line::Other: text += l.raw + "\n"; break;
        }
    }
    std::string tmp = path + ".XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return false;
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    bool ok = true;
    for (size_t off = 0; ok && off < text.size();) {
        ssize_t n = write(fd, text.data() + off, text.size() - off);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) off += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(name.data(), path.c_str()) == 0;
    if (!ok) unlink(name.data());
    return ok;
}

HINI PrfOpenProfile(const char *path) {
    if (!path) return nullptr;
    auto *p = new KPPROFILE;
    p->path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return p;
    std::string data(static_cast<size_t>(kMaxProfileBytes), '\0');
    in.read(data.data(), kMaxProfileBytes);
    data.resize(static_cast<size_t>(in.gcount()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
    bool isUtf8 = !utf8.hasError();
    std::string app;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        std::string raw = data.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? data.size() : nl + 1;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Work in Shift-JIS from here on; keep unknown lines as UTF-8.
        std::string line = isUtf8 ? FromUtf8(raw) : raw;
        std::string t = Trim(line);
        Line l{Line::Other, {}, {}, {}, isUtf8 ? raw : ToUtf8(raw)};
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            app = t.substr(1, t.size() - 2);
            l = {Line::Section, app, {}, {}, {}};
        } else if (!t.empty() && t[0] != '#' && t[0] != ';') {
            size_t eq = t.find('=');
            if (eq != std::string::npos && eq > 0)
                l = {Line::Entry, app, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1)), {}};
        }
        p->lines.push_back(std::move(l));
    }
    return p;
}

int PrfQueryProfileString(HINI hini, const char *app, const char *key,
                          const char *def, char *buf, int size) {
    if (!buf || size <= 0) return 0;
    const Line *l = (hini && app && key) ? hini->Find(app, key) : nullptr;
    std::string_view v = l ? std::string_view(l->value) : std::string_view(def ? def : "");
    size_t n = SjisFit(v, static_cast<size_t>(size - 1));
    std::memcpy(buf, v.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

LONG PrfQueryProfileInt(HINI hini, const char *app, const char *key, LONG def) {
    const Line *l = (hini && app && key) ? hini->Find(app, key) : nullptr;
    if (!l || l->value.empty()) return def;
    const std::string &v = l->value;
    size_t i = (v[0] == '-' || v[0] == '+') ? 1 : 0;
    if (i == v.size()) return def;
    long long n = 0;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9') return def;
        n = n * 10 + (v[i] - '0');
        if (n > static_cast<long long>(INT32_MAX) + 1) return def;
    }
    if (v[0] == '-') n = -n;
    if (n > INT32_MAX || n < INT32_MIN) return def;
    return static_cast<LONG>(n);
}

bool PrfWriteProfileString(HINI hini, const char *app, const char *key,
                           const char *value) {
    if (!hini || !app || !key || !*app || !*key) return false;
    std::string a = OneLine(app), k = OneLine(key);
    auto &lines = hini->lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Entry && lines[i].app == a && lines[i].key == k) {
            if (value) lines[i].value = OneLine(value);
            else lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            return hini->Save();
        }
    if (!value) return true;
    // New key: after the last line of its application, or a new section.
    size_t at = lines.size();
    bool inApp = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Section) {
            inApp = lines[i].app == a;
            if (inApp) at = i + 1;
        } else if (inApp && lines[i].kind == Line::Entry) {
            at = i + 1;
        }
    }
    Line entry{Line::Entry, a, k, OneLine(value), {}};
    if (at == lines.size() && !std::any_of(lines.begin(), lines.end(), [&](const Line &l) {
            return l.kind == Line::Section && l.app == a; })) {
        lines.push_back({Line::Section, a, {}, {}, {}});
        at = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return hini->Save();
}

void PrfCloseProfile(HINI hini) { delete hini; }
