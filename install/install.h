// The installer INSTALL: its process-wide state (one installation per run),
// dialog ids and the steps the dialog procedures share.
#ifndef KEM_INSTALL_INSTALL_H
#define KEM_INSTALL_INSTALL_H

#include <sys/types.h>

#include <string>

#include "kpdlg.h"
#include "kpmenu.h"
#include "kpsys.h"

// Dialogs, their buttons and fields.
enum : int {
    IDD_WELCOME = 101, IDD_GAIJI = 102, IDD_DIRECTORY = 103, IDD_DRIVE = 104,
    IDD_COPY = 105, IDD_CHOICE = 106,
    IDB_201 = 201, IDB_202, IDB_203, IDB_204, IDB_205, IDB_206,
    IDF_301 = 301, IDF_302, IDF_303, IDF_304
};
// Posted to a dialog right after it is loaded: centre it.
enum : ULONG { UM_CENTER = WM_USER + 2 };
// Accelerator commands of the frame, forwarded to the open dialog as the
// button they stand for.
enum : int { IDA_C = 1201, IDA_X, IDA_R, IDA_D, IDA_E, IDA_F };

// Window and result state.
struct EXCCTL {
    HWND hwndFrame;
    HWND hwndClient;
    HWND hwndDlg[6];  // dialogs 101-106, null while not open
    int nSuccess;     // 1 after everything was installed
    int nScreen;      // 0: 640 pixels wide, 1: 800, 2: wider
    int fAfterCopy;   // dialog 102 shown as the last step
};
extern EXCCTL excctl;

// The file lists of INSTALL.LST. A name holds what one list line can
// (127 characters): Linux file names are longer than the 12 characters the
// lists were first written for.
enum : int { LST_MAX = 20, LST_LINE = 127 };
struct LSTENTRY {
    char szName[LST_LINE + 1];
    unsigned long long lSize;
};
struct LSTTBL {
    int iExe, iDic;
    unsigned long long lExeTotal, lDicTotal;
    LSTENTRY aExe[LST_MAX];
    LSTENTRY aDic[LST_MAX];
};
extern LSTTBL lsttbl;

struct CPYCTL {
    int iExe, iDic;
    unsigned long long lBytes;
};
extern CPYCTL cpyctl;

// Target locations: drive letters and directories below the drive's root
// ('\' separators, no leading one).
extern char chExeDrive, chDicDrive;
extern char szExeDir[260], szDicDir[260];
// 0 nothing applied yet, 1 use the Windows edition's directory, 2 the earlier
// installation's, 3 applied.
extern int nEarlier;
extern char szOs2Dir[260], szWinDir[260];  // empty when none was found
extern int nDriveBtn;                      // 204 program, 205 dictionary
extern char szMedium[4096];                // the installation medium folder
extern int nCopyTimerMs;                   // pause between two files (500)

// The drive table: a drive is offered and searched only when it is a fixed
// disk (a mounted local disk file system).
enum : int { DEV_NONE = 0, DEV_FIXED = 5 };
struct DEVICE {
    int nType;
    char szRoot[4096];
    char szLabel[64];
};
extern DEVICE devices[26];

void ResetInstallState();

// Start-up: reads INSTALL.LST from the medium, builds the drive table, looks
// for earlier installations. 0, or an error text (Shift-JIS) to show.
const char *Initialize();
enum : int { LST_OK = 0, LST_MISSING, LST_TOO_MANY, LST_BAD_NAME, LST_OUTSIDE, LST_LONG_LINE };
// The list file path into lsttbl; files are looked up in medium. badName
// receives the offending line or section.
int ReadInstallList(const char *listPath, const char *medium, LSTTBL *tbl, std::string *bad);

// Drive scan, whole-drive search, attributes, gaiji guide.
void GetDriveMAP();
int FindFile(char drive, const char *name, char *dir, size_t cch);
void SetFileInfo();
bool SetFileAttr(const char *path);
extern const char gaiji[];
void dicSearch();
// The Windows edition's dictionary directory from its profile text: the
// first "Path=" line after the "[辞書位置]" line; false when none.
bool ReadWinProfile(const char *path, char *dir, size_t cch);
// Splits a path into drive letter and directory below its root.
void pathSet(const char *path, char *drive, char *dir, size_t cch);
// The Linux folder a drive letter and directory stand for.
std::string TargetPath(char drive, const char *dir);

// Free space for a target folder: the file system of its nearest existing
// folder. Tests replace the query.
struct SPACEINFO {
    unsigned long long lFree;
    dev_t dev;
    bool ok;
};
typedef SPACEINFO (*PFNSPACE)(const std::string &path);
void SetSpaceQuery(PFNSPACE fn);
SPACEINFO QueryTargetSpace(const std::string &path);
// The directory dialog's rule: true when both lists fit.
bool SpaceEnough(const SPACEINFO &exe, const SPACEINFO &dic, unsigned long long exeTotal,
                 unsigned long long dicTotal);

// Copying.
enum : int { DIR_OK = 0, DIR_NOT_CREATED, DIR_NOT_WRITABLE };
int CreateDirectory(const std::string &path);
// Copies medium/name to dir/name through a complete new file renamed over
// the old one. 0 or an errno value.
int CopyOneFile(const char *medium, const std::string &dir, const char *name);
// Tests: the write call the copy uses (a full disk is simulated with it).
typedef ssize_t (*PFNWRITE)(int fd, const void *buf, size_t n);
void SetCopyWrite(PFNWRITE fn);

// Profile and desktop entries.
bool WriteFileAtomic(const std::string &path, const std::string &text);
std::string ProfileFile();
bool MakeProfile();
std::string ApplicationsDir();
bool MakeDesktop();

// Dialogs.
HWND OpenDialog(int id, HWND from);
void CloseDialog(HWND hwnd);
void SetWindow(HWND hwnd);
int InstMessage(const char *text, const char *caption, ULONG style);
void cancelSetup(HWND hwnd);
// Frame and background window.
bool CreateInstallFrame();
MRESULT MywndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void EndOfRun();

FNWP dlog01Proc, dlog02Proc, dlog03Proc, dlog04Proc, dlog05Proc, dlog06Proc;
extern const DLGTEMPLATE dlgWelcome, dlgGaiji, dlgDirectory, dlgDrive, dlgCopy, dlgChoice;
extern const ACCELDEF aInstAccel[];
extern const int nInstAccel;

#endif
