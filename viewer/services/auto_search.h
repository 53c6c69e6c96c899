// The automatic clipboard search and the selection capture share what was
// last taken from the clipboard.
#ifndef KEM_VIEWER_AUTO_SEARCH_H
#define KEM_VIEWER_AUTO_SEARCH_H

#include <string>

// The first 100 bytes of the clipboard text last searched or captured.
extern char szLastClip[101];

// Decides from new clipboard text which input dialog searches it: 1001,
// 1003, 1005, 1008, or 0 when there is nothing (new) to search.
int ClassifyClipboard();
// The input dialog (1001, 1003, 1005 or 1008) the start-dictionary settings
// choose for a text's first character, warnings shown; 0 when none does.
int StartDictionaryOf(const std::string &text);

#endif
