// Shift-JIS (code page 932) character classes and conversions.
//
// Shared by the builder, the viewer and the maintenance program, which must
// agree on them: a byte or character is classified the same way wherever it
// is tested. Single bytes and characters are passed as unsigned values; a
// double-byte character is lead byte * 256 + trail byte. The string functions
// work in place on NUL-terminated Shift-JIS text.
#ifndef KEM_KNJLIB_H
#define KEM_KNJLIB_H

// 1 for a lead byte (0x81-0x9F, 0xE0-0xFC), else 0.
int ismbblead(unsigned int c);
// 1 for a trail byte (0x40-0x7E, 0x80-0xFC), else 0.
int ismbbtrail(unsigned int c);

// 1 for hiragana 0x829F-0x82F1.
int ismbchira(unsigned int c);
// 1 for katakana 0x8340-0x8396 (including ヴ, ヵ, ヶ).
int ismbckata(unsigned int c);
// 1 for the symbols 0x8141-0x81AC (the full-width space 0x8140 is not one).
int ismbcsymbol(unsigned int c);
// 1 for Ａ-Ｚ (0x8260-0x8279) and ａ-ｚ (0x8281-0x829A).
int ismbcalpha(unsigned int c);

// The full-width form of a single byte: 0x20-0x7E and the half-width katakana
// 0xA1-0xDF. Any other value comes back unchanged, which callers read as "no
// full-width form". Voiced half-width sequences are not joined.
unsigned int mbbtombc(unsigned int c);
// Katakana 0x8340-0x8393 as hiragana; anything else (ヴ, ヵ, ヶ too) unchanged.
unsigned int mbctohira(unsigned int c);
// The JIS X 0208 code by the standard arithmetic; 0 when the lead or the
// trail byte is not valid.
unsigned int mbcjmstojis(unsigned int c);

// 1 when the byte at pos is the first byte of a double-byte character. The
// walk stops at the string's NUL: a position beyond it gives 0.
int isknjh(const char *s, int pos);
// In place: A-Z to a-z / a-z to A-Z, double-byte characters skipped whole.
void lwrStrings(char *s);
void uprStrings(char *s);
// In place: ａ-ｚ to Ａ-Ｚ; single bytes untouched.
void mbcuprStrings(char *s);

#endif
