// Shift-JIS (code page 932) at the edge to Qt's Unicode text.
//
// The user-defined characters 0xF040-0xF9FC map in order to the private use
// code points U+E000-U+E757, as the system's gaiji fonts expect.
#ifndef KEM_PLATFORM_KPCODE_H
#define KEM_PLATFORM_KPCODE_H

#include <QString>
#include <string>
#include <string_view>

// Invalid or truncated sequences become U+FFFD.
QString SjisToQString(std::string_view sjis);
// The same for text that is only shown: the system's own characters (the
// user-defined codes the engine writes, the no-character pair 0xFF 0xFF)
// become what they stand for (textmap), never private-use code points.
QString SjisToDisplayQString(std::string_view sjis);
// Characters code page 932 lacks become '?'.
std::string QStringToSjis(const QString &text);
// Whether every character of text has a code in code page 932 (nothing
// would become '?').
bool SjisEncodable(const QString &text);
// Length in bytes of s cut to at most max bytes without splitting a
// double-byte character.
size_t SjisFit(std::string_view s, size_t max);
bool IsSjisLead(unsigned char c);

#endif
