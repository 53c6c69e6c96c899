// The drive table: every drive letter the platform layer maps is a mounted
// local disk file system, and only those are offered or searched.
#include <cstdio>
#include <cstring>

#include "install.h"

void GetDriveMAP() {
    std::memset(devices, 0, sizeof devices);
    for (const KPDRIVE &d : KpQueryDrives()) {
        if (d.chLetter < 'A' || d.chLetter > 'Z') continue;
        DEVICE &dev = devices[d.chLetter - 'A'];
        dev.nType = DEV_FIXED;
        std::snprintf(dev.szRoot, sizeof dev.szRoot, "%s", d.strRoot.c_str());
        std::snprintf(dev.szLabel, sizeof dev.szLabel, "%s", d.strLabel.c_str());
    }
}
