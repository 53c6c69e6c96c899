// The profile parser on any file: reading every key the programs use, then
// one write. Whatever the file holds, a write changes only the line it sets
// (or adds one) and keeps every other line, and what was written reads back.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QString>

#include "fuzz_common.h"
#include "kpcode.h"
#include "kpprf.h"

namespace {

// A line as text: profiles of older tools move from Shift-JIS to UTF-8
// when written, which changes their bytes but not their text.
std::string AsText(const std::string &line) {
    QString u = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (u.toUtf8().toStdString() == line) return line;
    QString s = SjisToQString(line);
    if (line.find('\0') == std::string::npos && !s.contains(QChar(0xFFFD)) &&
        QStringToSjis(s) == line)
        return s.toUtf8().toStdString();
    return line;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> v = kemfuzz::SplitLines(text);
    for (std::string &l : v) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        l = AsText(l);
    }
    return v;
}

// "辞書位置", "ヒストリ", "オプション辞書" in Shift-JIS, and ASCII names.
const char *const kApps[] = {"\x8E\xAB\x8F\x91\x88\xCA\x92\x75", "\x83\x71\x83\x58\x83\x67\x83\x8A",
                             "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x8E\xAB\x8F\x91", "a"};
const char *const kKeys[] = {"Path", "HisNoTime", "OptionFile1", "k"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    kemfuzz::Reader r{data, size};
    const int pick = r.Byte() % 4;
    std::string value = kemfuzz::Word(r);
    const std::string before = r.Rest();
    const std::string path = kemfuzz::WorkDir() + "/KEMOS2.INI";
    kemfuzz::WriteAll(path, before);
    HINI h = PrfOpenProfile(path.c_str());
    char buf[260];
    for (const char *app : kApps)
        for (const char *key : kKeys) {
            PrfQueryProfileString(h, app, key, "", buf, sizeof buf);
            PrfQueryProfileInt(h, app, key, 0);
        }
    // Printable ASCII, so that the value read back can be compared.
    for (char &c : value) c = static_cast<char>(0x21 + static_cast<unsigned char>(c) % 94);
    if (value.empty()) value = "v";
    const bool written = PrfWriteProfileString(h, kApps[pick], kKeys[pick], value.c_str());
    PrfCloseProfile(h);
    if (!written) {
        kemfuzz::Check(kemfuzz::ReadAll(path) == before, "a refused write leaves the file");
        return 0;
    }
    // The new file is the old one with one line changed, or with one or two
    // lines (a key, perhaps its section) added in one place.
    std::vector<std::string> a = Lines(before), b = Lines(kemfuzz::ReadAll(path));
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    bool ok;
    if (b.size() == a.size()) {
        ok = k == a.size() || std::equal(a.begin() + k + 1, a.end(), b.begin() + k + 1);
    } else {
        size_t d = b.size() - a.size();
        ok = b.size() > a.size() && d <= 2 && std::equal(a.begin() + k, a.end(), b.begin() + k + d);
    }
    kemfuzz::Check(ok, "a write keeps every other line");
    h = PrfOpenProfile(path.c_str());
    PrfQueryProfileString(h, kApps[pick], kKeys[pick], "<none>", buf, sizeof buf);
    PrfCloseProfile(h);
    kemfuzz::Check(std::string(buf) == value, "what was written reads back");
    return 0;
}
