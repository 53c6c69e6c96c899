// Starts the window layer once for all tests of a test program, on Qt's
// offscreen platform unless a platform is already chosen.
#ifndef KEM_TESTS_SUPPORT_QT_ENV_H
#define KEM_TESTS_SUPPORT_QT_ENV_H

#include <cstdlib>

#include "kpwin.h"

inline void EnsureWindowLayer() {
    static bool started = false;
    if (started) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tests";
    static char *argv[] = {name, nullptr};
    started = WinInitialize(argc, argv);
}

#endif
