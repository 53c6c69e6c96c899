// Text encodings at the terminal's edge: the builder reads and writes
// Shift-JIS (code page 932); users may hand in UTF-8.
#ifndef KEM_KEMUDTOOL_TEXT_ENCODING_H
#define KEM_KEMUDTOOL_TEXT_ENCODING_H

#include <string>

// true when the bytes are valid UTF-8 and hold at least one non-ASCII
// character, i.e. a text that must be converted before the builder sees it.
bool IsUtf8Text(const std::string &sBytes);
// UTF-8 to Shift-JIS (CP932; user-defined characters from U+E000 upward).
// A leading byte-order mark is dropped. A character with no Shift-JIS form
// becomes the byte 0x80, which the text check rejects as not convertible,
// so the line is reported rather than silently changed.
std::string Utf8ToSjis(const std::string &sUtf8);
// Shift-JIS to UTF-8 for the terminal; undecodable bytes become U+FFFD.
std::string SjisToUtf8(const std::string &sSjis);

bool ReadWholeFile(const std::string &sPath, std::string *lpData);
bool WriteWholeFile(const std::string &sPath, const std::string &sData);

#endif
