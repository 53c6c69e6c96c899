/*
 * Runs the kanji dictionary for kemlook. A request is built from a kanji, a code, or up to four
 * conditions and searched with SrchKanwa. When the engine asks, it is narrowed by a radical choice
 * and then a candidate choice, and the chosen character's entry is loaded and printed. KDATA holds
 * the current character and its entry, and JOKEN holds the conditions and candidate lists. Both
 * travel through every SrchKanwa call, so the later entry, next, previous and variant modes work
 * from what earlier calls left in them.
 */
#include "kanji_cmd.h"

#include <cstring>
#include <string>

#include "explain.h"
#include "kemwsub.h"
#include "text_out.h"

namespace {

// Characters in the engine's buffers are two Shift-JIS bytes with no terminator, so exactly two
// bytes are taken.
std::string Pair(const void *p) { return std::string(static_cast<const char *>(p), 2); }

// Only the low two bits count: 1 prints begins, 2 prints ends, 3 prints both.
const char *Flags(LONG f) {
    switch (f & 3) {
    case 1: return "begins";
    case 2: return "ends";
    case 3: return "begins, ends";
    default: return "none";
    }
}

void PrintEntry(const KDATA &kd, FILE *out) {
    std::fprintf(out, "%s  JIS %s  Shift-JIS %s  区点 %s\n", ToUtf8(Pair(kd.aOyaji)).c_str(),
                 ToUtf8(kd.szJis).c_str(), ToUtf8(kd.szShiftJis).c_str(),
                 ToUtf8(kd.szKuten).c_str());
    std::string text = ToUtf8(kd.szImiBuf);
    // An empty meaning still prints a line, so every character shows some entry text.
    if (text.empty())
        text = "(no entry for this character)";
    std::fputs("  ", out);
    for (char c : text) {
        if (c == '\r')
            continue;
        std::fputc(c, out);
        if (c == '\n')
            std::fputs("  ", out);
    }
    std::fputc('\n', out);
    // Only counts from 1 to 7 are printed. Reading starts at pair 1, so pair 0 of the table is
    // never shown as a variant.
    if (kd.iItaijiCnt > 0 && kd.iItaijiCnt <= 7) {
        std::string v;
        for (LONG i = 1; i <= kd.iItaijiCnt; ++i) {
            const BYTE *p = kd.aItaijiTbl + 2 * i;
            // The table holds JIS codes, high byte first. Each is converted to Shift-JIS before it
            // is turned into UTF-8.
            const WORD sj = CnvJ2SJ(static_cast<WORD>((p[0] << 8) | p[1]));
            char b[2] = {static_cast<char>(sj >> 8), static_cast<char>(sj & 0xFF)};
            v += ToUtf8(std::string(b, 2)) + " ";
        }
        std::fprintf(out, "  variants: %s\n", v.c_str());
    }
    std::fprintf(out, "  Kokugo words: %s; Waei words: %s\n", Flags(kd.nKokuJukugo),
                 Flags(kd.nWaeiJukugo));
}

bool SetText(char *buf, size_t size, const std::string &utf8) { return CopySjis(utf8, buf, size); }

// Repeats the step n times and prints each entry. The first failure ends the run with 1, or 2 for
// a read error. An n of zero or less does nothing and returns 0.
int Step(KDATA &kd, JOKEN &jk, KEMFHDL &fh, LONG mode, long n, const char *what, FILE *out) {
    for (; n > 0; --n) {
        kd.nModeFlg = mode;
        LONG s = SrchKanwa(&kd, &jk, &fh);
        if (s != KEM_OK) {
            std::fprintf(out, "%s: %s (%d)\n", what, ExplainKanji(s), s);
            return s == KEM_ERROR ? 2 : 1;
        }
        PrintEntry(kd, out);
    }
    return 0;
}

} // namespace

