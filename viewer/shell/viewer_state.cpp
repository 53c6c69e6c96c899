// Definitions of the viewer's process-wide state.
#include "viewer_state.h"

#include <cstring>

// As namespace-scope objects these start zeroed; ResetViewerState clears them again explicitly.
HWND hwndFrame, hwndClient, hwndToolBar;
HHELP hHelp;
char szTitle[64], szHelpTitle[64];
int fCmdReady;
int anOptCheck[4];
KEMFHDL KemFH;
SRCHSTATE SrchState;
int nCurDicKind;
int fAutoPending, fForceNew, fFromHistory, fPlaceAtRect, fEnvOpen;
RECTL rclLastWin;
int fListFromDisp;
char szIdiomText[101];
char szEngineLibrary[260];

// Leaves szTitle, szHelpTitle and szEngineLibrary as they are. ViewerStart calls it before
// anything else.
void ResetViewerState() {
    hwndFrame = hwndClient = hwndToolBar = nullptr;
    hHelp = nullptr;
    fCmdReady = 0;
    for (int &c : anOptCheck) c = 0;
    std::memset(&KemFH, 0, sizeof KemFH);
    std::memset(&SrchState, 0, sizeof SrchState);
    nCurDicKind = 0;
    fAutoPending = fForceNew = fFromHistory = fPlaceAtRect = fEnvOpen = 0;
    rclLastWin = {0, 0, 0, 0};
    fListFromDisp = 0;
    szIdiomText[0] = 0;
}

// The box is owned by hwndFrame as it is when called, always with OK and moveable.
int ViewerMessage(const char *text, const char *caption, ULONG icon) {
    return WinMessageBox(HWND_DESKTOP, hwndFrame, text, caption, 0,
                         MB_OK | MB_MOVEABLE | icon);
}
