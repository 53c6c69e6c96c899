// The private work directory of one run: the builder's work files, and the
// sort's, which go to the current directory, are written there and removed
// with it, so that nothing is left beside the user's files.
#ifndef KEM_KEMUDTOOL_WORK_DIR_H
#define KEM_KEMUDTOOL_WORK_DIR_H

#include <string>

struct WorkDir {
    std::string sPath;   // empty when not created
    std::string sOldCwd; // set while the work directory is current

    WorkDir() = default;
    WorkDir(const WorkDir &) = delete;
    WorkDir &operator=(const WorkDir &) = delete;
    ~WorkDir();
};

// Creates a fresh directory under $TMPDIR (or /tmp).
bool CreateWorkDir(WorkDir *lpWork);
std::string WorkFile(const WorkDir &work, const char *lpszName);
// Makes the work directory the current one until LeaveWorkDir.
bool EnterWorkDir(WorkDir *lpWork);
void LeaveWorkDir(WorkDir *lpWork);
// Leaves it if current, deletes every file in it and the directory.
void RemoveWorkDir(WorkDir *lpWork);

// The path as seen from the directory the program was started in.
std::string AbsolutePath(const std::string &sPath);

#endif
