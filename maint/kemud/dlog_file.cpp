// Dictionary selection (105): the user dictionary to edit (mode 0) or to
// write out as a text (mode 1).
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <string>

#include "kemut.h"

static const DLGITEM aFileItems[] = {
    {WC_STATIC, 1308, "ファイル名(N):", 8, 152, 140, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_FILE_NAME, "", 8, 140, 140, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1309, "ファイル:", 8, 128, 140, 8, WS_VISIBLE},
    {WC_LISTBOX, IDC_FILE_FILES, "", 8, 28, 140, 98, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, IDC_FILE_PATH, "", 160, 152, 146, 8, WS_VISIBLE},
    {WC_STATIC, 1310, "ディレクトリ(D):", 160, 140, 146, 8, WS_VISIBLE},
    {WC_LISTBOX, IDC_FILE_DIRS, "", 160, 56, 146, 82, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1311, "ドライブ(V):", 160, 42, 146, 8, WS_VISIBLE},
    {WC_COMBOBOX, IDC_FILE_DRIVE, "", 160, 28, 146, 12,
     WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    {WC_BUTTON, IDC_FILE_OK, "OK", 8, 6, 44, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_FILE_CANCEL, "ｷｬﾝｾﾙ", 56, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_FILE_HELP, "ﾍﾙﾌﾟ", 104, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgFile = {IDD_FILE, "ユーザー辞書の指定", 0, 0, 312, 164, 0, aFileItems,
                             static_cast<int>(std::size(aFileItems))};

namespace {

bool IsUsrName(const std::string &path) {
    // A name needs at least one character before the extension, in any case: "a.USR" passes and
    // ".usr" fails.
    return path.size() >= 5 && strcasecmp(path.c_str() + path.size() - 4, ".usr") == 0;
}

bool DirWritable(const std::string &path) {
    size_t s = path.find_last_of('/');
    // The directory is everything before the last slash. "x.usr" gives ".", "/x.usr" gives "/",
    // and "/home/u/x.usr" gives "/home/u".
    std::string dir = s == std::string::npos ? std::string(".") : s == 0 ? "/" : path.substr(0, s);
    return access(dir.c_str(), W_OK | X_OK) == 0;
}

// OK in mode 0: an existing dictionary opens the list, a new one the add
// dialog.
void SelectDictionary(HWND hwnd) {
    char typed[260];
    // The typed text is only tested for being empty or holding a wildcard. The path itself comes
    // from SidePath.
    WinQueryDlgItemText(hwnd, IDC_FILE_NAME, sizeof typed, typed);
    std::string shown;
    std::string path = SidePath(hwnd, FboxFile, &shown);
    int fNew = 0;
    if (!FileExists(path)) {
        // A file that does not yet exist is offered for creation only if a name was typed, it has
        // no * or ?, and it ends in .usr.
        if (!typed[0] || std::strpbrk(typed, "*?") || !IsUsrName(path)) {
            WinMessage(IDD_FILE, 8);
            return;
        }
        if (KemudMessage("入力されたファイル名が見つかりません。新規作成しますか。", "ファイル名選択エラー",
                         MB_OKCANCEL | MB_QUERY) != MBID_OK)
            return;
        fNew = 1;
    } else {
        // An existing file must pass KEMcheck with 0 and CheckOption with exactly 1.
        if (KEMcheck(path.c_str())) {
            WinMessage(IDD_FILE, 43);
            return;
        }
        if (CheckOption(path.c_str()) != 1) {
            WinMessage(IDD_FILE, 9);
            return;
        }
    }
    // Every change is a new file renamed over the old one: the directory
    // must take it.
    if (!DirWritable(path)) {
        KemudMessage("指定されたディレクトリには書き込みできません。", "ファイル名選択エラー",
                     MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The globals change only after every check has passed, so a refused choice leaves the
    // previous dictionary as it was.
    std::snprintf(szDicPath, sizeof szDicPath, "%s", path.c_str());
    std::snprintf(szDicShow, sizeof szDicShow, "%s", shown.c_str());
    fNewDic = fNew;
    SaveDrivePath(hwnd);
    CloseWorkDialog(&hwndFile);
    if (fNew) {
        // A new dictionary starts with an empty table: the old entries are reset, the count is set
        // to 0, and nothing is selected.
        for (int i = 0; i < iEntryCnt; ++i) aEntry[i] = ENTRY{};
        iEntryCnt = 0;
        iSelect = -1;
        OpenWorkDialog(IDD_JADD);
    } else {
        OpenWorkDialog(IDD_ADED);
    }
}

void Ok(HWND hwnd) {
    // Mode 1 writes the chosen dictionary out as a text instead of opening it.
    if (nFileMode == 0) SelectDictionary(hwnd);
    else TextExport(hwnd);
}

void Control(HWND hwnd, int id, int code) {
    if (fFillBox) return;
    if (id == IDC_FILE_FILES && code == LN_SELECT) FileChange(hwnd, FboxFile);
    // Enter on a file takes its name first, so Ok sees the file the user pointed at.
    if (id == IDC_FILE_FILES && code == LN_ENTER) {
        FileChange(hwnd, FboxFile);
        Ok(hwnd);
    }
    if (id == IDC_FILE_DIRS && code == LN_ENTER) DirListChange(hwnd, FboxFile);
    if (id == IDC_FILE_DRIVE && code == CBN_LBSELECT && DriveChange(hwnd, FboxFile))
        RefreshSide(hwnd, FboxFile);
}

}  // namespace

MRESULT DLOGFILEdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        hwndFile = hwnd;
        Hourglass(true);
        DLOGSTATSetEntry(2);
        std::snprintf(SelIn.szPattern, sizeof SelIn.szPattern, "%s", "*.USR");
        WinSendMsg(WinWindowFromID(hwnd, IDC_FILE_NAME), EM_SETTEXTLIMIT, 127);
        DrvINSItem(hwnd, FboxFile);
        RefreshSide(hwnd, FboxFile);
        // A remembered name, when the option is on and the name is not empty, is shown in place of
        // the *.USR pattern.
        FileDisp(hwnd, FboxFile, Remember.fOn && Remember.szName[0] ? Remember.szName : SelIn.szPattern);
        TitleDisplay(nFileMode == 0 ? 3 : 2);
        SetWindow(hwnd, IDD_FILE);
        WinSetFocus(WinWindowFromID(hwnd, IDC_FILE_NAME));
        Hourglass(false);
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_FILE);
        return 0;
    case WM_CONTROL:
        Control(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        return 0;
    case WM_COMMAND:
        switch (static_cast<int>(mp1)) {
        case IDC_FILE_OK:
            // As in bulk registration, a push-button OK while the focus is in a list or the drive
            // combo is left to WM_CONTROL.
            if (mp2 == CMDSRC_PUSHBUTTON &&
                FocusInBoxes(hwnd, {IDC_FILE_FILES, IDC_FILE_DIRS, IDC_FILE_DRIVE}))
                return 0;
            Ok(hwnd);
            return 0;
        case DID_CANCEL:
        case IDC_FILE_CANCEL:
            CloseWorkDialog(&hwndFile);
            ReturnToIdle();
            return 0;
        case IDC_FILE_HELP:
            // The help panel follows the mode, edit or text export.
            if (hHelp) WinDisplayHelpPanel(hHelp, nFileMode == 0 ? HLP_FILE_EDIT : HLP_FILE_CONV);
            return 0;
        }
        return 0;
    case WM_HELP:
        // F1 is posted as the Help command, so both reach the same panel choice.
        WinPostMsg(hwnd, WM_COMMAND, IDC_FILE_HELP, CMDSRC_OTHER);
        return 0;
    case WM_CLOSE:
        WinPostMsg(hwnd, WM_COMMAND, IDC_FILE_CANCEL, CMDSRC_OTHER);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
