#include "option_cmd.h"

#include <cstring>
#include <string>

#include "steps.h"
#include "text_out.h"

namespace {

const char *Explain(LONG r) {
    switch (r) {
    case 1: return "found";
    case -1: return "read error or not possible here";
    case -2: return "not found";
    case -3: return "after the last headword";
    case -4: return "nothing to search";
    case -5: return "no previous entry";
    case -6: return "no next entry";
    case -7: return "history entry not found";
    default: return "unexpected result";
    }
}

const char *ExplainList(LONG r) {
    switch (r) {
    case 1: return "ok";
    case -2: return "no previous page";
    case -3: return "no next page";
    case -4: return "no earlier initial";
    case -5: return "no later initial";
    case -6: return "empty line";
    case -7: return "no list for this result";
    default: return "failed";
    }
}

void PrintEntry(const ODATA &od, FILE *out) {
    std::fprintf(out, "[option %d] %s\n", static_cast<int>(od.nOptionNo),
                 ToUtf8(od.szMBuf).c_str());
    std::string text = ToUtf8(od.szIBuf);
    std::fputs("  ", out);
    for (char c : text) {
        if (c == '\r')
            continue;
        std::fputc(c, out);
        if (c == '\n')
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
    std::fprintf(out, "    (%s%s%s%s)\n", l.nPageFlg & 2 ? "previous page " : "",
                 l.nPageFlg & 1 ? "next page" : "last page",
                 l.nMojiFlg & 2 ? ", earlier initial" : "",
                 l.nMojiFlg & 1 ? ", later initial" : "");
}

} // namespace

int OptionNumber(const std::string &dic) {
    if (dic.size() == 4 && dic.compare(0, 3, "opt") == 0 && dic[3] >= '1' && dic[3] <= '4')
        return dic[3] - '0';
    return 0;
}

bool SetOptionNames(const LookArgs &args, KEMFHDL &fh) {
    char *names[] = {fh.szOpt1Name, fh.szOpt2Name, fh.szOpt3Name, fh.szOpt4Name};
    for (int n = 1; n <= 4; ++n) {
        const std::string v = args.Value("--opt" + std::to_string(n));
        if (v.size() >= sizeof fh.szOpt1Name)
            return false;
        std::memcpy(names[n - 1], v.c_str(), v.size() + 1);
    }
    return true;
}

int RunOption(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (args.words.size() != 1) {
        std::fputs("kemlook: give one word to look up\n", stderr);
        return 2;
    }
    ODATA od;
    std::memset(&od, 0, sizeof od);
    od.nOptionNo = OptionNumber(args.dic);
    od.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    od.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    std::string word;
    if (!ToSjis(args.words[0], word) || word.size() >= sizeof od.szSrchBuf) {
        std::fputs("kemlook: the word has no Shift-JIS form or is too long\n", stderr);
        return 2;
    }
    std::memcpy(od.szSrchBuf, word.c_str(), word.size() + 1);

    LONG r = SrchOption(&od, &fh);
    std::fprintf(out, "search (%s%s): %s (%d)\n", od.nKindFlg ? "notation" : "reading",
                 od.nDirectFlg ? ", reverse" : "", Explain(r), r);
    if (r == -1)
        return 2;
    bool loaded = r == 1 || (od.nKindFlg == 0 && od.nDirectFlg == 0);
    if (!loaded)
        return 1;
    if (r != 1)
        std::fputs("showing the nearest headword:\n", out);
    PrintEntry(od, out);

    RunSteps(od, fh, args, SrchOption, PrintEntry, Explain, out);
    if (args.Has("--history")) {
        // Find the current entry again from its history record alone.
        ODATA again;
        std::memset(&again, 0, sizeof again);
        std::memcpy(again.aHistory, od.aHistory, sizeof od.aHistory);
        again.nModeFlg = 3;
        again.nEngSizeFlg = od.nEngSizeFlg;
        LONG s = SrchOption(&again, &fh);
        std::fprintf(out, "history: %s\n", Explain(s));
        if (s == 1)
            PrintEntry(again, out);
    }
    if (long lines = args.Number("--list", 0); lines > 0) {
        LISTDATA l;
        std::memset(&l, 0, sizeof l);
        l.nModeFlg = -1;
        l.nDispFlg = args.Has("--same") ? 0 : 1;
        l.iMaxLine = lines > 10 ? 10 : static_cast<LONG>(lines);
        LONG s = ListOption(&od, &l, &fh);
        std::fprintf(out, "list: %s (%d)\n", ExplainList(s), s);
        if (s != 1)
            return r == 1 ? 0 : 1;
        PrintList(l, out);
        // Pages first, then an initial jump, then a selection.
        for (long n = args.Number("--pages", 1); n > 1; --n) {
            l.nModeFlg = -3;
            s = ListOption(&od, &l, &fh);
            std::fprintf(out, "next page: %s (%d)\n", ExplainList(s), s);
            if (s != 1)
                break;
            PrintList(l, out);
        }
        const std::string skip = args.Value("--skip");
        if (skip == "next" || skip == "prev") {
            l.nModeFlg = skip == "next" ? -5 : -4;
            s = ListOption(&od, &l, &fh);
            std::fprintf(out, "%s initial: %s (%d)\n", skip.c_str(), ExplainList(s), s);
            if (s == 1)
                PrintList(l, out);
        }
        if (long sel = args.Number("--select", -1); sel >= 0) {
            l.nModeFlg = static_cast<LONG>(sel);
            s = ListOption(&od, &l, &fh);
            std::fprintf(out, "select %ld: %s (%d)\n", sel, ExplainList(s), s);
            if (s == 1)
                PrintEntry(od, out);
        }
    }
    return r == 1 ? 0 : 1;
}
