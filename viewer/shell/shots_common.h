// What every part of the screenshot program shares: letting posted messages
// take effect before a picture, and reporting each file.
#ifndef KEM_VIEWER_SHOTS_COMMON_H
#define KEM_VIEWER_SHOTS_COMMON_H

#include <cstdio>
#include <string>

#include "kpwin.h"

inline void Settle() {
    for (int i = 0; i < 5; ++i) WinDispatchPending();
}

inline bool Saved(bool ok, const std::string &file) {
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}

#endif
