// The refresh steps, messages and layout rule the six display windows share.
#include "display_common.h"

#include <cstring>
#include <string>
#include <vector>

#include "dispatcher.h"
#include "history_list.h"
#include "kpicon.h"
#include "kpsys.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// Shift-JIS lead bytes, 0x81 to 0x9F and 0xE0 to 0xFC.
bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Adds a move of control id by (dx, dy) and a size change by (dw, dh) to
// the batch.
void Shift(HWND hwnd, int id, LONG dx, LONG dy, LONG dw, LONG dh, std::vector<SWP> &batch) {
    HWND c = WinWindowFromID(hwnd, id);
    SWP swp;
    // A missing control or a failed query adds nothing, so a list may name a control the window
    // lacks. The deltas are added to the control's current position.
    if (!c || !WinQueryWindowPos(c, &swp)) return;
    swp.x += dx;
    swp.y += dy;
    swp.cx += dw;
    swp.cy += dh;
    swp.fl = SWP_MOVE | SWP_SIZE;
    swp.hwnd = c;
    swp.hwndInsertBehind = nullptr;
    batch.push_back(swp);
}

void ShiftAll(HWND hwnd, const int *ids, LONG dx, LONG dy, LONG dw, LONG dh,
              std::vector<SWP> &batch) {
    for (; ids && *ids; ++ids) Shift(hwnd, *ids, dx, dy, dw, dh, batch);
}

// The bottom edge of the tool bar in the client's coordinates, less a
// sizing border: no display may reach above it.
LONG TopLimit() {
    SWP tb;
    // With no tool bar, the limit is one no window reaches, so nothing is clamped.
    if (!hwndToolBar || !WinQueryWindowPos(hwndToolBar, &tb)) return 0x7FFFFFFF;
    return tb.y - WinQuerySysValue(SV_CXSIZEBORDER);
}

// The enabled drag source under a point of the window, and the input
// dialog it opens.
int DragTarget(const DSPDEF &d, HWND hwnd, LONG x, LONG y) {
    // aDrag holds pairs of control id and dialog id, read two at a time until a 0 control id. The
    // first enabled control whose rectangle, edges included, holds the point wins. 0 means no
    // drag.
    for (const int *p = d.aDrag; p && p[0]; p += 2) {
        HWND b = WinWindowFromID(hwnd, p[0]);
        SWP swp;
        if (!b || !WinIsWindowEnabled(b) || !WinQueryWindowPos(b, &swp)) continue;
        if (x >= swp.x && x <= swp.x + swp.cx && y >= swp.y && y <= swp.y + swp.cy) return p[1];
    }
    return 0;
}

void ShowMany(HWND hwnd, const int *ids, bool show) {
    for (; ids && *ids; ++ids) WinShowWindow(WinWindowFromID(hwnd, *ids), show);
}

}  // namespace

void DspSetFont(HWND hwnd, int id) {
    if (id) WinSetFontName(WinWindowFromID(hwnd, id), Prf.szFontName);
}

void DspSetPaging(HWND hwnd, const DSPDEF &d, LONG nPageFlg) {
    // For example, nPageFlg 1 enables ∨ and the list but not ∧, and 0 disables all three.
    if (d.idPrev) WinEnableControl(hwnd, d.idPrev, (nPageFlg & 2) != 0);
    if (d.idNext) WinEnableControl(hwnd, d.idNext, (nPageFlg & 1) != 0);
    if (d.idList) WinEnableControl(hwnd, d.idList, nPageFlg != 0);
}

void DspSetFields(HWND hwnd, const DSPFIELD *fields, int count) {
    for (int i = 0; i < count; ++i) {
        // strnlen bounds the text by the buffer size, so a field without a NUL stops at its
        // buffer's end.
        std::string text(fields[i].text, strnlen(fields[i].text, fields[i].size));
        WinSetDlgItemText(hwnd, fields[i].id, text.c_str());
    }
}

void DspPushHistory(const unsigned char *aHistory) { PushHistory(aHistory); }

void DspSetup(const DSPDEF &d, HWND hwnd) {
    WinSetWindowIcon(hwnd, WinLoadIcon(d.dlgId));
}

void DspBeginCommand(HWND hwnd) {
    RestoreWindowState();
    // A window whose WindowKind is 0 leaves nCurDicKind as it was.
    if (int kind = WindowKind(hwnd)) nCurDicKind = kind;
}

void DspSaveState() { SaveWindowState(); }

void DspOpenList() {
    fListFromDisp = 1;
    SrchState.ListData.nModeFlg = -1;
    SrchState.ListData.nDispFlg = 1;
    OpenViewerWindow(IDD_LIST);
}

void DspHelp(const DSPDEF &d) {
    if (hHelp) WinDisplayHelpPanel(hHelp, d.helpPanel);
}

// n counts the bytes kept. A lead byte takes its pair only when both bytes fit before the NUL slot
// and the trail byte is not NUL. For example, size 4 and "a" followed by two double-byte
// characters keeps 3 bytes. A null source gives an empty string, and a size of 0 or less writes
// nothing.
void DspCopyText(char *to, int size, const char *from) {
    if (size <= 0) return;
    int n = 0;
    while (from && from[n] && n < size - 1) {
        if (IsLead(static_cast<unsigned char>(from[n]))) {
            if (n + 2 > size - 1 || !from[n + 1]) break;
            n += 2;
        } else {
            ++n;
        }
    }
    if (from) std::memcpy(to, from, static_cast<size_t>(n));
    to[n] = '\0';
}

