// The installer INSTALL, started in the installation medium's folder.
#include "install.h"

int main(int argc, char **argv) {
    if (!WinInitialize(argc, argv)) return 1;
    WinQuitOnTerminate();
    const char *error = Initialize();
    if (error) {
        InstMessage(error, "確認", MB_OK | MB_ICONEXCLAMATION);
    } else if (CreateInstallFrame()) {
        WinRunMessageLoop();
    }
    // EndOfRun runs on every path after WinInitialize succeeds, including a start-up error.
    EndOfRun();
    if (excctl.hwndFrame) WinDestroyWindow(excctl.hwndFrame);
    WinTerminate();
    // The exit status is 0 only when Finish set nSuccess after a complete copy.
    return excctl.nSuccess ? 0 : 1;
}
