/*
 * Runs a lookup in the Kokugo or Waei dictionary through SrchKokuWa. RunKokuWa fills a zeroed
 * JDATA from the arguments, searches once and prints the outcome and any loaded entry. It then
 * steps, follows a cross link and lists, all from that same record. The record's fields carry
 * state from one call to the next, so --link starts from whatever entry the search and steps left
 * loaded.
 */
#include "kokuwa_cmd.h"

#include <cstring>
#include <string>

#include "entry_out.h"
#include "text_out.h"

namespace {

void PrintEntry(const JDATA &jd, FILE *out) {
    // A dictionary flag of 0 is tagged 国語 and any other value 和英; the headword, notation and
    // meaning buffers are converted from Shift-JIS before printing.
    std::fprintf(out, "[%s] %s【%s】%s\n", jd.nDicFlg == 0 ? "国語" : "和英",
                 ToUtf8(jd.szMBuf).c_str(), ToUtf8(jd.szHBuf).c_str(),
                 jd.nHaseiFlg ? " (derived notation)" : "");
    PrintIndented(ToUtf8(jd.szIBuf), "  ", out);
}

} // namespace

int RunKokuWa(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (!OneWord(args))
        return 2;
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    // Any --dic other than "waei" searches with flag 0.
    jd.nDicFlg = args.dic == "waei" ? 1 : 0;
    jd.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    jd.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    jd.nModeFlg = args.Has("--notation") ? KEM_JMODE_NOTATION : KEM_MODE_SEARCH;
    if (!SearchWord(args.words[0], jd.szSrchBuf, sizeof jd.szSrchBuf))
        return 2;

    LONG r = SrchKokuWa(&jd, &fh);
    std::fprintf(out, "search: %s (%d)\n", ExplainKokuWa(r), r);
    // A forward reading search loads the nearest headword after a miss.
    bool loaded = r == KEM_OK || (jd.nKindFlg == 0 && jd.nDirectFlg == 0);
    // A non-negative result from PrintLoaded becomes the exit status at once; only a negative one
    // lets steps, link and list run.
    if (int status = PrintLoaded(jd, r, loaded, PrintEntry, out); status >= 0)
        return status;

    // Steps, link and list work on the loaded entry.
    RunSteps(jd, fh, args, SrchKokuWa, PrintEntry, ExplainKokuWa, out);
    if (args.Has("--link")) {
        jd.nDicFlg = 1 - jd.nDicFlg;
        jd.nModeFlg = KEM_JMODE_LINK;
        LONG s = SrchKokuWa(&jd, &fh);
        std::fprintf(out, "link: %s\n", ExplainKokuWa(s));
        if (s == KEM_OK)
            PrintEntry(jd, out);
    }
    if (long lines = args.Number("--list", 0); lines > 0) {
        LISTDATA l = FirstListRequest(args, lines);
        LONG s = ListKokuWa(&jd, &l, &fh);
        if (s != KEM_OK)
            std::fprintf(out, "list: %s (%d)\n", s == KEM_LIST_NONE ? ExplainList(s) : "failed", s);
        else
            PrintList(l, false, out);
    }
    // The exit status follows the first search only; failed steps, links or lists do not change
    // it.
    return r == KEM_OK ? 0 : 1;
}
