// The background window: the whole screen in dark blue with the set-up
// title, and the frame's accelerators handed on to the open dialog.
#include <cstdio>

#include "install.h"

const ACCELDEF aInstAccel[] = {
    {AF_CHAR | AF_ALT, 'C', IDA_C}, {AF_CHAR | AF_ALT, 'X', IDA_X},
    {AF_CHAR | AF_ALT, 'R', IDA_R}, {AF_CHAR | AF_ALT, 'D', IDA_D},
    {AF_CHAR | AF_ALT, 'E', IDA_E}, {AF_CHAR | AF_ALT, 'F', IDA_F},
};
const int nInstAccel = static_cast<int>(sizeof aInstAccel / sizeof aInstAccel[0]);

namespace {

const LONG kDarkBlue = 0x000080;

// Alt+C and Alt+X go to whichever of dialogs 101, 103, 104 and 106 is open;
// the others belong to the directory dialog alone.
void ForwardAccel(int cmd) {
    int button = IDB_201 + (cmd - IDA_C);
    static const int aBoth[] = {IDD_WELCOME, IDD_DIRECTORY, IDD_DRIVE, IDD_CHOICE};
    if (cmd == IDA_C || cmd == IDA_X) {
        for (int id : aBoth) {
            HWND h = excctl.hwndDlg[id - IDD_WELCOME];
            if (h) {
                WinPostMsg(h, WM_COMMAND, button, CMDSRC_ACCELERATOR);
                return;
            }
        }
        return;
    }
    if (HWND h = excctl.hwndDlg[IDD_DIRECTORY - IDD_WELCOME])
        WinPostMsg(h, WM_COMMAND, button, CMDSRC_ACCELERATOR);
}

}  // namespace

MRESULT MywndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_PAINT: {
        RECTL rcl;
        HPS hps = WinBeginPaint(hwnd, &rcl);
        if (!hps) return 0;
        WinFillRect(hps, &rcl, kDarkBlue);
        // The title near the top on small screens, lower on wide ones.
        const char *font = excctl.nScreen == 0 ? "24.MINCHO" : "36.MINCHO";
        LONG cy = rcl.yTop - rcl.yBottom;
        LONG y = static_cast<LONG>(cy * (excctl.nScreen == 2 ? 0.65 : 0.95));
        LONG top = cy - (excctl.nScreen == 0 ? 40 : 56);
        if (y > top) y = top;
        WinDrawString(hps, 8, y, "KEM for Linuxのセットアップ", font, CLR_WHITE);
        WinEndPaint(hps);
        return 0;
    }
    case WM_COMMAND:
        if (mp1 >= IDA_C && mp1 <= IDA_F) ForwardAccel(static_cast<int>(mp1));
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

bool CreateInstallFrame() {
    LONG cx = WinQuerySysValue(SV_CXSCREEN);
    excctl.nScreen = cx <= 640 ? 0 : cx <= 800 ? 1 : 2;
    static FRAMEDEF def{"KEM", nullptr, 0, aInstAccel, nInstAccel};
    excctl.hwndFrame = WinCreateStdWindow(&def, MywndProc, &excctl.hwndClient);
    if (!excctl.hwndFrame) return false;
    WinSetWindowPos(excctl.hwndFrame, nullptr, 0, 0, cx, WinQuerySysValue(SV_CYSCREEN),
                    SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE | SWP_MAXIMIZE);
    return OpenDialog(IDD_WELCOME, nullptr) != nullptr;
}

void EndOfRun() {
    if (excctl.nSuccess)
        InstMessage("KEM for Linuxのインストールが終了しました。", "終了の確認",
                    MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    else
        InstMessage("KEM for Linuxはインストールされませんでした。", "確認",
                    MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}
