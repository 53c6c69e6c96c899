// The in-memory search history: every entry a display window shows is
// pushed here, newest at index 0 (the records live in aHistoryList, which
// the history file loads and saves).
#ifndef KEM_VIEWER_HISTORY_LIST_H
#define KEM_VIEWER_HISTORY_LIST_H

#include "history_file.h"

// Shifts records 0-48 to 1-49 (the oldest is lost) and copies the 256-byte
// record into index 0. Identical consecutive records are pushed again.
void PushHistory(const unsigned char *record);
// Every record back to zero, as at program start (before the file loads).
void ClearHistory();
// Number of records pushed since start-up (tests and the history dialog use
// it to tell whether anything was recorded).
long HistoryPushCount();

#endif
