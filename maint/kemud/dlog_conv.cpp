// Bulk registration (106): a text file on the left, the user dictionary it
// goes into on the right.
#include <cstdio>
#include <iterator>

#include "kemut.h"

// Lays out one side in ten items at x. The labels take idBase to idBase+4, and the file and
// directory lists sit side by side, 74 apart.
#define SIDE_ITEMS(x, title, nameLbl, name, path, filesLbl, files, dirsLbl, dirs, driveLbl, drive, \
                   idBase)                                                                          \
    {WC_STATIC, idBase, title, x, 154, 146, 8, WS_VISIBLE},                                         \
    {WC_STATIC, idBase + 1, nameLbl, x, 144, 146, 8, WS_VISIBLE},                                   \
    {WC_ENTRYFIELD, name, "", x, 133, 146, 10, WS_VISIBLE | WS_TABSTOP},                            \
    {WC_STATIC, path, "", x, 122, 146, 8, WS_VISIBLE},                                              \
    {WC_STATIC, idBase + 2, filesLbl, x, 112, 70, 8, WS_VISIBLE},                                   \
    {WC_LISTBOX, files, "", x, 56, 70, 55, WS_VISIBLE | WS_TABSTOP},                                \
    {WC_STATIC, idBase + 3, dirsLbl, x + 74, 112, 72, 8, WS_VISIBLE},                               \
    {WC_LISTBOX, dirs, "", x + 74, 56, 72, 55, WS_VISIBLE | WS_TABSTOP},                            \
    {WC_STATIC, idBase + 4, driveLbl, x, 46, 70, 8, WS_VISIBLE},                                    \
    {WC_COMBOBOX, drive, "", x, 33, 70, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST}

// The file-type combo sits between the two sides. It belongs to the input side, which FidChange
// and the refill on CBN_LBSELECT update.
static const DLGITEM aConvItems[] = {
    SIDE_ITEMS(6, "入力ファイル", "ファイル名(N):", IDC_CONV_NAME, IDC_CONV_PATH, "ファイル:",
               IDC_CONV_FILES, "ディレクトリ(D):", IDC_CONV_DIRS, "ドライブ(V):", IDC_CONV_DRIVE,
               1420),
    {WC_STATIC, 1425, "ファイルの種類(T):", 80, 46, 72, 8, WS_VISIBLE},
    {WC_COMBOBOX, IDC_CONV_TYPE, "", 80, 33, 72, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
    SIDE_ITEMS(160, "ユーザー辞書", "ファイル名(M):", IDC_CONV_DICNAME, IDC_CONV_DICPATH,
               "ファイル:", IDC_CONV_DICFILES, "ディレクトリ(G):", IDC_CONV_DICDIRS,
               "ドライブ(W):", IDC_CONV_DICDRIVE, 1430),
    {WC_BUTTON, IDC_CONV_OK, "OK", 6, 6, 44, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_CONV_CANCEL, "ｷｬﾝｾﾙ", 54, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDC_CONV_HELP, "ﾍﾙﾌﾟ", 102, 6, 44, 14, WS_VISIBLE | WS_TABSTOP},
};
#undef SIDE_ITEMS
const DLGTEMPLATE dlgConv = {IDD_CONV, "一括登録", 0, 0, 312, 164, 0, aConvItems,
                             static_cast<int>(std::size(aConvItems))};

namespace {

// Both file lists are refilled after the run, so they show the folders as ConvExec left them.
void Ok(HWND hwnd) {
    ConvExec(hwnd);
    FilINSItem(hwnd, FboxConvIn);
    FilINSItem(hwnd, FboxConvDic);
}

void Control(HWND hwnd, int id, int code) {
    // While fFillBox is set, notifications are ignored, so changes made to the boxes meanwhile
    // start no file, directory or drive handling.
    if (fFillBox) return;
    for (const FILEBOX *fb : {&FboxConvIn, &FboxConvDic}) {
        if (id == fb->idFiles && (code == LN_SELECT || code == LN_ENTER)) {
            FileChange(hwnd, *fb);
            // On the input side Enter only takes the file's name. On the dictionary side it also
            // starts the registration.
            if (code == LN_ENTER && fb == &FboxConvDic) Ok(hwnd);
        }
        if (id == fb->idDirs && code == LN_ENTER) DirListChange(hwnd, *fb);
        // The side is redrawn only when DriveChange reports that the drive was taken.
        if (id == fb->idDrive && code == CBN_LBSELECT && DriveChange(hwnd, *fb))
            RefreshSide(hwnd, *fb);
    }
    if (id == IDC_CONV_TYPE && code == CBN_LBSELECT) {
        FidChange(hwnd);
        // The input list is shown again with the pattern that the new file type left in
        // SelIn.szPattern.
        FileDisp(hwnd, FboxConvIn, SelIn.szPattern);
        FilINSItem(hwnd, FboxConvIn);
    }
}

}  // namespace

MRESULT DLOGCONVdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        hwndConv = hwnd;
        Hourglass(true);
        DLOGSTATSetEntry(6);
        // The patterns are set before the sides are filled, because FileDisp reads them through
        // lpSide.
        std::snprintf(SelIn.szPattern, sizeof SelIn.szPattern, "%s", "*.TXT");
        std::snprintf(SelDic.szPattern, sizeof SelDic.szPattern, "%s", "*.USR");
        for (int id : {IDC_CONV_NAME, IDC_CONV_DICNAME})
            WinSendMsg(WinWindowFromID(hwnd, id), EM_SETTEXTLIMIT, 127);
        // The type combo is filled before either side, ahead of any file list being shown.
        FidINSItem(hwnd);
        for (const FILEBOX *fb : {&FboxConvIn, &FboxConvDic}) {
            DrvINSItem(hwnd, *fb);
            RefreshSide(hwnd, *fb);
            FileDisp(hwnd, *fb, fb->lpSide->szPattern);
        }
        TitleDisplay(1);
        SetWindow(hwnd, IDD_CONV);
        WinSetFocus(WinWindowFromID(hwnd, IDC_CONV_NAME));
        Hourglass(false);
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_CONV);
        return 0;
    case WM_CONTROL:
        Control(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        return 0;
    case WM_COMMAND:
        switch (static_cast<int>(mp1)) {
        case IDC_CONV_OK:
            // A push-button OK that arrives while the focus is in one of these boxes is dropped.
            // The boxes handle Enter themselves through WM_CONTROL, and LN_ENTER on the dictionary
            // files already runs Ok.
            if (mp2 == CMDSRC_PUSHBUTTON &&
                FocusInBoxes(hwnd, {IDC_CONV_FILES, IDC_CONV_DIRS, IDC_CONV_DRIVE, IDC_CONV_TYPE,
                                    IDC_CONV_DICFILES, IDC_CONV_DICDIRS, IDC_CONV_DICDRIVE}))
                return 0;
            Ok(hwnd);
            break;
        case DID_CANCEL:
        case IDC_CONV_CANCEL:
            // Cancel closes the dialog and hands control back to the idle state rather than to
            // another dialog.
            CloseWorkDialog(&hwndConv);
            ReturnToIdle();
            break;
        case IDC_CONV_HELP:
            if (hHelp) WinDisplayHelpPanel(hHelp, HLP_CONV);
            break;
        }
        return 0;
    case WM_HELP:
        if (hHelp) WinDisplayHelpPanel(hHelp, HLP_CONV);
        return 0;
    case WM_CLOSE:
        // Closing the window takes the same path as the Cancel button.
        WinPostMsg(hwnd, WM_COMMAND, IDC_CONV_CANCEL, CMDSRC_OTHER);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
