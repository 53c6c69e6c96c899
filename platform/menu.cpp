// Menu bars and accelerators built from the programs' tables. Opening a
// submenu sends WM_INITMENU (its id) to the frame's client, so the program
// enables and disables items just before they are seen; choosing an item or
// pressing an accelerator posts WM_COMMAND to the client.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <set>

#include "kpcode.h"
#include "kpimpl.h"

namespace kp {
namespace {

// Every '&' is doubled before each '~' becomes Qt's mnemonic marker, so literal ampersands stay
// visible; for example "~File & Edit" becomes "~File && Edit" and then "&File && Edit", which
// shows "File & Edit" with F underlined. In the reverse order, the '&' made from '~' would be
// doubled too.
QString MenuText(const char *sjis) {
    QString t = SjisToQString(sjis ? sjis : "");
    t.replace('&', "&&");
    t.replace('~', '&');
    return t;
}

// An empty sequence means the key has no Qt equivalent, and every caller skips such keys. Of the
// virtual keys, only F1 to F24, Insert and Escape are mapped.
QKeySequence KeyOf(ULONG flags, int key) {
    QKeyCombination k(Qt::Key_unknown);
    Qt::KeyboardModifiers mods;
    if (flags & AF_CONTROL) mods |= Qt::ControlModifier;
    if (flags & AF_SHIFT) mods |= Qt::ShiftModifier;
    if (flags & AF_ALT) mods |= Qt::AltModifier;
    if (flags & AF_VIRTUALKEY) {
        // F keys map by offset from F1, so VK_F1 + 2 gives Qt::Key_F3.
        if (key >= VK_F1 && key < VK_F1 + 24)
            return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1))));
        if (key == VK_INSERT) return QKeySequence(QKeyCombination(mods, Qt::Key_Insert));
        if (key == VK_ESC) return QKeySequence(QKeyCombination(mods, Qt::Key_Escape));
        return {};
    }
    // Qt names letters by their upper-case code, so 'a' and 'A' give the same sequence; outside
    // printable ASCII nothing is mapped.
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key < 0x20 || key > 0x7E) return {};
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

}  // namespace

// Items are built in table order, so a child must come after its parent submenu. An item whose
// parent id has no submenu yet is skipped, and a separator without a parent is dropped.
HWND CreateMenuBar(HWND frame, QMenuBar *bar, const MENUITEMDEF *items, int count) {
    HWND m = NewWindow(WinKind::Menu);
    m->widget = bar;
    m->parent = nullptr;
    m->frame = frame;
    bar->setProperty("kpHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(m)));
    bar->setFixedHeight(WinQuerySysValue(SV_CYMENU));
    // Items are attached to the most recently defined submenu with their
    // parent's id (the same id may name two submenus).
    auto findMenu = [m](int id) -> QMenu * {
        // The search runs from the back, so the latest submenu defined with this id wins.
        for (auto it = m->submenus.rbegin(); it != m->submenus.rend(); ++it)
            if (it->first == id) return it->second;
        return nullptr;
    };
    for (int i = 0; i < count; ++i) {
        const MENUITEMDEF &d = items[i];
        QMenu *parentMenu = d.parent ? findMenu(d.parent) : nullptr;
        if (d.parent && !parentMenu) continue;
        if (d.style & MIS_SEPARATOR) {
            if (parentMenu) parentMenu->addSeparator();
            continue;
        }
        if (d.style & MIS_SUBMENU) {
            QMenu *sub = parentMenu ? parentMenu->addMenu(MenuText(d.text))
                                    : bar->addMenu(MenuText(d.text));
            sub->menuAction()->setEnabled(!(d.attr & MIA_DISABLED));
            m->submenus.push_back({d.id, sub});
            // The submenu's own action is listed with the items too, so WinEnableMenuItem can
            // enable or disable a whole submenu by its id.
            m->menuItems.push_back({d.id, sub->menuAction()});
            int id = d.id;
            // WM_INITMENU is sent, not posted, so the client's changes to items land before the
            // menu appears; mp2 carries the menu handle. The IsLive checks cover a menu or frame
            // already destroyed while the Qt objects still emit.
            QObject::connect(sub, &QMenu::aboutToShow, [m, id] {
                if (IsLive(m) && IsLive(m->frame) && m->frame->client)
                    WinSendMsg(m->frame->client, WM_INITMENU, id, reinterpret_cast<MPARAM>(m));
            });
            continue;
        }
        QAction *a = parentMenu ? parentMenu->addAction(MenuText(d.text))
                                : bar->addAction(MenuText(d.text));
        a->setEnabled(!(d.attr & MIA_DISABLED));
        int id = d.id;
        // The command is posted, so the client handles it from the queue after the menu has
        // closed.
        QObject::connect(a, &QAction::triggered, [m, id] {
            if (IsLive(m) && IsLive(m->frame) && m->frame->client)
                WinPostMsg(m->frame->client, WM_COMMAND, id, CMDSRC_MENU);
        });
        m->menuItems.push_back({d.id, a});
    }
    return m;
}

// The table is kept on the frame for WinTranslateAccelKey. Only the first entry for a key gets a
// shortcut, which agrees with WinQueryAccelCommand, since that also returns the first match; two
// shortcuts on one key would be ambiguous to Qt and neither would emit activated.
void InstallAccelerators(HWND frame, const ACCELDEF *accel, int count) {
    frame->accel = accel;
    frame->accelCount = count;
    std::set<QString> seen;
    for (int i = 0; i < count; ++i) {
        QKeySequence ks = KeyOf(accel[i].flags, accel[i].key);
        if (ks.isEmpty() || !seen.insert(ks.toString()).second) continue;
        auto *sc = new QShortcut(ks, frame->widget);
        // The shortcut fires only while the frame's window is active.
        sc->setContext(Qt::WindowShortcut);
        ULONG flags = accel[i].flags;
        int key = accel[i].key;
        // Shortcuts go through WinTranslateAccelKey rather than posting directly, so the F1 help
        // rule and the disabled-item rule apply to them.
        QObject::connect(sc, &QShortcut::activated,
                         [frame, flags, key] { WinTranslateAccelKey(frame, flags, key); });
    }
}

}  // namespace kp

