// Roles of the layer's own windows for the accessibility bus: a frame is a
// window (reported as a frame), a dialog a dialog, a dialog marked as a tool
// bar a tool bar. Qt's own widgets (buttons, fields, message boxes) bring
// their roles and texts with them.
#include <QAccessible>
#include <QAccessibleWidget>

#include "kpa11y.h"
#include "kpcode.h"
#include "kpimpl.h"

namespace {

// The role is read when asked: a dialog may be marked a tool bar after its
// interface was made.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(kp::Surface *s) : QAccessibleWidget(s, QAccessible::Client), s_(s) {}
    QAccessible::Role role() const override {
        if (!kp::IsLive(s_->hwnd)) return QAccessible::Client;
        switch (s_->hwnd->kind) {
        case WinKind::Frame: return QAccessible::Window;
        case WinKind::Dialog:
            return s_->property("kpToolBar").toBool() ? QAccessible::ToolBar : QAccessible::Dialog;
        default: return QAccessible::Client;
        }
    }
private:
    kp::Surface *s_;
};

QAccessibleInterface *SurfaceFactory(const QString &, QObject *object) {
    auto *s = dynamic_cast<kp::Surface *>(object);
    if (!s) return nullptr;
    return new SurfaceAccessible(s);
}

}  // namespace

namespace kp {
void InstallAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(SurfaceFactory);
}
}  // namespace kp

bool WinSetAccessibleRole(HWND hwnd, KPROLE role, const char *sjisName) {
    if (!kp::IsLive(hwnd) || !hwnd->widget || hwnd->kind != WinKind::Dialog) return false;
    hwnd->widget->setProperty("kpToolBar", role == KPROLE_TOOLBAR);
    if (sjisName) hwnd->widget->setAccessibleName(SjisToQString(sjisName));
    return true;
}

int WinQueryAccessibleName(HWND hwnd, int cch, char *sjisName) {
    if (!sjisName || cch <= 0) return 0;
    sjisName[0] = '\0';
    if (!kp::IsLive(hwnd) || !hwnd->widget) return 0;
    std::string s = QStringToSjis(hwnd->widget->accessibleName());
    size_t n = SjisFit(s, static_cast<size_t>(cch - 1));
    s.copy(sjisName, n);
    sjisName[n] = '\0';
    return static_cast<int>(n);
}
