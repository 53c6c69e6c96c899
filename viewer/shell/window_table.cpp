// The window table. Slots move whole on activation and removal (about 32 KB
// each); the viewer accepts that for fully independent windows.
#include "window_table.h"

#include <cstring>

#include "viewer_ids.h"
#include "viewer_state.h"

// Rows 0 to iCount-1 are in use, oldest first, so the last row is the active window; MoveSlot and
// ClearSlot keep every column in step.
WINTABLE WinTbl;

namespace {

// Linear search; -1 means the handle is not registered.
int IndexOf(HWND hwnd) {
    for (int i = 0; i < WinTbl.iCount; ++i)
        if (WinTbl.ahwnd[i] == hwnd) return i;
    return -1;
}

// Copies slot `from` to `to` in all columns.
void MoveSlot(int to, int from) {
    WinTbl.ahwnd[to] = WinTbl.ahwnd[from];
    WinTbl.anKind[to] = WinTbl.anKind[from];
    WinTbl.anCmdId[to] = WinTbl.anCmdId[from];
    WinTbl.anGroup[to] = WinTbl.anGroup[from];
    WinTbl.anFocusId[to] = WinTbl.anFocusId[from];
    std::memcpy(&WinTbl.aSlot[to], &WinTbl.aSlot[from], sizeof(WINSLOT));
}

void ClearSlot(int i) {
    WinTbl.ahwnd[i] = nullptr;
    WinTbl.anKind[i] = WinTbl.anCmdId[i] = WinTbl.anGroup[i] = WinTbl.anFocusId[i] = 0;
    std::memset(&WinTbl.aSlot[i], 0, sizeof(WINSLOT));
}

}  // namespace

void ClearWindowTable() { std::memset(&WinTbl, 0, sizeof WinTbl); }

// Input dialogs are matched by button-id range, e.g. 1006 gives 1301, and display windows by
// dialog id; any other id gives 0.
int FocusControlOf(int cmdId) {
    if (cmdId == 1001 || cmdId == 1002) return 1101;
    if (cmdId == 1003 || cmdId == 1004) return 1201;
    if (cmdId >= 1005 && cmdId <= 1007) return 1301;
    if (cmdId == 1008) return 1405;
    if (cmdId >= 1009 && cmdId <= 1016) return 1501;
    switch (cmdId) {
    case IDD_KOKUDSP: return 2209;
    case IDD_WAEIDSP: return 2309;
    case IDD_EIWADSP: return 2409;
    case IDD_EIJYDSP: return 2502;
    case IDD_KANWDSP: return 2612;
    case IDD_OPTNDSP: return 2706;
    }
    return 0;
}

// Appends, so the new window becomes the newest. A full table is ignored without notice. The kind
// is nCurDicKind at the time of the call. The loaded position is stored as both swpReg and
// swpLast, and SaveWindowState then gives the window its own copy of the current search state.
void RegisterWindow(HWND hwnd, int cmdId, int group) {
    if (WinTbl.iCount >= MAX_WINDOWS) return;
    int i = WinTbl.iCount;
    WinTbl.ahwnd[i] = hwnd;
    WinTbl.anKind[i] = nCurDicKind;
    WinTbl.anCmdId[i] = cmdId;
    WinTbl.anGroup[i] = group;
    WinTbl.anFocusId[i] = FocusControlOf(cmdId);
    WinQueryWindowPos(hwnd, &WinTbl.aSlot[i].swpReg);
    WinTbl.aSlot[i].swpLast = WinTbl.aSlot[i].swpReg;
    WinTbl.iCount++;
    SaveWindowState();
}

// Always writes to the last row, so it saves the state of the active window.
void SaveWindowState() {
    if (WinTbl.iCount > 0)
        std::memcpy(&WinTbl.aSlot[WinTbl.iCount - 1].State, &SrchState, sizeof SrchState);
}

// Loads the active window's copy back into SrchState; a caller activates a window first, then
// restores.
void RestoreWindowState() {
    if (WinTbl.iCount > 0)
        std::memcpy(&SrchState, &WinTbl.aSlot[WinTbl.iCount - 1].State, sizeof SrchState);
}

