// Shift-JIS (code page 932) <-> Unicode through glibc's iconv. iconv's CP932
// has no mapping for the user-defined area, so those codes are handled here:
// 0xF040-0xF9FC map in order to U+E000-U+E757 (188 trail bytes per lead byte).
#include <iconv.h>

#include <cerrno>

#include "kpcode.h"

namespace {

constexpr unsigned kUdcFirstLead = 0xF0, kUdcLastLead = 0xF9;
constexpr char16_t kPuaFirst = 0xE000;
// Trail bytes run from 0x40 to 0xFC without 0x7F, which leaves 188 positions for each lead byte,
// and ten lead bytes give 1880 codes.
constexpr int kTrailsPerLead = 188;

bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
// Packs a trail byte into 0-187 by closing the gap at 0x7F: 0x40 gives 0, 0x7E gives 62, 0x80
// gives 63 and 0xFC gives 187.
int TrailIndex(unsigned char c) { return c < 0x7F ? c - 0x40 : c - 0x41; }

class Iconv {
public:
    Iconv(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Iconv() { if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_); }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // Converts one whole unit; false when iconv rejects it.
    bool Convert(const char *in, size_t n, std::string *out) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
        // Resets the descriptor's shift state, so an earlier rejected unit cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[16];
        char *ip = const_cast<char *>(in);
        char *op = buf;
        size_t il = n, ol = sizeof buf;
        // Input left unconsumed counts as failure, so a unit iconv only partly accepts yields
        // false rather than a partial result.
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0)
            return false;
        out->append(buf, static_cast<size_t>(op - buf));
        return true;
    }
private:
    iconv_t cd_;
};

// iconv descriptors carry conversion state, so each thread opens its own pair once and keeps it
// for the thread's life.
Iconv &Decoder() { static thread_local Iconv d("UTF-16LE", "CP932"); return d; }
Iconv &Encoder() { static thread_local Iconv e("CP932", "UTF-16LE"); return e; }

}  // namespace

bool IsSjisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Returns how many leading bytes of s fit in max without splitting a two-byte character, and stops
// at a NUL. A lead byte in the last position counts as one byte. Example: 'A' followed by a
// two-byte character with max 2 gives 1, since 1 + 2 exceeds 2.
size_t SjisFit(std::string_view s, size_t max) {
    size_t i = 0;
    while (i < s.size() && s[i] != '\0') {
        size_t w = IsSjisLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
        if (i + w > max) break;
        i += w;
    }
    return i;
}

QString SjisToQString(std::string_view sjis) {
    QString out;
    out.reserve(static_cast<qsizetype>(sjis.size()));
    std::string u16;
    for (size_t i = 0; i < sjis.size();) {
        unsigned char c = static_cast<unsigned char>(sjis[i]);
        if (c == 0) break;
        if (c < 0x80) {
            out.append(QChar(c));
            ++i;
            continue;
        }
        size_t n = 1;
        if (IsSjisLead(c)) {
            // A lead byte without a valid trail becomes U+FFFD, and only the lead is consumed, so
            // the next byte is examined afresh.
            if (i + 1 >= sjis.size() || !IsTrail(static_cast<unsigned char>(sjis[i + 1]))) {
                out.append(QChar(0xFFFD));
                ++i;
                continue;
            }
            n = 2;
            if (c >= kUdcFirstLead && c <= kUdcLastLead) {
                // Lead 0xF1 with trail 0x80 gives k = 188 + 63 = 251, which is U+E0FB.
                int k = (c - kUdcFirstLead) * kTrailsPerLead +
                        TrailIndex(static_cast<unsigned char>(sjis[i + 1]));
                out.append(QChar(static_cast<char16_t>(kPuaFirst + k)));
                i += 2;
                continue;
            }
        }
        u16.clear();
        // Single bytes from 0x80 that are not lead bytes reach here with n = 1. iconv's UTF-16LE
        // output is put back together low byte first.
        if (Decoder().Convert(sjis.data() + i, n, &u16) && u16.size() >= 2) {
            for (size_t k = 0; k + 1 < u16.size(); k += 2)
                out.append(QChar(static_cast<char16_t>(
                    static_cast<unsigned char>(u16[k]) |
                    (static_cast<unsigned char>(u16[k + 1]) << 8))));
        } else {
            out.append(QChar(0xFFFD));
        }
        i += n;
    }
    return out;
}

std::string QStringToSjis(const QString &text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) * 2);
    // The last private-use code that maps back: 0xE000 + 1880 - 1 = U+E757.
    constexpr char16_t kPuaLast = kPuaFirst + 10 * kTrailsPerLead - 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        if (u >= kPuaFirst && u <= kPuaLast) {
            int k = u - kPuaFirst;
            int t = k % kTrailsPerLead;
            out.push_back(static_cast<char>(kUdcFirstLead + k / kTrailsPerLead));
            // This inverts TrailIndex. U+E0FB gives k = 251, a lead of 0xF0 + 1 = 0xF1 and t = 63.
            // Since 63 is not below 0x3F, the trail is 0x41 + 63 = 0x80.
            out.push_back(static_cast<char>(t < 0x3F ? 0x40 + t : 0x41 + t));
            continue;
        }
        if (QChar::isHighSurrogate(u)) {  // nothing in code page 932
            // The low half of a pair is consumed too, so a pair yields a single '?'.
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            out.push_back('?');
            continue;
        }
        // The code unit goes to iconv as two bytes, low byte first, to match UTF-16LE. On success
        // the result is appended to out directly.
        char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        if (!Encoder().Convert(in, 2, &out)) out.push_back('?');
    }
    return out;
}
