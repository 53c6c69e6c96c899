// The main window's client: minimum size, placement of its children,
// commands, menu enabling and painting.
#include <tuple>

#include "kemut.h"

namespace {

// The smallest frame allowed, the same 640 by 480 that start-up gives the frame.
constexpr LONG kMinCx = 640, kMinCy = 480;

// Only the five editing and selection dialogs count here. The about and find dialogs do not block
// opening a selection or exiting.
bool AnyWorkDialog() { return hwndFile || hwndConv || hwndAded || hwndEdit || hwndJadd; }

// Does nothing for a closed dialog, so a focus command can be aimed at both selection dialogs at
// once.
void Focus(HWND dlg, int id) {
    if (dlg) WinSetFocus(WinWindowFromID(dlg, id));
}

// Refused while any work dialog is open. UM_TBAR 0 disables the tool bar and the four file menu
// items before the dialog opens, and ReturnToIdle enables them again.
void OpenSelection(int id, int mode) {
    if (AnyWorkDialog()) return;
    nFileMode = mode;
    WinSendMsg(hwndTBar, UM_TBAR, 0);
    OpenWorkDialog(id);
}

// Copy and paste reach only the text fields of the correct and add dialogs.
void ClipboardCommand(ULONG msg) {
    // The clipboard message goes only to the focused control, and only when that control is one of
    // the two text fields of an open correct or add dialog.
    HWND focus = WinQueryFocus();
    for (auto [dlg, a, b] : {std::tuple{hwndEdit, IDC_EDIT_MIDASI, IDC_EDIT_IMI},
                             std::tuple{hwndJadd, IDC_JADD_MIDASI, IDC_JADD_IMI}})
        if (dlg && focus && (focus == WinWindowFromID(dlg, a) || focus == WinWindowFromID(dlg, b)))
            WinSendMsg(focus, msg);
}

void Escape() {
    HWND dlg = nullptr;
    int id = 0;
    // Only the first open dialog in this order gets the Escape, posted to it as its Cancel
    // command.
    if (hwndFile) dlg = hwndFile, id = IDC_FILE_CANCEL;
    else if (hwndConv) dlg = hwndConv, id = IDC_CONV_CANCEL;
    else if (hwndFind) dlg = hwndFind, id = IDC_FIND_CANCEL;
    else if (hwndAded) dlg = hwndAded, id = IDC_ADED_CANCEL;
    else if (hwndEdit) dlg = hwndEdit, id = IDC_EDIT_CANCEL;
    else if (hwndJadd) dlg = hwndJadd, id = IDC_JADD_CANCEL;
    if (dlg) WinPostMsg(dlg, WM_COMMAND, id, CMDSRC_ACCELERATOR);
}

void Command(HWND hwnd, int cmd) {
    // Every command clears the remembered selection flag, whatever the command is.
    Remember.fOn = 0;
    switch (cmd) {
    case IDM_ADDEDIT: OpenSelection(IDD_FILE, 0); break;
    case IDM_TEXTCONV: OpenSelection(IDD_FILE, 1); break;
    case IDM_BULK: OpenSelection(IDD_CONV, 0); break;
    case IDM_EXIT:
        if (!AnyWorkDialog()) WinPostMsg(hwnd, WM_CLOSE);
        break;
    case IDM_COPY: ClipboardCommand(EM_COPY); break;
    case IDM_PASTE: ClipboardCommand(EM_PASTE); break;
    case IDM_HELPINDEX:
    case IDM_HELPKEYS:
        // Both help items open panel 0.
        if (hHelp) WinDisplayHelpPanel(hHelp, 0);
        break;
    case IDM_ABOUT: OpenWorkDialog(IDD_VERS); break;
    case IDM_FOCUS_NAME: Focus(hwndFile, IDC_FILE_NAME); Focus(hwndConv, IDC_CONV_NAME); break;
    case IDM_FOCUS_DIR: Focus(hwndFile, IDC_FILE_DIRS); Focus(hwndConv, IDC_CONV_DIRS); break;
    case IDM_FOCUS_DRIVE: Focus(hwndFile, IDC_FILE_DRIVE); Focus(hwndConv, IDC_CONV_DRIVE); break;
    case IDM_FOCUS_DICNAME: Focus(hwndConv, IDC_CONV_DICNAME); break;
    case IDM_FOCUS_DICDIR: Focus(hwndConv, IDC_CONV_DICDIRS); break;
    case IDM_FOCUS_DICDRIVE: Focus(hwndConv, IDC_CONV_DICDRIVE); break;
    case IDM_FOCUS_TYPE: Focus(hwndConv, IDC_CONV_TYPE); break;
    case IDM_ESCAPE: Escape(); break;
    }
}

// When the file submenu opens, its four items follow fToolBar. When the edit submenu opens, copy
// and paste are enabled only while a correct or add dialog exists.
void InitMenu(int submenu) {
    HWND menu = WinQueryMenu(hwndFrame);
    if (submenu == IDM_FILE)
        for (int id : {IDM_ADDEDIT, IDM_TEXTCONV, IDM_BULK, IDM_EXIT})
            WinEnableMenuItem(menu, id, fToolBar != 0);
    if (submenu == IDM_EDITMENU)
        for (int id : {IDM_COPY, IDM_PASTE}) WinEnableMenuItem(menu, id, hwndEdit || hwndJadd);
}

void Resized() {
    SWP f;
    if (!hwndFrame || !WinQueryWindowPos(hwndFrame, &f)) return;
    // Enforced only when the frame is neither minimised nor maximised. Example: a 600x400 frame at
    // y=100 grows to 640x480 at y=100+400-480=20, so its top edge stays at 500.
    if (!(f.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)) && (f.cx < kMinCx || f.cy < kMinCy)) {
        LONG cx = f.cx < kMinCx ? kMinCx : f.cx, cy = f.cy < kMinCy ? kMinCy : f.cy;
        // The top edge stays where the user left it.
        WinSetWindowPos(hwndFrame, nullptr, f.x, f.y + f.cy - cy, cx, cy, SWP_MOVE | SWP_SIZE);
        return;  // the resize this causes places the children
    }
    // Each child places itself on UM_PLACE. The messages are posted, so the children run after
    // this resize returns.
    for (HWND h : {hwndTBar, hwndStat, hwndFile, hwndConv, hwndEdit, hwndAded, hwndJadd})
        if (h) WinPostMsg(h, UM_PLACE);
}

}  // namespace

MRESULT MENUMAINwndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_SIZE:
        Resized();
        return 0;
    case WM_COMMAND:
        Command(hwnd, static_cast<int>(mp1));
        return 0;
    case WM_INITMENU:
        InitMenu(static_cast<int>(mp1));
        return 0;
    case WM_PAINT: {
        RECTL rcl;
        HPS hps = WinBeginPaint(hwnd, &rcl);
        // The client shows plain white behind its children.
        WinFillRect(hps, &rcl, CLR_WHITE);
        WinEndPaint(hps);
        return 0;
    }
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
