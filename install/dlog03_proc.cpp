// Dialog 103: the program and dictionary folders, each on its drive.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "install.h"

static const DLGITEM aDirectoryItems[] = {
    {WC_STATIC, 401, "プログラムのインストール先", 8, 148, 200, 10, WS_VISIBLE},
    {WC_STATIC, 402, "プログラムのドライブ", 12, 134, 84, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_301, "", 100, 134, 24, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 403, "プログラムのディレクトリ", 12, 120, 84, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_302, "", 100, 120, 186, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_204, "ドライブ変更(D)", 130, 132, 80, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 404, "辞書のインストール先", 8, 100, 200, 10, WS_VISIBLE},
    {WC_STATIC, 405, "辞書のドライブ", 12, 86, 84, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_303, "", 100, 86, 24, 10, WS_VISIBLE | ES_READONLY},
    {WC_STATIC, 406, "辞書のディレクトリ", 12, 72, 84, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, IDF_304, "", 100, 72, 186, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_205, "ドライブ変更(E)", 130, 84, 80, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_206, "ﾃﾞｨﾚｸﾄﾘの選択(F)", 100, 50, 110, 14, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_201, "継続(C)", 8, 8, 60, 16, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDB_202, "ｾｯﾄｱｯﾌﾟ中止(X)", 74, 8, 80, 16, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_203, "前画面に戻る(R)", 160, 8, 80, 16, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE dlgDirectory = {IDD_DIRECTORY, "インストール先ディレクトリの指定", 0, 0, 296, 164,
                                  0, aDirectoryItems, static_cast<int>(std::size(aDirectoryItems))};

namespace {

// Shows the current drives as "X:" (letter, colon and NUL fit the 4 bytes) and the two folders
// from the globals.
void DriveSet(HWND hwnd) {
    char drive[4];
    std::snprintf(drive, sizeof drive, "%c:", chExeDrive);
    WinSetDlgItemText(hwnd, IDF_301, drive);
    std::snprintf(drive, sizeof drive, "%c:", chDicDrive);
    WinSetDlgItemText(hwnd, IDF_303, drive);
    WinSetDlgItemText(hwnd, IDF_302, szExeDir);
    WinSetDlgItemText(hwnd, IDF_304, szDicDir);
}

// A folder as typed, without separators at either end.
void TakeDir(HWND hwnd, int id, char *dir) {
    // The entry fields are limited to 259 characters, so the text and its NUL fit here.
    char buf[260];
    WinQueryDlgItemText(hwnd, id, sizeof buf, buf);
    const char *p = buf;
    while (*p == '\\' || *p == '/') ++p;
    // dir must hold 260 bytes; "\KEM\" becomes "KEM".
    std::snprintf(dir, 260, "%s", p);
    size_t n = std::strlen(dir);
    while (n && (dir[n - 1] == '\\' || dir[n - 1] == '/')) dir[--n] = '\0';
}

void ApplyEarlier() {
    // A value of 1 takes the Windows edition's folder, 2 the profile's; every branch ends at 3, so
    // returning to this dialog later keeps the folders as last typed.
    if (nEarlier == 1) {
        pathSet(szWinDir, &chDicDrive, szDicDir, sizeof szDicDir);
        nEarlier = 3;
    } else if (nEarlier == 2) {
        pathSet(szOs2Dir, &chDicDrive, szDicDir, sizeof szDicDir);
        nEarlier = 3;
    } else if (nEarlier == 0 && (szOs2Dir[0] || szWinDir[0])) {
        bool os2 = szOs2Dir[0] != '\0';
        const char *dir = os2 ? szOs2Dir : szWinDir;
        pathSet(dir, &chDicDrive, szDicDir, sizeof szDicDir);
        char text[400];
        std::snprintf(text, sizeof text,
                      os2 ? "既に KEM for Linux がインストールされていますので、辞書のインストール先のディレクトリを %s に指定しました。"
                          : "既に KEM for Windows がインストールされていますので、辞書のインストール先のディレクトリを %s に指定しました。",
                      dir);
        InstMessage(text, "辞書のインストール先のディレクトリの確認", MB_OK | MB_ICONEXCLAMATION);
        nEarlier = 3;
    }
}

void Continue(HWND hwnd) {
    // Both targets are checked together, so a shortage on either drive stops the step before any
    // file is copied.
    SPACEINFO exe = QueryTargetSpace(TargetPath(chExeDrive, szExeDir));
    SPACEINFO dic = QueryTargetSpace(TargetPath(chDicDrive, szDicDir));
    if (!SpaceEnough(exe, dic, lsttbl.lExeTotal, lsttbl.lDicTotal)) {
        InstMessage("インストールに必要な空き容量がありません", "確認", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    char text[700];
    // One message when programs and dictionaries share a folder, otherwise one naming both.
    if (chExeDrive == chDicDrive && std::strcmp(szExeDir, szDicDir) == 0)
        std::snprintf(text, sizeof text, "KEM for Linuxを %c:\\%sディレクトリにインストールします。",
                      chExeDrive, szExeDir);
    else
        std::snprintf(text, sizeof text,
                      "KEM for Linuxのプログラムファイルを %c:\\%sディレクトリ、辞書ファイルを %c:\\%sディレクトリにインストールします。",
                      chExeDrive, szExeDir, chDicDrive, szDicDir);
    // Cancel keeps this dialog open with the folders as typed.
    if (InstMessage(text, "インストール先の確認", MB_OKCANCEL | MB_QUERY | MB_SYSTEMMODAL) == MBID_OK)
        OpenDialog(IDD_COPY, hwnd);
}

}  // namespace

MRESULT dlog03Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        // 259 characters leave room for the NUL in the 260-byte buffers TakeDir fills.
        WinSendMsg(WinWindowFromID(hwnd, IDF_302), EM_SETTEXTLIMIT, 259);
        WinSendMsg(WinWindowFromID(hwnd, IDF_304), EM_SETTEXTLIMIT, 259);
        // Choosing an earlier folder is offered only when dicSearch found one.
        WinEnableControl(hwnd, IDB_206, szOs2Dir[0] || szWinDir[0]);
        // The earlier folder has to be applied before DriveSet so the fields show it.
        ApplyEarlier();
        DriveSet(hwnd);
        return 0;
    case UM_CENTER:
        SetWindow(hwnd);
        WinSetFocus(WinWindowFromID(hwnd, IDF_302));
        return 0;
    case WM_COMMAND:
        // Every command first stores the typed folders, so the space check, the drive dialog and a
        // return to this page all see the current text.
        TakeDir(hwnd, IDF_302, szExeDir);
        TakeDir(hwnd, IDF_304, szDicDir);
        switch (mp1) {
        case IDB_201: Continue(hwnd); break;
        case IDB_202: cancelSetup(hwnd); break;
        case IDB_203: OpenDialog(IDD_WELCOME, hwnd); break;
        case IDB_204:
        case IDB_205:
            // The drive dialog learns from nDriveBtn whether the program or the dictionary drive
            // is being changed.
            nDriveBtn = static_cast<int>(mp1);
            OpenDialog(IDD_DRIVE, hwnd);
            break;
        case IDB_206:
            // A command from the disabled button is ignored.
            if (WinIsWindowEnabled(WinWindowFromID(hwnd, IDB_206))) OpenDialog(IDD_CHOICE, hwnd);
            break;
        }
        return 0;
    case WM_CLOSE:
        // Sent by OpenDialog when another page replaces this one, and by the system close.
        CloseDialog(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
