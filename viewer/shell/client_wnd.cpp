// The main window's client: timer, minimum width, painting, menu enabling,
// commands and closing.
#include <cstring>

#include "dispatcher.h"
#include "history_file.h"
#include "kanwa_conditions.h"
#include "lookup.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// Applied in WM_SIZE only while the frame is neither minimised nor maximised.
constexpr LONG kMinClientWidth = 485;

void Enable(HWND menu, std::initializer_list<int> ids, bool on) {
    for (int id : ids) WinEnableMenuItem(menu, id, on);
}

bool IsDisplayId(int cmdId) { return cmdId >= IDD_KOKUDSP && cmdId <= IDD_OPTNDSP; }

// Enables each submenu's items just before it drops down, going by what is open at that moment
// rather than tracking state continuously.
void InitMenu(int submenu) {
    HWND menu = WinQueryMenu(hwndFrame);
    switch (submenu) {
    case IDM_DICT:  // both the "辞書" menu and the "新規Window" submenu
        Enable(menu, {104, 105, 120, 121}, KokugoAvailable());
        Enable(menu, {106, 107, 122, 123}, WaeiAvailable());
        Enable(menu, {108, 109, 110, 124, 125, 126}, EiwaAvailable());
        Enable(menu, {111, 127}, KanwaAvailable());
        for (int n = 0; n < 4; ++n) {
            // Option n owns two items in each range: for n = 1 these are 114 and 130, enabled when
            // anOptCheck[1] is above 0, and 115 and 131, enabled only when it is 2 or more.
            Enable(menu, {112 + 2 * n, 128 + 2 * n}, anOptCheck[n] > 0);
            Enable(menu, {113 + 2 * n, 129 + 2 * n}, anOptCheck[n] >= 2);
        }
        break;
    case IDM_EDIT:
        // Both items are disabled first; Copy returns once any window is open, and Paste only when
        // the last window in the table is not a display window.
        Enable(menu, {IDM_COPY, IDM_PASTE}, false);
        if (WinTbl.iCount > 0) {
            WinEnableMenuItem(menu, IDM_COPY, true);
            if (!IsDisplayId(WinTbl.anCmdId[WinTbl.iCount - 1]))
                WinEnableMenuItem(menu, IDM_PASTE, true);
        }
        break;
    case IDM_WINDOW:
        Enable(menu, {IDM_TILE, IDM_CASCADE, IDM_CLOSEALL}, WinTbl.iCount > 0);
        break;
    }
}

// Dictionary commands: 104-119 open 1001-1016 in order; 120-135 the same in
// a new window.
void DictCommand(int cmd) {
    bool newWindow = cmd >= IDM_NEWWIN_FIRST;
    // k is the command's place within its own range, so the third entry of either range gives k =
    // 2 and opens IDT_KOKUGO + 2.
    int k = cmd - (newWindow ? IDM_NEWWIN_FIRST : IDM_DICT_FIRST);
    // Set before opening; Open and OpenViewerWindow clear it again when no window results.
    if (newWindow) fForceNew = 1;
    if (cmd == IDM_KANWA || cmd == IDM_NEWWIN_KANWA) ResetKanwaConditions();
    OpenViewerWindow(IDT_KOKUGO + k);
}

void Command(HWND hwnd, int cmd) {
    // One test covers both ranges, and DictCommand tells them apart.
    if (cmd >= IDM_DICT_FIRST && cmd <= IDM_NEWWIN_LAST) {
        DictCommand(cmd);
        return;
    }
    switch (cmd) {
    case IDM_PRINT: PrintClipboard(); break;
    // Posted rather than handled here, so Exit closes the viewer through the same WM_CLOSE path as
    // the frame's close button.
    case IDM_EXIT: WinPostMsg(hwnd, WM_CLOSE); break;
    case IDM_COPY: CopyCommand(); break;
    case IDM_PASTE: PasteCommand(); break;
    case IDM_TILE: TileWindows(); break;
    case IDM_CASCADE: CascadeWindows(); break;
    case IDM_CLOSEALL: CloseAllWindows(); break;
    case IDM_SETTINGS: OpenViewerWindow(IDD_ENVSET1); break;
    case IDM_HISTORY: OpenViewerWindow(IDD_HISTORY); break;
    case IDM_HELPINDEX:
        if (hHelp) WinDisplayHelpPanel(hHelp, 0);
        break;
    case IDM_HELPKEYS:
        if (hHelp) WinDisplayHelpPanel(hHelp, HELP_PANEL_INDEX);
        break;
    case IDM_ABOUT: OpenViewerWindow(IDD_ABOUT); break;
    }
}

}  // namespace

