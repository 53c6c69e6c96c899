#include "kokuwa_cmd.h"

#include <cstring>
#include <string>

#include "steps.h"
#include "text_out.h"

namespace {

const char *Explain(LONG r) {
    switch (r) {
    case 1: return "found";
    case -1: return "read error";
    case -2: return "not found";
    case -3: return "after the last headword";
    case -4: return "nothing to search";
    case -5: return "no previous entry";
    case -6: return "no next entry";
    case -7: return "no meaning in that dictionary";
    case -8: return "history entry not found";
    default: return "unexpected result";
    }
}

void PrintEntry(const JDATA &jd, FILE *out) {
    std::fprintf(out, "[%s] %s【%s】%s\n", jd.nDicFlg == 0 ? "国語" : "和英",
                 ToUtf8(jd.szMBuf).c_str(), ToUtf8(jd.szHBuf).c_str(),
                 jd.nHaseiFlg ? " (derived notation)" : "");
    std::string text = ToUtf8(jd.szIBuf);
    // Indent every line of the meaning.
    std::fputs("  ", out);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        std::fputc(text[i], out);
        if (text[i] == '\n')
            std::fputs("  ", out);
    }
    std::fputc('\n', out);
}

void PrintList(const LISTDATA &l, FILE *out) {
    for (LONG i = 0; i < l.iMaxLine; ++i) {
        if (l.alOffset[i] == -1)
            break;
        std::string line(l.aszBuf[i], strnlen(l.aszBuf[i], sizeof l.aszBuf[i]));
        std::fprintf(out, "%2d  %s\n", static_cast<int>(i), ToUtf8(line).c_str());
    }
    std::fprintf(out, "    (%s%s)\n", l.nPageFlg & 2 ? "previous page " : "",
                 l.nPageFlg & 1 ? "next page" : "last page");
}

} // namespace

int RunKokuWa(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (args.words.size() != 1) {
        std::fputs("kemlook: give one word to look up\n", stderr);
        return 2;
    }
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    jd.nDicFlg = args.dic == "waei" ? 1 : 0;
    jd.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    jd.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    jd.nModeFlg = args.Has("--notation") ? 6 : 0;
    std::string word;
    if (!ToSjis(args.words[0], word) || word.size() >= sizeof jd.szSrchBuf) {
        std::fputs("kemlook: the word has no Shift-JIS form or is too long\n", stderr);
        return 2;
    }
    std::memcpy(jd.szSrchBuf, word.c_str(), word.size() + 1);

    LONG r = SrchKokuWa(&jd, &fh);
    std::fprintf(out, "search: %s (%d)\n", Explain(r), r);
    if (r == -1)
        return 2;
    bool loaded = r == 1 || (jd.nKindFlg == 0 && jd.nDirectFlg == 0);
    if (!loaded)
        return 1;
    if (r != 1)
        std::fputs("showing the nearest headword:\n", out);
    PrintEntry(jd, out);

    // Steps, link and list work on the loaded entry.
    RunSteps(jd, fh, args, SrchKokuWa, PrintEntry, Explain, out);
    if (args.Has("--link")) {
        jd.nDicFlg = 1 - jd.nDicFlg;
        jd.nModeFlg = 3;
        LONG s = SrchKokuWa(&jd, &fh);
        std::fprintf(out, "link: %s\n", Explain(s));
        if (s == 1)
            PrintEntry(jd, out);
    }
    if (long lines = args.Number("--list", 0); lines > 0) {
        LISTDATA l;
        std::memset(&l, 0, sizeof l);
        l.nModeFlg = -1;
        l.nDispFlg = args.Has("--same") ? 0 : 1;
        l.iMaxLine = lines > 10 ? 10 : static_cast<LONG>(lines);
        LONG s = ListKokuWa(&jd, &l, &fh);
        if (s != 1)
            std::fprintf(out, "list: %s (%d)\n", s == -7 ? "no list for this result" : "failed", s);
        else
            PrintList(l, out);
    }
    return r == 1 ? 0 : 1;
}
