// Services every dialog of the maintenance program uses: placement, status
// line, title, messages, input method and the busy pointer.
#include <cstdio>

#include "kemut.h"

// Places hwnd in the client rectangle by dialog id, with y counted upward from the bottom edge.
// The tool bar goes along the top and the status line along the bottom, both at full width. The
// about and find boxes are centred at their own size.
void SetWindow(HWND hwnd, int dlgId) {
    RECTL rc;
    SWP own;
    // If either query fails, the window is left where it is.
    if (!WinQueryWindowRect(hwndClient, &rc) || !WinQueryWindowPos(hwnd, &own)) return;
    LONG cx = rc.xRight, cy = rc.yTop;
    SWP bar{}, stat{};
    // A bar that does not exist keeps its zeroed SWP, so its height counts as 0.
    if (hwndTBar) WinQueryWindowPos(hwndTBar, &bar);
    if (hwndStat) WinQueryWindowPos(hwndStat, &stat);
    switch (dlgId) {
    case IDD_TBAR:
        WinSetWindowPos(hwnd, nullptr, 0, cy - own.cy, cx, own.cy, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        break;
    case IDD_STAT:
        WinSetWindowPos(hwnd, nullptr, 0, 0, cx, own.cy, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        break;
    case IDD_VERS:
    case IDD_FIND:
        WinSetWindowPos(hwnd, nullptr, (cx - own.cx) / 2, (cy - own.cy) / 2, own.cx, own.cy,
                        SWP_MOVE | SWP_SHOW);
        break;
    default: {  // the work dialogs fill the space between tool bar and status line
        LONG bottom = stat.cy, top = cy - bar.cy;
        WinSetWindowPos(hwnd, nullptr, 0, bottom, cx, top > bottom ? top - bottom : own.cy,
                        SWP_MOVE | SWP_SIZE | SWP_SHOW);
        break;
    }
    }
}

// Before the status line exists this does nothing.
void DLOGSTATSetEntry(int stringId) {
    if (hwndStat) WinSetDlgItemText(hwndStat, IDC_STATUS, KemudString(stringId));
}

void TitleDisplay(int kind) {
    static const char *const kTask[] = {"", "一括登録", "テキストコンバート", "追加・訂正",
                                        "追加", "訂正", "削除"};
    if (!hwndFrame) return;
    // Only kinds 1 to 6 index kTask. Any other kind shows just the text of string 100.
    if (kind <= 0 || kind > 6) {
        WinSetWindowText(hwndFrame, KemudString(100));
        return;
    }
    char title[160];
    // Example: kind 3 gives "<string 100> -［追加・訂正］", cut to 159 bytes by snprintf.
    std::snprintf(title, sizeof title, "%s -［%s］", KemudString(100), kTask[kind]);
    WinSetWindowText(hwndFrame, title);
}

int KemudMessage(const char *text, const char *caption, ULONG style) {
    // Every box is owned by the frame and made movable, whatever style the caller passes.
    return WinMessageBox(HWND_DESKTOP, hwndFrame, text, caption, 0, style | MB_MOVEABLE);
}

int WinMessage(int dlgId, int stringId) {
    const char *caption = "";
    // A dialog id not listed here gets an empty caption.
    switch (dlgId) {
    case IDD_FIND: caption = "見出し語検索エラー"; break;
    case IDD_FILE: caption = "ファイル名選択エラー"; break;
    case IDD_CONV: caption = "一括登録エラー"; break;
    case IDD_EDIT: caption = "訂正エラー"; break;
    case IDD_ADED: caption = "追加・訂正エラー"; break;
    case IDD_JADD: caption = "追加エラー"; break;
    }
    return KemudMessage(KemudString(stringId), caption, MB_OK | MB_ICONEXCLAMATION);
}

void FepCtrl(HWND hwnd, bool on) {
    if (hwnd) WinSetImeMode(hwnd, on);
}

void Hourglass(bool on) {
    WinSetPointer(on ? SPTR_WAIT : SPTR_ARROW);
}
