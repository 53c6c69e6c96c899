// Internal state of the window layer: what a window handle stands for and
// the Qt widgets that carry it. Only the layer's own files include this.
#ifndef KEM_PLATFORM_KPIMPL_H
#define KEM_PLATFORM_KPIMPL_H

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "kpdlg.h"
#include "kpmenu.h"

class QEventLoop;
class QMenuBar;
class QMenu;
class QAction;

enum class WinKind { Frame, Client, Dialog, Control, Menu };

struct KPWINDOW {
    WinKind kind;
    CTLCLASS cls = WC_STATIC;       // controls only
    QPointer<QWidget> widget;       // the window's own widget
    PFNWP proc = nullptr;
    HWND parent = nullptr;          // null: a top-level window
    HWND owner = nullptr;
    HWND frame = nullptr;           // client and menu: their frame
    HWND client = nullptr;          // frame: its client
    HWND menu = nullptr;            // frame: its menu bar
    int id = 0;
    ULONG style = 0;
    void *user = nullptr;
    std::vector<HWND> children;
    std::map<int, int> timers;      // program timer id -> Qt timer id
    // Dialogs.
    QEventLoop *modalLoop = nullptr;
    int dismissResult = 0;
    bool dismissed = false;
    // Controls that only show text: what the program set, and the text as
    // shown then, so that reading it back gives the program's own bytes.
    std::string shownSjis;
    QString shownText;
    // Entry fields: limit in Shift-JIS bytes.
    int textLimit = 32;
    bool imeOn = false;
    // Menus.
    std::vector<std::pair<int, QAction *>> menuItems;
    std::vector<std::pair<int, QMenu *>> submenus;
    // Frames: the accelerator table.
    const ACCELDEF *accel = nullptr;
    int accelCount = 0;
};

namespace kp {

// Registry of live windows.
HWND NewWindow(WinKind kind);
bool IsLive(HWND hwnd);
void ForgetWindow(HWND hwnd);  // removes handle and queued messages
void RetireWindow(HWND hwnd);  // keeps the record so handles are never reused
void FreeRetiredWindows();
HWND FromWidget(const QWidget *w);  // the window a widget stands for

// The widget that frames, clients and dialogs are drawn on: it turns Qt's
// events into messages for its window's procedure.
class Surface : public QWidget {
public:
    Surface(HWND hwnd, QWidget *parent);
    HWND hwnd;
    // Our own drawn frame (child dialogs): the controls sit inside it.
    QMargins insets;
    // Decoration that the window manager draws around a top-level window;
    // the programs' frame rectangles include it.
    QMargins decor;
    QString title;
    bool drawTitle = false;
    QWidget *content = nullptr;  // frames: the client area below the menu
protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    void timerEvent(QTimerEvent *e) override;
private:
    bool InSizeCorner(QPoint p) const;
    QPoint dragStart;
    bool moving = false;
    bool sizing = false;
};

// Program coordinates (bottom-left origin) of a point in a window's own
// area, and back.
POINTL ToProgram(HWND hwnd, QPoint p);
// The widget whose area the window's children and painting use.
QWidget *AreaWidget(HWND hwnd);
// Sends a message to the window under the pointer (mouse routing).
void RouteMouse(ULONG msg, QPoint global);

// Controls.
HWND CreateControl(HWND dlg, const DLGITEM &item);
MRESULT ControlMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
int ControlDlgCode(HWND hwnd);
bool SetControlText(HWND hwnd, const QString &text);
// Controls whose text the user cannot change: labels, frames, read-only
// fields, lists. Their text is converted for showing (SjisToDisplayQString).
bool ShowsOnly(HWND hwnd);
QString ControlText(HWND hwnd);

// Menus.
HWND CreateMenuBar(HWND frame, QMenuBar *bar, const MENUITEMDEF *items,
                   int count);
void InstallAccelerators(HWND frame, const ACCELDEF *accel, int count);

// The program icon, drawn (the programs carry no bitmaps).
QPixmap ProgramIcon(int size);
// A window's own icon (WinSetWindowIcon), null when it has none.
QPixmap WindowIconPixmap(const QWidget *w);

// Roles of frames, dialogs and tool bars on the accessibility bus.
void InstallAccessibleRoles();

// Fonts.
QFont UiFont();
QFont FontFromName(const QString &pmName);


}  // namespace kp

#endif
