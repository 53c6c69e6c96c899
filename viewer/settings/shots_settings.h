// Pictures of the three settings pages and of the help window for the
// screenshot program.
#ifndef KEM_VIEWER_SHOTS_SETTINGS_H
#define KEM_VIEWER_SHOTS_SETTINGS_H

#include <string>

// Saves OUTDIR/settings-1.png ... settings-3.png, help-panel.png,
// help-contents.png and help-index.png. False when one could not be saved.
bool ShotSettingsAndHelp(const std::string &outDir);

#endif