// Moves the window's row to the end and shifts later rows down. With 4 rows, activating index 1
// moves rows 2 and 3 to 1 and 2, and the window lands in 3. It does nothing with fewer than two
// rows, for an unknown handle or for the last row, and it leaves SrchState untouched.
void ActivateWindow(HWND hwnd) {
    if (WinTbl.iCount < 2) return;
    int i = IndexOf(hwnd);
    int last = WinTbl.iCount - 1;
    if (i < 0 || i == last) return;
    static WINSLOT moving;  // 32 KB: kept off the stack
    int kind = WinTbl.anKind[i], cmd = WinTbl.anCmdId[i], group = WinTbl.anGroup[i],
        focus = WinTbl.anFocusId[i];
    std::memcpy(&moving, &WinTbl.aSlot[i], sizeof(WINSLOT));
    for (int k = i; k < last; ++k) MoveSlot(k, k + 1);
    WinTbl.ahwnd[last] = hwnd;
    WinTbl.anKind[last] = kind;
    WinTbl.anCmdId[last] = cmd;
    WinTbl.anGroup[last] = group;
    WinTbl.anFocusId[last] = focus;
    std::memcpy(&WinTbl.aSlot[last], &moving, sizeof(WINSLOT));
}

// Records the window's rectangle in frame coordinates as rclLastWin, for fPlaceAtRect placement,
// then closes the gap and zeroes the freed last row. An unknown handle changes nothing.
void RemoveWindow(HWND hwnd) {
    int i = IndexOf(hwnd);
    if (i < 0) return;
    SWP swp;
    if (WinQueryWindowPos(hwnd, &swp)) {
        POINTL pts[2] = {{swp.x, swp.y}, {swp.x + swp.cx, swp.y + swp.cy}};
        WinMapWindowPoints(WinQueryWindow(hwnd, QW_PARENT), hwndFrame, pts, 2);
        rclLastWin = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
    }
    for (int k = i; k < WinTbl.iCount - 1; ++k) MoveSlot(k, k + 1);
    WinTbl.iCount--;
    ClearSlot(WinTbl.iCount);
}

// Removal comes first because RemoveWindow queries the position of a still-living window.
void CloseViewerWindow(HWND hwnd) {
    RemoveWindow(hwnd);
    WinDestroyWindow(hwnd);
}

// A failed position query counts as not minimized.
bool IsMinimized(HWND hwnd) {
    SWP swp;
    return WinQueryWindowPos(hwnd, &swp) && (swp.fl & SWP_MINIMIZE);
}

// Searches newest first and skips minimized windows; null when none match.
HWND NewestVisibleWindow(int group) {
    for (int i = WinTbl.iCount - 1; i >= 0; --i)
        if (WinTbl.anGroup[i] == group && !IsMinimized(WinTbl.ahwnd[i])) return WinTbl.ahwnd[i];
    return nullptr;
}

// Input windows are the rows whose command id is a dictionary button (1001-1016), newest first;
// minimized ones are not skipped.
HWND NewestInputWindow() {
    for (int i = WinTbl.iCount - 1; i >= 0; --i)
        if (WinTbl.anCmdId[i] >= IDT_KOKUGO && WinTbl.anCmdId[i] <= IDT_OPT_LAST)
            return WinTbl.ahwnd[i];
    return nullptr;
}

// Counts every row that is not minimized.
int CountRestoredWindows() {
    int n = 0;
    for (int i = 0; i < WinTbl.iCount; ++i) n += IsMinimized(WinTbl.ahwnd[i]) ? 0 : 1;
    return n;
}

// The kind recorded at registration, or 0 for an unknown handle.
int WindowKind(HWND hwnd) {
    int i = IndexOf(hwnd);
    return i < 0 ? 0 : WinTbl.anKind[i];
}

// The command id recorded at registration, or 0 for an unknown handle.
int WindowCmdId(HWND hwnd) {
    int i = IndexOf(hwnd);
    return i < 0 ? 0 : WinTbl.anCmdId[i];
}

// Points into the table itself, so the pointer goes stale once rows move on activation or removal.
WINSLOT *SlotOf(HWND hwnd) {
    int i = IndexOf(hwnd);
    return i < 0 ? nullptr : &WinTbl.aSlot[i];
}
