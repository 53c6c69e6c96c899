// kem-install-shots OUTDIR MOUNTS: runs the installer in the current directory (a
// scratch medium that screenshots.sh prepares) and saves a picture of each
// dialog over the background window, then quits without installing. The
// drives come from the MOUNTS file, so that no real disk is searched.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "install.h"

namespace {

int AnswerCancel(HWND, const char *, const char *, ULONG) { return MBID_CANCEL; }

void Settle() {
    for (int i = 0; i < 5; ++i) WinDispatchPending();
}

bool Shot(const std::string &out, const char *name) {
    Settle();
    std::string file = out + "/" + name + ".png";
    bool ok = WinGrabWindow(excctl.hwndFrame, file.c_str());
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}

void Press(int dlg, int button) {
    WinPostMsg(excctl.hwndDlg[dlg - IDD_WELCOME], WM_COMMAND, button, CMDSRC_PUSHBUTTON);
    Settle();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kem-install-shots OUTDIR MOUNTS\n");
        return 2;
    }
    std::string out = argv[1];
    KpSetDriveSource(argv[2], nullptr);
    if (!WinInitialize(argc, argv)) return 1;
    WinSetMessageBoxHook(AnswerCancel);
    const char *error = Initialize();
    if (error || !CreateInstallFrame()) return 1;
    int rc = 0;
    rc |= !Shot(out, "101-welcome");
    Press(IDD_WELCOME, IDB_203);
    rc |= !Shot(out, "102-gaiji");
    Press(IDD_GAIJI, IDB_201);
    // Earlier installations as the directory dialog would find them.
    std::snprintf(szOs2Dir, sizeof szOs2Dir, "%s", "C:\\KEM\\DIC");
    std::snprintf(szWinDir, sizeof szWinDir, "%s", "D:\\WINKEM");
    nEarlier = 3;
    Press(IDD_WELCOME, IDB_201);
    rc |= !Shot(out, "103-directory");
    Press(IDD_DIRECTORY, IDB_205);
    rc |= !Shot(out, "104-drive");
    Press(IDD_DRIVE, IDB_202);
    Press(IDD_DIRECTORY, IDB_206);
    rc |= !Shot(out, "106-choice");
    Press(IDD_CHOICE, IDB_202);
    // The copy dialog halfway: the first file copied, the timer stopped.
    nCopyTimerMs = 60000;
    OpenDialog(IDD_COPY, excctl.hwndDlg[IDD_DIRECTORY - IDD_WELCOME]);
    HWND copy = excctl.hwndDlg[IDD_COPY - IDD_WELCOME];
    WinPostMsg(copy, WM_COMMAND, IDB_201);
    Settle();
    WinPostMsg(copy, WM_TIMER, 1);
    Settle();
    WinStopTimer(copy, 1);
    rc |= !Shot(out, "105-copy");
    WinDestroyWindow(excctl.hwndFrame);
    WinTerminate();
    return rc;
}
