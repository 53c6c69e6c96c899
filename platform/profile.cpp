// Private profiles as editable text files.
//
// The file is kept as its lines, so comments and the order a user chose
// survive the programs' writes. Names and values are Shift-JIS in memory and
// UTF-8 on disk. Each line is decoded on its own: UTF-8 when it is valid
// UTF-8, else Shift-JIS (profiles of older tools, or a value pasted from
// another program), else it is not understood and only kept. One stray byte
// therefore costs at most its own line, never the whole file.
//
// A write changes only the lines it sets; every other line goes back to the
// file byte for byte, except that a profile written wholly in Shift-JIS by
// older tools moves to UTF-8 line by line where the conversion is exact. A
// profile that could not be read completely is never written. Every write
// replaces the whole file through the safe-write helper.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "kpcode.h"
#include "kpprf.h"
#include "safe_write.h"

namespace {

// Profiles are small; a larger file is read in part and never written.
constexpr size_t kMaxProfileBytes = 1 << 20;

enum class Encoding { Ascii, Utf8, Sjis, Unknown };

struct Line {
    enum Kind { Section, Entry, Other } kind;
    std::string app;    // Section, Entry: Shift-JIS
    std::string key;    // Entry
    std::string value;  // Entry
    std::string raw;    // the line as read, without its LF (a CR before it stays)
    Encoding enc;       // of raw
    bool changed;       // set by a write: written from app, key and value
};

std::string Trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string ToUtf8(const std::string &sjis) {
    return SjisToQString(sjis).toUtf8().toStdString();
}

bool IsAscii(const std::string &s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How a line of the file is written, and its text in Shift-JIS when it is
// understood.
Encoding Decode(const std::string &raw, std::string *sjis) {
    if (raw.find('\0') != std::string::npos) return Encoding::Unknown;
    if (IsAscii(raw)) {
        *sjis = raw;
        return Encoding::Ascii;
    }
    QString u = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    if (u.toUtf8().toStdString() == raw) {
        *sjis = QStringToSjis(u);
        return Encoding::Utf8;
    }
    QString s = SjisToQString(raw);
    if (!s.contains(QChar(0xFFFD)) && QStringToSjis(s) == raw) {
        *sjis = raw;
        return Encoding::Sjis;
    }
    return Encoding::Unknown;
}

// A line's text without the CR of a CR LF ending.
std::string WithoutCr(const std::string &raw) {
    return !raw.empty() && raw.back() == '\r' ? raw.substr(0, raw.size() - 1) : raw;
}

// Values stay on one line of the file.
std::string OneLine(const char *v) {
    std::string s(v);
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

// Reads at most kMaxProfileBytes; false when the file exists but could not
// be read in full. A missing file reads as empty.
bool ReadProfileFile(const char *path, std::string *data) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    data->resize(kMaxProfileBytes + 1);
    size_t got = 0;
    bool ok = true;
    while (got < data->size()) {
        ssize_t n = read(fd, data->data() + got, data->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (got > kMaxProfileBytes) {
        ok = false;
        got = kMaxProfileBytes;
    }
    data->resize(got);
    return ok;
}

}  // namespace

struct KPPROFILE {
    std::string path;
    std::vector<Line> lines;
    bool readOnly = false;  // not read in full: writing would lose the rest
    bool oldSjis = false;   // written wholly in Shift-JIS by older tools

    const Line *Find(const char *app, const char *key) const {
        for (const Line &l : lines)
            if (l.kind == Line::Entry && l.app == app && l.key == key) return &l;
        return nullptr;
    }
    bool Save() const;
};

bool KPPROFILE::Save() const {
    if (readOnly) return false;
    std::string text;
    for (const Line &l : lines) {
        std::string out = l.raw;
        if (l.changed) {
            out = l.kind == Line::Section ? "[" + ToUtf8(l.app) + "]"
                                          : ToUtf8(l.key) + "=" + ToUtf8(l.value);
        } else if (oldSjis && l.enc != Encoding::Unknown &&
                   WithoutCr(WithoutCr(l.raw)) == WithoutCr(l.raw)) {
            // Moving to UTF-8 text with LF line ends (a line whose text ends
            // in a CR of its own stays as it is: LF alone would lose it).
            out = ToUtf8(WithoutCr(l.raw));
        }
        text += out + "\n";
    }
    return SafeWriteFile(path.c_str(), text.data(), text.size());
}

HINI PrfOpenProfile(const char *path) {
    if (!path) return nullptr;
    auto *p = new KPPROFILE;
    p->path = path;
    std::string data;
    p->readOnly = !ReadProfileFile(path, &data);
    std::string app;
    bool appKnown = true;  // entries of a section that was not understood
                           // belong to no application
    bool anyUtf8 = false, anySjis = false;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        std::string raw = data.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? data.size() : nl + 1;
        std::string line;
        Encoding enc = Decode(WithoutCr(raw), &line);
        anyUtf8 = anyUtf8 || enc == Encoding::Utf8;
        anySjis = anySjis || enc == Encoding::Sjis;
        Line l{Line::Other, {}, {}, {}, raw, enc, false};
        std::string t = Trim(line);
        if (enc == Encoding::Unknown) {
            // A line that looks like a section header still ends the one
            // before it, so that its keys are not taken for those.
            std::string r = Trim(WithoutCr(raw));
            if (r.size() >= 2 && r.front() == '[' && r.back() == ']') appKnown = false;
        } else if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            app = t.substr(1, t.size() - 2);
            appKnown = true;
            l.kind = Line::Section;
            l.app = app;
        } else if (appKnown && !t.empty() && t[0] != '#' && t[0] != ';') {
            size_t eq = t.find('=');
            if (eq != std::string::npos && eq > 0) {
                l.kind = Line::Entry;
                l.app = app;
                l.key = Trim(t.substr(0, eq));
                l.value = Trim(t.substr(eq + 1));
            }
        }
        p->lines.push_back(std::move(l));
    }
    p->oldSjis = anySjis && !anyUtf8;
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
    if (hini->readOnly) return false;
    std::string a = OneLine(app), k = OneLine(key);
    auto &lines = hini->lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Entry && lines[i].app == a && lines[i].key == k) {
            if (!value) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                return hini->Save();
            }
            // The value it already holds: the line stays as the user wrote
            // it, even where Shift-JIS cannot hold all of it.
            std::string v = OneLine(value);
            if (lines[i].value == v) return true;
            lines[i].value = v;
            lines[i].changed = true;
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
    Line entry{Line::Entry, a, k, OneLine(value), {}, Encoding::Utf8, true};
    if (at == lines.size() && !std::any_of(lines.begin(), lines.end(), [&](const Line &l) {
            return l.kind == Line::Section && l.app == a; })) {
        lines.push_back({Line::Section, a, {}, {}, {}, Encoding::Utf8, true});
        at = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return hini->Save();
}

void PrfCloseProfile(HINI hini) { delete hini; }
