// Option dictionary search: user dictionaries (".usr") and packaged
// dictionaries (".opt") searched by reading or notation, forwards and in
// reverse, with stepping, history and list pages. All steps take the
// caller's ODATA and handle table; results follow the engine convention
// (1 success, -1 read error or corrupt data, other negatives ordinary
// outcomes).
#ifndef KEM_ENGINE_T6OPTION_H
#define KEM_ENGINE_T6OPTION_H

#include <string>

#include "kemwsub.h"

// Results of the internal steps besides those of SrchOption (kemdll.h).
enum {
    OPT_END_MARK = -2,     // a read met the end mark of its area
    OPT_PAST_END = -3,     // the word sorts after every indexed initial
    OPT_NOT_INDEXED = -3,  // empty word, or a character no index covers
};

constexpr LONG kOptMaxHead = 100;    // longest headword record (bytes)
constexpr LONG kOptRecHead = 10;     // length, meaning, previous, next
constexpr LONG kOptMaxNotation = 250; // notation bytes of an OHJD record
constexpr WORD kOptLineMark = 0x8162; // ｜ in meanings: a line break

// ---- The current dictionary in the handle table ---------------------------
// Whether slot n (1-4) holds an open option dictionary.
bool OptIsOpen(const KEMFHDL *lpFH, LONG n);
// Area number of area k (OAREA_*) of the current dictionary, or -1.
LONG OptHdl(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k);
LONG OptSize(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k);
// Packaged dictionaries have a reverse index; some also notation indexes.
bool OptPacked(const ODATA *lpOD, const KEMFHDL *lpFH);
bool OptHasNotation(const ODATA *lpOD, const KEMFHDL *lpFH);
// The headword area of the current result: OGM for a reverse reading
// search, otherwise OJM.
LONG OptHeadArea(const ODATA *lpOD, const KEMFHDL *lpFH);
// Most records an area can hold: bounds every walk along links.
LONG OptMaxSteps(const ODATA *lpOD, const KEMFHDL *lpFH, LONG k);

// One headword record of OJM / OGM.
struct OREC {
    LONG nLen;   // headword bytes
    LONG lImi;   // meaning record in OImi
    LONG lPrev;  // kNoOffset for the first
    LONG lNext;  // kNoOffset for the last
};
// Reads the record at lOffset and its headword (NUL-terminated, at most
// kOptMaxHead bytes). -1 on a read error or a length over kOptMaxHead.
LONG OptReadRec(LONG nArea, LONG lOffset, OREC *lpRec, LPSTR lpszHead, LPKEMFHDL lpFH);
// JIS code of a double-byte character, or 0.
WORD OptJis(LPCSTR lpszChar);

// ---- Ordered runs (option_records.cpp) ---------------------------------------
// A scan along a sorted area visits its records one by one, folding each key
// for the comparison. A run lists, once per open file, the records such a
// scan visits from a start record, as far as their search keys ascend (at
// most kOptRunMax, up to and including lStop): within it the scan's stopping
// point is found by bisection, with the very result the scan gives.
constexpr LONG kOptRunMax = 1024;
constexpr LONG kOptMaxKey = 256;
// Reads the search key of the record at lAt into lpszKey (kOptMaxKey + 2
// bytes) and the offset the scan visits next (kNoOffset for none): 1, 0 at
// the end mark of the area, -1 for a corrupt record or a read error.
using OPTKEYFN = LONG (*)(const void *lpContext, LONG lAt, LPSTR lpszKey, LONG *lpNext);
// Each record is kept with the first bytes of its key, which decide most
// comparisons without reading the record again.
constexpr size_t kOptRunPrefix = 8;
constexpr LONG kOptRunStride = 1 + static_cast<LONG>(kOptRunPrefix / sizeof(LONG));
struct OPTRUN {
    const LONG *lpRec; // per record: offset, then the key's first bytes
    LONG n;            // records, at least 1
    bool bClosed;      // the scan ends after the last (end mark or no next)
    LONG At(LONG i) const { return lpRec[i * kOptRunStride]; }
};
// false when runs are not used (bKemLinearScans) or not possible here.
bool OptRun(LONG nArea, LONG lStart, LONG lStop, OPTKEYFN fnKey, const void *lpContext,
            LPKEMFHDL lpFH, OPTRUN *lpRun);
// The first record of the run whose key does not sort before lpszWord
// (CmpStrBin), run.n when there is none; -1 for a read error.
LONG OptRunFind(const OPTRUN &run, LPCSTR lpszWord, OPTKEYFN fnKey, const void *lpContext);

// ---- Search (option_search.cpp, option_reading.cpp) ------------------------
LONG T61Search(LPODATA lpOD, LPKEMFHDL lpFH);
// Reduces lpszBuf in place to its search form. nCutSw 0 drops parenthesised
// parts whole. -1 nothing left, -2 a kanji was seen, else 1.
LONG T611KigoCut(LPSTR lpszBuf, LONG nCutSw);
LONG T612Idx2(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH);
LONG T613MSrch(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH);
// The same from a start that T612Idx2 or the first-character index gave,
// bisecting over cached runs up to lStop (the next sample of the second
// level, kNoOffset when unknown). *lpStop of T612Idx2 receives that sample.
LONG T613MSrchFrom(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG lStop, LONG *lpOut,
                   LPKEMFHDL lpFH);