using namespace kp;

HWND WinQueryMenu(HWND frame) { return IsLive(frame) ? frame->menu : nullptr; }

// Every action with the id is changed, because a submenu and an item may share one; the result is
// true if at least one matched.
bool WinEnableMenuItem(HWND menu, int id, bool enable) {
    if (!IsLive(menu) || menu->kind != WinKind::Menu) return false;
    bool found = false;
    for (auto &[iid, a] : menu->menuItems)
        if (iid == id) {
            a->setEnabled(enable);
            found = true;
        }
    return found;
}

// Only the first action with the id is asked; an unknown id reads as disabled.
bool WinIsMenuItemEnabled(HWND menu, int id) {
    if (!IsLive(menu) || menu->kind != WinKind::Menu) return false;
    for (auto &[iid, a] : menu->menuItems)
        if (iid == id) return a->isEnabled();
    return false;
}

namespace {
// The submenu with this id, preferring one that hangs from the bar itself.
QMenu *FindSubmenu(HWND menu, int id) {
    // The widget is the bar stored by CreateMenuBar.
    auto *bar = static_cast<QMenuBar *>(menu->widget.data());
    QMenu *found = nullptr;
    for (auto &[sid, sub] : menu->submenus) {
        if (sid != id) continue;
        if (bar && bar->actions().contains(sub->menuAction())) return sub;
        if (!found) found = sub;
    }
    return found;
}
}  // namespace

bool WinPopupSubmenu(HWND menu, int id) {
    if (!IsLive(menu) || menu->kind != WinKind::Menu) return false;
    QMenu *sub = FindSubmenu(menu, id);
    if (!sub) return false;
    auto *bar = static_cast<QMenuBar *>(menu->widget.data());
    // The submenu opens just below its title's place on the bar.
    QRect r = bar->actionGeometry(sub->menuAction());
    sub->popup(bar->mapToGlobal(r.bottomLeft()));
    return true;
}

// The result is the command posted, or 0 when nothing was posted, including when F1 went to a
// dialog as WM_HELP.
int WinTranslateAccelKey(HWND frame, ULONG flags, int key) {
    if (!IsLive(frame) || !frame->client) return 0;
    // F1 inside a dialog asks that dialog for help.
    HWND focus = WinQueryFocus();
    while (focus && focus->kind == WinKind::Control) focus = focus->parent;
    if (focus && focus->kind == WinKind::Dialog && (flags & AF_VIRTUALKEY) &&
        !(flags & (AF_CONTROL | AF_SHIFT)) && key == VK_F1) {
        WinSendMsg(focus, WM_HELP);
        return 0;
    }
    if (!frame->accel) return 0;
    // The table is searched again here, not taken from the shortcut, so the first entry with this
    // key decides the command.
    int cmd = WinQueryAccelCommand(frame->accel, frame->accelCount, flags, key);
    if (!cmd) return 0;
    // As with the menu: a command whose item is disabled is not given.
    if (frame->menu) {
        // If any action carrying the command's id is disabled, the key does nothing.
        for (auto &[id, a] : frame->menu->menuItems)
            if (id == cmd && !a->isEnabled()) return 0;
    }
    WinPostMsg(frame->client, WM_COMMAND, cmd, CMDSRC_ACCELERATOR);
    return cmd;
}

// Keys are compared after KeyOf, so 'a' and 'A' match the same entry, and a key KeyOf cannot map
// never matches.
int WinQueryAccelCommand(const ACCELDEF *accel, int count, ULONG flags, int key) {
    QKeySequence want = KeyOf(flags, key);
    if (want.isEmpty()) return 0;
    for (int i = 0; i < count; ++i)
        if (KeyOf(accel[i].flags, accel[i].key) == want) return accel[i].cmd;
    return 0;
}

// This works only while the submenu is open, for example after WinPopupSubmenu. The submenu is
// hidden afterwards whether or not the save succeeded.
bool WinGrabSubmenu(HWND menu, int id, const char *pngPath) {
    if (!IsLive(menu) || menu->kind != WinKind::Menu || !pngPath) return false;
    QMenu *sub = FindSubmenu(menu, id);
    if (!sub || !sub->isVisible()) return false;
    bool ok = sub->grab().save(QString::fromLocal8Bit(pngPath));
    sub->hide();
    return ok;
}
