// kemos2_shots: runs the viewer's start-up in the current directory and
//   kemos2_shots OUTDIR        saves pictures of the main window, each menu,
//                              the about box, the input dialogs, the list
//                              and the candidate window, the display
//                              windows, the settings pages, the help
//                              window and the history dialog into OUTDIR,
//                              then quits
//                              as the user would (writing the window position);
//   kemos2_shots --first-paint prints the wall-clock time (ns) at which the
//                              main window was first painted, then quits;
//   kemos2_shots --display-time N  times N Kokugo searches from the engine
//                              call to the display window's first paint and
//                              prints each (µs) and the median.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dispatcher.h"
#include "kpmenu.h"
#include "shots_common.h"
#include "shots_display.h"
#include "shots_history.h"
#include "shots_input.h"
#include "shots_settings.h"
#include "startup.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

PFNWP pfnClient;
bool fPainted;

MRESULT PaintWatch(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MRESULT r = pfnClient(hwnd, msg, mp1, mp2);
    if (msg == WM_PAINT && !fPainted) {
        fPainted = true;
        timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
        WinPostMsg(hwndClient, WM_CLOSE);
    }
    return r;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[1], "--display-time") == 0)) {
        std::fprintf(stderr, "usage: kemos2_shots OUTDIR | --first-paint | --display-time N\n");
        return 2;
    }
    if (!WinInitialize(argc, argv)) return 1;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&OpenKemdic), &info) && info.dli_fname)
        std::snprintf(szEngineLibrary, sizeof szEngineLibrary, "%s", info.dli_fname);
    bool firstPaint = std::strcmp(argv[1], "--first-paint") == 0;
    int rc = 0;
    if (ViewerStart()) {
        if (argc == 3) {
            Settle();
            long median = MeasureDisplayOpen(std::atoi(argv[2]));
            std::printf("median %ld us\n", median);
            rc = median < 0 ? 1 : 0;
        } else if (firstPaint) {
            pfnClient = WinSubclassWindow(hwndClient, PaintWatch);
            WinRunMessageLoop();
            rc = fPainted ? 0 : 1;
        } else {
            std::string out = argv[1];
            Settle();
            bool ok = Saved(WinGrabWindow(hwndFrame, (out + "/main.png").c_str()), out + "/main.png");
            const struct { int id; const char *name; } menus[] = {
                {IDM_FILE, "menu-file"}, {IDM_DICT, "menu-dict"}, {IDM_EDIT, "menu-edit"},
                {IDM_WINDOW, "menu-window"}, {IDM_OTHER, "menu-other"}, {IDM_HELP, "menu-help"}};
            HWND menu = WinQueryMenu(hwndFrame);
            for (auto &m : menus) {
                WinPopupSubmenu(menu, m.id);
                Settle();
                std::string file = out + "/" + m.name + ".png";
                ok = Saved(WinGrabSubmenu(menu, m.id, file.c_str()), file) && ok;
            }
            OpenViewerWindow(IDD_ABOUT);
            Settle();
            ok = Saved(WinGrabWindow(NewestVisibleWindow(GROUP_AUX), (out + "/about.png").c_str()),
                      out + "/about.png") && ok;
            ok = ShotInputWindows(out) && ok;
            CloseAllWindows();
            ok = ShotDisplayWindows(out) && ok;
            CloseAllWindows();
            ok = ShotSettingsAndHelp(out) && ok;
            ok = ShotHistory(out) && ok;
            WinPostMsg(hwndClient, WM_CLOSE);
            WinRunMessageLoop();
            rc = ok ? 0 : 1;
        }
        ViewerTerminate();
    }
    ViewerCleanup();
    WinTerminate();
    return rc;
}