void EditMenuUpdate(HWND hwnd, bool enable) {
    HWND menu = WinQueryMenu(hwndFrame);
    WinEnableMenuItem(menu, IDM_COPY, enable);
    // Paste is offered only when enabling and the window is not a display window; disabling always
    // turns both items off.
    WinEnableMenuItem(menu, IDM_PASTE, enable && !IsDisplayId(WindowCmdId(hwnd)));
}

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_CREATE:
        // The first timer fires 100 ms after creation; WM_TIMER then restarts it at 1000 ms.
        WinStartTimer(hwnd, TID_AUTOSEARCH, 100);
        return 0;
    case WM_TIMER:
        // The first check 100 ms after creation, then 1000 ms after the
        // previous one finished.
        WinStopTimer(hwnd, TID_AUTOSEARCH);
        // The check is skipped while an earlier automatic search is still pending, so requests
        // never pile up.
        if (!fAutoPending) AutoSearchCheck();
        WinStartTimer(hwnd, TID_AUTOSEARCH, 1000);
        return 0;
    case WM_SIZE: {
        SWP frame{};
        if (!WinQueryWindowPos(hwndFrame, &frame)) return 0;  // still being created
        // Only the width is forced up to kMinClientWidth; the frame keeps its current height.
        if (SHORT1FROMMP(mp2) < kMinClientWidth && !(frame.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)))
            WinSetWindowPos(hwndFrame, nullptr, 0, 0, kMinClientWidth, frame.cy, SWP_SIZE);
        if (hwndToolBar) PlaceToolBar();
        return 0;
    }
    case WM_PAINT: {
        RECTL rcl;
        HPS hps = WinBeginPaint(hwnd, &rcl);
        WinFillRect(hps, &rcl, CLR_WHITE);
        WinEndPaint(hps);
        return 0;
    }
    case WM_INITMENU:
        InitMenu(static_cast<int>(mp1));
        return 0;
    case WM_MOUSEMOVE:
    case WM_BUTTON2UP:
        // Moves and button-2 releases belong to a drag while one is under way; otherwise they fall
        // through to default handling.
        if (DragMessage(msg, mp1)) return 0;
        break;
    case WM_HELP:  // Shift+F1 on the main window (F1 is the Kokugo key)
        if (mp1 == HELP_SHIFT && hHelp) WinDisplayHelpPanel(hHelp, HLP_MAIN);
        return 0;
    case UM_LOOKUP:
        // Lookups, default searches and commands are all ignored until fCmdReady is set.
        if (fCmdReady) TakeNextLookup();
        return 0;
    case UM_DEFSEARCH:
        // F1 in any window ends here through AnswerHelpKey; IDM_DICT_FIRST gives k = 0, opening
        // IDT_KOKUGO.
        if (KokugoAvailable() && fCmdReady) Command(hwnd, IDM_DICT_FIRST);
        return 0;
    case WM_COMMAND:
        if (fCmdReady) Command(hwnd, static_cast<int>(mp1));
        return 0;
    case WM_CLOSE:
        // The timer and input mode are stopped and all viewer windows closed before break lets
        // default processing close the main window.
        WinStopTimer(hwnd, TID_AUTOSEARCH);
        WinSetImeMode(hwnd, false);
        CloseAllWindows();
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
