// Engine internals shared by every dictionary family: positioned reading of
// areas, the character codes and their conversions, sort keys and
// comparisons, and the two-level index search.
//
// Conventions: results are LONG; 1 (KEM_OK) = success, -1 (KEM_ERROR) =
// read error or invalid request, other negative values are ordinary outcomes
// (the exports' are named in kemdll.h). Comparison routines
// return 1 when the FIRST string sorts first (the opposite of strcmp).
// Character functions take and return 16-bit codes; 0xFFFF means "none".
#ifndef KEM_ENGINE_KEMWSUB_H
#define KEM_ENGINE_KEMWSUB_H

#include "dic_format.h"
#include "kemdll.h"

// ---- Area numbers -------------------------------------------------------
// Fixed areas are numbered 4-49 in the order of the KEMFHDL area fields;
// option dictionary n uses n*100 + 1 ... n*100 + 12.
enum {
    AREA_WD1 = 4, AREA_WD2, AREA_WD, AREA_WDH, AREA_BWD1, AREA_BWD2, AREA_BWDM,
    AREA_HWDI, AREA_BHWDI, AREA_BHWD, AREA_IMI, AREA_WAEI,
    AREA_EM1, AREA_EM2, AREA_EGM1, AREA_EGM2, AREA_EGM3, AREA_EH1, AREA_EH2,
    AREA_EH3, AREA_EEIG, AREA_EE1, AREA_EE2, AREA_EE3, AREA_EKAN,
    AREA_KWO1, AREA_KWO2, AREA_KWO3, AREA_KWP1, AREA_KWP2, AREA_KWP3,
    AREA_KWS1, AREA_KWS2, AREA_KWBK1, AREA_KWBK2, AREA_KWBY1, AREA_KWBY2,
    AREA_KWB1, AREA_KWB2, AREA_KWBDI, AREA_KWBD, AREA_KWJ, AREA_KW,
    AREA_KWKP1, AREA_KWKP2, AREA_KWKBI,
    AREA_FIXED_FIRST = AREA_WD1,
    AREA_FIXED_LAST = AREA_KWKBI,
};
// Offsets within an option dictionary's block of numbers (n*100 + ...).
enum {
    OAREA_GAIJI = 1, OAREA_J1, OAREA_J2, OAREA_JM, OAREA_G1, OAREA_G2,
    OAREA_GM, OAREA_IMI, OAREA_HJ1, OAREA_HJD, OAREA_HG1, OAREA_HGD,
};

