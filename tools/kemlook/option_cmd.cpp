/*
 * Looks a word up in one of four option dictionaries. OptionNumber maps the --dic value to 1-4,
 * and SetOptionNames writes --opt1 ... --opt4 into the handle before it is opened. RunOption fills
 * a zeroed ODATA, searches with SrchOption and prints the result. It then passes the loaded record
 * to RunEntryCommands for the later commands.
 */
#include "option_cmd.h"

#include <cstring>
#include <string>

#include "entry_out.h"
#include "text_out.h"

namespace {

void PrintEntry(const ODATA &od, FILE *out) {
    std::fprintf(out, "[option %d] %s\n", static_cast<int>(od.nOptionNo),
                 ToUtf8(od.szMBuf).c_str());
    PrintIndented(ToUtf8(od.szIBuf), "  ", out);
}

} // namespace

int OptionNumber(const std::string &dic) {
    // Only the exact strings "opt1" to "opt4" match; "opt5", "opt10" or "Opt1" give 0.
    if (dic.size() == 4 && dic.compare(0, 3, "opt") == 0 && dic[3] >= '1' && dic[3] <= '4')
        return dic[3] - '0';
    return 0;
}

bool SetOptionNames(const LookArgs &args, KEMFHDL &fh) {
    char *names[] = {fh.szOpt1Name, fh.szOpt2Name, fh.szOpt3Name, fh.szOpt4Name};
    for (int n = 1; n <= 4; ++n) {
        const std::string v = args.Value("--opt" + std::to_string(n));
        // szOpt1Name's size is the limit for all four slots, and the terminator needs a byte, so a
        // name must be shorter than that buffer. An absent option copies "", which clears its
        // slot.
        if (v.size() >= sizeof fh.szOpt1Name)
            return false;
        std::memcpy(names[n - 1], v.c_str(), v.size() + 1);
    }
    return true;
}

int RunOption(const LookArgs &args, KEMFHDL &fh, FILE *out) {
    if (!OneWord(args))
        return 2;
    ODATA od;
    std::memset(&od, 0, sizeof od);
    od.nOptionNo = OptionNumber(args.dic);
    od.nDirectFlg = args.Has("--reverse") ? 1 : 0;
    od.nEngSizeFlg = args.Has("--full-width") ? 0 : 1;
    if (!SearchWord(args.words[0], od.szSrchBuf, sizeof od.szSrchBuf))
        return 2;

    LONG r = SrchOption(&od, &fh);
    // nKindFlg and nDirectFlg are read after the search, so the label reflects what SrchOption
    // left in the record.
    std::fprintf(out, "search (%s%s): %s (%d)\n", od.nKindFlg ? "notation" : "reading",
                 od.nDirectFlg ? ", reverse" : "", ExplainWord(r), r);
    // A forward reading search loads the nearest headword after a miss.
    bool loaded = r == KEM_OK || (od.nKindFlg == 0 && od.nDirectFlg == 0);
    if (int status = PrintLoaded(od, r, loaded, PrintEntry, out); status >= 0)
        return status;
    RunEntryCommands(od, fh, args, SrchOption, ListOption, PrintEntry, out);
    // As with the other dictionaries, only the first search decides between 0 and 1.
    return r == KEM_OK ? 0 : 1;
}
