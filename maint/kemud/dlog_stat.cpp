// The status line (102): one text telling the user what to do next.
#include <iterator>

#include "kemut.h"

static const DLGITEM aStatItems[] = {
    {WC_STATIC, IDC_STATUS, "", 2, 1, 600, 10, WS_VISIBLE},
};
const DLGTEMPLATE dlgStat = {IDD_STAT, "", 0, 0, 316, 12, FS_BORDER, aStatItems,
                             static_cast<int>(std::size(aStatItems))};

MRESULT DLOGSTATdlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_INIT: {
        // At screen widths of 640 or 800 the status text uses the 8-point font. At any other width
        // it uses the 10-point font.
        LONG cx = WinQuerySysValue(SV_CXSCREEN);
        WinSetFontName(WinWindowFromID(hwnd, IDC_STATUS),
                       cx == 640 || cx == 800 ? "8.MINCHO System" : "10.MINCHO System");
        // The status line starts on entry 1.
        DLOGSTATSetEntry(1);
        return 0;
    }
    case UM_PLACE:
        SetWindow(hwnd, IDD_STAT);
        return 0;
    // WM_CLOSE is not passed to the default procedure, so the status line stays open as long as
    // the main window.
    case WM_CLOSE:
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
