// The help key in the viewer's windows. F1 keeps its meaning "国語辞書"
// everywhere a dictionary can be opened from; Shift+F1 shows the help panel
// of the window it is pressed in.
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"

void AnswerHelpKey(MPARAM mp1, int panel) {
    if (mp1 == HELP_SHIFT) {
        if (hHelp) WinDisplayHelpPanel(hHelp, panel);
        return;
    }
    WinPostMsg(hwndClient, UM_DEFSEARCH);
}
