// Definitions of the viewer's process-wide state.
#include "viewer_state.h"

// Globals shared across the viewer, plus one message-box helper owned by the main frame window.
HWND hwndFrame, hwndClient, hwndToolBar;
HHELP hHelp;
char szTitle[64], szHelpTitle[64];
int fCmdReady;
int anOptCheck[4];
KEMFHDL KemFH;
SRCHSTATE SrchState;
int nCurDicKind;
int fAutoPending, fForceNew, fFromHistory, fPlaceAtRect, fEnvOpen;
// RemoveWindow stores the closed window's rectangle here, in main-frame coordinates.
RECTL rclLastWin;
char szEngineLibrary[260];

// The caller's icon flag is ORed with OK and movable; the result is WinMessageBox's return value.
int ViewerMessage(const char *text, const char *caption, ULONG icon) {
    return WinMessageBox(HWND_DESKTOP, hwndFrame, text, caption, 0,
                         MB_OK | MB_MOVEABLE | icon);
}
