// Window handles: registry, relations, visibility, enabling, text, focus and
// destruction.
#include <QApplication>
#include <QWidget>
#include <unordered_set>

#include "kpcode.h"
#include "kpimpl.h"

namespace kp {
namespace {
// Never destroyed: handles stay valid (and their records reachable) through
// the end of the program, whatever order static objects go in.
std::unordered_set<HWND> &Live() {
    static auto *live = new std::unordered_set<HWND>;
    return *live;
}
}  // namespace

void PurgeQueued(HWND hwnd);  // message_loop.cpp

HWND NewWindow(WinKind kind) {
    HWND h = new KPWINDOW;
    h->kind = kind;
    // Every handle handed out is registered here. IsLive checks membership, so a handle is valid
    // only from NewWindow until ForgetWindow.
    Live().insert(h);
    return h;
}

namespace {
std::vector<HWND> &Retired() {
    static auto *retired = new std::vector<HWND>;
    return *retired;
}
}  // namespace

void RetireWindow(HWND hwnd) {
    // The record's containers are emptied at once, so it holds no child handles or timer entries
    // while it waits.
    hwnd->children.clear();
    hwnd->timers.clear();
    hwnd->menuItems.clear();
    hwnd->submenus.clear();
    Retired().push_back(hwnd);
}

void FreeRetiredWindows() {
    // Deletes every retired record; their handles must not be used after this.
    for (HWND h : Retired()) delete h;
    Retired().clear();
}

bool IsLive(HWND hwnd) { return hwnd && Live().count(hwnd) != 0; }

void ForgetWindow(HWND hwnd) {
    Live().erase(hwnd);
    // Messages already queued for the window are dropped, so none is delivered after it is
    // forgotten.
    PurgeQueued(hwnd);
}

HWND FromWidget(const QWidget *w) {
    // A widget without a handle of its own finds its nearest ancestor's. Widgets whose handle is
    // no longer live are passed over.
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property("kpHwnd");
        if (v.isValid()) {
            HWND h = reinterpret_cast<HWND>(v.value<quintptr>());
            if (IsLive(h)) return h;
        }
    }
    return nullptr;
}

QWidget *AreaWidget(HWND hwnd) {
    if (!IsLive(hwnd)) return nullptr;
    if (hwnd->kind == WinKind::Frame) {
        // For a frame, the area is its Surface's content widget; this is null when the frame has
        // no widget.
        auto *s = static_cast<Surface *>(hwnd->widget.data());
        return s ? s->content : nullptr;
    }
    return hwnd->widget;
}

}  // namespace kp

using namespace kp;

bool WinIsWindow(HWND hwnd) { return IsLive(hwnd); }

PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc) {
    if (!IsLive(hwnd) || !proc) return nullptr;
    // Returns the previous procedure so the new one can pass messages on to it. A null procedure
    // is refused and the window is left unchanged.
    PFNWP old = hwnd->proc;
    hwnd->proc = proc;
    return old;
}

HWND WinQueryWindow(HWND hwnd, int rel) {
    if (!IsLive(hwnd)) return nullptr;
    switch (rel) {
    case QW_PARENT: return hwnd->parent;
    case QW_OWNER: return hwnd->owner;
    // A frame is its own frame.
    case QW_FRAME: return hwnd->kind == WinKind::Frame ? hwnd : hwnd->frame;
    case QW_CLIENT: return hwnd->client;
    }
    return nullptr;
}

int WinQueryWindowId(HWND hwnd) { return IsLive(hwnd) ? hwnd->id : 0; }

HWND WinWindowFromID(HWND parent, int id) {
    if (!IsLive(parent)) return nullptr;
    // With duplicate ids, the first live child in the order of the children list wins.
    for (HWND c : parent->children)
        if (c->id == id && IsLive(c)) return c;
    return nullptr;
}

void WinSetWindowPtr(HWND hwnd, void *p) {
    if (IsLive(hwnd)) hwnd->user = p;
}
void *WinQueryWindowPtr(HWND hwnd) { return IsLive(hwnd) ? hwnd->user : nullptr; }

bool WinDestroyWindow(HWND hwnd) {
    if (!IsLive(hwnd)) return false;
    // WM_DESTROY goes out while children, timers and widget still exist, so the handler can still
    // reach them.
    WinSendMsg(hwnd, WM_DESTROY);
    if (!IsLive(hwnd)) return true;  // destroyed while handling WM_DESTROY
    for (auto &[id, qtId] : hwnd->timers)
        if (hwnd->widget) hwnd->widget->killTimer(qtId);
    hwnd->timers.clear();
    // A copy, so the client and menu can be destroyed in the same pass as the children.
    std::vector<HWND> kids = hwnd->children;
    if (hwnd->client) kids.push_back(hwnd->client);
    if (hwnd->menu) kids.push_back(hwnd->menu);
    for (HWND c : kids) {
        if (!IsLive(c)) continue;
        // With its parent cleared, a child skips removing itself from this list, and a child
        // control leaves its widget to be deleted with this window's.
        c->parent = nullptr;  // the widget goes with the parent's
        WinDestroyWindow(c);
    }
    if (hwnd->parent && IsLive(hwnd->parent)) {
        auto &v = hwnd->parent->children;
        std::erase(v, hwnd);
    }
    // A modal dialog whose loop is still running is ended as if cancelled, so the code waiting on
    // it returns.
    if (hwnd->modalLoop && !hwnd->dismissed) WinDismissDlg(hwnd, DID_CANCEL);
    // The widget may be in the middle of one of its own event handlers, so
    // it goes once control returns to the event loop.
    if (hwnd->widget && (hwnd->kind != WinKind::Control || hwnd->parent)) {
        // Clearing the property first stops FromWidget from finding this handle through the widget
        // while deletion is pending.
        hwnd->widget->setProperty("kpHwnd", QVariant());
        hwnd->widget->hide();
        hwnd->widget->deleteLater();
    }
    ForgetWindow(hwnd);
    // The record is kept until the layer ends so that a handle is never
    // reused: the programs hold handles of windows that may have gone.
    RetireWindow(hwnd);
    return true;
}

