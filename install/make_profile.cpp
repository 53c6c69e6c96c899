// The viewer's profile: the installer writes the dictionary folder and
// nothing else, into the profile the installed viewer reads (the user's
// configuration folder), keeping every other setting it holds.
#include <string>

#include "install.h"
#include "kpprf.h"

std::string ProfileFile() { return KpUserConfigDir() + "/kem/KEMOS2.INI"; }

bool MakeProfile() {
    if (!KpMakeDirs(KpUserConfigDir() + "/kem")) return false;
    HINI h = PrfOpenProfile(ProfileFile().c_str());
    if (!h) return false;
    // The Linux folder itself: drive letters follow the mounted disks and
    // could name another disk on a later day.
    bool ok = PrfWriteProfileString(h, "辞書位置", "Path", TargetPath(chDicDrive, szDicDir).c_str());
    PrfCloseProfile(h);
    return ok;
}

