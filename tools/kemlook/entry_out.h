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

// Prints indent, then the UTF-8 text with indent after each line break
// (CRs dropped), then a line break.
void PrintIndented(const std::string &utf8, const char *indent, FILE *out);

// One list page: numbered lines up to the first empty one, then the page
// flags and, with bInitials, the initial-letter flags.
void PrintList(const LISTDATA &l, bool bInitials, FILE *out);

// Runs --list N on the loaded entry of rec through list(&rec, &l, &fh):
// the first page, --pages, --skip next|prev and --select, printing each
// result, pages with print-list and a selected entry with print.
template <typename Rec, typename List, typename Print>
void RunList(Rec &rec, const LookArgs &args, long lines, KEMFHDL &fh, List list,
             Print print, FILE *out) {
    LISTDATA l;
    std::memset(&l, 0, sizeof l);
    l.nModeFlg = KEM_LIST_FIRST;
    l.nDispFlg = args.Has("--same") ? 0 : 1;
    l.iMaxLine = lines > 10 ? 10 : static_cast<LONG>(lines);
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

#endif
