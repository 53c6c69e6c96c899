// The viewer's command line. Its texts are English: they go to a terminal
// whose character set the program does not know.
#include "command_line.h"

#include <time.h>

#include <cstring>

#include "kpsys.h"
#include "startup.h"

// Printed for --help and -h.
const char szViewerUsage[] =
    "usage: kemos2                     run the dictionary viewer\n"
    "       kemos2 --lookup WORD       look WORD up in the running viewer\n"
    "       kemos2 --lookup-selection  look the selected text up (the clipboard's\n"
    "                                  where the desktop has no primary selection)\n"
    "       kemos2 --help              show this text\n"
    "A viewer is started when none runs.\n";

namespace {

bool Refuse(VIEWERARGS *args, const std::string &why) {
    args->error = why;
    return false;
}

bool TakeWord(const char *utf8, VIEWERARGS *args) {
    // The UTF-8 word is converted into args->word as Shift-JIS; text the conversion rejects
    // refuses the whole line.
    if (!KpTextFromUtf8(utf8, std::strlen(utf8), &args->word))
        return Refuse(args, "the word must be UTF-8 text of one line that Shift-JIS can hold");
    args->mode = VIEWER_LOOKUP;
    return true;
}

}  // namespace

bool ParseViewerArgs(int argc, char **argv, VIEWERARGS *args) {
    *args = VIEWERARGS{};
    const char kLookupIs[] = "--lookup=";
    bool any = false;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // Only one argument is accepted; "--lookup WORD" counts as one because it advances i past
        // the word, so "--lookup a b" refuses "b".
        if (any) return Refuse(args, std::string("unexpected argument '") + a + "'");
        any = true;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            args->mode = VIEWER_USAGE;
        } else if (std::strcmp(a, "--lookup-selection") == 0) {
            args->mode = VIEWER_LOOKUP_SELECTION;
        } else if (std::strcmp(a, "--lookup") == 0) {
            if (i + 1 >= argc) return Refuse(args, "--lookup needs a word");
            if (!TakeWord(argv[++i], args)) return false;
        } else if (std::strncmp(a, kLookupIs, sizeof kLookupIs - 1) == 0) {
            if (!TakeWord(a + sizeof kLookupIs - 1, args)) return false;
        } else {
            return Refuse(args, std::string("unknown option '") + a + "'");
        }
    }
    return true;
}

bool HandToRunningViewer(const std::string &sjis) {
    // Up to 50 tries 100 ms apart, so about five seconds for a viewer that holds the instance but
    // is still starting.
    for (int tries = 0; tries < 50; ++tries) {
        if (WinSendInstanceText(ViewerInstanceName(), sjis.c_str())) return true;
        // A viewer that holds the instance but does not listen yet is still
        // starting; none at all means this start becomes the viewer.
        if (!WinQueryInstance(ViewerInstanceName())) return false;
        struct timespec pause{0, 100 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return false;
}
