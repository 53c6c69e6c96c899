// Loading and saving the history file: plain 256-byte records, index 0
// first, as many as HisNoTime allows (at most 50). Whatever a loaded record
// holds goes to the engine as it is; the engine refuses what it cannot
// replay.
#include "history_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "profile_settings.h"
#include "safe_write.h"

unsigned char aHistoryList[HISTORY_MAX][HISTORY_RECORD];

namespace {
std::string HistoryPath() { return std::string(Prf.szPath) + "/KEMHIS.DAT"; }
}  // namespace

int HistoryCount() {
    LONG n = Prf.iHisNoTime;
    return n < 0 ? 0 : n > HISTORY_MAX ? HISTORY_MAX : static_cast<int>(n);
}

bool HistorySaveOn() { return std::strcmp(Prf.szHisSave, "TRUE") == 0; }

void LoadHistory() {
    FILE *f = std::fopen(HistoryPath().c_str(), "rb");
    if (!f) return;
    for (int i = 0; i < HistoryCount(); ++i)
        if (std::fread(aHistoryList[i], 1, HISTORY_RECORD, f) != HISTORY_RECORD) break;
    std::fclose(f);
}

bool SaveHistory() {
    // A complete new file replaces the old one, so that a full disk or an
    // interrupted exit never costs the history the user already had.
    const size_t size = static_cast<size_t>(HistoryCount()) * HISTORY_RECORD;
    return SafeWriteFile(HistoryPath().c_str(), aHistoryList, size);
}
