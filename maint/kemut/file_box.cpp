// The drive, directory and file boxes of dialogs 105 and 106. Drive letters
// come from the platform's drive table; a side holds its drive letter and a
// directory below that drive's root.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kemut.h"
#include "knjlib.h"

// FboxFile and FboxConvIn both point at SelIn, so the drive, directory and pattern left by one
// dialog are where the other's input side starts. FboxConvDic keeps its own SelDic.
const FILEBOX FboxFile = {&SelIn, IDC_FILE_NAME, IDC_FILE_FILES, IDC_FILE_DIRS,
                          IDC_FILE_DRIVE, IDC_FILE_PATH};
const FILEBOX FboxConvIn = {&SelIn, IDC_CONV_NAME, IDC_CONV_FILES, IDC_CONV_DIRS,
                            IDC_CONV_DRIVE, IDC_CONV_PATH};
const FILEBOX FboxConvDic = {&SelDic, IDC_CONV_DICNAME, IDC_CONV_DICFILES, IDC_CONV_DICDIRS,
                             IDC_CONV_DICDRIVE, IDC_CONV_DICPATH};

// Each program-made fill or selection raises this value and lowers it afterwards. Because it is a
// counter, it stays non-zero until the outermost of nested calls ends.
int fFillBox;

namespace {

// The side's directory as a Linux path.
std::string SideDir(const SELSIDE &s) {
    char prog[300];
    MakePath(prog, sizeof prog, (std::string(1, s.chDrive) + ":").c_str(), s.szDir, "");
    std::string p = FsPath(prog);
    // An empty result from FsPath is taken as the root.
    return p.empty() ? std::string("/") : p;
}

// Lists directories or regular files, judged by stat, so links count as what they point to. It
// leaves out ".", ".." and any name starting with two dots, and matches files against pattern
// without regard to case. Names come back in Shift-JIS, sorted by byte. A directory that cannot be
// opened gives an empty list.
std::vector<std::string> ListDir(const std::string &dir, bool dirs, const char *pattern) {
    std::vector<std::string> names;
    DIR *dp = opendir(dir.c_str());
    if (!dp) return names;
    while (dirent *e = readdir(dp)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == '\0' || e->d_name[1] == '.')) continue;
        struct stat st;
        std::string full = dir + "/" + e->d_name;
        if (stat(full.c_str(), &st) != 0) continue;
        if (dirs ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) continue;
        if (!dirs && fnmatch(pattern, e->d_name, FNM_CASEFOLD) != 0) continue;
        names.push_back(FsToSjis(e->d_name));
    }
    closedir(dp);
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces the list's items in order, with fFillBox raised so the notifications this causes are
// known as the program's.
void Fill(HWND hwnd, int id, const std::vector<std::string> &items) {
    HWND box = WinWindowFromID(hwnd, id);
    ++fFillBox;
    WinSendMsg(box, LM_DELETEALL);
    for (const std::string &s : items)
        WinSendMsg(box, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(s.c_str()));
    --fFillBox;
}

// Selects the row whose position equals the drive's place in KpQueryDrives, which is the order
// DrvINSItem filled the box in. If the side's drive is no longer listed, nothing is selected.
void SelectDrive(HWND hwnd, const FILEBOX &fb) {
    std::vector<KPDRIVE> drives = KpQueryDrives();
    ++fFillBox;
    for (size_t i = 0; i < drives.size(); ++i)
        if (drives[i].chLetter == fb.lpSide->chDrive)
            WinSendMsg(WinWindowFromID(hwnd, fb.idDrive), LM_SELECTITEM, static_cast<MPARAM>(i), 1);
    --fFillBox;
}

}  // namespace

