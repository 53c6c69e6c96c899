/*
 * A push shifts every record down one slot, puts the new one at the front and counts it; clearing
 * zeroes the records but not the count.
 */
#include "history_list.h"

#include <cstring>

namespace {
long lPushed;
}  // namespace

void PushHistory(const unsigned char *record) {
    if (!record) return;
    std::memmove(aHistoryList[1], aHistoryList[0],
                 sizeof(aHistoryList[0]) * (HISTORY_MAX - 1));
    std::memcpy(aHistoryList[0], record, HISTORY_RECORD);
    ++lPushed;
}

void ClearHistory() { std::memset(aHistoryList, 0, sizeof aHistoryList); }

long HistoryPushCount() { return lPushed; }
