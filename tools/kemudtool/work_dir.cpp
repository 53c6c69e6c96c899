// The private work directory of one run; see work_dir.h.
#include "work_dir.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

// RemoveWorkDir does nothing once sPath is empty. Destruction is therefore a no-op after an
// explicit removal, and it cleans up on every other way out of scope.
WorkDir::~WorkDir()
{
    RemoveWorkDir(this);
}

bool CreateWorkDir(WorkDir *lpWork)
{
    const char *lpTmp = getenv("TMPDIR");
    std::string sTemplate =
        std::string(lpTmp != nullptr && *lpTmp != '\0' ? lpTmp : "/tmp") +
        "/kemudtool.XXXXXX";
    // mkdtemp fills in the XXXXXX in place and creates the directory. sPath is set only on
    // success, so a failed run has nothing to remove.
    if (mkdtemp(sTemplate.data()) == nullptr)
        return false;
    lpWork->sPath = sTemplate;
    return true;
}

std::string WorkFile(const WorkDir &work, const char *lpszName)
{
    return work.sPath + "/" + lpszName;
}

bool EnterWorkDir(WorkDir *lpWork)
{
    char szCwd[PATH_MAX];
    if (getcwd(szCwd, sizeof szCwd) == nullptr ||
        chdir(lpWork->sPath.c_str()) != 0)
        return false;
    // Set only after chdir has succeeded, so LeaveWorkDir never returns to a directory that was
    // never left.
    lpWork->sOldCwd = szCwd;
    return true;
}

void LeaveWorkDir(WorkDir *lpWork)
{
    // A failed return keeps sOldCwd, so a later call can try again.
    if (!lpWork->sOldCwd.empty() && chdir(lpWork->sOldCwd.c_str()) == 0)
        lpWork->sOldCwd.clear();
}

void RemoveWorkDir(WorkDir *lpWork)
{
    if (lpWork->sPath.empty())
        return;
    // Leaves the directory first, so it is not the current one when it is removed.
    LeaveWorkDir(lpWork);
    // Only files are ever created in it; everything there is ours.
    if (DIR *d = opendir(lpWork->sPath.c_str())) {
        while (struct dirent *e = readdir(d)) {
            std::string sName = e->d_name;
            if (sName != "." && sName != "..")
                unlink((lpWork->sPath + "/" + sName).c_str());
        }
        closedir(d);
    }
    rmdir(lpWork->sPath.c_str());
    lpWork->sPath.clear();
}

std::string AbsolutePath(const std::string &sPath)
{
    // Relative paths are resolved against the current directory. They must therefore be resolved
    // before EnterWorkDir. If getcwd fails, the path comes back unchanged.
    if (!sPath.empty() && sPath[0] == '/')
        return sPath;
    char szCwd[PATH_MAX];
    if (getcwd(szCwd, sizeof szCwd) == nullptr)
        return sPath;
    return std::string(szCwd) + "/" + sPath;
}
