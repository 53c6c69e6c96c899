// The tool bar (101): four buttons for the menu's four file commands.
#include <iterator>

#include "kemut.h"

static const DLGITEM aTBarItems[] = {
    {WC_BUTTON, IDC_TB_ADDEDIT, "追加・訂正", 2, 2, 52, 12, WS_VISIBLE},
    {WC_BUTTON, IDC_TB_TEXTCONV, "ﾃｷｽﾄｺﾝﾊﾞｰﾄ", 56, 2, 52, 12, WS_VISIBLE},
    {WC_BUTTON, IDC_TB_BULK, "一括登録", 110, 2, 52, 12, WS_VISIBLE},
    {WC_BUTTON, IDC_TB_EXIT, "終了", 164, 2, 52, 12, WS_VISIBLE},
};
const DLGTEMPLATE dlgTBar = {IDD_TBAR, "", 0, 0, 316, 16, FS_BORDER, aTBarItems,
                             static_cast<int>(std::size(aTBarItems))};

MRESULT DLOGTBARdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_INIT:
        return 0;
    case UM_PLACE:
        SetWindow(hwnd, IDD_TBAR);
        return 0;
    case UM_TBAR: {
        // The menu's file commands (and their accelerators) follow the bar.
        fToolBar = mp1 ? 1 : 0;
        HWND menu = WinQueryMenu(hwndFrame);
        for (int i = 0; i < 4; ++i) {
            WinEnableControl(hwnd, IDC_TB_ADDEDIT + i, fToolBar != 0);
            WinEnableMenuItem(menu, IDM_ADDEDIT + i, fToolBar != 0);
        }
        return 0;
    }
    case WM_COMMAND: {
        int id = static_cast<int>(mp1);
        if (id >= IDC_TB_ADDEDIT && id <= IDC_TB_EXIT)
            WinPostMsg(hwndClient, WM_COMMAND, IDM_ADDEDIT + (id - IDC_TB_ADDEDIT), CMDSRC_PUSHBUTTON);
        return 0;
    }
    case WM_CLOSE:
        return 0;  // lives as long as the main window
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
