// The characters of the system's own that the engine writes into its texts:
// user-defined Shift-JIS codes 0xF040-0xF9FC (meaning numbers, marks,
// part-of-speech labels, pronunciation symbols, accented letters, radical
// glyphs) and the pair 0xFF 0xFF that stands for a code without a
// character. Each is shown as a real Unicode character or a short text where
// one fits, and as the placeholder 〓 where nothing does; the private-use
// code itself never reaches the screen.
#ifndef KEM_TEXTMAP_TEXTMAP_H
#define KEM_TEXTMAP_TEXTMAP_H

#include <string>
#include <string_view>

struct GAIJITEXT {
    unsigned short wCode;  // Shift-JIS code, 0xFFFF for the pair 0xFF 0xFF
    const char *utf8;      // what it shows as
};
// The table, sorted by code.
extern const GAIJITEXT aGaijiText[];
extern const int nGaijiText;

// U+3013 GETA MARK.
inline constexpr char kGaijiPlaceholder[] = "\xE3\x80\x93";

// True for the codes this table speaks for: 0xF040-0xF9FC and 0xFFFF.
bool IsGaijiCode(unsigned code);
// What a code of the system's own shows as (UTF-8): the table's text, or
// the placeholder for one the table lacks. Null for any other code.
const char *GaijiToUtf8(unsigned code);

// A Shift-JIS text as UTF-8: the system's own codes through the table,
// everything else through decode (one Shift-JIS character, one or two bytes,
// to UTF-8; it returns false for bytes that are no character, which become
// U+FFFD). A lone 0xFF byte is no character.
typedef bool (*PFNSJISCHAR)(std::string_view sjisChar, std::string &utf8);
std::string SjisTextToUtf8(std::string_view sjis, PFNSJISCHAR decode);

#endif
