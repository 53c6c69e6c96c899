// The search history: 50 records of 256 bytes, newest first, kept in
// KEMHIS.DAT in the dictionary directory when HisSave is "TRUE".
#ifndef KEM_VIEWER_HISTORY_FILE_H
#define KEM_VIEWER_HISTORY_FILE_H

enum : int { HISTORY_MAX = 50, HISTORY_RECORD = 256 };
extern unsigned char aHistoryList[HISTORY_MAX][HISTORY_RECORD];

// Records used: HisNoTime capped at 0-50.
int HistoryCount();
bool HistorySaveOn();
// Reads / writes "<Path>/KEMHIS.DAT"; file errors are silent to the user
// (SaveHistory reports them to its caller). A failed save leaves the
// previous file as it was.
void LoadHistory();
bool SaveHistory();

#endif
