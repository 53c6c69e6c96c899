// The Japanese (Kokugo) and Japanese-English (Waei) search: headword search
// by reading or notation in either direction, entry loading, stepping,
// dictionary link, history and lists. All steps take the caller's JDATA and
// handle table; results follow the engine convention (1 success, -1 read
// error, other negatives ordinary outcomes).
#ifndef KEM_ENGINE_T1KOKUGO_H
#define KEM_ENGINE_T1KOKUGO_H

#include "headword_records.h"
#include "kemwsub.h"

constexpr WORD kNoma = 0x8158;         // 々, the repetition mark

// Results of the internal steps besides those of SrchKokuWa (kemdll.h).
enum {
    T1_NOT_INDEXED = -3,  // empty word, or a character no index covers
};


// The length of the Wd or Wdh record at lAt, for the record index: 0 at the
// end marker, -1 when its length bytes disagree or it leaves the area.
LONG T1RecordLen(LONG nArea, LONG lAt, LPKEMFHDL lpFH);


// ---- Search ------------------------------------------------------------------
LONG T11Search(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T112Midashi(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T1121Dic(LPJDATA lpJD, LPCSTR lpszCBuf, LONG lOffset, LPKEMFHDL lpFH);
LONG T1122TopSet(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T113GyMidashi(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T114Hyouki(LPJDATA lpJD, LPKEMFHDL lpFH);
// The index entry of the character at lpszChar (Hwdi or Bhwdi).
LONG T1141HIdx(LONG nFile, LPCSTR lpszChar, LONG *lpOffset, LPKEMFHDL lpFH);
LONG T115GyHyouki(LPJDATA lpJD, LPKEMFHDL lpFH);
void T116KanaCut(LPSTR lpszWord);

// The dual-position scan over one of the three candidate lists.
enum SCANKIND { SCAN_BWDM, SCAN_WDH, SCAN_BHWD };
// Walks candidates from lStart comparing lpszWord (dictionary code for
// Bwdm, reversed for Bhwd, plain for Wdh) and fills *lpKoku / *lpWaei (-1 =
// still to find). Returns 1 when the current dictionary's position was found,
// -2 otherwise, -1 on a read error.
LONG T1131Table(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG *lpKoku,
                LONG *lpWaei, LPKEMFHDL lpFH);
LONG T1142Data(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG *lpKoku,
               LONG *lpWaei, LPKEMFHDL lpFH);
LONG T1151Table(LPJDATA lpJD, LPCSTR lpszWord, LONG lStart, LONG nSkip,
                LONG *lpKoku, LONG *lpWaei, LPKEMFHDL lpFH);
// The compared key of the candidate at lAt (reversed for Bwdm and Bhwd,
// cut at ・ for notations) into a buffer of 2 * kMaxNotationRec + 2 bytes.
LONG T11ScanKey(SCANKIND kind, LONG lAt, LPSTR lpszKey, bool *lpbEnd, LPKEMFHDL lpFH);
// The first offset at or after lStart, in the candidate list of kind, whose
// key does not sort before lpszWord, found by bisection. Returns 1 with it,
// 0 (and lStart) when the list cannot be bisected, -1 on a read error.
LONG T11Bisect(SCANKIND kind, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH);

// ---- Entry -------------------------------------------------------------------
LONG T117DGet(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T1171MGet(LONG lOffset, LPSTR lpszBuf, LPKEMFHDL lpFH);
// The notation of the Wdh record at lOffset as a user sees it: a record
// with 々 written out (偶偶) gives the form with 々 (偶々) that the same
// headword holds; otherwise as T1172HGet with wEndCode 0.
LONG T1172Shown(LONG lOffset, LPSTR lpszBuf, LONG iBufSize, LPKEMFHDL lpFH);
// Decodes one meaning record into a buffer of iBufSize bytes (szIBuf).
LONG T1173IGet(LONG nFile, LONG lOffset, LPSTR lpszBuf, LONG iBufSize,
               LPJDATA lpJD, LPKEMFHDL lpFH);

// Resolves lPresent to the headword record (Wd) and notation record (Wdh)
// offsets; *lpbHasei tells whether the notation hit is a derived one. With
// lpRec, the headword record itself comes back too (read once).
LONG T117Locate(const JDATA *lpJD, LONG lPosition, LONG *lpWd, LONG *lpWdh,
                bool *lpbHasei, LPKEMFHDL lpFH, WDREC *lpRec = nullptr);

// ---- Stepping, link, history ---------------------------------------------------
LONG T12Prev(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T13Next(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T14Link(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T15History(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T16HsSet(LPJDATA lpJD, LPKEMFHDL lpFH);
LONG T121PrevCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset);
LONG T131NextCheck(LPJDATA lpJD, LPKEMFHDL lpFH, LONG *lpOutOffset);
// nPageFlg from the neighbours of lPresent; -1 on a read error.
LONG T1PageSet(LPJDATA lpJD, LPKEMFHDL lpFH);

// ---- Lists ---------------------------------------------------------------------
void T1711Line(LPSTR lpszLine, LPCSTR lpszMain, LPCSTR lpszSub, WORD wLeft,
               WORD wRight, bool bCompare);
LONG T172Skip(LPJDATA lpJD, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH);

#endif
