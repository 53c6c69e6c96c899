// The settings pages as the user switches through them, and the help window.
#include "shots_settings.h"

#include <cstdio>

#include "dispatcher.h"
#include "settings_pages.h"
#include "shots_common.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"

namespace {

}  // namespace

bool ShotSettingsAndHelp(const std::string &dir) {
    // OpenViewerWindow refuses the settings pages while any dictionary window is open, so all
    // windows are closed first.
    CloseAllWindows();
    OpenViewerWindow(IDD_ENVSET1);
    Settle();
    bool ok = true;
    const int pages[] = {IDD_ENVSET1, IDD_ENVSET2, IDD_ENVSET3};
    for (int i = 0; i < 3; ++i) {
        HWND page = EnvPage(pages[i]);
        // Each later page is reached by sending its dialog id as a command to the page before it.
        if (i > 0 && EnvPage(pages[i - 1]))
            WinSendMsg(EnvPage(pages[i - 1]), WM_COMMAND, pages[i], CMDSRC_PUSHBUTTON);
        Settle();
        std::string file = dir + "/settings-" + std::to_string(i + 1) + ".png";
        // ok comes last in the && so Saved runs for every file, even after an earlier one failed.
        ok = Saved(page && WinGrabWindow(hwndFrame, file.c_str()), file) && ok;
    }
    // Cancel closes the pages without calling SaveSettings, so taking the pictures changes no
    // setting.
    if (HWND page = EnvPage(IDD_ENVSET3)) WinSendMsg(page, WM_COMMAND, IDC_ENV_CANCEL, CMDSRC_PUSHBUTTON);
    Settle();
    const struct { int panel; const char *name; } help[] = {
        {90, "help-panel"}, {0, "help-contents"}, {HELP_PANEL_INDEX, "help-index"}};
    for (const auto &h : help) {
        std::string file = dir + "/" + h.name + ".png";
        bool shown = hHelp && WinDisplayHelpPanel(hHelp, h.panel);
        Settle();
        ok = Saved(shown && WinGrabHelpWindow(hHelp, file.c_str()), file) && ok;
    }
    return ok;
}
