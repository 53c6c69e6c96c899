// The application link: tool-bar button 1017 starts the program the user
// named in the settings.
#include "dispatcher.h"
#include "profile_settings.h"
#include "viewer_state.h"

void StartAppLink() {
    if (!Prf.szAplFullPath[0]) return;  // the button is hidden then
    if (WinStartProgram(Prf.szAplFullPath) != 0)
        ViewerMessage("起動できません。", "KEM", MB_ICONEXCLAMATION);
}
