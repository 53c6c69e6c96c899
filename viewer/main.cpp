// The viewer program KEMOS2.
#include <dlfcn.h>

#include <cstdio>

#include "startup.h"
#include "viewer_state.h"

int main(int argc, char **argv) {
    if (!WinInitialize(argc, argv)) return 1;
    WinQuitOnTerminate();
    // The engine library this program was loaded with.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&OpenKemdic), &info) && info.dli_fname)
        std::snprintf(szEngineLibrary, sizeof szEngineLibrary, "%s", info.dli_fname);
    if (ViewerStart()) {
        WinRunMessageLoop();
        ViewerTerminate();
    }
    ViewerCleanup();
    WinTerminate();
    return 0;
}
