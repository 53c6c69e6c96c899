// Pictures of the input dialogs, the list window and the candidate window
// for the screenshot program.
#ifndef KEM_VIEWER_SHOTS_INPUT_H
#define KEM_VIEWER_SHOTS_INPUT_H

#include <string>

// Opens each window on the dictionaries the viewer started with and saves
// it as OUTDIR/<name>.png. False when a picture could not be saved.
bool ShotInputWindows(const std::string &outDir);

#endif
