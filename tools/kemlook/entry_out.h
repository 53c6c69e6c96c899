// Printing what the word dictionaries load, and the list and history
// commands they share.
#ifndef KEM_TOOLS_KEMLOOK_ENTRY_OUT_H
#define KEM_TOOLS_KEMLOOK_ENTRY_OUT_H

#include <cstdio>
#include <cstring>
#include <string>

#include "explain.h"
#include "kemdll.h"
#include "look_args.h"
#include "steps.h"

// Prints indent, then the UTF-8 text with indent after each line break
// (CRs dropped), then a line break.
void PrintIndented(const std::string &utf8, const char *indent, FILE *out);

// One list page: numbered lines up to the first empty one, then the page
// flags and, with bInitials, the initial-letter flags.
void PrintList(const LISTDATA &l, bool bInitials, FILE *out);

// Whether exactly one word is given to look up; says so on standard error
// otherwise.
bool OneWord(const LookArgs &args);

// The word to look up into a request's search buffer; says why on standard
// error when it cannot go there.
bool SearchWord(const std::string &utf8, char *buf, size_t size);

// The first-page request of --list N (at most ten lines a page; --same
// keeps homonyms apart).
LISTDATA FirstListRequest(const LookArgs &args, long lines);

// After a word search: the exit status when there is no entry to show (2
// for an error, 1 when nothing was found and nothing loaded), or -1 once
// the loaded entry is printed (the nearest headword after a miss).
template <typename Rec, typename Print>
int PrintLoaded(const Rec &rec, LONG r, bool loaded, Print print, FILE *out) {
    if (r == KEM_ERROR)
        return 2;
    if (!loaded)
        return 1;
    if (r != KEM_OK)
        std::fputs("showing the nearest headword:\n", out);
    print(rec, out);
    return -1;
}

// Runs --list N on the loaded entry of rec through list(&rec, &l, &fh):
// the first page, --pages, --skip next|prev and --select, printing each
// result, pages with print-list and a selected entry with print.
template <typename Rec, typename List, typename Print>
void RunList(Rec &rec, const LookArgs &args, long lines, KEMFHDL &fh, List list,
             Print print, FILE *out) {
    LISTDATA l = FirstListRequest(args, lines);
    LONG s = list(&rec, &l, &fh);
    std::fprintf(out, "list: %s (%d)\n", ExplainList(s), s);
    if (s != KEM_OK)
        return;
    PrintList(l, true, out);
    // Pages first, then an initial jump, then a selection.
    for (long n = args.Number("--pages", 1); n > 1; --n) {
        l.nModeFlg = KEM_LIST_NEXT_PAGE;
        s = list(&rec, &l, &fh);
        std::fprintf(out, "next page: %s (%d)\n", ExplainList(s), s);
        if (s != KEM_OK)
            break;
        PrintList(l, true, out);
    }
    const std::string skip = args.Value("--skip");
    if (skip == "next" || skip == "prev") {
        l.nModeFlg = skip == "next" ? KEM_LIST_NEXT_ROW : KEM_LIST_PREV_ROW;
        s = list(&rec, &l, &fh);
        std::fprintf(out, "%s initial: %s (%d)\n", skip.c_str(), ExplainList(s), s);
        if (s == KEM_OK)
            PrintList(l, true, out);
    }
    if (long sel = args.Number("--select", -1); sel >= 0) {
        l.nModeFlg = static_cast<LONG>(sel);
        s = list(&rec, &l, &fh);
        std::fprintf(out, "select %ld: %s (%d)\n", sel, ExplainList(s), s);
        if (s == KEM_OK)
            print(rec, out);
    }
}

// Finds the entry of rec again from its history record alone (--history)
// and prints it: the records whose history mode is KEM_MODE_HISTORY.
template <typename Rec, typename Search, typename Print>
void RunHistory(const Rec &rec, KEMFHDL &fh, Search search, Print print, FILE *out) {
    Rec again;
    std::memset(&again, 0, sizeof again);
    std::memcpy(again.aHistory, rec.aHistory, sizeof rec.aHistory);
    again.nModeFlg = KEM_MODE_HISTORY;
    again.nEngSizeFlg = rec.nEngSizeFlg;
    LONG s = search(&again, &fh);
    std::fprintf(out, "history: %s\n", ExplainWord(s));
    if (s == KEM_OK)
        print(again, out);
}

// What the English-Japanese and option searches do with a loaded entry:
// --next/--prev steps, --history and --list N.
template <typename Rec, typename Search, typename List, typename Print>
void RunEntryCommands(Rec &rec, KEMFHDL &fh, const LookArgs &args, Search search, List list,
                      Print print, FILE *out) {
    RunSteps(rec, fh, args, search, print, ExplainWord, out);
    if (args.Has("--history"))
        RunHistory(rec, fh, search, print, out);
    if (long lines = args.Number("--list", 0); lines > 0)
        RunList(rec, args, lines, fh, list, print, out);
}

#endif