LONG T612Idx2Runs(LPODATA lpOD, LPCSTR lpszKey, LONG lStart, LONG *lpOut, LONG *lpStop,
                  LPKEMFHDL lpFH);
// cFlg 'S': the headword's search form; 'D': the headword for display.
// lpszDest holds at least kOptMaxHead + 2 bytes; *lpRec (may be null) gets
// the record's fields.
LONG T6131MGet(LPODATA lpOD, char cFlg, LONG nArea, LONG lOffset, LPSTR lpszDest,
               OREC *lpRec, LPKEMFHDL lpFH);
// cFlg 'B' previous, 'N' next link of the record at lOffset: -2 when none.
LONG T6132PNCheck(char cFlg, LONG lOffset, LONG nArea, LONG *lpOut, LPKEMFHDL lpFH);
LONG T614TopGet(LPODATA lpOD, LONG *lpOut, LPKEMFHDL lpFH);

// ---- Stepping and history (option_step.cpp) ----------------------------------
LONG T62Prev(LPODATA lpOD, LPKEMFHDL lpFH);
LONG T621PrevCheck(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpOut);
LONG T63Next(LPODATA lpOD, LPKEMFHDL lpFH);
LONG T631NextCheck(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpOut);
LONG T64History(LPODATA lpOD, LPKEMFHDL lpFH);
LONG T66HsSet(LPODATA lpOD, LPKEMFHDL lpFH);
// T66HsSet with the meaning offset the entry was loaded with.
LONG OptHsSetImi(LPODATA lpOD, LPKEMFHDL lpFH, LONG lImi);
// nPageFlg from the neighbours of lPresent; -1 on a read error.
LONG T6PageSet(LPODATA lpOD, LPKEMFHDL lpFH);

// ---- Entry (option_entry.cpp) --------------------------------------------------
LONG T65DGet(LPODATA lpOD, LPKEMFHDL lpFH);
// The same, giving the entry's meaning offset for the history record.
LONG OptDGetImi(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpImi);
// The OJM / OGM record of a position of the current result.
LONG T6501MOfsGet(LPODATA lpOD, LONG lPosition, LONG *lpOut, LPKEMFHDL lpFH);
// Copies a headword, half width where nEngSizeFlg asks for it.
void T6502MSmall(LPSTR lpszDest, LPCSTR lpszSrc, LONG nEngSizeFlg);
// Decodes the meaning record at lOffset into iBufSize bytes; -1 when it is
// corrupt or does not fit.
LONG T651IGet(LPODATA lpOD, LONG lOffset, LPSTR lpszBuf, LONG iBufSize, LPKEMFHDL lpFH);
WORD T6511Zen2Han(WORD wCode);
// Kind and top code that ChangeGaiji needs for the current dictionary.
LONG OptGaiji(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpnDic, WORD *lpwTop);
// The raw bytes of the meaning record at lOffset, with the kind and top code
// that decode them.
LONG OptReadImi(LPODATA lpOD, LONG lOffset, std::string *lpText, LONG *lpnDic, WORD *lpwTop,
                LPKEMFHDL lpFH);

// ---- Notation search (option_notation.cpp) ------------------------------------
LONG T68Hsrch(LPODATA lpOD, LPKEMFHDL lpFH);
void T681SpcCut(LPSTR lpszBuf);
LONG T682HJunbiki(LPODATA lpOD, LPKEMFHDL lpFH);
LONG T6821HIdx1(LONG nArea, LPCSTR lpszChar, LONG *lpOut, LPKEMFHDL lpFH);
LONG T6822SData(LPODATA lpOD, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH);
// Reads the OHJD record at lOffset: its size, OJM offset and notation cut
// at ・ (lpszNotation holds kOptMaxNotation + 1 bytes). -2 at the end mark.
LONG T68221HGet(LPODATA lpOD, LONG lOffset, LONG *lpSize, LONG *lpOJM,
                LPSTR lpszNotation, LPKEMFHDL lpFH);
LONG T683HGyakubiki(LPODATA lpOD, LPKEMFHDL lpFH);
LONG T6831STable(LPODATA lpOD, LPCSTR lpszRev, LONG lStart, LONG nStep, LONG *lpOut,
                 LPKEMFHDL lpFH);

// ---- Lists (option_list.cpp) ---------------------------------------------------
// The start of a meaning for a list line: at most 40 bytes and the NUL.
LONG T6711GetImi(LONG lOffset, LPSTR lpszBuf, LPODATA lpOD, LPKEMFHDL lpFH);
LONG T672Skip(LONG nMode, LONG nSet, LPODATA lpOD, LPLDATA lpLIST, LPKEMFHDL lpFH);

#endif
