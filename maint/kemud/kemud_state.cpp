// The maintenance program's state: one set for the whole run.
#include <cstring>

#include "kemud.h"

HWND hwndFrame, hwndClient, hwndTBar, hwndStat;
HWND hwndVers, hwndFind, hwndFile, hwndConv, hwndEdit, hwndAded, hwndJadd;
HHELP hHelp;
int fToolBar;
char szWorkDir[260];
char szPrivDir[260];
int nFileMode;
REMEMBER Remember;
SELSIDE SelIn, SelDic;
char szDicPath[520];
char szDicShow[520];
int fNewDic;
// The entries live in one fixed table of MAX_ENTRY rows for the whole run. aEntry points at its
// start, so valid indices are 0 to MAX_ENTRY-1.
static ENTRY aEntryTable[MAX_ENTRY];
ENTRY *aEntry = aEntryTable;
int iEntryCnt;
// -1 means no entry is selected. It is reset to -1 on every clear.
int iSelect = -1;
char szFindText[8];

// Resets all shared state except szPrivDir, which this function leaves as it is.
void ClearKemudState() {
    hwndFrame = hwndClient = hwndTBar = hwndStat = nullptr;
    hwndVers = hwndFind = hwndFile = hwndConv = hwndEdit = hwndAded = hwndJadd = nullptr;
    hHelp = nullptr;
    fToolBar = 0;
    szWorkDir[0] = '\0';
    nFileMode = 0;
    std::memset(&Remember, 0, sizeof Remember);
    std::memset(&SelIn, 0, sizeof SelIn);
    std::memset(&SelDic, 0, sizeof SelDic);
    szDicPath[0] = szDicShow[0] = '\0';
    fNewDic = 0;
    // Each row is reassigned an empty ENTRY, which also empties its two strings.
    for (ENTRY &e : aEntryTable) e = ENTRY{};
    iEntryCnt = 0;
    iSelect = -1;
    szFindText[0] = '\0';
}
