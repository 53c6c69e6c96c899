// Internal steps of the user dictionary builder, shared between its files
// and visible to the tests (the shared library exports only kemudos2.h).
#ifndef KEM_BUILDER_KEMBUILDER_H
#define KEM_BUILDER_KEMBUILDER_H

#include <stdio.h>

#include "kemtypes.h"
#include "opt_layout.h"
#include "kemudos2.h"

// ---- Text check --------------------------------------------------------
constexpr LONG CHECK_LINE_MAX = 3072;  // 3071 bytes and the NUL
constexpr LONG CHECK_CONV_MAX = 2 * (CHECK_LINE_MAX - 1) + 2;
constexpr LONG MIDASI_CHARS_MAX = 50;
constexpr LONG IMI_CHARS_MAX = 325;
constexpr LONG RECORDS_MAX = 2000;

// Error kinds of a rejected line (1-11, 0 = accepted).
enum {
    ERR_HENKAN = 1, ERR_SEP_MULTI, ERR_SEP_NONE, ERR_MIDASI_CHAR,
    ERR_MIDASI_LONG, ERR_IMI_LONG, ERR_LIMIT, ERR_IMI_HANKAKU,
    ERR_MIDASI_NONE, ERR_IMI_NONE, ERR_KIGOU_ONLY,
};
// The message of an error kind as written to the error report (Shift-JIS;
// all but ERR_LIMIT take the record number for %d).
const char *check_message(LONG nKind);

// Converts iLen bytes of a line as read to full width in lpszOut (ended by
// LF and NUL; room for CHECK_CONV_MAX bytes). Returns 0, ERR_HENKAN,
// ERR_SEP_MULTI or ERR_SEP_NONE.
LONG henkan_shori(const char *lpLine, LONG iLen, char *lpszOut);
// In place on a converted line: drops the marks ｜ of the headword and the
// leading, repeated and trailing ones of the meaning.
void kaigyou_check(char *lpszLine);
// Checks the headword of a converted line. Returns 0, ERR_MIDASI_CHAR,
// ERR_MIDASI_LONG, ERR_MIDASI_NONE or ERR_KIGOU_ONLY; *lpImi receives the
// offset of the meaning (after the separator).
LONG midasi_kensa(const char *lpszLine, LONG *lpImi);
// Checks a meaning up to its LF. Returns 0, ERR_IMI_HANKAKU, ERR_IMI_LONG or
// ERR_IMI_NONE.
LONG imi_kensa(const char *lpszImi);
// Reads the record count of a target dictionary: 0 with *lpCount = 0 when
// the file does not exist, 3 when it exists but holds no user dictionary.
LONG kensu_yomi(LPCSTR lpszDic, LONG *lpCount);

// ---- Text sort ------------------------------------------------------------
constexpr LONG SORT_TABLE_LINES = 150;
constexpr LONG SORT_LINE_MAX = 220;   // one sort-key line with its NUL
constexpr LONG SORT_TEXT_MAX = 774;   // 773 bytes and the NUL
constexpr LONG SORT_MIDASI_MAX = 100; // headword bytes kept in a key line

// Turns a key line (headword＠headword＠offset) into a sort-key line.
void sort_henkan(const char *lpszKey, char *lpszSort);
// 1 when line a sorts after line b, -1 when before (never 0).
LONG sort_hikaku(const char *lpszA, const char *lpszB);
// 1 when a's offset is greater than b's, else -1.
LONG ofset_hikaku(const char *lpszA, const char *lpszB);
// The decimal offset after the second ＠ of a sort-key line; -1 if none.
LONG ofset_yomi(const char *lpszLine);
void shell_sort(char (*lpTable)[SORT_LINE_MAX], LONG n);
// Merges run files nIn1 and nIn2 into nOut; 0 or 15-27.
LONG merge_shori(LONG nIn1, LONG nIn2, LONG nOut);
// The name of run file n ("S<n>.@@s").
void run_name(char *lpszName, size_t iSize, LONG n);

// ---- Dictionary build -----------------------------------------------------
constexpr LONG MAKE_LINE_MAX = 1024;  // 1023 bytes and the NUL
constexpr LONG MIDASI_BYTES_MAX = 100;
constexpr LONG IMI_BYTES_MAX = 650;
constexpr LONG OJ1_ENTRIES = 8 * 94;
constexpr LONG OJ1_SIZE = OJ1_ENTRIES * 3;
// Where the user dictionary's parts lie (opt_layout.h describes the file).
constexpr LONG DIC_ID_SIZE = kOptIdSize;
constexpr LONG DIC_HEADER_SIZE = kOptHeaderSize;
constexpr LONG DIC_SIZES_OFFSET = kOptSizesOffset;
constexpr LONG DIC_AREAS_OFFSET = kOptUserFirstArea;
constexpr LONG DIC_COUNT_OFFSET = kOptCountOffset;

// Copies the field starting at iPos (two bytes at a time) up to the
// separator (bToSep) or the line end. Returns the position after the
// separator, the line end, or -1 when the field has no separator or runs
// beyond the buffer.
LONG key_torikomi(const char *lpLine, LONG iLen, LONG iPos, bool bToSep,
                  char *lpOut, LONG *lpOutLen);
bool imi_out(FILE *fp, const char *lpImi, LONG iLen);
bool midasi_shori(FILE *fp, const char *lpMidasi, LONG iLen, LONG lImi,
                  LONG lPrev, LONG lRec);
// The key character of a headword, folded; 0 when it has none.
WORD midasi_kakou(const char *lpMidasi, LONG iLen);
// Writes the index entry of a key character; 0, 11 or 12. *lpPos tracks the
// index file's position.
LONG no1idx_sakusei(FILE *fp, WORD wKey, LONG lRec, LONG *lpPos);
// Writes the header and the three work files, joined, to the dictionary
// stream (at its start; the record count is the caller's).
LONG usr_bond(FILE *fpDic, LPCSTR lpszIdx, LPCSTR lpszMidasi, LPCSTR lpszImi);

// ---- Text conversion and merge --------------------------------------------
constexpr LONG MERGE_LINE_MAX = 3072; // 3071 bytes and the NUL

// Reads n bytes at the current position and removes the data mask.
bool file_read(FILE *fp, BYTE *lpBuf, LONG n);
// A little-endian 32-bit value.
LONG long_henkan1(const BYTE *lpBuf);
// Copies iSize bytes from the dictionary to a work file, unmasked.
bool midasi_write(FILE *fpDic, FILE *fpOut, LONG iSize);
bool imi_write(FILE *fpDic, FILE *fpOut, LONG iSize);
// The merge key of a line: its headword reduced like a sort key. Returns the
// key's length; *lpMidasiLen receives the headword's.
LONG mid_henkan(const char *lpLine, LONG iLen, char *lpKey,
                LONG *lpMidasiLen);

// ---- JIS -------------------------------------------------------------------
LONG sjis2jis(LONG lSjis);

#endif
