/*
 * Runs the English-Japanese word search and the idiom search for kemlook, and prints what they
 * load. RunEiwa fills an EDATA request from the options and searches once. It prints the loaded
 * entry, or the nearest headword after a forward miss, then hands the same record on to the shared
 * step, history and list commands. RunIdiom joins the given words into one EIDATA request and
 * prints the idiom text it gets back.
 */
#include "eiwa_cmd.h"

#include <cstring>
#include <string>

#include "entry_out.h"
#include "text_out.h"

namespace {

// A text indented by two blanks on every line.
void PrintBlock(const char *label, const char *sjis, FILE *out) {
    // An empty field prints nothing, not even its label.
    if (sjis[0] == '\0')
        return;
    std::fprintf(out, "  %s\n", label);
    PrintIndented(ToUtf8(sjis), "    ", out);
}

void PrintEntry(const EDATA &ed, FILE *out) {
    std::fprintf(out, "%s%s\n", ToUtf8(ed.szMBuf).c_str(),
                 ed.nEijukugoFlg ? "   (idioms: kemlook --dic idiom)" : "");
    PrintBlock("meaning:", ed.szIBuf, out);
    PrintBlock("examples:", ed.szReibunBuf, out);
    PrintBlock("inflections:", ed.szHenkaBuf, out);
}

} // namespace

int RunEiwa(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (!OneWord(args))
        return 2;
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    // nDirectFlg 1 asks for a match at the end of the word. nEngSizeFlg is 1 unless --full-width
    // is given.
    ed.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    ed.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    if (!SearchWord(args.words[0], ed.szSrchBuf, sizeof ed.szSrchBuf))
        return 2;
    LONG r = SrchEiwa(&ed, &fh);
    std::fprintf(out, "search (%s): %s (%d)\n", ed.nDirectFlg ? "reverse" : "forward",
                 ExplainWord(r), r);
    // A forward search loads the nearest headword after a miss.
    if (int status = PrintLoaded(ed, r, r == KEM_OK || ed.nDirectFlg != 1, PrintEntry, out);
        status >= 0)
        return status;
    // Reached only after PrintLoaded has printed an entry and returned -1. The steps, history and
    // list all act on that loaded record.
    RunEntryCommands(ed, fh, args, SrchEiwa, ListEiwa, PrintEntry, out);
    return r == KEM_OK ? 0 : 1;
}

int RunIdiom(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (args.words.empty()) {
        std::fputs("kemlook: give one to three words\n", stderr);
        return 2;
    }
    static EIDATA record; // 17 KiB: kept off the stack
    EIDATA *eid = &record;
    std::memset(eid, 0, sizeof *eid);
    eid->nModeFlg = args.Has("--check") ? KEM_IMODE_CHECK : KEM_IMODE_SEARCH;
    eid->nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    std::string words;
    // The words become one blank-separated string: "take" and "care" give "take care".
    for (const std::string &w : args.words)
        words += (words.empty() ? "" : " ") + w;
    if (!SearchWord(words, eid->szSrchBuf, sizeof eid->szSrchBuf))
        return 2;
    LONG r = SrchEijukugo(eid, &fh);
    std::fprintf(out, "idiom search%s: %s (%d)\n", eid->nModeFlg ? " (check)" : "",
                 ExplainIdiom(r), r);
    if (r == KEM_OK && eid->nModeFlg == KEM_IMODE_SEARCH) {
        // CRs are dropped, so each line break comes out as '\n' alone.
        for (char c : ToUtf8(eid->szIdiomBuf))
            if (c != '\r')
                std::fputc(c, out);
        std::fputc('\n', out);
    }
    // KEM_ERROR maps to 2. Any other failure, such as no idiom holding all the words, maps to 1.
    return r == KEM_OK ? 0 : r == KEM_ERROR ? 2 : 1;
}