// The side starts at the remembered drive and directory when Remember is on. Otherwise it starts
// at the drive holding szWorkDir, falling back to the current directory when szWorkDir is empty or
// on no listed drive, and to 'C' last. Each drive appears as its letter, a colon and its label in
// brackets.
void DrvINSItem(HWND hwnd, const FILEBOX &fb) {
    SELSIDE &s = *fb.lpSide;
    std::string rest;
    if (Remember.fOn) {
        s.chDrive = Remember.chDrive;
        std::snprintf(s.szDir, sizeof s.szDir, "%s", Remember.szDir);
    } else {
        char cwd[4096];
        std::string where = szWorkDir[0] ? std::string(szWorkDir)
                                         : std::string(getcwd(cwd, sizeof cwd) ? cwd : "/");
        char d = KpDriveOfPath(where, &rest);
        if (!d) d = KpDriveOfPath(getcwd(cwd, sizeof cwd) ? cwd : "/", &rest);
        s.chDrive = d ? d : 'C';
        std::snprintf(s.szDir, sizeof s.szDir, "%s", FsToSjis(rest).c_str());
    }
    std::vector<std::string> items;
    for (const KPDRIVE &d : KpQueryDrives()) {
        char item[160];
        std::snprintf(item, sizeof item, "%c: [%s]", d.chLetter, FsToSjis(d.strLabel).c_str());
        items.push_back(item);
    }
    Fill(hwnd, fb.idDrive, items);
    SelectDrive(hwnd, fb);
}

void DirINSItem(HWND hwnd, const FILEBOX &fb) {
    SELSIDE &s = *fb.lpSide;
    std::vector<std::string> dirs = ListDir(SideDir(s), true, nullptr);
    // ".." is offered only below the drive's root; at the root szDir is empty.
    if (s.szDir[0]) dirs.insert(dirs.begin(), "..");
    Fill(hwnd, fb.idDirs, dirs);
    char shown[300];
    MakePath(shown, sizeof shown, (std::string(1, s.chDrive) + ":").c_str(), s.szDir, "");
    size_t n = std::strlen(shown);
    // A trailing backslash is dropped unless the path is three bytes or shorter, so a bare "C:\"
    // keeps its backslash.
    if (n > 3 && shown[n - 1] == '\\') shown[n - 1] = '\0';
    WinSetDlgItemText(hwnd, fb.idPath, shown);
}

void FilINSItem(HWND hwnd, const FILEBOX &fb) {
    SELSIDE &s = *fb.lpSide;
    Fill(hwnd, fb.idFiles, ListDir(SideDir(s), false, s.szPattern));
}

void RefreshSide(HWND hwnd, const FILEBOX &fb) {
    DirINSItem(hwnd, fb);
    FilINSItem(hwnd, fb);
}

// Row 0 is text files and row 1 all files, the positions FidChange maps to patterns. Row 0 is
// selected as the program's own choice.
void FidINSItem(HWND hwnd) {
    Fill(hwnd, IDC_CONV_TYPE, {"ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "すべてのﾌｧｲﾙ(*.*)"});
    ++fFillBox;
    WinSendMsg(WinWindowFromID(hwnd, IDC_CONV_TYPE), LM_SELECTITEM, 0, 1);
    --fFillBox;
}

// The chosen drive's root must be readable and searchable. Otherwise message 7 is shown in the
// dialog the box belongs to, the side's current drive is selected again, and false is returned. On
// success the side moves to the new drive's root and the name field shows the side's pattern.
bool DriveChange(HWND hwnd, const FILEBOX &fb) {
    SELSIDE &s = *fb.lpSide;
    int idx = static_cast<int>(WinSendMsg(WinWindowFromID(hwnd, fb.idDrive), LM_QUERYSELECTION));
    std::vector<KPDRIVE> drives = KpQueryDrives();
    bool ready = idx >= 0 && idx < static_cast<int>(drives.size()) &&
                 access(drives[idx].strRoot.c_str(), R_OK | X_OK) == 0;
    if (!ready) {
        WinMessage(fb.idDrive == IDC_FILE_DRIVE ? IDD_FILE : IDD_CONV, 7);
        SelectDrive(hwnd, fb);
        return false;
    }
    s.chDrive = drives[idx].chLetter;
    s.szDir[0] = '\0';
    FileDisp(hwnd, fb, s.szPattern);
    return true;
}

void DirChange(HWND hwnd, const FILEBOX &fb, const char *name) {
    (void)hwnd;
    SELSIDE &s = *fb.lpSide;
    // ".." removes the last part: "DIC\SUB" becomes "DIC". With no backslash, cut stays 0 and the
    // directory becomes the root.
    if (std::strcmp(name, "..") == 0) {
        // The last '\' that is not the trail byte of a double-byte character.
        int cut = 0;
        for (int i = 0; s.szDir[i]; ++i)
            if (s.szDir[i] == '\\' && !(i > 0 && isknjh(s.szDir, i - 1))) cut = i;
        s.szDir[cut] = '\0';
        return;
    }
    size_t n = std::strlen(s.szDir);
    // The 2 leaves room for the backslash and the terminator; a name that would not fit leaves the
    // directory unchanged.
    if (n + std::strlen(name) + 2 > sizeof s.szDir) return;  // too deep to name
    if (n) std::strcat(s.szDir, "\\");
    std::strcat(s.szDir, name);
}

// Nothing happens when no row is selected or its text cannot be read. Otherwise the side moves and
// both lists are refilled.
void DirListChange(HWND hwnd, const FILEBOX &fb) {
    HWND list = WinWindowFromID(hwnd, fb.idDirs);
    int idx = static_cast<int>(WinSendMsg(list, LM_QUERYSELECTION));
    char name[260];
    if (idx < 0 || !WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(idx, sizeof name),
                               reinterpret_cast<MPARAM>(name)))
        return;
    DirChange(hwnd, fb, name);
    RefreshSide(hwnd, fb);
}

bool FocusInBoxes(HWND hwnd, std::initializer_list<int> ids) {
    HWND f = WinQueryFocus();
    for (int id : ids)
        if (f == WinWindowFromID(hwnd, id)) return true;
    return false;
}

// Puts the selected file's name in the name field; nothing happens when no file is selected.
void FileChange(HWND hwnd, const FILEBOX &fb) {
    HWND list = WinWindowFromID(hwnd, fb.idFiles);
    int idx = static_cast<int>(WinSendMsg(list, LM_QUERYSELECTION));
    if (idx < 0) return;
    char name[260];
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(idx, sizeof name), reinterpret_cast<MPARAM>(name));
    FileDisp(hwnd, fb, name);
}

