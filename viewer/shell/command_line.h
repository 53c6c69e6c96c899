// The viewer's command line: no arguments runs the viewer; --lookup WORD and
// --lookup-selection hand a word to the running viewer (starting one when
// none runs).
#ifndef KEM_VIEWER_COMMAND_LINE_H
#define KEM_VIEWER_COMMAND_LINE_H

#include <string>

enum VIEWERMODE { VIEWER_RUN, VIEWER_LOOKUP, VIEWER_LOOKUP_SELECTION, VIEWER_USAGE };

struct VIEWERARGS {
    VIEWERMODE mode = VIEWER_RUN;
    std::string word;   // --lookup: the word, Shift-JIS
    std::string error;  // why the line was refused
};

// Parses the arguments after the program name (the window layer has taken
// its own already). False, with the reason in error, for an unknown option,
// a missing or unusable word, or anything left over.
bool ParseViewerArgs(int argc, char **argv, VIEWERARGS *args);
extern const char szViewerUsage[];

// Hands a word to the running viewer, waiting a few seconds for one that is
// still starting; false when none runs.
bool HandToRunningViewer(const std::string &sjis);

#endif
