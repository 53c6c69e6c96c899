// Start-up: the file lists, the drive table and earlier installations.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "install.h"

// Returns null on success or a text to show. szError is static, so the returned pointer stays
// valid after return; each call overwrites it.
const char *Initialize() {
    static char szError[256];
    ResetInstallState();
    // The installation medium is the working directory at start.
    if (!getcwd(szMedium, sizeof szMedium)) return "インストール媒体のフォルダが読めません。";
    std::string bad;
    int rc = ReadInstallList("INSTALL.LST", szMedium, &lsttbl, &bad);
    switch (rc) {
    case LST_MISSING:
        return "INSTALL.LST が見つかりません。";
    case LST_TOO_MANY:
        std::snprintf(szError, sizeof szError, "INSTALL.LST の %s に 20 を超えるファイルがあります。",
                      bad.c_str());
        return szError;
    case LST_BAD_NAME:
    case LST_OUTSIDE:
    case LST_LONG_LINE:
        // %.100s limits how much of the offending line goes into the 256-byte message.
        std::snprintf(szError, sizeof szError,
                      "INSTALL.LST の %.100s はインストール媒体のファイルではありません。", bad.c_str());
        return szError;
    }
    // The drive table is built before dicSearch runs, and only after the list was read without
    // error.
    GetDriveMAP();
    dicSearch();
    return nullptr;
}
