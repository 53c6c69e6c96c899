// Replacement rules, placement and the Window menu's commands.
#include "window_manage.h"

#include <cstring>
#include <vector>

#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_table.h"

namespace {

LONG Sv(SYSVALUE sv) { return WinQuerySysValue(sv); }

LONG FrameHeight() {
    SWP swp;
    return WinQueryWindowPos(hwndFrame, &swp) ? swp.cy : 0;
}

// Top of the area below the tool bar, in client coordinates, as the
// cascade and tile formulas measure it.
LONG AreaTop() {
    return FrameHeight() - Sv(SV_CYTITLEBAR) - Sv(SV_CYMENU) - Sv(SV_CYSIZEBORDER) -
           ToolBarHeight() - 2 * Sv(SV_CYSIZEBORDER);
}

// Moves a window to a position given in client coordinates; windows that
// are not children of the client (the auxiliary ones) get the same place on
// the screen.
SWP PositionInClient(HWND hwnd, LONG x, LONG y, ULONG fl) {
    POINTL pt{x, y};
    HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    if (parent != hwndClient) WinMapWindowPoints(hwndClient, parent, &pt, 1);
    SWP swp{};
    swp.hwnd = hwnd;
    swp.x = pt.x;
    swp.y = pt.y;
    swp.fl = fl;
    return swp;
}

void CloseIfAny(HWND hwnd, bool placeAtRect) {
    if (!hwnd) return;
    CloseViewerWindow(hwnd);
    if (placeAtRect) fPlaceAtRect = 1;
}

}  // namespace

LONG ToolBarHeight() {
    SWP swp;
    return hwndToolBar && WinQueryWindowPos(hwndToolBar, &swp) ? swp.cy : 0;
}

HWND OpenDialog(PFNWP proc, int cmdId, const DLGTEMPLATE *dlg, int group) {
    bool room = WinTbl.iCount < MAX_WINDOWS;
    HWND parent = hwndClient, owner = hwndClient;
    if (fFromHistory) {
        if (std::strcmp(Prf.szHisOpenWindow, "NEW") != 0)
            CloseIfAny(NewestVisibleWindow(group), true);
        fFromHistory = 0;
    } else if (cmdId >= IDD_ENVSET1 && cmdId <= IDD_ENVSET3) {
        // the settings pages open only on an empty table
    } else if (fForceNew) {
        CloseIfAny(NewestInputWindow(), false);
        fForceNew = 0;
    } else if (group == GROUP_AUX) {
        CloseIfAny(NewestVisibleWindow(GROUP_AUX), false);
        parent = HWND_DESKTOP;
    } else {
        CloseIfAny(NewestVisibleWindow(group), true);
    }
    if (!room) return nullptr;
    HWND hwnd = WinLoadDlg(parent, owner, proc, dlg);
    if (!hwnd) return nullptr;
    RegisterWindow(hwnd, cmdId, group);
    WinPostMsg(hwnd, UM_PLACE);
    WinPostMsg(hwnd, UM_SETUP, cmdId);
    return hwnd;
}

POINTL CascadePosition(int i, LONG cy) {
    POINTL pt;
    pt.x = Sv(SV_CXSIZEBORDER) + i * (Sv(SV_CXDLGFRAME) + Sv(SV_CYTITLEBAR));
    pt.y = AreaTop() - cy - i * (Sv(SV_CYDLGFRAME) + Sv(SV_CYTITLEBAR));
    return pt;
}

void PlaceViewerWindow(HWND hwnd, int dlgId) {
    SWP own;
    if (!WinQueryWindowPos(hwnd, &own)) return;
    bool input = dlgId >= IDD_KOKUINP && dlgId <= IDD_OPTNINP;
    bool display = dlgId >= IDD_KOKUDSP && dlgId <= IDD_OPTNDSP;
    if (input || display) {
        LONG x, y, cx = own.cx, cy = own.cy;
        ULONG fl = SWP_MOVE | SWP_SHOW;
        if (fPlaceAtRect) {
            if (display) {
                cx = rclLastWin.xRight - rclLastWin.xLeft;
                cy = rclLastWin.yTop - rclLastWin.yBottom;
                fl |= SWP_SIZE;
            }
            x = rclLastWin.xLeft - Sv(SV_CYSIZEBORDER);
            y = rclLastWin.yTop - cy - Sv(SV_CYSIZEBORDER);
            fPlaceAtRect = 0;
        } else {
            POINTL pt = CascadePosition(CountRestoredWindows() - 1, cy);
            x = pt.x;
            y = pt.y;
        }
        WinSetWindowPos(hwnd, nullptr, x, y, cx, cy, fl);
        return;
    }
    if (dlgId >= IDD_ENVSET1 && dlgId <= IDD_ENVSET3) {
        POINTL pt = CascadePosition(0, own.cy);
        WinSetWindowPos(hwnd, nullptr, pt.x, pt.y, 0, 0, SWP_MOVE);
        return;
    }
    // Auxiliary windows: on the screen, centred on the main window, just
    // below the tool bar.
    SWP frame;
    WinQueryWindowPos(hwndFrame, &frame);
    LONG x = frame.x + frame.cx / 2 - own.cx / 2;
    LONG y = frame.y + frame.cy - Sv(SV_CYTITLEBAR) - Sv(SV_CYMENU) - 2 * Sv(SV_CYSIZEBORDER) -
             ToolBarHeight() - Sv(SV_CYSIZEBORDER) - own.cy;
    if (y < 0) y = 0;
    WinSetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_MOVE | SWP_SHOW);
}

void TileWindows() {
    int n = CountRestoredWindows();
    if (n == 0) return;
    // Measured in the client, where the windows live (see PositionInClient).
    LONG left = Sv(SV_CXSIZEBORDER);
    LONG top = AreaTop();
    std::vector<SWP> batch;
    int k = 0;
    for (int i = 0; i < WinTbl.iCount; ++i) {
        HWND h = WinTbl.ahwnd[i];
        if (IsMinimized(h)) continue;
        SWP own;
        WinQueryWindowPos(h, &own);
        batch.push_back(PositionInClient(h, left, top - (top / n) * k - own.cy,
                                         SWP_MOVE | SWP_SHOW | SWP_RESTORE));
        ++k;
    }
    WinSetMultWindowPos(batch.data(), static_cast<int>(batch.size()));
}

void CascadeWindows() {
    std::vector<SWP> batch;
    int k = 0;
    for (int i = 0; i < WinTbl.iCount; ++i) {
        HWND h = WinTbl.ahwnd[i];
        if (IsMinimized(h)) continue;
        SWP own;
        WinQueryWindowPos(h, &own);
        POINTL pt = CascadePosition(k++, own.cy);
        batch.push_back(PositionInClient(h, pt.x, pt.y, SWP_MOVE | SWP_SHOW | SWP_RESTORE));
    }
    WinSetMultWindowPos(batch.data(), static_cast<int>(batch.size()));
}

void CloseAllWindows() {
    while (WinTbl.iCount > 0) {
        HWND last = WinTbl.ahwnd[WinTbl.iCount - 1];
        int before = WinTbl.iCount;
        WinSendMsg(last, WM_CLOSE);
        // A window that does not remove itself is removed here, so closing
        // all always ends.
        if (WinTbl.iCount == before && WinTbl.ahwnd[WinTbl.iCount - 1] == last)
            CloseViewerWindow(last);
    }
}
