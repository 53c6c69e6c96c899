// The installer's state and its reset to the start of a run.
#include <cstring>

#include "install.h"

EXCCTL excctl;
LSTTBL lsttbl;
CPYCTL cpyctl;
char chExeDrive, chDicDrive;
char szExeDir[260], szDicDir[260];
int nEarlier;
char szOs2Dir[260], szWinDir[260];
int nDriveBtn;
char szMedium[4096];
// Pause between two files, in milliseconds.
int nCopyTimerMs = 500;
DEVICE devices[26];

// Restores the defaults: both targets on drive C in KEM, no earlier installation applied, an empty
// drive table. nCopyTimerMs and szMedium are left as they are.
void ResetInstallState() {
    std::memset(&excctl, 0, sizeof excctl);
    std::memset(&lsttbl, 0, sizeof lsttbl);
    std::memset(&cpyctl, 0, sizeof cpyctl);
    chExeDrive = chDicDrive = 'C';
    std::strcpy(szExeDir, "KEM");
    std::strcpy(szDicDir, "KEM");
    nEarlier = 0;
    szOs2Dir[0] = szWinDir[0] = '\0';
    nDriveBtn = 0;
    std::memset(devices, 0, sizeof devices);
}

// Example: drive 'D' and "KEM" give "D:\KEM", which KpMapPath turns into the Linux folder.
std::string TargetPath(char drive, const char *dir) {
    std::string p(1, drive);
    p += ":\\";
    p += dir;
    return KpMapPath(p.c_str());
}
