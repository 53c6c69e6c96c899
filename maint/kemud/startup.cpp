// Start-up and end of the maintenance program, and the opening and closing
// of its work dialogs.
#include <cstdio>
#include <cstring>
#include <string>

#include "kemut.h"
#include "kpa11y.h"
#include "kpprf.h"

int Initialize() {
    // The profile is looked up in the current directory by KpFindFileNoCase. An empty result means
    // no profile was found, and start-up stops after the message box.
    std::string prf = KpFindFileNoCase(".", "KEMOS2.INI");
    if (prf.empty()) {
        WinMessageBox(HWND_DESKTOP, hwndFrame, "プロファイルが見つかりません。", KemudString(100), 0,
                      MB_OK | MB_INFORMATION | MB_SYSTEMMODAL | MB_MOVEABLE);
        return 0;
    }
    HINI h = PrfOpenProfile(prf.c_str());
    char path[260];
    // When the key is missing, "C:\\KEM" is used. FsPath turns the value into a file-system path,
    // and snprintf cuts it to fit szWorkDir.
    PrfQueryProfileString(h, "辞書位置", "Path", "C:\\KEM", path, sizeof path);
    PrfCloseProfile(h);
    std::snprintf(szWorkDir, sizeof szWorkDir, "%s", FsPath(path).c_str());
    // Without the private folder there is nowhere for work files, so start-up fails.
    if (!CreatePrivDir()) {
        WinMessageBox(HWND_DESKTOP, hwndFrame, "作業用のフォルダを作成できません。", KemudString(100),
                      0, MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL | MB_MOVEABLE);
        return 0;
    }
    return 1;
}

bool KemudStart() {
    // State is cleared before any window is created, so no handle from an earlier run remains.
    ClearKemudState();
    FRAMEDEF def{KemudString(100), aMainMenu, nMainMenu, aMainAccel, nMainAccel};
    hwndFrame = WinCreateStdWindow(&def, MENUMAINwndProc, &hwndClient);
    if (!hwndFrame) return false;
    // The tool bar and the status line are both children of the client, like every work dialog.
    hwndTBar = WinLoadDlg(hwndClient, hwndClient, DLOGTBARdlgProc, &dlgTBar);
    WinSetAccessibleRole(hwndTBar, KPROLE_TOOLBAR, "ツールバー");
    hwndStat = WinLoadDlg(hwndClient, hwndClient, DLOGSTATdlgProc, &dlgStat);
    fToolBar = 1;
    std::string help = KpFindFileNoCase(".", "KEMOS2.HLP");
    if (!help.empty()) hHelp = WinCreateHelpInstance(help.c_str(), KemudString(110));
    // Runs after the frame exists, so its message boxes have hwndFrame as their owner.
    if (!Initialize()) return false;
    WinSendMsg(hwndTBar, UM_INIT);
    WinSendMsg(hwndStat, UM_INIT);
    LONG border = WinQuerySysValue(SV_CXSIZEBORDER);
    // Puts the frame at the left border with its top at the top of the screen. For example, on a
    // screen 768 high the frame sits at y = 768 - 480 = 288.
    WinSetWindowPos(hwndFrame, nullptr, border, WinQuerySysValue(SV_CYSCREEN) - 480, 640, 480,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
    // The bars are placed only after the frame has its size.
    WinSendMsg(hwndTBar, UM_PLACE);
    WinSendMsg(hwndStat, UM_PLACE);
    return true;
}

void KemudCleanup() {
    if (hHelp) WinDestroyHelpInstance(hHelp);
    // Open dialogs are destroyed before the bars and the frame, and each handle is checked first.
    for (HWND *p : {&hwndVers, &hwndFind, &hwndEdit, &hwndJadd, &hwndAded, &hwndFile, &hwndConv,
                    &hwndTBar, &hwndStat, &hwndFrame})
        if (*p) WinDestroyWindow(*p);
    RemovePrivDir();
    ClearKemudState();
}

namespace {

struct WORKDLG {
    int id;
    HWND *phwnd;
    PFNWP proc;
    const DLGTEMPLATE *tmpl;
};
// Maps each work dialog id to its handle, procedure and template. Ids not listed here, such as the
// tool bar and status line, make OpenWorkDialog return nullptr.
const WORKDLG aWork[] = {
    {IDD_VERS, &hwndVers, DLOGVERSdlgProc, &dlgVers},
    {IDD_FIND, &hwndFind, DLOGFINDdlgProc, &dlgFind},
    {IDD_FILE, &hwndFile, DLOGFILEdlgProc, &dlgFile},
    {IDD_CONV, &hwndConv, DLOGCONVdlgProc, &dlgConv},
    {IDD_EDIT, &hwndEdit, DLOGEDITdlgProc, &dlgEdit},
    {IDD_ADED, &hwndAded, DLOGADEDdlgProc, &dlgAded},
    {IDD_JADD, &hwndJadd, DLOGJADDdlgProc, &dlgJadd},
};

// Copy and paste are enabled exactly while a correct or add dialog exists. This runs after every
// open and close.
void EditMenuFollows() {
    HWND menu = WinQueryMenu(hwndFrame);
    bool on = hwndEdit || hwndJadd;
    WinEnableMenuItem(menu, IDM_COPY, on);
    WinEnableMenuItem(menu, IDM_PASTE, on);
}

}  // namespace

HWND OpenWorkDialog(int id) {
    for (const WORKDLG &w : aWork) {
        if (w.id != id) continue;
        // A dialog that is already open is returned as it is, so no second copy is made.
        if (*w.phwnd) return *w.phwnd;
        // The procedure records its handle while it initialises.
        HWND h = WinLoadDlg(hwndClient, hwndClient, w.proc, w.tmpl);
        // The loaded handle is stored only if the procedure did not record one. A failed load
        // leaves the handle null.
        if (h && !*w.phwnd) *w.phwnd = h;
        EditMenuFollows();
        return *w.phwnd;
    }
    return nullptr;
}

void CloseWorkDialog(HWND *phwnd) {
    // The handle is cleared before the destroy, so anything that runs during destruction already
    // sees the dialog as closed.
    HWND h = *phwnd;
    *phwnd = nullptr;
    if (h) WinDestroyWindow(h);
    EditMenuFollows();
}

void ReturnToIdle() {
    // Plain title, status entry 1, and the tool bar and file menu items enabled again.
    TitleDisplay(0);
    DLOGSTATSetEntry(1);
    WinSendMsg(hwndTBar, UM_TBAR, 1);
}