bool WinShowWindow(HWND hwnd, bool show) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    hwnd->widget->setVisible(show);
    // Showing also brings the widget above its siblings.
    if (show) hwnd->widget->raise();
    return true;
}

// Visible means shown, and every window it lies in shown too.
bool WinIsWindowVisible(HWND hwnd) {
    return IsLive(hwnd) && hwnd->widget && hwnd->widget->isVisible();
}

bool WinEnableWindow(HWND hwnd, bool enable) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    hwnd->widget->setEnabled(enable);
    return true;
}

bool WinIsWindowEnabled(HWND hwnd) {
    // isEnabledTo covers disabled ancestors, and WA_Disabled covers the widget's own setting.
    return IsLive(hwnd) && hwnd->widget && hwnd->widget->isEnabledTo(nullptr) &&
           !hwnd->widget->testAttribute(Qt::WA_Disabled);
}

bool WinEnableControl(HWND dlg, int id, bool enable) {
    return WinEnableWindow(WinWindowFromID(dlg, id), enable);
}
bool WinSetDlgItemText(HWND dlg, int id, const char *s) {
    return WinSetWindowText(WinWindowFromID(dlg, id), s);
}
int WinQueryDlgItemText(HWND dlg, int id, int cch, char *s) {
    return WinQueryWindowText(WinWindowFromID(dlg, id), cch, s);
}

bool WinSetWindowText(HWND hwnd, const char *sjis) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    if (hwnd->kind == WinKind::Control && ShowsOnly(hwnd)) {
        // A shown-only control keeps both the program's bytes and the text actually shown. While
        // the shown text is unchanged, WinQueryWindowText can give back the same bytes.
        hwnd->shownSjis = sjis ? sjis : "";
        bool ok = SetControlText(hwnd, SjisToDisplayQString(hwnd->shownSjis));
        hwnd->shownText = ControlText(hwnd);
        return ok;
    }
    QString t = SjisToQString(sjis ? sjis : "");
    if (hwnd->kind == WinKind::Control) {
        return SetControlText(hwnd, t);
    }
    auto *s = static_cast<Surface *>(hwnd->widget.data());
    // Frames and dialogs keep the text as the title their Surface draws, as well as the system
    // title. update repaints the drawn title bar.
    s->title = t;
    s->setWindowTitle(t);
    s->update();
    return true;
}

int WinQueryWindowText(HWND hwnd, int cch, char *sjis) {
    // cch counts the terminating NUL. The buffer is emptied first, so every later failure still
    // leaves an empty string.
    if (!sjis || cch <= 0) return 0;
    sjis[0] = '\0';
    if (!IsLive(hwnd) || !hwnd->widget) return 0;
    QString t;
    if (hwnd->kind == WinKind::Control) {
        t = ControlText(hwnd);
    } else {
        t = static_cast<Surface *>(hwnd->widget.data())->title;
    }
    // A shown-only control still holding what the program set gives back
    // the program's bytes, not the characters they were shown as.
    bool own = hwnd->kind == WinKind::Control && ShowsOnly(hwnd) && t == hwnd->shownText &&
               !hwnd->shownSjis.empty();
    std::string s = own ? hwnd->shownSjis : QStringToSjis(t);
    // SjisFit keeps a two-byte character whole. With cch 3 and a text of 'A' followed by one
    // two-byte character, only 'A' fits and 1 is returned.
    size_t n = SjisFit(s, static_cast<size_t>(cch - 1));
    s.copy(sjis, n);
    sjis[n] = '\0';
    return static_cast<int>(n);
}

bool WinSetFocus(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    // A frame's focus goes to its content widget, where the client is.
    QWidget *w = hwnd->kind == WinKind::Frame ? AreaWidget(hwnd) : hwnd->widget.data();
    if (!w) return false;
    // The top-level window is activated first, so the focus moves into it at once.
    if (w->isWindow() || w->window()) w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

HWND WinQueryFocus() { return FromWidget(QApplication::focusWidget()); }

HWND WinQueryActiveWindow() {
    QWidget *w = QApplication::activeWindow();
    return w ? FromWidget(w) : nullptr;
}

bool WinSetActiveWindow(HWND hwnd) {
    if (!IsLive(hwnd) || !hwnd->widget) return false;
    hwnd->widget->window()->activateWindow();
    hwnd->widget->raise();
    return true;
}
