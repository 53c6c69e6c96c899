// Moving between the installer's dialogs: each is loaded inside the
// background window, remembered in excctl while open and centred once shown.
#include "install.h"

namespace {

struct DLGDEF {
    const DLGTEMPLATE *tmpl;
    PFNWP proc;
};
// Indexed by id - IDD_WELCOME, so the rows must follow the order of the dialog ids from
// IDD_WELCOME to IDD_CHOICE.
const DLGDEF aDialogs[6] = {
    {&dlgWelcome, dlog01Proc}, {&dlgGaiji, dlog02Proc},  {&dlgDirectory, dlog03Proc},
    {&dlgDrive, dlog04Proc},   {&dlgCopy, dlog05Proc},   {&dlgChoice, dlog06Proc},
};

}  // namespace

HWND OpenDialog(int id, HWND from) {
    if (id < IDD_WELCOME || id > IDD_CHOICE) return nullptr;
    const DLGDEF &d = aDialogs[id - IDD_WELCOME];
    // Both parent and owner are the background client window.
    HWND h = WinLoadDlg(excctl.hwndClient, excctl.hwndClient, d.proc, d.tmpl);
    // The slot is written even when loading failed, leaving it null.
    excctl.hwndDlg[id - IDD_WELCOME] = h;
    if (h) {
        // Centring is posted rather than done here, so it runs once the new dialog handles its own
        // messages.
        WinPostMsg(h, UM_CENTER);
        WinShowWindow(h, true);
    }
    // The calling dialog is closed by a posted message, so it can finish the command it is
    // handling first.
    if (from) WinPostMsg(from, WM_CLOSE);
    return h;
}

void CloseDialog(HWND hwnd) {
    for (HWND &h : excctl.hwndDlg)
        if (h == hwnd) h = nullptr;
    WinDestroyWindow(hwnd);
}

void SetWindow(HWND hwnd) {
    RECTL area;
    SWP swp;
    if (!WinQueryWindowRect(excctl.hwndClient, &area) || !WinQueryWindowPos(hwnd, &swp)) return;
    // Negative values when the dialog is bigger than the client area are clamped to 0; a 640-wide
    // area and a 280-wide dialog give x = 180.
    LONG x = (area.xRight - swp.cx) / 2, y = (area.yTop - swp.cy) / 2;
    WinSetWindowPos(hwnd, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, SWP_MOVE | SWP_SHOW);
    WinSetFocus(hwnd);
}

int InstMessage(const char *text, const char *caption, ULONG style) {
    return WinMessageBox(HWND_DESKTOP, excctl.hwndFrame, text, caption, 0, style | MB_MOVEABLE);
}

void cancelSetup(HWND hwnd) {
    // Only OK cancels; any other answer leaves the dialog open.
    if (InstMessage("セットアップを中止します", "確認", MB_OKCANCEL | MB_QUERY | MB_SYSTEMMODAL) !=
        MBID_OK)
        return;
    CloseDialog(hwnd);
    // Closing the client window ends the whole set-up after this dialog is gone.
    WinPostMsg(excctl.hwndClient, WM_CLOSE);
}
