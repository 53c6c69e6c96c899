// Public interface of the user dictionary builder library (libkemudos2.so).
//
// Every call takes file names only and returns 0 for success or a positive
// result code (tabled with each function). All data travels through files;
// the library keeps its buffers in module-wide storage for the length of one
// call, so calls must not overlap. Texts are Shift-JIS, one record a line:
// headword＠meaning.
#ifndef KEM_BUILDER_KEMUDOS2_H
#define KEM_BUILDER_KEMUDOS2_H

#include "kemtypes.h"

#if defined(KEMUDOS2_BUILD)
#define KEMUDAPI __attribute__((visibility("default")))
#else
#define KEMUDAPI
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Checks a source text and writes its accepted lines, full width, to the
// output text; rejected lines go with a numbered message to the error report,
// which is created only when a line is rejected. The record count stored in
// the target dictionary (when it exists) counts toward the limit of 2000.
//  0 all lines accepted          5 error report cannot be created
//  1 input cannot be opened      6 writing the output failed
//  2 output cannot be created    7 writing to the error report failed
//  3 the target dictionary exists but is no user dictionary (its record
//    count cannot be read)       8 copying lines past the limit failed
//  4 read error on the input     9 finished, some lines were rejected
KEMUDAPI LONG TextCheck(LPCSTR lpszInput, LPCSTR lpszDic, LPCSTR lpszOutput,
                        LPCSTR lpszErr);
// The same check with the limit counting only the text's own lines.
KEMUDAPI LONG Check2(LPCSTR lpszInput, LPCSTR lpszDic, LPCSTR lpszOutput,
                     LPCSTR lpszErr);

// Sorts a checked text into dictionary order (sort key, headword, position).
// Its work files "key.@@s" and "S<n>.@@s" are written to the current
// directory and left there. Result 0, or 1-27 naming the failed step.
KEMUDAPI LONG TextSort(LPCSTR lpszInput, LPCSTR lpszOutput);

// Builds a user dictionary from a sorted text through three work files. The
// dictionary is written beside the old one and replaces it only when the
// whole build succeeded. Result 0, or 1-12 / 81-85 naming the failed step.
KEMUDAPI LONG UserMake(LPCSTR lpszText, LPCSTR lpszIdx, LPCSTR lpszMidasi,
                       LPCSTR lpszImi, LPCSTR lpszDic);

// Writes a user dictionary back as a text, one record a line in dictionary
// order, through two work files. Result 0, or 1-11.
KEMUDAPI LONG TextConv(LPCSTR lpszDic, LPCSTR lpszMidasi, LPCSTR lpszImi,
                       LPCSTR lpszOutput);
// Merges two sorted texts into one; of equal lines the first text's comes
// first. Result 0, or 1-13.
KEMUDAPI LONG TextMerge(LPCSTR lpszFirst, LPCSTR lpszSecond,
                        LPCSTR lpszOutput);

// JIS code of a Shift-JIS code by the standard arithmetic, unchecked.
KEMUDAPI LONG SjisToJis(LONG lSjis);

#ifdef __cplusplus
}
#endif

#endif
