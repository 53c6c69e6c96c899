#include "eiwa_cmd.h"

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

const char *ExplainIdiom(LONG r) {
    switch (r) {
    case 1: return "found";
    case -1: return "read error";
    case -2: return "no idiom holds all the words";
    case -3: return "no usable word";
    case -4: return "the recorded words give nothing";
    default: return "unexpected result";
    }
}

// A text indented by two blanks on every line.
void PrintBlock(const char *label, const char *sjis, FILE *out) {
    if (sjis[0] == '\0')
        return;
    std::fprintf(out, "  %s\n    ", label);
    for (char c : ToUtf8(sjis)) {
        if (c == '\r')
            continue;
        std::fputc(c, out);
        if (c == '\n')
            std::fputs("    ", out);
    }
    std::fputc('\n', out);
}

void PrintEntry(const EDATA &ed, FILE *out) {
    std::fprintf(out, "%s%s\n", ToUtf8(ed.szMBuf).c_str(),
                 ed.nEijukugoFlg ? "   (idioms: kemlook --dic idiom)" : "");
    PrintBlock("meaning:", ed.szIBuf, out);
    PrintBlock("examples:", ed.szReibunBuf, out);
    PrintBlock("inflections:", ed.szHenkaBuf, out);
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

bool Word(const std::string &utf8, char *buf, size_t size) {
    std::string s;
    if (!ToSjis(utf8, s) || s.size() >= size) {
        std::fputs("kemlook: the word has no Shift-JIS form or is too long\n", stderr);
        return false;
    }
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return true;
}

void RunList(EDATA &ed, const LookArgs &args, long lines, KEMFHDL &fh, FILE *out) {
    LISTDATA l;
    std::memset(&l, 0, sizeof l);
    l.nModeFlg = -1;
    l.nDispFlg = args.Has("--same") ? 0 : 1;
    l.iMaxLine = lines > 10 ? 10 : static_cast<LONG>(lines);
    LONG s = ListEiwa(&ed, &l, &fh);
    std::fprintf(out, "list: %s (%d)\n", ExplainList(s), s);
    if (s != 1)
        return;
    PrintList(l, out);
    for (long n = args.Number("--pages", 1); n > 1; --n) {
        l.nModeFlg = -3;
        s = ListEiwa(&ed, &l, &fh);
        std::fprintf(out, "next page: %s (%d)\n", ExplainList(s), s);
        if (s != 1)
            break;
        PrintList(l, out);
    }
    const std::string skip = args.Value("--skip");
    if (skip == "next" || skip == "prev") {
        l.nModeFlg = skip == "next" ? -5 : -4;
        s = ListEiwa(&ed, &l, &fh);
        std::fprintf(out, "%s initial: %s (%d)\n", skip.c_str(), ExplainList(s), s);
        if (s == 1)
            PrintList(l, out);
    }
    if (long sel = args.Number("--select", -1); sel >= 0) {
        l.nModeFlg = static_cast<LONG>(sel);
        s = ListEiwa(&ed, &l, &fh);
        std::fprintf(out, "select %ld: %s (%d)\n", sel, ExplainList(s), s);
        if (s == 1)
            PrintEntry(ed, out);
    }
}

} // namespace

int RunEiwa(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (args.words.size() != 1) {
        std::fputs("kemlook: give one word to look up\n", stderr);
        return 2;
    }
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    ed.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    ed.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    if (!Word(args.words[0], ed.szSrchBuf, sizeof ed.szSrchBuf))
        return 2;
    LONG r = SrchEiwa(&ed, &fh);
    std::fprintf(out, "search (%s): %s (%d)\n", ed.nDirectFlg ? "reverse" : "forward",
                 Explain(r), r);
    if (r == -1)
        return 2;
    if (r != 1 && ed.nDirectFlg == 1)
        return 1;
    if (r != 1)
        std::fputs("showing the nearest headword:\n", out);
    PrintEntry(ed, out);

    RunSteps(ed, fh, args, SrchEiwa, PrintEntry, Explain, out);
    if (args.Has("--history")) {
        EDATA again;
        std::memset(&again, 0, sizeof again);
        std::memcpy(again.aHistory, ed.aHistory, sizeof ed.aHistory);
        again.nModeFlg = 3;
        again.nEngSizeFlg = ed.nEngSizeFlg;
        LONG s = SrchEiwa(&again, &fh);
        std::fprintf(out, "history: %s\n", Explain(s));
        if (s == 1)
            PrintEntry(again, out);
    }
    if (long lines = args.Number("--list", 0); lines > 0)
        RunList(ed, args, lines, fh, out);
    return r == 1 ? 0 : 1;
}

int RunIdiom(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (args.words.empty()) {
        std::fputs("kemlook: give one to three words\n", stderr);
        return 2;
    }
    static EIDATA record; // 17 KiB: kept off the stack
    EIDATA *eid = &record;
    std::memset(eid, 0, sizeof *eid);
    eid->nModeFlg = args.Has("--check") ? 1 : 0;
    eid->nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    std::string words;
    for (const std::string &w : args.words)
        words += (words.empty() ? "" : " ") + w;
    if (!Word(words, eid->szSrchBuf, sizeof eid->szSrchBuf)) {
        return 2;
    }
    LONG r = SrchEijukugo(eid, &fh);
    std::fprintf(out, "idiom search%s: %s (%d)\n", eid->nModeFlg ? " (check)" : "",
                 ExplainIdiom(r), r);
    if (r == 1 && eid->nModeFlg == 0) {
        for (char c : ToUtf8(eid->szIdiomBuf))
            if (c != '\r')
                std::fputc(c, out);
        std::fputc('\n', out);
    }
    return r == 1 ? 0 : r == -1 ? 2 : 1;
}
