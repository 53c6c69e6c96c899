// Raw data sent to a viewer's instance channel, as a hostile or broken
// client would send it (the viewer's own sender only sends good text).
#ifndef KEM_TESTS_VIEWER_QT_CHANNEL_H
#define KEM_TESTS_VIEWER_QT_CHANNEL_H

#include <string>

// Connects to the socket, writes bytes, waits holdMs (keeping the
// connection open) and disconnects. False when it could not connect.
bool SendRawToChannel(const std::string &socketPath, const std::string &bytes, int holdMs = 0);

#endif
