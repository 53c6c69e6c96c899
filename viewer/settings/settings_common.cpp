// What the three settings pages share: the button column, page switching,
// help, OK, cancel and close.
#include <iterator>

#include "dispatcher.h"
#include "settings_pages.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// Cancel, close and the end of OK: all three pages go, input method off.
void CloseAllPages(HWND hwnd) {
    // The input method goes off before the pages close; fEnvOpen is cleared last, so lookups stay
    // refused until every page is gone.
    WinSetImeMode(hwnd, false);
    for (int id : {IDD_ENVSET3, IDD_ENVSET2, IDD_ENVSET1})
        if (HWND page = EnvPage(id)) CloseViewerWindow(page);
    fEnvOpen = 0;
}

// The page buttons share their ids with the dialogs, so `target` names the page; it opens where
// `from` was and `from` is hidden, not closed.
void ShowPage(HWND from, int target) {
    HWND to = EnvPage(target);
    if (!to || to == from) return;
    SWP swp;
    WinQueryWindowPos(from, &swp);
    WinShowWindow(from, false);
    WinSetWindowPos(to, nullptr, swp.x, swp.y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    // The input method is on only for page 1, the page with typed paths and names.
    WinSetImeMode(to, target == IDD_ENVSET1);
    // Focus goes to the target page's own button for itself.
    WinSetFocus(WinWindowFromID(to, target));
}

}  // namespace

HWND EnvPage(int dlgId) {
    for (int i = 0; i < WinTbl.iCount; ++i)
        if (WindowCmdId(WinTbl.ahwnd[i]) == dlgId) return WinTbl.ahwnd[i];
    return nullptr;
}

MRESULT EnvPageMsg(HWND hwnd, int page, int panel, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_PLACE:
        PlaceViewerWindow(hwnd, page);
        // Only page 1 is shown and marks the settings open when placed; pages 2 and 3 stay hidden
        // until a page button shows them.
        if (page == IDD_ENVSET1) {
            fEnvOpen = 1;
            WinShowWindow(hwnd, true);
            WinSetImeMode(hwnd, true);
            WinSetFocus(WinWindowFromID(hwnd, IDC_ENV_PAGE1));
        }
        return 0;
    case WM_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, panel);
        return 0;
    case WM_CLOSE:
        CloseAllPages(hwnd);
        return 0;
    case WM_COMMAND: {
        int id = static_cast<int>(mp1);
        if (id >= IDC_ENV_PAGE1 && id <= IDC_ENV_PAGE3) ShowPage(hwnd, id);
        else if (id == IDC_ENV_HELP && hHelp) WinDisplayHelpPanel(hHelp, panel);
        else if (id == IDC_ENV_OK) {
            // Saving comes before closing, while the pages still hold what was typed.
            SaveSettings();
            CloseAllPages(hwnd);
        } else if (id == IDC_ENV_CANCEL || id == DID_CANCEL) CloseAllPages(hwnd);
        return 0;
    }
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void InstallSettingsPages() {
    const struct { int id; PFNWP proc; const DLGTEMPLATE *tmpl; } pages[] = {
        {IDD_ENVSET1, EnvSet1DlgProc, &dlgEnvSet1},
        {IDD_ENVSET2, EnvSet2DlgProc, &dlgEnvSet2},
        {IDD_ENVSET3, EnvSet3DlgProc, &dlgEnvSet3}};
    for (const auto &p : pages)
        if (VIEWERDIALOG *v = ViewerDialog(p.id); v && !v->proc) SetViewerDialog(p.id, p.proc, p.tmpl);
}
