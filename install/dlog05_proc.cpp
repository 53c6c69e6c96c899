// Dialog 105: copies the listed files one per timer tick, with a progress
// bar. A file that cannot be copied ends the installation, reported; the
// profile and the menu entries are made only after every file arrived.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "install.h"

// Items of dialog 105: the source and destination fields, and a group box around IDF_303, the
// static control that serves as the bar.
static const DLGITEM aCopyItems[] = {
    {WC_STATIC, 401, "コピー元", 8, 74, 50, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_301, "", 60, 74, 220, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 402, "コピー先", 8, 58, 50, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_302, "", 60, 58, 220, 10, WS_VISIBLE | ES_READONLY},
    {WC_GROUPBOX, IDF_304, "進行状況", 8, 8, 272, 40, WS_VISIBLE},
    {WC_STATIC, IDF_303, "", 16, 16, 256, 14, WS_VISIBLE},
};
const DLGTEMPLATE dlgCopy = {IDD_COPY, "ファイルのコピー", 0, 0, 288, 90, 0, aCopyItems,
                             static_cast<int>(std::size(aCopyItems))};

namespace {

const int kTimer = 1;
// Colour that WM_PAINT fills the bar rectangle with.
const LONG kBarColour = 0x2050A0;
LONG lBarFull;  // the bar's full width in pixels

// Ends the run without success. It stops the timer so no later tick copies anything, closes this
// dialog, and posts WM_CLOSE to the background client window; excctl.nSuccess stays 0.
void NotInstalled(HWND hwnd) {
    WinStopTimer(hwnd, kTimer);
    CloseDialog(hwnd);
    WinPostMsg(excctl.hwndClient, WM_CLOSE);
}

// An empty directory counts as not created. On failure the user is told, the directory dialog
// opens again, and this dialog closes itself through a posted WM_CLOSE; the false result tells the
// caller not to start the timer.
bool MakeTarget(HWND hwnd, char drive, const char *dir) {
    int rc = dir[0] ? CreateDirectory(TargetPath(drive, dir)) : DIR_NOT_CREATED;
    if (rc == DIR_OK) return true;
    InstMessage(rc == DIR_NOT_WRITABLE ? "ディレクトリに書き込む権限がありません。"
                                       : "ディレクトリが作成できません。",
                "確認", MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    OpenDialog(IDD_DIRECTORY, nullptr);
    WinPostMsg(hwnd, WM_CLOSE);
    return false;
}

void ShowProgress(HWND hwnd) {
    // Progress covers both lists together.
    unsigned long long total = lsttbl.lExeTotal + lsttbl.lDicTotal;
    // The width is proportional to the bytes copied: with a full width of 256 pixels and 1,000,000
    // of 4,000,000 bytes copied, the bar is 64 pixels wide. Empty lists give the full width. The
    // math is done in double, so the product cannot overflow.
    LONG cx = total ? static_cast<LONG>(static_cast<double>(lBarFull) * static_cast<double>(cpyctl.lBytes) /
                                        static_cast<double>(total))
                    : lBarFull;
    HWND bar = WinWindowFromID(hwnd, IDF_303);
    // The bar is only drawn; a listener hears how far the copy has come.
    char szName[48];
    std::snprintf(szName, sizeof szName, "コピーの進行状況 %d%%",
                  total ? static_cast<int>(cpyctl.lBytes * 100 / total) : 100);
    WinSetAccessibleName(bar, szName);
    // A computed width of 0 is raised to 1.
    WinSetWindowPos(bar, nullptr, 0, 0, cx > 0 ? cx : 1, 14 * DU_CY, SWP_SIZE);
    // The bar stays hidden until bytes from the first copied file are counted.
    WinShowWindow(bar, cpyctl.lBytes > 0);
    // The whole dialog is invalidated so that WM_PAINT fills the bar at its new size.
    WinInvalidateRect(hwnd);
}

// Runs once both lists are copied. File permissions are set first, then the profile is written; a
// failed profile ends the run, while a failed desktop menu is only reported. After that come the
// success flags and, as the last step, the gaiji dialog.
void Finish(HWND hwnd) {
    SetFileInfo();
    if (!MakeProfile()) {
        InstMessage("プロファイルに辞書の位置を書き込めませんでした。", "確認",
                    MB_OK | MB_ICONEXCLAMATION);
        NotInstalled(hwnd);
        return;
    }
    if (!MakeDesktop())
        InstMessage("デスクトップのメニューを作成できませんでした。", "確認", MB_OK | MB_ICONEXCLAMATION);
    excctl.nSuccess = 1;
    excctl.fAfterCopy = 1;
    OpenDialog(IDD_GAIJI, hwnd);
}

// Copies one file per call, the whole program list before the dictionary list. The cpyctl index
// moves on before the copy, so a failed file is not tried again. When both lists are exhausted,
// Finish runs.
void CopyNext(HWND hwnd) {
    const LSTENTRY *e;
    char drive;
    const char *dir;
    if (cpyctl.iExe < lsttbl.iExe) {
        e = &lsttbl.aExe[cpyctl.iExe++];
        drive = chExeDrive;
        dir = szExeDir;
    } else if (cpyctl.iDic < lsttbl.iDic) {
        e = &lsttbl.aDic[cpyctl.iDic++];
        drive = chDicDrive;
        dir = szDicDir;
    } else {
        Finish(hwnd);
        return;
    }
    char dest[600];
    std::snprintf(dest, sizeof dest, "%c:\\%s\\%s", drive, dir, e->szName);
    WinSetDlgItemText(hwnd, IDF_301, e->szName);
    WinSetDlgItemText(hwnd, IDF_302, dest);
    // Copies from the medium folder into the mapped Linux folder; err is 0 or an errno value,
    // which strerror turns into text.
    int err = CopyOneFile(szMedium, TargetPath(drive, dir), e->szName);
    if (err) {
        char text[400];
        std::snprintf(text, sizeof text, "%s をコピーできませんでした（%s）。", e->szName,
                      std::strerror(err));
        InstMessage(text, "確認", MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
        NotInstalled(hwnd);
        return;
    }
    // Bytes are counted only after a successful copy. The next file waits for the next timer tick,
    // which lets the dialog repaint between files.
    cpyctl.lBytes += e->lSize;
    WinStartTimer(hwnd, kTimer, nCopyTimerMs);
}

}  // namespace

MRESULT dlog05Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG: {
        SWP swp;
        HWND bar = WinWindowFromID(hwnd, IDF_303);
        // The full width is the bar's size from the template, read once before the first resize.
        lBarFull = WinQueryWindowPos(bar, &swp) ? swp.cx : 0;
        WinShowWindow(bar, false);
        // Counters start at zero for each opening of the dialog.
        std::memset(&cpyctl, 0, sizeof cpyctl);
        // Both folders must exist before the first tick. If the program folder fails, the
        // dictionary folder is not tried and no timer starts.
        if (MakeTarget(hwnd, chExeDrive, szExeDir) && MakeTarget(hwnd, chDicDrive, szDicDir))
            WinStartTimer(hwnd, kTimer, nCopyTimerMs);
        return 0;
    }
    case UM_CENTER:
        SetWindow(hwnd);
        return 0;
    case WM_TIMER:
        // The timer is stopped on every tick and restarted only by CopyNext after a successful
        // copy, so a tick never arrives while a copy is still running.
        WinStopTimer(hwnd, kTimer);
        ShowProgress(hwnd);
        // Posted rather than called, so the copy runs in a later message, after the progress
        // update.
        WinPostMsg(hwnd, WM_COMMAND, IDB_201);
        return 0;
    case WM_COMMAND:
        if (mp1 == IDB_201) CopyNext(hwnd);
        return 0;
    case WM_PAINT: {
        RECTL rcl;
        HPS hps = WinBeginPaint(hwnd, &rcl);
        HWND bar = WinWindowFromID(hwnd, IDF_303);
        SWP swp;
        // The bar rectangle is filled only while the bar is visible, that is, once something has
        // been copied.
        if (hps && WinIsWindowVisible(bar) && WinQueryWindowPos(bar, &swp)) {
            RECTL r{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
            WinFillRect(hps, &r, kBarColour);
        }
        if (hps) WinEndPaint(hps);
        return 0;
    }
    case WM_CLOSE:
        // The timer is stopped before closing, so no tick reaches a closed dialog.
        WinStopTimer(hwnd, kTimer);
        CloseDialog(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
