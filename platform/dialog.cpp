// Dialogs from resource tables: loading (modeless and modal), dismissing and
// the default dialog procedure.
#include <QEventLoop>
#include <QWidget>

#include "kpcode.h"
#include "kpimpl.h"

using namespace kp;

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, const DLGTEMPLATE *dlg,
                MPARAM param) {
    // A null template, a dead parent, or a parent with no area widget gives null before any window
    // exists.
    if (!dlg || (parent && !IsLive(parent))) return nullptr;
    QWidget *parentArea = parent ? AreaWidget(parent) : nullptr;
    if (parent && !parentArea) return nullptr;
    HWND h = NewWindow(WinKind::Dialog);
    h->proc = proc;
    h->parent = parent;
    // A dead owner is dropped rather than kept.
    h->owner = IsLive(owner) ? owner : nullptr;
    h->id = dlg->id;
    h->style = dlg->style;
    auto *s = new Surface(h, parentArea);
    h->widget = s;
    s->title = SjisToQString(dlg->title ? dlg->title : "");
    s->setWindowTitle(s->title);
    s->setAutoFillBackground(true);
    s->setAccessibleName(s->title);
    s->setAccessibleDescription(QString::number(dlg->id));
    if (parent) {
        parent->children.push_back(h);
        // A child dialog gets the system frame border, or 1 pixel for FS_BORDER or FS_NOTITLE. The
        // title-bar height is added to the top inset only when the title is drawn.
        int bx = WinQuerySysValue(SV_CXDLGFRAME), by = WinQuerySysValue(SV_CYDLGFRAME);
        if (dlg->style & (FS_BORDER | FS_NOTITLE)) {
            bx = by = 1;
        } else {
            s->drawTitle = true;
        }
        s->insets = QMargins(bx, by + (s->drawTitle ? WinQuerySysValue(SV_CYTITLEBAR) : 0),
                             bx, by);
    } else {
        QWidget *ownerWin = h->owner && h->owner->widget ? h->owner->widget->window() : nullptr;
        if (ownerWin) {
            s->setParent(ownerWin, Qt::Dialog);
        } else {
            s->setWindowFlags(Qt::Window);
        }
    }
    // The template size is the client area in pixels, and the insets are added around it. For
    // example, cx 100 gives 200 pixels plus the left and right borders.
    int cx = dlg->cx * DU_CX, cy = dlg->cy * DU_CY;
    s->resize(cx + s->insets.left() + s->insets.right(),
              cy + s->insets.top() + s->insets.bottom());
    // Controls exist before WM_INITDLG, so the procedure can reach them by id.
    for (int i = 0; i < dlg->count; ++i) CreateControl(h, dlg->items[i]);
    // The template's position, then the programs move it as they like.
    SWP swp;
    WinQueryWindowPos(h, &swp);
    // SWP_MOVE applies only the position, converted to pixels. The size set above stays.
    WinSetWindowPos(h, nullptr, dlg->x * DU_CX, dlg->y * DU_CY, 0, 0, SWP_MOVE);
    WinSendMsg(h, WM_INITDLG, 0, param);
    // The procedure may destroy the dialog during WM_INITDLG, so the handle is checked again, and
    // null is returned then.
    if (IsLive(h) && (dlg->style & WS_VISIBLE)) WinShowWindow(h, true);
    return IsLive(h) ? h : nullptr;
}

int WinDlgBox(HWND parent, HWND owner, PFNWP proc, const DLGTEMPLATE *dlg,
              MPARAM param) {
    HWND h = WinLoadDlg(parent, owner, proc, dlg, param);
    if (!h) return DID_CANCEL;
    // A dialog dismissed during WM_INITDLG returns its result at once, with no modal loop run.
    if (h->dismissed) {
        int r = h->dismissResult;
        WinDestroyWindow(h);
        return r;
    }
    h->widget->setWindowModality(Qt::ApplicationModal);
    WinShowWindow(h, true);
    QEventLoop loop;
    // modalLoop points at this stack loop until WinDismissDlg quits it. It is cleared before the
    // destroy so nothing reaches the finished loop.
    h->modalLoop = &loop;
    loop.exec();
    // If the window was destroyed while the loop ran, the answer is DID_CANCEL.
    int r = IsLive(h) ? h->dismissResult : DID_CANCEL;
    if (IsLive(h)) {
        h->modalLoop = nullptr;
        WinDestroyWindow(h);
    }
    return r;
}

bool WinDismissDlg(HWND hwnd, int result) {
    if (!IsLive(hwnd) || hwnd->kind != WinKind::Dialog) return false;
    hwnd->dismissResult = result;
    hwnd->dismissed = true;
    // Dismissing only hides the dialog. WinDlgBox destroys a modal one, and a modeless one stays
    // alive.
    if (hwnd->widget) hwnd->widget->hide();
    if (hwnd->modalLoop) hwnd->modalLoop->quit();
    return true;
}

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
    switch (msg) {
    case WM_COMMAND:
        // A modal dialog ends with the button that was pressed.
        if (IsLive(hwnd) && hwnd->modalLoop) WinDismissDlg(hwnd, static_cast<int>(mp1));
        return 0;
    case WM_CLOSE:
        if (IsLive(hwnd) && hwnd->modalLoop) WinDismissDlg(hwnd, DID_CANCEL);
        else WinShowWindow(hwnd, false);
        return 0;
    case WM_QUERYDLGCODE:
        return DLGC_OTHER;
    }
    return 0;
}
