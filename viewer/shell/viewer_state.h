// The viewer's process-wide state (one instance; all zero at start unless
// stated).
#ifndef KEM_VIEWER_VIEWER_STATE_H
#define KEM_VIEWER_VIEWER_STATE_H

#include "kemdll.h"
#include "kpsys.h"
#include "srchstate.h"

extern HWND hwndFrame;      // owner of every message box
extern HWND hwndClient;
extern HWND hwndToolBar;
extern HHELP hHelp;         // null when there is no help file
extern char szTitle[64];    // string 1
extern char szHelpTitle[64];// string 3
extern int fCmdReady;       // commands before start-up finished are ignored
extern int anOptCheck[4];   // CheckOption per option dictionary
extern KEMFHDL KemFH;       // the one engine handle table
extern SRCHSTATE SrchState; // the working search state
extern int nCurDicKind;     // 1 Kokugo, 2 Waei, 3 Eiwa, 4 Kanwa, 5-8 options
extern int fAutoPending;    // an input dialog about to open pastes and searches
extern int fForceNew;       // the next dictionary window opens without replacing
extern int fFromHistory;    // the next window comes from the history
extern int fPlaceAtRect;    // place the next window at rclLastWin
extern int fEnvOpen;        // the settings pages are open
extern RECTL rclLastWin;    // last removed window, main-frame coordinates
extern int fListFromDisp;   // the list window was opened from a display window
extern char szIdiomText[101]; // idiom window's text handed to the Eiwa input dialog

// The engine library the viewer runs with; its absence ends the start-up.
extern char szEngineLibrary[260];

// Dictionary kinds.
enum : int { KIND_KOKUGO = 1, KIND_WAEI = 2, KIND_EIWA = 3, KIND_KANWA = 4,
             KIND_OPTION1 = 5 };

// Availability as the enabling rules use it.
inline bool KokugoAvailable() { return SrchState.nKokuMode != -1; }
inline bool WaeiAvailable() { return SrchState.nWaeiMode != -1; }
inline bool EiwaAvailable() { return SrchState.nEiwaMode != -1; }
inline bool KanwaAvailable() { return SrchState.nKanwaMode != -1; }

// Everything above back to its state at program start.
void ResetViewerState();

// Message box owned by the main frame, application-modal and moveable.
int ViewerMessage(const char *text, const char *caption, ULONG icon);

#endif
