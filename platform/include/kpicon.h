// Window icons. The programs name icon resources by id; the layer draws a
// small picture for each (a dictionary window's shows its dictionary).
#ifndef KEM_PLATFORM_KPICON_H
#define KEM_PLATFORM_KPICON_H

#include "kpwin.h"

// 0 only when the layer has no display.
HPOINTER WinLoadIcon(int id);
// Sets the icon of a dialog or frame (its title bar and task entry).
bool WinSetWindowIcon(HWND hwnd, HPOINTER icon);
HPOINTER WinQueryWindowIcon(HWND hwnd);
// The id the icon was loaded with, 0 for an unknown handle.
int WinQueryIconId(HPOINTER icon);
bool WinDestroyIcon(HPOINTER icon);

#endif
