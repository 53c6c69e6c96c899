// kemgaiji DIR [OPTFILE]: walks every entry of every dictionary of the set in
// DIR through the engine (Kokugo and Waei, English-Japanese with its idioms,
// every kanji and the radical list, and option dictionary OPTFILE when given)
// and counts the characters of the system's own in what the engine writes:
// user-defined codes 0xF040-0xF9FC and the no-character pair 0xFF 0xFF. It
// prints each code with its count and what the shared table shows it as,
// then how many distinct codes there are and how many show as a real
// character.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "kemdll.h"
#include "textmap.h"

namespace {

struct Census {
    std::map<unsigned, long> counts;
    long texts = 0;
    void Scan(const char *s, size_t size) {
        ++texts;
        const auto *p = reinterpret_cast<const unsigned char *>(s);
        size_t n = strnlen(s, size);
        for (size_t i = 0; i < n; ++i) {
            unsigned c = p[i];
            if (c == 0xFF && i + 1 < n && p[i + 1] == 0xFF) {
                ++counts[0xFFFF];
                ++i;
            } else if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < n) {
                unsigned code = (c << 8) | p[i + 1];
                if (IsGaijiCode(code))
                    ++counts[code];
                ++i;
            }
        }
    }
    template <size_t N>
    void Scan(const char (&buf)[N]) {
        Scan(buf, N);
    }
};

// Steps back to the first entry and then through all of them.
template <typename Rec, typename Step, typename Visit>
long Walk(Rec &rec, Step step, Visit visit) {
    for (long guard = 0; guard < 2000000 && (rec.nPageFlg & 2); ++guard) {
        rec.nModeFlg = 1;
        if (step(rec) != 1)
            break;
    }
    long n = 0;
    for (;;) {
        visit(rec);
        ++n;
        if (!(rec.nPageFlg & 1))
            break;
        rec.nModeFlg = 2;
        if (step(rec) != 1)
            break;
    }
    return n;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: kemgaiji DIR [OPTFILE]\n");
        return 2;
    }
    static KEMFHDL fh;
    if (argc == 3)
        std::snprintf(fh.szOpt1Name, sizeof fh.szOpt1Name, "%s", argv[2]);
    OpenKemdic(&fh, argv[1]);
    Census c;

    for (LONG dic = 0; dic <= 1; ++dic) {
        static JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        jd.nDicFlg = dic;
        jd.nEngSizeFlg = 1;
        std::strcpy(jd.szSrchBuf, "\x82\xa0"); // あ
        if (SrchKokuWa(&jd, &fh) < 0)
            continue;
        long n = Walk(jd, [&](JDATA &r) { return SrchKokuWa(&r, &fh); },
                      [&](JDATA &r) {
                          c.Scan(r.szMBuf);
                          c.Scan(r.szHBuf);
                          c.Scan(r.szIBuf);
                      });
        std::fprintf(stderr, "%s: %ld entries\n", dic ? "waei" : "kokugo", n);
    }

    static EDATA ed;
    ed.nEngSizeFlg = 1;
    std::strcpy(ed.szSrchBuf, "a");
    if (SrchEiwa(&ed, &fh) >= 0) {
        long idioms = 0;
        long n = Walk(ed, [&](EDATA &r) { return SrchEiwa(&r, &fh); }, [&](EDATA &r) {
            c.Scan(r.szMBuf);
            c.Scan(r.szIBuf);
            c.Scan(r.szHenkaBuf);
            c.Scan(r.szReibunBuf);
            if (r.nEijukugoFlg) {
                static EIDATA eid;
                std::memset(&eid, 0, sizeof eid);
                eid.nEngSizeFlg = 1;
                std::snprintf(eid.szSrchBuf, sizeof eid.szSrchBuf, "%s", r.szMBuf);
                if (SrchEijukugo(&eid, &fh) >= 0) {
                    c.Scan(eid.szIdiomBuf);
                    ++idioms;
                }
            }
        });
        std::fprintf(stderr, "eiwa: %ld entries, %ld idiom lists\n", n, idioms);
    }

    long kanji = 0;
    for (unsigned hi = 0x21; hi <= 0x74; ++hi) {
        for (unsigned lo = 0x21; lo <= 0x7E; ++lo) {
            static KDATA kd;
            static JOKEN jk;
            std::memset(&kd, 0, sizeof kd);
            unsigned s1 = ((hi - 0x21) >> 1) + 0x81, s2;
            if (s1 > 0x9F)
                s1 += 0x40;
            if (hi & 1)
                s2 = lo + 0x1F + (lo + 0x1F >= 0x7F ? 1 : 0);
            else
                s2 = lo + 0x7E;
            kd.aOyaji[0] = static_cast<BYTE>(s1);
            kd.aOyaji[1] = static_cast<BYTE>(s2);
            kd.nModeFlg = 2;
            if (SrchKanwa(&kd, &jk, &fh) == 1 && kd.szImiBuf[0]) {
                c.Scan(kd.szImiBuf);
                ++kanji;
            }
        }
    }
    static char radicals[601];
    if (SetBusyu(radicals, &fh) > 0)
        c.Scan(radicals);
    std::fprintf(stderr, "kanwa: %ld entries\n", kanji);

    if (argc == 3) {
        static ODATA od;
        od.nOptionNo = 1;
        od.nEngSizeFlg = 1;
        std::strcpy(od.szSrchBuf, "\x82\xa0");
        if (SrchOption(&od, &fh) >= 0) {
            long n = Walk(od, [&](ODATA &r) { return SrchOption(&r, &fh); }, [&](ODATA &r) {
                c.Scan(r.szMBuf);
                c.Scan(r.szIBuf);
            });
            std::fprintf(stderr, "option: %ld entries\n", n);
        }
    }
    CloseKemdic(&fh);

    int real = 0;
    for (const auto &[code, count] : c.counts) {
        const char *shown = GaijiToUtf8(code);
        bool mapped = std::strcmp(shown, kGaijiPlaceholder) != 0;
        real += mapped;
        std::printf("%04X %9ld  %s%s\n", code, count, shown, mapped ? "" : "  (placeholder)");
    }
    std::printf("distinct codes: %zu, shown as a real character or text: %d\n", c.counts.size(),
                real);
    return 0;
}