void FidChange(HWND hwnd) {
    int idx = static_cast<int>(WinSendMsg(WinWindowFromID(hwnd, IDC_CONV_TYPE), LM_QUERYSELECTION));
    // Any position other than 1, including no selection (-1), gives "*.TXT". ListDir ignores case,
    // so lower-case .txt files are listed as well.
    std::snprintf(SelIn.szPattern, sizeof SelIn.szPattern, "%s", idx == 1 ? "*.*" : "*.TXT");
}

void FileDisp(HWND hwnd, const FILEBOX &fb, const char *text) {
    WinSetDlgItemText(hwnd, fb.idName, text);
}

// Keeps SelIn's drive and directory and the typed name, so the next DrvINSItem starts there while
// Remember is on.
void SaveDrivePath(HWND hwnd) {
    Remember.fOn = 1;
    Remember.chDrive = SelIn.chDrive;
    std::snprintf(Remember.szDir, sizeof Remember.szDir, "%s", SelIn.szDir);
    WinQueryDlgItemText(hwnd, IDC_FILE_NAME, sizeof Remember.szName, Remember.szName);
}

// A name beginning with '/' is a Linux path, and one with a drive letter and colon is taken whole.
// Anything else is relative to the side's drive and directory.
std::string SidePath(HWND hwnd, const FILEBOX &fb, std::string *shown) {
    char name[260];
    WinQueryDlgItemText(hwnd, fb.idName, sizeof name, name);
    std::string typed = name;
    std::string path;
    if (!typed.empty() && typed[0] == '/') {
        path = SjisToFs(typed);  // a Linux path typed whole
    } else {
        // A name with drive or directories is taken as the user gave it.
        bool full = typed.size() > 1 && typed[1] == ':';
        char prog[600];
        if (full) std::snprintf(prog, sizeof prog, "%s", name);
        else MakePath(prog, sizeof prog, (std::string(1, fb.lpSide->chDrive) + ":").c_str(),
                      fb.lpSide->szDir, name);
        path = FsPath(prog);
    }
    // The names were chosen on a file system that ignores case: an existing
    // file is found whatever its case; a new one is named in lower case.
    if (!FileExists(path) && !typed.empty()) {
        size_t slash = path.find_last_of('/');
        std::string d = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
        std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
        std::string found = KpFindFileNoCase(d, base.c_str());
        if (!found.empty()) {
            path = found;
        } else {
            // The missing name is lower-cased in its Shift-JIS form by lwrStrings and converted
            // back, so typed "MyDic.USR" becomes "mydic.usr" in the same directory.
            std::string lower = FsToSjis(base);
            std::vector<char> buf(lower.begin(), lower.end());
            buf.push_back('\0');
            lwrStrings(buf.data());
            path = d + "/" + SjisToFs(buf.data());
        }
    }
    if (shown) *shown = ShowPath(path);
    return path;
}
