// The kanji (Kanwa) search: direct look-up by kanji or code, condition search
// by component, radical, total strokes and reading with candidate lists,
// entry data, stepping by code, variants and history. Results follow the
// engine convention (1 success, -1 read error, other negatives ordinary
// outcomes).
#ifndef KEM_ENGINE_T5KANWA_H
#define KEM_ENGINE_T5KANWA_H

#include "kemwsub.h"

constexpr LONG kMaxKanjiCand = 1750;  // szKanjiBuf holds 3500 bytes
constexpr LONG kMaxBusyuCand = 49;    // szBusyuBuf holds 100 bytes
constexpr LONG kMaxBusyuAll = 300;    // SetBusyu's buffer holds 601 bytes
constexpr LONG kMaxItaiji = 7;        // variant count has 3 bits
constexpr LONG kCondChars = 24;       // condition texts are cut to this
constexpr WORD kGaijiFirst = 0xF8EB;  // codes from here are user-defined

// Results of the internal steps besides KEM_OK and KEM_ERROR; the search
// turns them into the export's own (KEM_KANJI_...).
enum {
    KANWA_NO_NEIGHBOUR = -2,    // no character before or after in JIS order
    KANWA_NONE = -2,            // a condition or key that lists no kanji
    KANWA_BAD_TEXT = -3,        // a condition text that is not usable
    KANWA_OUT_OF_RANGE = -4,    // a stroke count outside the dictionary's
    KANWA_NO_RADICAL_TEXT = -5, // no radical condition to choose from
    KANWA_NO_CONDITION = -6,    // every condition text is empty
    KANWA_RADICAL_KNOWN = 2,    // the radical condition named one radical
    // Direct look-ups by kanji or code.
    KANWA_EMPTY = -1,           // no text in the first condition
    KANWA_NOT_A_CODE = -2,      // not a kanji of the table, not four digits
    KANWA_NO_SUCH_CODE = -3,    // a code outside the character table
    // Number and code texts.
    KANWA_NOT_A_NUMBER = -1,    // T51411Str2Int: a character that is no digit
    KANWA_TOO_BIG = -2,         // T51411Str2Int: more than the field holds
    KANWA_NOT_DIGITS = -1,      // T5121Str2Hexa: a character that is no digit
};

// ---- Helpers shared by the steps ------------------------------------------------
// Maps a Shift-JIS character typed or chosen by the user to the JIS code the
// dictionary stores: radical and component glyphs shown as user-defined
// characters go back to 0x7621-0x7643. Returns 1 with *lpJis set, or -2 for a
// user-defined character that stands for nothing here.
LONG T5GaijiBack(WORD wSjis, WORD *lpJis);
// The first two bytes of a condition text as one Shift-JIS code (the texts
// are full width once the search has rewritten them).
WORD T5FirstChar(LPCSTR lpszBuf);
// Shift-JIS glyph as shown for a JIS code of the dictionary.
WORD T5Glyph(WORD wJis);
// Finds the key lpszCBuf (dictionary code) in a sorted keyed list of nFile
// from lOffset: records of key length, key, 2-byte count and count entries of
// iEntry bytes, closed by 0xFF. 1 with the key's entries in *lpKouho, -2 when
// the key is not there or has none, -1 on a read error.
LONG T5FindKey(LONG nFile, LONG lOffset, LONG iEntry, LPCSTR lpszCBuf,
               LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
// The kanji condition texts and kinds as arrays.
LPSTR T5CondBuf(LPJOKEN lpJoken, LONG i);
LONG T5CondKind(const JOKEN *lpJoken, LONG i);
// A stroke count typed as a condition, 1 to iMax: KEM_OK with *lpCount,
// KANWA_BAD_TEXT or KANWA_OUT_OF_RANGE.
LONG T5StrokeCount(LPCSTR lpszBuf, LONG iMax, LONG *lpCount);
// Whether the component file is installed.
bool T5HasKP(const KEMFHDL *lpFH);

// ---- Search by conditions and codes -----------------------------------------------
LONG T51Search(LPKDATA lpKD, LPJOKEN lpJoken, LPKEMFHDL lpFH);
LONG T511Kanji(LPKDATA lpKD, LPJOKEN lpJoken);
LONG T5111CodeCheck(WORD wJisCode);
LONG T512Kuten(LPKDATA lpKD, LPJOKEN lpJoken);
LONG T5121Str2Hexa(LONG nKind, LPCSTR lpszBuf, WORD *lpCode);
LONG T513Jis(LPKDATA lpKD, LPJOKEN lpJoken);

// Radical candidates. The radical steps leave the list where it lies in
// *lpKouho (entries of 4 bytes).
LONG T514BusyuKouho(LPJOKEN lpJoken, LPKEMFHDL lpFH);
LONG T5141BKakusu(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T51411Str2Int(LPCSTR lpszBuf, LONG *lpKakusu);
LONG T5142BYomi(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T5143BKanji(LPCSTR lpszBuf, LPJOKEN lpJoken, LPKEMFHDL lpFH);

// Kanji candidates: each condition's list (entries of 2 bytes), then the
// intersection into szKanjiBuf.
LONG T515Kouho(LPJOKEN lpJoken, LPKEMFHDL lpFH);
LONG T5150KanjiBuhin(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T5151Yomi(LONG nJoken, LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T51511SIdx3(LONG nFile, LONG lOffset, LPCSTR lpszCBuf, LPKOUHODATA lpKouho,
                 LPKEMFHDL lpFH);
LONG T5152Sokakusu(LPCSTR lpszBuf, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T5153BusyuNo(const JOKEN *lpJoken, LPKOUHODATA lpKouho, LPKEMFHDL lpFH);
LONG T5154Matching(LPJOKEN lpJoken, const KOUHODATA *lpKouho, LPKEMFHDL lpFH);

// ---- Entry data and navigation ---------------------------------------------------
LONG T52DataGet(LONG nItaijiSw, LPKDATA lpKD, LPKEMFHDL lpFH);
void T521CodeSet(LPKDATA lpKD);
void T5211WordToHex(WORD wCode, LPSTR lpBuf);
LONG T522JohoSet(LONG nKubun, LPSTR lpszIBuf);
LONG T523SokakusuSet(LONG iSokakusu, LPSTR lpszIBuf);
// The two steps below write at most iRoom bytes including the NUL.
LONG T524BusyuSet(LONG iBusyuNo, LPSTR lpszIBuf, LONG iRoom, LPKEMFHDL lpFH);
LONG T525YomiSet(LONG lOffset, LONG iSize, LPSTR lpszIBuf, LONG iRoom,
                 LPKEMFHDL lpFH);
LONG T526ItaijiSet(LONG lOffset, LONG iCount, LPKDATA lpKD, LPKEMFHDL lpFH);
LONG T53Prev(LPKDATA lpKD, LPKEMFHDL lpFH);
LONG T531PrevCheck(WORD wCode, WORD *lpPrev);
LONG T54Next(LPKDATA lpKD, LPKEMFHDL lpFH);
LONG T541NextCheck(WORD wCode, WORD *lpNext);
LONG T55ItaijiGet(LPKDATA lpKD, LPKEMFHDL lpFH);

#endif