void DspAdjustPos(const DSPDEF &d, HWND hwnd, SWP *swp) {
    WINSLOT *slot = SlotOf(hwnd);
    if (!slot || !swp) return;
    // Minimising and hiding only record the minimised state in swpLast and leave the geometry
    // alone. The restore branch below depends on that flag.
    if (swp->fl & SWP_MINIMIZE) {
        slot->swpLast.fl |= SWP_MINIMIZE;
        return;
    }
    if (swp->fl & SWP_HIDE) {
        slot->swpLast.fl &= ~static_cast<ULONG>(SWP_MINIMIZE);
        return;
    }
    // Only moves, sizes and restores are adjusted.
    if (!(swp->fl & (SWP_MOVE | SWP_SIZE | SWP_RESTORE))) return;
    LONG limit = TopLimit();
    if (slot->swpLast.fl & SWP_MINIMIZE) {
        // Being restored: the geometry it had, moved down when the tool bar
        // has grown over it meanwhile. The layout of its controls still
        // fits that geometry.
        if (!(swp->fl & SWP_RESTORE)) return;
        SWP &last = slot->swpLast;
        last.fl &= ~static_cast<ULONG>(SWP_MINIMIZE);
        // For example, with limit 500, last.y 300 and cy 250 the top would be at 550, so y becomes
        // 250.
        if (last.y + last.cy > limit) {
            last.y = limit - last.cy;
            swp->x = last.x;
            swp->y = last.y;
            swp->cx = last.cx;
            swp->cy = last.cy;
            swp->fl |= SWP_MOVE | SWP_SIZE;
        }
        return;
    }
    SWP cur;
    if (!WinQueryWindowPos(hwnd, &cur)) return;
    // Parts the request does not set are taken from the current position, so the checks below see
    // a whole rectangle.
    if (!(swp->fl & SWP_MOVE)) {
        swp->x = cur.x;
        swp->y = cur.y;
    }
    if (!(swp->fl & SWP_SIZE)) {
        swp->cx = cur.cx;
        swp->cy = cur.cy;
    }
    const SWP &reg = slot->swpReg;
    // swpReg's size is the floor for both dimensions.
    if (swp->cx < reg.cx) swp->cx = reg.cx;
    if (swp->cy < reg.cy) {
        // Keep the top edge where the request put it: a window sized from
        // its lower edge does not jump upwards.
        swp->y -= reg.cy - swp->cy;
        swp->cy = reg.cy;
    }
    if (swp->y + swp->cy > limit) swp->y = limit - swp->cy;
    swp->fl |= SWP_MOVE | SWP_SIZE;

    SWP &last = slot->swpLast;
    // The deltas are measured against swpLast, the geometry the controls were last laid out for.
    // Moving a control by dh keeps its distance from the top. All moves go through as one batch.
    LONG dw = swp->cx - last.cx, dh = swp->cy - last.cy;
    if (dw != 0 || dh != 0) {
        std::vector<SWP> batch;
        ShiftAll(hwnd, d.aLeft, 0, dh, 0, 0, batch);
        ShiftAll(hwnd, d.aRight, dw, dh, 0, 0, batch);
        ShiftAll(hwnd, d.aWiden, 0, dh, dw, 0, batch);
        if (d.idMle) Shift(hwnd, d.idMle, 0, 0, dw, dh, batch);
        WinSetMultWindowPos(batch.data(), static_cast<int>(batch.size()));
    }
    // swpLast follows every adjusted move or size, even when the size did not change.
    last.x = swp->x;
    last.y = swp->y;
    last.cx = swp->cx;
    last.cy = swp->cy;
}

bool DspCommonMsg(const DSPDEF &d, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2,
                  MRESULT *result) {
    *result = 0;
    switch (msg) {
    case UM_PLACE:
        PlaceViewerWindow(hwnd, d.dlgId);
        WinSetImeMode(hwnd, false);
        return true;
    // DspAdjustPos edits the record in mp1 before the default procedure sees it, so the adjusted
    // geometry is the one applied.
    case WM_ADJUSTWINDOWPOS:
        EditMenuUpdate(hwnd, true);
        ActivateWindow(hwnd);
        DspAdjustPos(d, hwnd, reinterpret_cast<SWP *>(mp1));
        *result = WinDefDlgProc(hwnd, msg, mp1, mp2);
        return true;
    case WM_MINMAXFRAME: {
        const SWP *swp = reinterpret_cast<const SWP *>(mp1);
        // The aHideMin controls are hidden on minimise and shown again on any other change.
        bool mini = swp && (swp->fl & SWP_MINIMIZE);
        ShowMany(hwnd, d.aHideMin, !mini);
        return true;
    }
    case WM_BUTTON2DOWN:
        // Without drag sources, button 2 is left to the window's own procedure.
        if (!d.aDrag) return false;
        if (int target = DragTarget(d, hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)))
            StartDrag(target);
        return true;
    case WM_HELP:
        AnswerHelpKey(mp1, d.helpPanel);
        return true;
    case WM_COMMAND:
        // Escape closes a display as its close box does.
        if (mp1 != DID_CANCEL) return false;
        [[fallthrough]];
    case WM_CLOSE:
        EditMenuUpdate(hwnd, false);
        CloseViewerWindow(hwnd);
        return true;
    case WM_DESTROY:
        // Destroys the icon DspSetup loaded.
        WinDestroyIcon(WinQueryWindowIcon(hwnd));
        return true;
    }
    return false;
}
