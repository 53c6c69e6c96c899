// Pictures of the six display windows on the dictionary set the viewer was
// started on (the screenshot program's display section).
#ifndef KEM_VIEWER_SHOTS_DISPLAY_H
#define KEM_VIEWER_SHOTS_DISPLAY_H

#include <string>

// Saves display-*.png into outDir; false when a window did not open or a
// picture could not be written.
bool ShotDisplayWindows(const std::string &outDir);

// The time from pressing 検索 in the Kokugo input dialog (a word typed)
// through the search and the opening of its display to the display's first
// paint, for each of runs searches after a few unmeasured ones; prints every
// time (µs) and returns the median in µs, or -1 when no display was painted.
long MeasureDisplayOpen(int runs);

#endif
