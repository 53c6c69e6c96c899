// The history dialog for the screenshot program.
#ifndef KEM_VIEWER_SHOTS_HISTORY_H
#define KEM_VIEWER_SHOTS_HISTORY_H

#include <string>

// Looks a few words up in each dictionary, then saves OUTDIR/history.png
// (the dialog listing them) and history-reopened.png (the first line
// reopened in its display window). False when one could not be saved.
bool ShotHistory(const std::string &outDir);

#endif
