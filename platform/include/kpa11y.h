// What screen readers and tests through the accessibility bus learn about
// windows beyond their labels: roles (frames, dialogs, tool bars) and the
// names they announce (WinSetAccessibleName in kpdlg.h sets a control's).
#ifndef KEM_PLATFORM_KPA11Y_H
#define KEM_PLATFORM_KPA11Y_H

#include "kpwin.h"

// Frames report the frame (window) role and dialogs the dialog role on
// their own; a dialog that serves as a tool bar says so here, with a name.
enum KPROLE { KPROLE_DIALOG, KPROLE_TOOLBAR };
bool WinSetAccessibleRole(HWND hwnd, KPROLE role, const char *sjisName);
// The name a listener hears; copies at most cch-1 bytes and a NUL.
int WinQueryAccessibleName(HWND hwnd, int cch, char *sjisName);

#endif
