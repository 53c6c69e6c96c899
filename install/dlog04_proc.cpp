// Dialog 104: another drive for the program or the dictionary folder. Only
// fixed disks are listed; a drive is accepted when it is ready and has more
// free space than its list needs.
#include <unistd.h>

#include <cstdio>
#include <iterator>

#include "install.h"

// Items of dialog 104: the drive list IDF_301, read-only fields for the needed (IDF_302) and free
// (IDF_303) kilobytes, and the accept (IDB_201) and cancel (IDB_202) buttons.
static const DLGITEM aDriveItems[] = {
    {WC_STATIC, 401, "ドライブ", 8, 74, 60, 10, WS_VISIBLE},
    {WC_COMBOBOX, IDF_301, "", 72, 72, 120, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    {WC_STATIC, 402, "必要な容量(KB)", 8, 54, 60, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_302, "", 72, 54, 80, 10, WS_VISIBLE | ES_READONLY | ES_RIGHT},
    {WC_STATIC, 403, "空き容量(KB)", 8, 40, 60, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_303, "", 72, 40, 80, 10, WS_VISIBLE | ES_READONLY | ES_RIGHT},
    {WC_BUTTON, IDB_201, "決定(C)", 8, 8, 60, 16, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDB_202, "中止(X)", 74, 8, 60, 16, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgDrive = {IDD_DRIVE, "インストール先ドライブの選択", 0, 0, 200, 92, 0, aDriveItems,
                              static_cast<int>(std::size(aDriveItems))};

namespace {

// Letters of the listed drives in list order, so a combobox index is also an index here; DriveINS
// fills at most 26.
char aLetters[26];
int iLetters;
int iAccepted;     // index of the accepted entry
bool fSelecting;   // our own selections are no user choice

// The total of the list the dialog was opened for: nDriveBtn IDB_204 means the program list, any
// other value the dictionary list.
unsigned long long ListTotal() {
    return nDriveBtn == IDB_204 ? lsttbl.lExeTotal : lsttbl.lDicTotal;
}

void ShowKB(HWND hwnd, int id, unsigned long long bytes) {
    char text[32];
    // Whole kilobytes, rounded down: 1,536,000 bytes show as 1500.
    std::snprintf(text, sizeof text, "%llu", bytes / 1024);
    WinSetDlgItemText(hwnd, id, text);
}

// Sets fSelecting around the message so that dlog04Proc ignores the CBN_LBSELECT this selection
// produces, instead of checking the drive as a user choice.
void Select(HWND hwnd, int index) {
    fSelecting = true;
    WinSendMsg(WinWindowFromID(hwnd, IDF_301), LM_SELECTITEM, index, 1);
    fSelecting = false;
}

// DriveINS: the list of fixed disks, the one being changed selected.
void DriveINS(HWND hwnd) {
    // If this drive is not a fixed disk in the table, iAccepted stays 0 and the first listed drive
    // is preselected.
    char current = nDriveBtn == IDB_204 ? chExeDrive : chDicDrive;
    HWND combo = WinWindowFromID(hwnd, IDF_301);
    iLetters = 0;
    iAccepted = 0;
    for (int i = 0; i < 26; ++i) {
        // The combobox and aLetters are appended to only here, and in the same order, which keeps
        // their indexes aligned.
        if (devices[i].nType != DEV_FIXED) continue;
        char item[100];
        if (devices[i].szLabel[0])
            std::snprintf(item, sizeof item, "%c: [%s]", 'A' + i, devices[i].szLabel);
        else
            std::snprintf(item, sizeof item, "%c: ", 'A' + i);
        fSelecting = true;
        WinSendMsg(combo, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(item));
        fSelecting = false;
        // iLetters is still the index the new entry has just received.
        if ('A' + i == current) iAccepted = iLetters;
        aLetters[iLetters++] = static_cast<char>('A' + i);
    }
    // With no fixed disk the list stays empty, nothing is selected and the free space shows 0.
    if (iLetters) Select(hwnd, iAccepted);
    ShowKB(hwnd, IDF_302, ListTotal());
    unsigned long long freeBytes = 0;
    if (iLetters) KpDriveSpace(aLetters[iAccepted], &freeBytes, nullptr);
    ShowKB(hwnd, IDF_303, freeBytes);
}

// DriveCHG: a chosen drive must be ready and have room for its list.
void DriveCHG(HWND hwnd) {
    // Ignores a negative index (no selection), an index outside the table, and the drive that is
    // already accepted, which needs no new check.
    int index = static_cast<int>(WinSendMsg(WinWindowFromID(hwnd, IDF_301), LM_QUERYSELECTION));
    if (index < 0 || index >= iLetters || index == iAccepted) return;
    char letter = aLetters[index];
    std::string root;
    unsigned long long freeBytes = 0;
    // Ready means the platform maps the letter to a root, that root can be read and entered, and
    // its free space can be queried; the && chain skips the later steps once one fails.
    bool ready = KpDriveRoot(letter, &root) && access(root.c_str(), R_OK | X_OK) == 0 &&
                 KpDriveSpace(letter, &freeBytes, nullptr);
    // The free space must be strictly larger: for a list of 2,048,000 bytes, a drive with exactly
    // 2,048,000 bytes free is refused.
    if (ready && freeBytes > ListTotal()) {
        iAccepted = index;
        ShowKB(hwnd, IDF_303, freeBytes);
        return;
    }
    char text[80];
    std::snprintf(text, sizeof text, "%cドライブにはインストールできません。", letter);
    InstMessage(text, "確認", MB_OK | MB_ICONEXCLAMATION);
    // A refused drive does not stay selected. The last accepted entry is selected again through
    // Select, so no new check is triggered.
    Select(hwnd, iAccepted);
}

}  // namespace

MRESULT dlog04Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        DriveINS(hwnd);
        return 0;
    case UM_CENTER:
        SetWindow(hwnd);
        // Focus goes to the drive list once the dialog is centred.
        WinSetFocus(WinWindowFromID(hwnd, IDF_301));
        return 0;
    case WM_CONTROL:
        // Only selection changes made by the user reach DriveCHG; changes from inserting items or
        // from Select come while fSelecting is set.
        if (SHORT1FROMMP(mp1) == IDF_301 && SHORT2FROMMP(mp1) == CBN_LBSELECT && !fSelecting)
            DriveCHG(hwnd);
        return 0;
    case WM_COMMAND:
        // Accept stores the accepted letter for the program or dictionary drive; with an empty
        // list nothing is stored.
        if (mp1 == IDB_201 && iLetters) {
            if (nDriveBtn == IDB_204) chExeDrive = aLetters[iAccepted];
            else chDicDrive = aLetters[iAccepted];
        }
        // Accept, cancel and the cancel command all return to the directory dialog 103. Cancel
        // leaves the earlier drive letter in place.
        if (mp1 == IDB_201 || mp1 == IDB_202 || mp1 == DID_CANCEL) OpenDialog(IDD_DIRECTORY, hwnd);
        return 0;
    case WM_CLOSE:
        CloseDialog(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
