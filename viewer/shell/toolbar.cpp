// The tool bar of dictionary buttons at the top of the main client.
#include <cstdio>

#include "dispatcher.h"
#include "kpa11y.h"
#include "kanwa_conditions.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// Sets the same enabled state on each listed tool-bar control.
void EnableButtons(std::initializer_list<int> ids, bool on) {
    for (int id : ids) WinEnableControl(hwndToolBar, id, on);
}

// The enabled dictionary button under a point of the tool bar (edges
// included), or 0.
int ButtonAt(HWND hwnd, LONG x, LONG y) {
    // Scans only the dictionary buttons 1001-1016, so the app-link button is never returned. The
    // <= tests count a point on the right or top edge, the lowest matching id wins, and x and y
    // must be in tool-bar coordinates.
    for (int id = IDT_KOKUGO; id <= IDT_OPT_LAST; ++id) {
        HWND b = WinWindowFromID(hwnd, id);
        SWP swp;
        if (!b || !WinIsWindowEnabled(b) || !WinQueryWindowPos(b, &swp)) continue;
        if (x >= swp.x && x <= swp.x + swp.cx && y >= swp.y && y <= swp.y + swp.cy) return id;
    }
    return 0;
}

}  // namespace

// Names a listener understands: a "逆" button says which dictionary it
// searches in reverse; option buttons carry the names the user gave.
static void NameButtons() {
    // Gives the bar itself a toolbar role and name before its buttons are named.
    WinSetAccessibleRole(hwndToolBar, KPROLE_TOOLBAR, "辞書ツールバー");
    const struct { int id; const char *name; } fixed[] = {
        {IDT_KOKUGO_REV, "国語 逆引き"}, {IDT_WAEI_REV, "和英 逆引き"},
        {IDT_EIWA_REV, "英和 逆引き"}, {IDT_IDIOM, "英熟語"}};
    for (const auto &f : fixed) WinSetAccessibleName(WinWindowFromID(hwndToolBar, f.id), f.name);
    // Option buttons come in pairs, the forward one at IDT_OPT_FIRST + 2n and its reverse right
    // after, so n = 2 gives 1013 and 1014. snprintf cuts a long reverse name to 95 characters.
    for (int n = 0; n < 4; ++n) {
        char name[96];
        int fwd = IDT_OPT_FIRST + 2 * n;
        WinSetAccessibleName(WinWindowFromID(hwndToolBar, fwd), Prf.szOptionName[n]);
        std::snprintf(name, sizeof name, "%s 逆引き", Prf.szOptionName[n]);
        WinSetAccessibleName(WinWindowFromID(hwndToolBar, fwd + 1), name);
    }
}

// Enables each button group from the availability tests on SrchState's modes. An option's forward
// button needs anOptCheck above 0 and its reverse button needs it above 1, so a value of 1 leaves
// only forward usable. Runs on UM_SETUP, which also renames the option buttons.
void UpdateToolBar() {
    EnableButtons({1001, 1002}, KokugoAvailable());
    EnableButtons({1003, 1004}, WaeiAvailable());
    EnableButtons({1005, 1006, 1007}, EiwaAvailable());
    EnableButtons({1008}, KanwaAvailable());
    for (int n = 0; n < 4; ++n) {
        int fwd = IDT_OPT_FIRST + 2 * n;
        WinEnableControl(hwndToolBar, fwd, anOptCheck[n] > 0);
        WinEnableControl(hwndToolBar, fwd + 1, anOptCheck[n] > 1);
        WinSetDlgItemText(hwndToolBar, fwd, Prf.szOptionName[n]);
    }
    WinSetDlgItemText(hwndToolBar, IDT_APPLINK, Prf.szAplName);
    NameButtons();
    WinShowWindow(WinWindowFromID(hwndToolBar, IDT_APPLINK), Prf.szAplFullPath[0] != '\0');
}

// Origin is bottom-left, so the bar's y is the space below the title bar, menu and two sizing
// borders minus its own height. The width spans the frame less both side borders and the height
// stays the same. If either position query fails, nothing moves.
void PlaceToolBar() {
    SWP frame, own;
    if (!WinQueryWindowPos(hwndFrame, &frame) || !WinQueryWindowPos(hwndToolBar, &own)) return;
    LONG top = frame.cy - WinQuerySysValue(SV_CYTITLEBAR) - WinQuerySysValue(SV_CYMENU) -
               2 * WinQuerySysValue(SV_CYSIZEBORDER);
    WinSetWindowPos(hwndToolBar, nullptr, 0, top - own.cy,
                    frame.cx - 2 * WinQuerySysValue(SV_CXSIZEBORDER), own.cy,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

MRESULT ToolBarDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        UpdateToolBar();
        return 0;
    case UM_PLACE:
        PlaceToolBar();
        return 0;
    // mp1 carries the button id, and ids outside 1001-1017 are ignored. The Kanwa button resets
    // its conditions before the selection is captured and the window opened.
    case WM_COMMAND: {
        int id = static_cast<int>(mp1);
        if (id < IDT_KOKUGO || id > IDT_APPLINK) return 0;
        if (id == IDT_KANWA) ResetKanwaConditions();
        CaptureSelection();
        OpenViewerWindow(id);
        return 0;
    }
    // The second mouse button over an enabled dictionary button starts a drag of that id; a press
    // elsewhere, or on the app link, does nothing.
    case WM_BUTTON2DOWN:
        if (int id = ButtonAt(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1))) StartDrag(id);
        return 0;
    case WM_HELP:
        AnswerHelpKey(mp1, HLP_MAIN);
        return 0;
    // Swallowing WM_CLOSE keeps the default procedure from closing the bar.
    case WM_CLOSE:
        return 0;  // the tool bar lives as long as the main window
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
