// Windows and messages of the programs' window layer.
//
// The programs are written for a message-driven window system: every window
// and dialog has a procedure (a free function) that receives a message and
// two parameters and returns a result. This header gives them window handles,
// sending and posting of messages, positions in the system's convention
// (origin at the bottom-left, y growing upwards) and the message loop. All
// text crossing this interface is Shift-JIS.
#ifndef KEM_PLATFORM_KPWIN_H
#define KEM_PLATFORM_KPWIN_H

#include <cstddef>
#include <cstdint>

#include "kemtypes.h"

struct KPWINDOW;
typedef KPWINDOW *HWND;
typedef intptr_t MPARAM;
typedef intptr_t MRESULT;
typedef uint32_t ULONG;
// A window or dialog procedure; programs declare theirs as `FNWP Name;`.
typedef MRESULT FNWP(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
typedef FNWP *PFNWP;

// A parameter that carries two 16-bit halves (low, high), as control
// notifications and scroll commands do.
constexpr MPARAM MPFROM2SHORT(int lo, int hi) {
    return static_cast<MPARAM>((static_cast<uint32_t>(hi) << 16) |
                               (static_cast<uint32_t>(lo) & 0xFFFFu));
}
constexpr int SHORT1FROMMP(MPARAM mp) {
    return static_cast<int16_t>(static_cast<uint32_t>(mp) & 0xFFFFu);
}
constexpr int SHORT2FROMMP(MPARAM mp) {
    return static_cast<int16_t>((static_cast<uint32_t>(mp) >> 16) & 0xFFFFu);
}

#define HWND_DESKTOP (static_cast<HWND>(nullptr))

// Messages. Numbers are this layer's own; user messages start at WM_USER.
enum : ULONG {
    WM_NULL = 0,
    WM_CREATE,         // window created; mp1 = creation parameter
    WM_DESTROY,        // window about to be destroyed
    WM_INITDLG,        // dialog loaded; mp2 = creation parameter
    WM_COMMAND,        // mp1 = command id, mp2 = source (CMDSRC_*)
    WM_CONTROL,        // mp1 = MPFROM2SHORT(control id, notification code)
    WM_ACTIVATE,       // mp1 = 1 becoming active, 0 losing activation
    WM_CLOSE,          // close requested
    WM_QUIT,           // ends the message loop
    WM_SIZE,           // mp1 = old (cx, cy), mp2 = new (cx, cy), client size
    WM_PAINT,          // client needs painting (see WinBeginPaint)
    WM_TIMER,          // mp1 = timer id
    WM_INITMENU,       // mp1 = id of the submenu being opened
    WM_HELP,           // F1 inside a dialog (or the client); mp1 = HELP_SHIFT with Shift
    WM_CHAR,           // mp1 = key flags, mp2 = character / virtual key
    WM_BUTTON1DOWN,    // mouse buttons: mp1 = point (x, y) in the window,
    WM_BUTTON1UP,      //   origin bottom-left
    WM_BUTTON2DOWN,
    WM_BUTTON2UP,
    WM_MOUSEMOVE,
    WM_ADJUSTWINDOWPOS, // mp1 = SWP* about to be applied (may be changed)
    WM_MINMAXFRAME,    // mp1 = SWP* of a minimise/restore/maximise
    WM_HSCROLL,        // mp1 = control id, mp2 = MPFROM2SHORT(pos, SB_*)
    WM_VSCROLL,
    WM_QUERYDLGCODE,   // answers DLGC_* for a control
    WM_SETFOCUS,       // mp2 = 1 gaining, 0 losing focus
    WM_USER = 0x1000
};

// WM_HELP: F1 alone, or Shift+F1 (the window's own help, whatever F1 means).
enum : int { HELP_KEY = 0, HELP_SHIFT = 1 };

// WM_COMMAND sources.
enum : int { CMDSRC_PUSHBUTTON = 1, CMDSRC_MENU = 2, CMDSRC_ACCELERATOR = 3,
             CMDSRC_OTHER = 0 };

struct POINTL { LONG x, y; };
struct RECTL { LONG xLeft, yBottom, xRight, yTop; };

// Position record: flags, size, position (origin bottom-left of the parent;
// the screen for top-level windows).
struct SWP {
    ULONG fl;
    LONG cy, cx, y, x;
    HWND hwndInsertBehind;
    HWND hwnd;
};
enum : ULONG {
    SWP_SIZE = 0x0001, SWP_MOVE = 0x0002, SWP_ZORDER = 0x0004,
    SWP_SHOW = 0x0008, SWP_HIDE = 0x0010, SWP_ACTIVATE = 0x0080,
    SWP_MAXIMIZE = 0x0800, SWP_MINIMIZE = 0x0400, SWP_RESTORE = 0x1000
};

// System metrics of the layer's frames, in pixels.
enum SYSVALUE { SV_CXSIZEBORDER, SV_CYSIZEBORDER, SV_CYTITLEBAR, SV_CYMENU,
                SV_CXDLGFRAME, SV_CYDLGFRAME, SV_CXSCREEN, SV_CYSCREEN };
LONG WinQuerySysValue(SYSVALUE sv);
// The screen area windows may use (all screens, without panels), in the
// coordinates of top-level windows.
bool WinQueryWorkArea(RECTL *rcl);

// Start and end of the layer. WinInitialize returns false (after printing
// why on stderr) when there is no display to show windows on.
bool WinInitialize(int &argc, char **argv);
void WinTerminate();
// Runs the message loop until WM_QUIT is posted; returns its mp1.
int WinRunMessageLoop();
// Delivers everything already posted (and what that posts in turn).
void WinDispatchPending();

// Messages.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);
// Queued, delivered in posting order; posting to HWND_DESKTOP with WM_QUIT
// ends the loop. Returns false for a window that no longer exists.
bool WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);
// Default processing for plain windows (WM_CLOSE of a frame's client posts
// WM_QUIT).
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Replaces a window's procedure; returns the previous one, which the new
// procedure calls for what it does not handle itself.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc);

