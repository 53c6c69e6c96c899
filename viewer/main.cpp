// The viewer program KEMOS2.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "command_line.h"
#include "lookup.h"
#include "startup.h"
#include "viewer_state.h"

int main(int argc, char **argv) {
    // The usage needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(szViewerUsage, stdout);
            return 0;
        }
    if (!WinInitialize(argc, argv)) return 1;
    VIEWERARGS args;
    if (!ParseViewerArgs(argc, argv, &args)) {
        std::fprintf(stderr, "kemos2: %s\n%s", args.error.c_str(), szViewerUsage);
        WinTerminate();
        return 2;
    }
    std::string word = args.word;
    if (args.mode == VIEWER_LOOKUP_SELECTION &&
        (!WinQuerySelectionText(&word) || LookupText(word).empty())) {
        std::fputs("kemos2: no text is selected\n", stderr);
        WinTerminate();
        return 1;
    }
    // A selection may be long and hold several lines: only its word travels.
    word = LookupText(word);
    if (args.mode != VIEWER_RUN && HandToRunningViewer(word)) {
        WinTerminate();
        return 0;
    }
    WinQuitOnTerminate();
    // The engine library this program was loaded with.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&OpenKemdic), &info) && info.dli_fname)
        std::snprintf(szEngineLibrary, sizeof szEngineLibrary, "%s", info.dli_fname);
    if (ViewerStart()) {
        if (args.mode != VIEWER_RUN) PostLookup(word);
        WinRunMessageLoop();
        ViewerTerminate();
    }
    ViewerCleanup();
    WinTerminate();
    return 0;
}
