// Dialog 101: the welcome page with the four steps of the set-up.
#include <iterator>

#include "install.h"

static const DLGITEM aWelcomeItems[] = {
    {WC_STATIC, 401, "KEM for Linux のセットアップを始めます。", 10, 124, 260, 10, WS_VISIBLE},
    {WC_STATIC, 402, "1. プログラムと辞書のインストール先のディレクトリを指定します。", 16, 108, 256, 10, WS_VISIBLE},
    {WC_STATIC, 403, "2. ファイルをコピーします。", 16, 96, 256, 10, WS_VISIBLE},
    {WC_STATIC, 404, "3. デスクトップのメニューに KEM のグループを作ります。", 16, 84, 256, 10, WS_VISIBLE},
    {WC_STATIC, 405, "4. 外字（ユーザー定義文字）について説明します。", 16, 72, 256, 10, WS_VISIBLE},
    {WC_STATIC, 406, "よろしければ［継続］を押してください。", 10, 52, 260, 10, WS_VISIBLE},
    {WC_BUTTON, IDB_201, "継続(C)", 10, 8, 60, 16, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDB_202, "ｾｯﾄｱｯﾌﾟ中止(X)", 76, 8, 80, 16, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, IDB_203, "外字の登録について", 162, 8, 108, 16, WS_VISIBLE | WS_TABSTOP},
};
// The item count comes from the array itself, so adding a line to aWelcomeItems needs no other
// change.
const DLGTEMPLATE dlgWelcome = {IDD_WELCOME, "KEM for Linux", 0, 0, 280, 140, 0, aWelcomeItems,
                                static_cast<int>(std::size(aWelcomeItems))};

MRESULT dlog01Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    // Posted by OpenDialog once the dialog exists.
    case UM_CENTER:
        SetWindow(hwnd);
        return 0;
    case WM_COMMAND:
        switch (mp1) {
        // Continuing replaces the welcome page with the folder dialog, which closes this one.
        case IDB_201: OpenDialog(IDD_DIRECTORY, hwnd); break;
        case IDB_202: cancelSetup(hwnd); break;
        case IDB_203: OpenDialog(IDD_GAIJI, nullptr); break;  // the welcome stays open
        }
        return 0;
    // Sent by OpenDialog when leaving this page, and by the system close.
    case WM_CLOSE:
        CloseDialog(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