// Window relations and identity.
enum { QW_PARENT = 1, QW_OWNER = 2, QW_FRAME = 3, QW_CLIENT = 4 };
HWND WinQueryWindow(HWND hwnd, int rel);
bool WinIsWindow(HWND hwnd);
int WinQueryWindowId(HWND hwnd);
HWND WinWindowFromID(HWND hwndParent, int id);
void WinSetWindowPtr(HWND hwnd, void *p);
void *WinQueryWindowPtr(HWND hwnd);
bool WinDestroyWindow(HWND hwnd);

// Visibility, enabling, text, focus.
bool WinShowWindow(HWND hwnd, bool show);
bool WinIsWindowVisible(HWND hwnd);
bool WinEnableWindow(HWND hwnd, bool enable);
bool WinIsWindowEnabled(HWND hwnd);
bool WinSetWindowText(HWND hwnd, const char *sjis);
// Copies at most cch-1 bytes and a NUL; returns the length copied.
int WinQueryWindowText(HWND hwnd, int cch, char *sjis);
bool WinSetFocus(HWND hwnd);
HWND WinQueryFocus();
HWND WinQueryActiveWindow();
bool WinSetActiveWindow(HWND hwnd);
// Convenience for dialog items.
bool WinEnableControl(HWND hwndDlg, int id, bool enable);
bool WinSetDlgItemText(HWND hwndDlg, int id, const char *sjis);
int WinQueryDlgItemText(HWND hwndDlg, int id, int cch, char *sjis);

// Position and size (origin bottom-left of the parent, the screen for
// top-level windows; frames include their border, title bar and menu).
bool WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy,
                     ULONG fl);
bool WinSetMultWindowPos(SWP *aswp, int count);
bool WinQueryWindowPos(HWND hwnd, SWP *swp);
// The window's own area: (0, 0) to (width, height).
bool WinQueryWindowRect(HWND hwnd, RECTL *rcl);
// Maps points between windows; HWND_DESKTOP is the screen.
bool WinMapWindowPoints(HWND from, HWND to, POINTL *pts, int count);

// Painting: inside WM_PAINT only.
struct KPPAINT;
typedef KPPAINT *HPS;
HPS WinBeginPaint(HWND hwnd, RECTL *rclUpdate);
enum : LONG { CLR_WHITE = 0xFFFFFF, CLR_BLACK = 0 };
bool WinFillRect(HPS hps, const RECTL *rcl, LONG rgb);
// Draws text with its baseline's left end at (x, y), in a font named as
// WinSetFontName takes it ("24.MINCHO") and the colour rgb.
bool WinDrawString(HPS hps, LONG x, LONG y, const char *sjis, const char *fontName, LONG rgb);
void WinEndPaint(HPS hps);
bool WinInvalidateRect(HWND hwnd);

// Timers: WM_TIMER with the id to hwnd every ms milliseconds.
bool WinStartTimer(HWND hwnd, int id, int ms);
bool WinStopTimer(HWND hwnd, int id);

// Pointers (mouse cursors). 0 = none; the rest are handles from
// WinLoadPointer or the system ones below.
typedef intptr_t HPOINTER;
enum : HPOINTER { SPTR_ARROW = 1, SPTR_WAIT = 2 };
enum : int { PTR_DRAG = 2 };  // the programs' drag pointer resource
HPOINTER WinLoadPointer(int id);
HPOINTER WinQueryPointer();
bool WinSetPointer(HPOINTER hptr);
bool WinDestroyPointer(HPOINTER hptr);
// Pointer position in the screen's coordinates.
bool WinQueryPointerPos(POINTL *pt);

// Saves what a window shows as a PNG picture (screenshots).
bool WinGrabWindow(HWND hwnd, const char *pngPath);

#endif
