// Text encodings at the terminal's edge: the builder reads and writes
// Shift-JIS (code page 932); users may hand in UTF-8. Files are converted a
// line at a time, so memory does not grow with the file.
#ifndef KEM_KEMUDTOOL_TEXT_ENCODING_H
#define KEM_KEMUDTOOL_TEXT_ENCODING_H

#include <string>

// 1 when the file is valid UTF-8 holding at least one non-ASCII character
// (a text that must be converted before the builder sees it), 0 when it is
// not, -1 when it cannot be read.
int DetectUtf8File(const std::string &sPath);
// UTF-8 to Shift-JIS (CP932; user-defined characters from U+E000 upward).
// A leading byte-order mark is dropped. A character with no Shift-JIS form
// becomes the byte 0x80, which the text check rejects as not convertible,
// so the line is reported rather than silently changed.
bool Utf8FileToSjis(const std::string &sIn, const std::string &sOut);
// Shift-JIS to UTF-8; undecodable bytes become U+FFFD.
bool SjisFileToUtf8(const std::string &sIn, const std::string &sOut);
std::string SjisToUtf8(const std::string &sSjis);

#endif
