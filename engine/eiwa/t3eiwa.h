// English-Japanese search: headword search forward (with the derived-form
// fall-back) and in reverse, entry rendering, stepping, history and lists.
// All steps take the caller's EDATA and handle table; results follow the
// engine convention (1 success, -1 read error, other negatives outcomes).
#ifndef KEM_ENGINE_T3EIWA_H
#define KEM_ENGINE_T3EIWA_H

#include "kemwsub.h"

constexpr LONG kEiwaMaxHead = 46;   // headword and derived form, C-code bytes
constexpr LONG kEiwaMaxBody = 972;  // entry body bytes
constexpr LONG kEiwaMaxWord = 50;   // search word characters after widening

// Results of the internal steps besides KEM_OK and KEM_ERROR.
enum {
    EIWA_NO_LETTER = -3,  // the word has no Latin letter (reverse: or is empty)
};

// ---- Records of the headword data area --------------------------------------
struct EIWAHEAD {
    LONG nHead;  // headword length H
    LONG nBody;  // body length M
    bool bEnd;   // the end marker was read instead
};
// Reads the 3-byte head of the entry record at lOffset; -1 on a read error
// or a head whose lengths leave the area or the format's limits.
LONG T31Head(LONG lOffset, EIWAHEAD *lpHead, LPKEMFHDL lpFH);
// The body of the entry record at lOffset into a buffer of kEiwaMaxBody
// bytes, its length into *lpnBody; -1 on a read error or the end marker.
LONG T31Body(LONG lOffset, unsigned char *lpBody, LONG *lpnBody, LPKEMFHDL lpFH);
// The length of the record at lAt of Eeig, Eh3 or Ee3, for the record
// index: 0 at the end marker, -1 when it is corrupt or leaves the area.
LONG T31RecordLen(LONG nArea, LONG lAt, LPKEMFHDL lpFH);
// The word that orders the record at lAt of Eeig (its headword), Eh3 (the
// derived form) or Ee3 (the idiom word), into a buffer of kEiwaSortedWord + 1
// bytes; *lpbEnd at the end marker. -1 on a read error or a corrupt record.
constexpr LONG kEiwaSortedWord = 50;
LONG T31SortedWord(LONG nArea, LONG lAt, LPSTR lpszWord, bool *lpbEnd, LPKEMFHDL lpFH);
// Whether that word sorts before lpszWord under CmpStrE with nMatchFlag:
// 1 yes, 0 no (also at the end marker), -1 when it cannot be read.
LONG T31SortsBefore(LONG nArea, LONG lAt, LPCSTR lpszWord, LONG nMatchFlag, LPKEMFHDL lpFH);
// Its ordered number (KeyStrE), for the record index: 1, 0 at the end
// marker, -1 when it cannot be read.
LONG T31KeyNumber(LONG nArea, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey);
// The reversed headword of the entry that the Egm3 slot at lSlot names,
// into a buffer of kEiwaMaxHead + 1 bytes; -1 on a read error or when the
// slot names the end marker.
LONG T31RevHead(LONG lSlot, LPSTR lpszRev, LPKEMFHDL lpFH);
// The ordered number of that reversed headword, for the record index.
LONG T31RevKeyNumber(LONG nArea, LONG lAt, LPKEMFHDL lpFH, uint64_t *lpKey);
// The entry offset of position lPos: itself forward, the slot's value in
// reverse. -1 on a read error; *lpbEnd at the reverse table's end marker.
LONG T31Entry(LPEDATA lpED, LONG lPos, LONG *lpOffset, LPKEMFHDL lpFH);
// A search widens szSrchBuf in place (full width, at most kEiwaMaxWord
// characters, zeros after the word); every other step reads it as it is.
void T31Widen(LPEDATA lpED);
// The normalised C-code form of szSrchBuf (reversed when bReverse), in a
// buffer of at least kEiwaMaxWord + 2 bytes; the record does not change.
void T31WordCode(const EDATA *lpED, LPSTR lpszCBuf, bool bReverse);
// Both, then the first index level nIdx1 (Em1 or Egm1): KEM_OK with
// *lpIdx1, EIWA_NO_LETTER, or KEM_ERROR.
LONG T31Prepare(LPEDATA lpED, bool bReverse, LONG nIdx1, LPSTR lpszCBuf, LONG *lpIdx1,
               LPKEMFHDL lpFH);
// The shared single-byte meaning-code conversion without NUL bytes: a code
// whose character is a single byte comes back as that byte alone, so no
// dictionary byte can end a display text early.
LONG T3CdChange(BYTE byCode, LPSTR lpszBuf, LONG nSize, LONG nFile, LPKEMFHDL lpFH);
// Idiom check on the headword in szMBuf into nEijukugoFlg.
void T31IdiomCheck(LPEDATA lpED, LPKEMFHDL lpFH);
// nPageFlg from the neighbours of lPresent; -1 on a read error.
LONG T3PageSet(LPEDATA lpED, LPKEMFHDL lpFH);

// ---- Search --------------------------------------------------------------------
LONG T31Search(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T311Front(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T3111Dic(LONG lOffset, LPCSTR lpszBuf, LPEDATA lpED, LPKEMFHDL lpFH);
LONG T3112Hasei(LPCSTR lpszBuf, LONG *lpOutOffset, LPKEMFHDL lpFH);
LONG T312Behind(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T3121Table(LONG lOffset, LPCSTR lpszBuf, LONG *lpOutOffset, LPEDATA lpED,
                LPKEMFHDL lpFH);

// ---- Entry -----------------------------------------------------------------------
LONG T313DGet(LPEDATA lpED, LPKEMFHDL lpFH);
// Reads the headword of the entry at lOffset into a buffer of at least
// kEiwaMaxHead + 1 bytes; the end marker gives 0xFF as the first byte.
LONG T3131MGet(LONG lOffset, LPSTR lpszBuf, LPKEMFHDL lpFH);
LONG T3132IGet(LONG lOffset, LPEDATA lpED, LPKEMFHDL lpFH);
LONG T31321ReiGet(LONG iSize, LPCSTR lpszBuf, LONG *lpiIdx, LPEDATA lpED, LPKEMFHDL lpFH);
LONG T31322HenkaGet(LONG iSize, LPCSTR lpszBuf, LONG iIdx, LPEDATA lpED, LPKEMFHDL lpFH);
// Renders an entry body of iSize bytes into the three text buffers of lpED.
void T313Render(const unsigned char *lpBody, LONG iSize, LPEDATA lpED, LPKEMFHDL lpFH);

// ---- Stepping and history ----------------------------------------------------------
LONG T321PrevCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset);
LONG T331NextCheck(LPEDATA lpED, LPKEMFHDL lpFH, LONG *lpOutOffset);
LONG T32Prev(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T33Next(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T34History(LPEDATA lpED, LPKEMFHDL lpFH);
LONG T35HsSet(LPEDATA lpED, LPKEMFHDL lpFH);

// ---- Lists -------------------------------------------------------------------------
LONG T361Page(LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH);
LONG T3612GetImi(LONG lOffset, LPSTR lpszBuf, LONG nESize, LPKEMFHDL lpFH);
LONG T362Skip(LONG nMode, LONG nSet, LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH);

#endif
