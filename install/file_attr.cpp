// After copying: every copied file becomes writable for the user (files from
// a read-only medium arrive read-only), keeping its other permissions.
#include <sys/stat.h>

#include <string>

#include "install.h"

bool SetFileAttr(const char *path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return chmod(path, (st.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
}

void SetFileInfo() {
    for (int i = 0; i < lsttbl.iExe; ++i)
        SetFileAttr((TargetPath(chExeDrive, szExeDir) + "/" + lsttbl.aExe[i].szName).c_str());
    for (int i = 0; i < lsttbl.iDic; ++i)
        SetFileAttr((TargetPath(chDicDrive, szDicDir) + "/" + lsttbl.aDic[i].szName).c_str());
}
