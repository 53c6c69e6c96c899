// The orders of the Japanese index areas, each the order in which the
// engine's comparison walks them, so that its scans pass over exactly the
// keys that sort before the search word.
#ifndef KEM_TOOLS_KOKUWA_ORDER_H
#define KEM_TOOLS_KOKUWA_ORDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace kemc {

// Readings (dictionary code) by CmpStrJ: sounds, then voicing, then size;
// hiragana and katakana equal.
bool ReadingBefore(const std::string &a, const std::string &b);

// A byte string whose unsigned byte order is the ReadingBefore order, so a
// sort compares each reading's keys once built instead of building them on
// every comparison: the sound of every code, a 0, then the voicing of every
// code, then its size.
std::string ReadingSortKey(const std::string &reading);

// Key of a reading for the reverse list: the sort keys of its kana, last
// first, with the script bits cleared — what CmpStrK compares code by code.
// Codes without a kana sound (the long vowel, symbols) are left out, as
// CmpStrK skips them.
std::u16string ReverseReadingKey(const std::string &reading);

// Lexicographic on those keys, a shorter key before its extensions.
bool ReverseKeyBefore(const std::u16string &a, const std::u16string &b);

// Notations by unsigned bytes, a prefix first (the CmpStrBin order).
bool BytesBefore(const std::string &a, const std::string &b);

// The part of a notation that searches compare: up to its first ・.
std::string ComparedPart(const std::string &notation);

// A double-byte string reversed by characters.
std::string ReversePairs(const std::string &s);

// Notation with every 々 after the first character replaced by the
// character before it, as the engine rewrites a search word.
std::string ExpandRepeatMark(const std::string &notation);

} // namespace kemc

#endif