// ---- Opening the dictionary set (one step per file) ---------------------
LONG OpenKokuImi(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG OpenWaeiImi(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG OpenKokuWaIdx(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG OpenEiwa(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG OpenKanwa(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG OpenKP(LPKEMFHDL lpFH, LPCSTR lpszPath);
LONG CloseKokuImi(LPKEMFHDL lpFH);
LONG CloseWaeiImi(LPKEMFHDL lpFH);
LONG CloseKokuWaIdx(LPKEMFHDL lpFH);
LONG CloseEiwa(LPKEMFHDL lpFH);
LONG CloseKanwa(LPKEMFHDL lpFH);
LONG CloseKP(LPKEMFHDL lpFH);

// No area is larger than this: a position beyond it (or below 0) comes from
// a damaged or hostile request record, and refusing it keeps the steps'
// arithmetic (a position plus a record length) in range.
constexpr LONG kMaxPosition = 0x7FFF0000;
inline bool PositionOk(LONG l) { return l >= 0 && l <= kMaxPosition; }

// Joins a dictionary directory and a file name with '/', accepting a trailing
// '/' or '\' on the directory. Returns false when the result does not fit.
bool BuildDicPath(char *lpszOut, LONG iOutSize, LPCSTR lpszPath,
                  LPCSTR lpszName);

// Option dictionaries (opened by OpenKemdic for every configured name).
LONG OpenOption(LPKEMFHDL lpFH, LPCSTR lpszFile, LONG nNo);
LONG CloseOption(LPKEMFHDL lpFH, LONG nNo);

// ---- Positioned reading ---------------------------------------------------
// nPos: 0 from the area's start, 2 from the area's end, other values from the
// file's current position.
LONG SeekKemdic(LONG nHdl, LONG lOffset, LONG nPos, LPKEMFHDL lpFH);
// Reads iCnt bytes and removes the data mask. A short read at the end of the
// file is not an error: the rest of lpBuf is left unchanged.
LONG ReadKemdic(LONG nHdl, LPSTR lpBuf, LONG iCnt, LPKEMFHDL lpFH);
// Reverses a string: nCode 1 by single bytes (one NUL appended), otherwise by
// byte pairs (two NULs appended). Source and destination must not overlap.
void MoveRev(LPSTR lpszDest, LPCSTR lpszSrc, LONG nCode);
// Reads iCnt bytes at lOffset of an area, unmasked, only when all of them
// lie inside the area (Imi and Waei run to the end of their file). Returns 1,
// or -1 when the range leaves the area or the read fails: dictionary
// structures read through it can never send a search outside its data.
LONG ReadAreaAt(LONG nArea, LONG lOffset, void *lpBuf, LONG iCnt, LPKEMFHDL lpFH);
// Starts loading the bytes at lOffset of an area for a read that follows
// soon (nothing outside the area); reads that must wait for memory one after
// another can so wait together.
void PrefetchAreaAt(LONG nArea, LONG lOffset, LPKEMFHDL lpFH);
void CopyMem(LPSTR lpszDest, LPCSTR lpszSrc, LONG iCnt);
// The big-endian number of iBytes (1-3) at lOffset of an area, bounded by
// the area like ReadAreaAt. Returns 1, or -1 on a read error.
LONG ReadBE(LONG nArea, LONG lOffset, LONG iBytes, LONG *lpValue, LPKEMFHDL lpFH);

// ---- Character codes --------------------------------------------------------
// What the conversions give for a one-byte code without a character; the
// texts write it as the two bytes 0xFF 0xFF, which the display shows as its
// placeholder.
constexpr WORD kNoCharacter = 0xFFFF;
WORD CnvC2SJ(BYTE byC_CODE);
WORD CnvC2Asc(BYTE byC_CODE);
WORD CnvSJ2C(WORD wSjis);
WORD CnvKemAsc2SJ(BYTE byASC);
WORD CnvAsc2SJ(WORD wCode);
WORD CnvSJ2Asc(WORD wSjis);
WORD CnvJ2SJ(WORD wCode);
WORD CnvSJ2J(WORD wCode);
LONG CheckCode(BYTE byCode, LONG nType);
WORD ChangeGaiji(WORD wCode, WORD wTopCode, LONG nDic);
void CnvStrC2SJ(LPSTR lpszDest, LPCSTR lpszSrc, LONG nLetterSize);
void CnvStrSJ2C(LPSTR lpszDest, LPCSTR lpszSrc);
LPSTR CnvStrHan2Zen(LPSTR lpszDest, LPCSTR lpszSrc, LONG iMaxCnt);
// Widens the typed word in a record's search buffer of iBufSize bytes in
// place (CnvStrHan2Zen, at most iMaxCnt characters, never more than the
// buffer holds) and zeroes every byte after it, so the same word always
// leaves the same buffer.
constexpr LONG kMaxWidenChars = 50;
void WidenSrchBuf(LPSTR lpszBuf, LONG iBufSize, LONG iMaxCnt);
LONG CheckEnglish(LPSTR lpszBuf);
// 1 when the word holds a kanji (a code above 0x889E): a notation search;
// 0 for a reading.
LONG T111MjCheck(LPCSTR lpszWord);
// Converts one single-byte meaning code of the word dictionaries (Kokugo,
// Waei, Eiwa) into lpszBuf; returns the bytes written, 0 for a lead byte of
// a double-byte character. nSize 1 keeps Latin text of the Latin files half
// width.
LONG T11731CdChange(BYTE byCode, LPSTR lpszBuf, LONG nSize, LONG nFile,
                    LPKEMFHDL lpFH);

// ---- Sort keys and comparisons ------------------------------------------------
WORD GetSortKey(WORD wCode);
LONG CmpStrJ(LPCSTR lpszMBuf, LPCSTR lpszDBuf);
LONG CmpStrK(LPCSTR lpszMBuf, LPCSTR lpszDBuf);
LONG CmpStrE(LPCSTR lpszMBuf, LPCSTR lpszDBuf, LONG nMatchFlag);
WORD SetKigoKey(WORD wCD);
LONG CmpStrBin(LPCSTR lpszMBuf, LPCSTR lpszDBuf);
// The first units of a string as a number below 2^63 that orders like the
// comparison of the same letter: for a word W and a key D, KeyStrX(D) below
// KeyStrX(W) means CmpStrX(W, D) is -1 (D sorts before W), above means it is
// not -1; equal numbers leave it to the comparison. KeyStrJ takes the word
// with bSearch true and the key with false, as CmpStrJ builds them.
// *lpbWhole (when given) tells whether every unit of the string is in the
// number: then a key with an equal number holds the word's units first,
// and sorts with the word or after it.
uint64_t KeyStrJ(LPCSTR lpsz, bool bSearch);
uint64_t KeyStrE(LPCSTR lpsz, bool *lpbWhole = nullptr);
uint64_t KeyStrK(LPCSTR lpsz, bool *lpbWhole = nullptr);
uint64_t KeyStrBin(LPCSTR lpsz, bool *lpbWhole = nullptr);

// ---- List pages ---------------------------------------------------------------
// Formats line iNo of lpLIST: the headword lpszBuf, then (when it fits
// whole) a full-width blank and the meaning lpszImi; at most 40 bytes,
// shortened with "…", NUL-padded to 42. Returns 1, or -1 for a line number
// outside the page.
LONG T3611Line(LONG iNo, LPCSTR lpszBuf, LPCSTR lpszImi, LPLDATA lpLIST, LPKEMFHDL lpFH);

// ---- Two-level index ----------------------------------------------------------
// SrchIdx1: KEM_OK with the level-2 offset, IDX_NO_INITIAL when the word
// has no character the first level indexes, IDX_READ_ERROR on a read error.
enum { IDX_NO_INITIAL = -1, IDX_READ_ERROR = -2 };
LONG SrchIdx1(LONG nDic, LONG nFile, LPCSTR lpszCBuf, LONG *lpOffset,
              LPKEMFHDL lpFH);
LONG SrchIdx2(LONG nDic, LONG nDirect, LONG nFile, LONG lOffset,
              LPCSTR lpszCBuf, LONG *lpOutOffset, LPKEMFHDL lpFH);

// The entry of a first-character index (3-byte offsets, one per JIS cell of
// rows 0x21 to nLastLowRow and 0x30 to 0x74, back to back) for the Shift-JIS
// character at lpszChar: KEM_OK with *lpOffset, CHARIDX_EMPTY when no
// entry begins with it, CHARIDX_NO_CELL when the index has no cell for it,
// KEM_ERROR on a read error.
enum { CHARIDX_EMPTY = -2, CHARIDX_NO_CELL = -3 };
LONG ReadCharIndex(LONG nArea, LPCSTR lpszChar, LONG nLastLowRow, LONG *lpOffset,
                   LPKEMFHDL lpFH);

#endif
