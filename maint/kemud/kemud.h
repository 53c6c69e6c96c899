// The maintenance program KEMUD: resource ids, its state, and its window and
// dialog procedures. The operations behind the dialogs are in kemut.h.
#ifndef KEM_MAINT_KEMUD_H
#define KEM_MAINT_KEMUD_H

#include <string>

#include "kpdlg.h"
#include "kpmenu.h"
#include "kpsys.h"

// Windows and dialogs.
enum : int {
    IDD_TBAR = 101, IDD_STAT = 102, IDD_VERS = 103, IDD_FIND = 104, IDD_FILE = 105,
    IDD_CONV = 106, IDD_EDIT = 107, IDD_ADED = 108, IDD_JADD = 109
};
// Menu commands and focus moves (menu and accelerators 100).
enum : int {
    IDM_FILE = 100, IDM_EDITMENU = 300, IDM_HELP = 400,
    IDM_ADDEDIT = 201, IDM_TEXTCONV = 202, IDM_BULK = 203, IDM_EXIT = 204,
    IDM_COPY = 302, IDM_PASTE = 303,
    IDM_HELPINDEX = 402, IDM_HELPKEYS = 403, IDM_ABOUT = 404,
    IDM_FOCUS_NAME = 500, IDM_FOCUS_DIR = 501, IDM_FOCUS_DRIVE = 502,
    IDM_FOCUS_DICNAME = 503, IDM_FOCUS_DICDIR = 504, IDM_FOCUS_DICDRIVE = 505,
    IDM_FOCUS_TYPE = 506, IDM_ESCAPE = 507
};
// Private messages: initialise, place, enable the tool bar (mp1 0 / 1).
enum : ULONG { UM_INIT = 4097, UM_PLACE = 4098, UM_TBAR = 4099 };

// Controls.
enum : int {
    IDC_TB_ADDEDIT = 1000, IDC_TB_TEXTCONV = 1001, IDC_TB_BULK = 1002, IDC_TB_EXIT = 1003,
    IDC_STATUS = 1100,
    IDC_FIND_OK = 1200, IDC_FIND_CANCEL = 1201, IDC_FIND_HELP = 1202, IDC_FIND_TEXT = 1203,
    IDC_FILE_OK = 1300, IDC_FILE_CANCEL = 1301, IDC_FILE_HELP = 1302, IDC_FILE_NAME = 1303,
    IDC_FILE_FILES = 1304, IDC_FILE_DIRS = 1305, IDC_FILE_DRIVE = 1306, IDC_FILE_PATH = 1307,
    IDC_CONV_OK = 1400, IDC_CONV_CANCEL = 1401, IDC_CONV_HELP = 1402, IDC_CONV_NAME = 1403,
    IDC_CONV_FILES = 1404, IDC_CONV_DIRS = 1405, IDC_CONV_DRIVE = 1406, IDC_CONV_TYPE = 1407,
    IDC_CONV_DICNAME = 1408, IDC_CONV_DICFILES = 1409, IDC_CONV_DICDIRS = 1410,
    IDC_CONV_DICDRIVE = 1411, IDC_CONV_PATH = 1412, IDC_CONV_DICPATH = 1413,
    IDC_EDIT_EXEC = 1500, IDC_EDIT_CANCEL = 1501, IDC_EDIT_HELP = 1502, IDC_EDIT_FILE = 1503,
    IDC_EDIT_MIDASI = 1504, IDC_EDIT_IMI = 1505,
    IDC_ADED_FIND = 1600, IDC_ADED_CANCEL = 1601, IDC_ADED_ADD = 1602, IDC_ADED_EDIT = 1603,
    IDC_ADED_DELETE = 1604, IDC_ADED_HELP = 1605, IDC_ADED_FILE = 1606, IDC_ADED_LIST = 1607,
    UM_FINDEXEC = 1608,
    IDC_JADD_REG = 1700, IDC_JADD_EXEC = 1701, IDC_JADD_CANCEL = 1702, IDC_JADD_HELP = 1703,
    IDC_JADD_FILE = 1704, IDC_JADD_MIDASI = 1705, IDC_JADD_IMI = 1706,
    IDC_VERS_OK = 1800
};

// Help panels of the work dialogs.
enum : int {
    HLP_FIND = 3100, HLP_ADED = 5601, HLP_JADD = 5602, HLP_EDIT = 5603, HLP_CONV = 5604,
    HLP_FILE_CONV = 5605, HLP_FILE_EDIT = 5606
};

// One side of a file selection: a drive letter, the directory below its
// root ('\'-separated, no leading '\'), and the file pattern.
struct SELSIDE {
    char chDrive;
    char szDir[260];
    char szPattern[16];
};
// The selection last confirmed in dialog 105.
struct REMEMBER {
    int fOn;
    char chDrive;
    char szDir[260];
    char szName[128];
};
// One entry of the dictionary being edited. The texts are as the dictionary
// holds them (no cut: whatever is loaded is written back whole).
struct ENTRY {
    std::string strMidasi;
    std::string strImi;
    int fDel;
};
constexpr int MAX_ENTRY = 2000;

// Handles.
extern HWND hwndFrame, hwndClient, hwndTBar, hwndStat;
extern HWND hwndVers, hwndFind, hwndFile, hwndConv, hwndEdit, hwndAded, hwndJadd;
extern HHELP hHelp;
extern int fToolBar;        // tool bar (and menu items 201-204) enabled
// The dictionary directory from the profile (a Linux path) and this run's
// private folder for every work file.
extern char szWorkDir[260];
extern char szPrivDir[260];
extern int nFileMode;       // dialog 105: 0 add/correct, 1 text conversion
extern REMEMBER Remember;
extern SELSIDE SelIn, SelDic;
// The dictionary being edited: Linux path and the path as shown.
extern char szDicPath[520];
extern char szDicShow[520];
extern int fNewDic;
extern ENTRY *aEntry;       // MAX_ENTRY entries
extern int iEntryCnt;
extern int iSelect;         // selected entry, -1 none
extern char szFindText[8];

void ClearKemudState();

// Resources.
extern const MENUITEMDEF aMainMenu[];
extern const int nMainMenu;
extern const ACCELDEF aMainAccel[];
extern const int nMainAccel;
extern const DLGTEMPLATE dlgTBar, dlgStat, dlgVers, dlgFind, dlgFile, dlgConv, dlgEdit,
    dlgAded, dlgJadd;
// The string table; "" for an id it does not hold.
const char *KemudString(int id);

// Window and dialog procedures.
FNWP MENUMAINwndProc, DLOGTBARdlgProc, DLOGSTATdlgProc, DLOGVERSdlgProc, DLOGFILEdlgProc,
    DLOGCONVdlgProc, DLOGADEDdlgProc, DLOGFINDdlgProc, DLOGEDITdlgProc, DLOGJADDdlgProc;

// Start-up and end of the program.
int Initialize();
bool KemudStart();
void KemudCleanup();

// Opening and closing the work dialogs (children of the main client).
HWND OpenWorkDialog(int id);
void CloseWorkDialog(HWND *phwnd);
// Back to idle: plain title, status 1, tool bar enabled.
void ReturnToIdle();

#endif
