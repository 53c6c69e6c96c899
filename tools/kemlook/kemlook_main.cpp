// kemlook: looks words up in a dictionary set from the command line.
// Input and output are UTF-8.
#include <cstdio>
#include <cstring>
#include <string>

#include "eiwa_cmd.h"
#include "kanji_cmd.h"
#include "kemdll.h"
#include "kokuwa_cmd.h"
#include "look_args.h"
#include "option_cmd.h"
#include "status.h"

namespace {

// The usage text goes to standard output for --help. It goes to standard error on every usage
// failure, after the reason when there is one.
const char kUsage[] =
    "usage: kemlook --dir DIR --status\n"
    "       kemlook --dir DIR --dic koku|waei [options] WORD\n"
    "       kemlook --dir DIR --dic kanji [KANJI | --code C | conditions] [options]\n"
    "       kemlook --dir DIR --optN FILE --dic optN [options] WORD   (N = 1-4)\n"
    "       kemlook --dir DIR --dic eiwa [options] WORD\n"
    "       kemlook --dir DIR --dic idiom [--check] WORD [WORD [WORD]]\n"
    "\n"
    "  --status        which dictionary files open, their stamps and areas\n"
    "  --dic koku      the Japanese dictionary; waei: Japanese-English\n"
    "  --dic eiwa      English-Japanese (derived forms found too); idiom: idioms\n"
    "                  holding every word given (--check: only whether any)\n"
    "  --reverse       match the end of the word instead of its start\n"
    "  --notation      search the written form only (no reading search)\n"
    "  --next N        step N entries forward after the search\n"
    "  --prev N        step N entries back after the search\n"
    "  --link          show the other dictionary's meaning of the headword\n"
    "  --list N        a list page of N lines (1-10) from the entry\n"
    "  --same          with --list: only entries of the same word\n"
    "  --full-width    English letters and digits full width\n"
    "  --optN FILE     option dictionary N (.usr or .opt) in DIR\n"
    "  --history       option dictionaries and eiwa: find the entry again by its\n"
    "                  history record\n"
    "  --pages N       with --list: show N pages\n"
    "  --skip next|prev  with --list: jump to the next or previous initial\n"
    "  --select K      with --list: load line K\n"
    "\n"
    "  --dic kanji     the kanji dictionary: a kanji, or --code HEX (JIS; with\n"
    "                  --sjis Shift-JIS, with --kuten four kuten digits), or up\n"
    "                  to four of --part, --radical, --strokes, --reading, each\n"
    "                  its own condition (--part 子 --part 冖 finds 学)\n"
    "  --pick N        the N-th radical candidate; --entry N: N-th kanji\n"
    "  --next/--prev N step through the JIS table; --variants cycles variants\n"
    "  --palette       the reference characters: radicals, then components\n"
    "\n"
    "A word with kanji is searched by its written form, one in kana by its\n"
    "reading. Exit status: 0 found, 1 not found, 2 error.\n";

} // namespace

int main(int argc, char **argv) {
    LookArgs args;
    std::string error;
    // A parse error prints its reason and the usage and exits with 2, like every other usage
    // error.
    if (!ParseLookArgs(argc, argv, args, error)) {
        std::fprintf(stderr, "kemlook: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // --help is checked only after parsing succeeds, so a malformed command line fails even when
    // it contains --help.
    if (args.Has("--help") || args.Has("-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Every run needs the set directory, --status included.
    if (args.dir.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // --status works from the directory name alone and returns before any handle is opened.
    if (args.Has("--status"))
        return PrintStatus(args.dir, stdout);

    KEMFHDL fh;
    // The handle is zeroed first, so any option name that is not set stays empty. The names are
    // put in before OpenKemdic is called.
    std::memset(&fh, 0, sizeof fh);
    if (!SetOptionNames(args, fh)) {
        std::fputs("kemlook: an option dictionary name is too long\n", stderr);
        return 2;
    }
    OpenKemdic(&fh, args.dir.c_str()); // what failed shows in the handles
    int status;
    if (args.dic == "koku" || args.dic == "waei") {
        // koku and waei both need hDozure04, plus file 01 for koku or 06 for waei. A handle of -1
        // is taken to mean that file did not open, and the run stops with 2 before any search.
        if (fh.hDozure04 == -1 || (args.dic == "koku" ? fh.hKemdic01 : fh.hKemdic06) == -1) {
            std::fputs("kemlook: that dictionary is not available here (see --status)\n", stderr);
            status = 2;
        } else {
            status = RunKokuWa(args, fh, stdout);
        }
    } else if (args.dic == "kanji") {
        if (fh.hKemdic02 == -1) {
            std::fputs("kemlook: that dictionary is not available here (see --status)\n", stderr);
            status = 2;
        } else {
            status = RunKanji(args, fh, stdout);
        }
    } else if (args.dic == "eiwa" || args.dic == "idiom") {
        // eiwa and idiom both read from hKemdic05.
        if (fh.hKemdic05 == -1) {
            std::fputs("kemlook: that dictionary is not available here (see --status)\n", stderr);
            status = 2;
        } else {
            status = args.dic == "eiwa" ? RunEiwa(args, fh, stdout) : RunIdiom(args, fh, stdout);
        }
    } else if (int n = OptionNumber(args.dic); n != 0) {
        if (fh.hKemOption[n - 1] == -1) {
            std::fputs("kemlook: that option dictionary is not available (see --optN)\n", stderr);
            status = 2;
        } else {
            status = RunOption(args, fh, stdout);
        }
    } else {
        std::fprintf(stderr, "kemlook: unknown dictionary '%s'\n%s", args.dic.c_str(), kUsage);
        status = 2;
    }
    // CloseKemdic runs on every path after OpenKemdic, including the ones where the dictionary was
    // not available.
    CloseKemdic(&fh);
    return status;
}