int RunKanji(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    KDATA kd;
    JOKEN jk;
    std::memset(&kd, 0, sizeof kd);
    std::memset(&jk, 0, sizeof jk);

    if (args.Has("--palette")) {
        char buf[601];
        LONG n = SetBusyu(buf, &fh);
        if (n < 0) {
            std::fputs("palette: read error\n", out);
            return 2;
        }
        std::fprintf(out, "%d reference characters: %s\n", n, ToUtf8(buf).c_str());
        return 0;
    }

    // The request: a kanji, a code, or up to four conditions.
    struct { const char *opt; LONG kind; } const kinds[] = {
        {"--part", 1}, {"--radical", 2}, {"--strokes", 3}, {"--reading", 4}};
    char *bufs[4] = {jk.szBuf1, jk.szBuf2, jk.szBuf3, jk.szBuf4};
    // The record is packed: kinds are set by name.
    auto setKind = [&jk](int i, LONG k) {
        if (i == 0) jk.nJoken1 = k;
        else if (i == 1) jk.nJoken2 = k;
        else if (i == 2) jk.nJoken3 = k;
        else jk.nJoken4 = k;
    };
    int n = 0;
    if (!args.Value("--code").empty()) {
        // Kind 6 is a JIS code, 7 a Shift-JIS code with --sjis, and 8 kuten digits with --kuten.
        // When both flags are given, --sjis wins.
        setKind(0, args.Has("--sjis") ? 7 : args.Has("--kuten") ? 8 : 6);
        if (!SetText(bufs[0], sizeof jk.szBuf1, args.Value("--code")))
            return 2;
        n = 1;
    } else if (args.words.size() == 1) {
        setKind(0, 5);
        if (!SetText(bufs[0], sizeof jk.szBuf1, args.words[0])) {
            std::fputs("kemlook: the kanji has no Shift-JIS form\n", stderr);
            return 2;
        }
        n = 1;
    } else {
        // Every condition option is a condition of its own, in the order
        // given, so two components can be asked for together.
        for (const auto &[opt, value] : args.valueList) {
            // Options that are not conditions keep kind 0 and are skipped, so they use up none of
            // the four slots.
            LONG kind = 0;
            for (const auto &k : kinds)
                if (opt == k.opt)
                    kind = k.kind;
            if (kind == 0)
                continue;
            // n counts the conditions already set, so a fifth one is refused before any buffer is
            // indexed with it.
            if (n == 4) {
                std::fputs("kemlook: at most four conditions\n", stderr);
                return 2;
            }
            setKind(n, kind);
            if (!SetText(bufs[n], sizeof jk.szBuf1, value)) {
                std::fprintf(stderr, "kemlook: %s has no Shift-JIS form or is too long\n", opt.c_str());
                return 2;
            }
            ++n;
        }
    }
    if (n == 0) {
        std::fputs("kemlook: give a kanji, --code, or --part/--radical/--strokes/--reading\n", stderr);
        return 2;
    }

    kd.nModeFlg = KEM_KMODE_SEARCH;
    LONG r = SrchKanwa(&kd, &jk, &fh);
    const long pick = args.Number("--pick", 0);
    // The engine wants a radical chosen. The choices are listed, and with a valid --pick the
    // chosen pair goes into aSelBusyu and the search repeats in radical mode. For example, --pick
    // 3 copies bytes 4 and 5 of szBusyuBuf.
    if (r == KEM_KANJI_RADICALS) {
        std::fprintf(out, "radicals (%d):", jk.iBusyuCnt);
        for (LONG i = 0; i < jk.iBusyuCnt; ++i)
            std::fprintf(out, " %d:%s(%d)", i + 1, ToUtf8(Pair(jk.szBusyuBuf + 2 * i)).c_str(),
                         jk.iBusyuNoBuf[i]);
        std::fputc('\n', out);
        if (pick < 1 || pick > jk.iBusyuCnt) {
            std::fputs("choose one with --pick N\n", out);
            // Listing the radicals without a pick counts as a successful run.
            return 0;
        }
        std::memcpy(jk.aSelBusyu, jk.szBusyuBuf + 2 * (pick - 1), 2);
        kd.nModeFlg = KEM_KMODE_RADICAL;
        r = SrchKanwa(&kd, &jk, &fh);
    }
    std::fprintf(out, "search: %s (%d)\n", ExplainKanji(r), r);
    if (r == KEM_KANJI_CANDIDATES) {
        std::string list;
        for (LONG i = 0; i < jk.iKanjiCnt; ++i)
            list += ToUtf8(Pair(jk.szKanjiBuf + 2 * i));
        std::fprintf(out, "%d kanji: %s\n", jk.iKanjiCnt, list.c_str());
        // A single candidate is taken without --entry. With several, --entry 2 copies the pair at
        // bytes 2 and 3 of szKanjiBuf into aOyaji.
        const long which = jk.iKanjiCnt == 1 ? 1 : args.Number("--entry", 0);
        if (which < 1 || which > jk.iKanjiCnt) {
            std::fputs("show one with --entry N\n", out);
            return 0;
        }
        std::memcpy(kd.aOyaji, jk.szKanjiBuf + 2 * (which - 1), 2);
    } else if (r != KEM_OK) {
        // Other results, such as not found, end the run here. Only KEM_OK or a chosen candidate
        // goes on to load an entry.
        return r == KEM_ERROR ? 2 : 1;
    }

    // Loads the entry for the character now held in kd, whichever way it was reached.
    kd.nModeFlg = KEM_KMODE_ENTRY;
    r = SrchKanwa(&kd, &jk, &fh);
    if (r != KEM_OK) {
        std::fprintf(out, "entry: %s (%d)\n", ExplainKanji(r), r);
        // A failed load after a character was found is treated as an error, with status 2.
        return 2;
    }
    PrintEntry(kd, out);
    // Steps run in the order next, then previous, then variants. A failing step stops all the
    // later ones.
    int st = Step(kd, jk, fh, KEM_KMODE_NEXT, args.Number("--next", 0), "next", out);
    if (st == 0)
        st = Step(kd, jk, fh, KEM_KMODE_PREV, args.Number("--prev", 0), "previous", out);
    if (st == 0 && args.Has("--variants"))
        st = Step(kd, jk, fh, KEM_KMODE_VARIANT, kd.iItaijiCnt + 1, "variant", out);
    return st;
}
