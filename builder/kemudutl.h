// The builder's own helpers: characters of its texts, text-mode line input,
// big-endian fields. Classes of single characters come from knjlib.
#ifndef KEM_BUILDER_KEMUDUTL_H
#define KEM_BUILDER_KEMUDUTL_H

#include <stdio.h>

#include "dic_format.h"
#include "kemtypes.h"
#include "safe_write.h"

// Characters with a role in the texts.
constexpr WORD KEM_SEP = 0x8197;     // ＠ between headword and meaning
constexpr WORD KEM_KAIGYOU = 0x8162; // ｜ line-break mark of meanings
constexpr WORD KEM_SPACE = 0x8140;   // full-width space

inline WORD get_char(const char *p)
{
    return static_cast<WORD>((static_cast<BYTE>(p[0]) << 8) |
                             static_cast<BYTE>(p[1]));
}

inline void put_char(char *p, WORD w)
{
    p[0] = static_cast<char>(w >> 8);
    p[1] = static_cast<char>(w & 0xFF);
}

// Symbols, the full-width space, ヵ and ヶ: not part of a sort key or key
// character (the engine's search form drops them too).
bool is_key_skip(WORD w);
// A character as it counts in sort keys: ヴ as う, katakana as hiragana
// (ヵ, ヶ kept), Ａ-Ｚ as ａ-ｚ.
WORD key_fold(WORD w);
// Reduces iLen bytes of double-byte text to its sort key (a separate ゛ ゜
// joined with its kana, other symbols and spaces dropped, the rest folded). Writes at most iLen bytes, no NUL; returns the
// number written.
LONG key_henkan(const char *lpSrc, LONG iLen, char *lpDst);
// Bytes of the headword at the start of a line: pairs up to the first ＠,
// stopping at a line feed, a NUL or an unpaired last byte. *lpSep is set
// when the headword ended at a separator.
LONG midasi_len(const char *lpLine, LONG iLen, bool *lpSep);

// Byte order of two spans, a span before its extensions: <0, 0 or >0.
int compare_span(const char *a, LONG iA, const char *b, LONG iB);

// Reads one line of at most iSize - 1 bytes (a longer line comes back in
// pieces), keeping its LF and dropping the CR of a CR LF as a text-mode read
// does. The buffer is NUL-terminated; the line itself may hold NULs.
// Returns its length, 0 at the end of the file, -1 on a read error.
LONG read_line(FILE *fp, char *lpBuf, LONG iSize);
// fopen that takes a missing (null) name as a file that cannot be opened.
FILE *open_file(const char *lpszName, const char *lpszMode);
// Starts replacing an output file: the stream to write, or null (missing
// name, or no room for the new file). The old file stays until close_output.
FILE *open_output(const char *lpszName, SAFEFILE **lppSafe);
// Ends an output: with bKeep the new file replaces the old one, otherwise
// it is dropped and the old one stays. false when keeping it failed.
bool close_output(SAFEFILE *lpSafe, bool bKeep);
// true when all iCnt bytes were written.
bool write_bytes(FILE *fp, const void *lpBuf, size_t iCnt);

inline void put_be3(BYTE *p, LONG l)
{
    p[0] = static_cast<BYTE>(l >> 16);
    p[1] = static_cast<BYTE>(l >> 8);
    p[2] = static_cast<BYTE>(l);
}

inline LONG get_be3(const BYTE *p)
{
    return GetBE(p, 3);
}

#endif
