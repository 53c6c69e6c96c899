// Shift-JIS <-> UTF-8 at kemlook's edge, with the dictionaries' user-defined
// characters shown as what they stand for where that is known.
#ifndef KEM_TOOLS_KEMLOOK_TEXT_OUT_H
#define KEM_TOOLS_KEMLOOK_TEXT_OUT_H

#include <cstddef>
#include <string>

// UTF-8 for a Shift-JIS text. The system's own characters (user-defined
// codes, the no-character pair 0xFF 0xFF) show as the shared table says
// (textmap), bytes that are no character at all as U+FFFD.
std::string ToUtf8(const std::string &sjis);

// Shift-JIS for a UTF-8 text; false when a character has no Shift-JIS form.
bool ToSjis(const std::string &utf8, std::string &sjis);

// The Shift-JIS of a UTF-8 text into a request's fixed buffer of size
// bytes, terminated; false (buffer untouched) when a character has no
// Shift-JIS form or the text does not fit.
bool CopySjis(const std::string &utf8, char *buf, size_t size);

#endif
