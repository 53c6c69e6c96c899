// Public interface of the dictionary engine library (libkemdll.so).
//
// Every record is packed: fields back to back with the widths given, no
// alignment gaps, because callers and files depend on the exact layout.
// `LONG` and `HFILE` are 32-bit signed (see kemtypes.h).
//
// Ownership: the caller owns every record; the engine allocates nothing that
// outlives a call and keeps no state between calls except what it writes into
// the records and the open files' positions. Calls that share one KEMFHDL must
// not overlap.
#ifndef KEM_ENGINE_KEMDLL_H
#define KEM_ENGINE_KEMDLL_H

#include "kemtypes.h"

#if defined(KEMDLL_BUILD)
#define KEMAPI __attribute__((visibility("default")))
#else
#define KEMAPI
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- Result codes and modes --------------------------------------------
// The exports return LONG and read their mode from a record's nModeFlg; these
// names stand for those numbers (the values are the interface, the names add
// nothing to the ABI).

// Results of the word dictionary searches SrchKokuWa, SrchEiwa, SrchOption.
enum {
    KEM_OK = 1,           // found; the entry is loaded
    KEM_ERROR = -1,       // read error, or a request not possible here
    KEM_NOT_FOUND = -2,   // a forward reading search loads the nearest entry
    KEM_AFTER_LAST = -3,  // forward reading: the word sorts after the last
                          // headword; the first headword is loaded
    KEM_NO_WORD = -4,     // nothing to search
    KEM_NO_PREV = -5,     // previous mode: no previous entry
    KEM_NO_NEXT = -6,     // next mode: no next entry
    KEM_NO_HISTORY = -7,  // SrchEiwa, SrchOption history mode: not found
    KEM_NO_LINK = -7,     // SrchKokuWa link mode: no meaning in the other
                          // dictionary
    KEM_KW_NO_HISTORY = -8 // SrchKokuWa history mode: not found
};

// Fields the caller sets once per search: the direction (JDATA, EDATA,
// ODATA nDirectFlg), the Japanese dictionary (JDATA nDicFlg), the kind of
// result (JDATA, ODATA nKindFlg) and the list kind (LISTDATA nDispFlg).
enum { KEM_DIR_FORWARD = 0, KEM_DIR_REVERSE = 1 };
enum { KEM_DIC_KOKUGO = 0, KEM_DIC_WAEI = 1 };
enum { KEM_KIND_READING = 0, KEM_KIND_NOTATION = 1 };
enum { KEM_LIST_SAME_WORD = 0, KEM_LIST_BROWSE = 1 };

// JDATA.nModeFlg (SrchKokuWa); EDATA and ODATA use the first three and
// KEM_MODE_HISTORY.
enum {
    KEM_MODE_SEARCH = 0,
    KEM_MODE_PREV = 1,
    KEM_MODE_NEXT = 2,
    KEM_MODE_HISTORY = 3,    // EDATA, ODATA: the entry of aHistory
    KEM_JMODE_LINK = 3,      // JDATA: the same headword in the other dictionary
    KEM_JMODE_CHECK = 4,     // JDATA: does the notation exist?
    KEM_JMODE_HISTORY = 5,   // JDATA: the entry of aHistory
    KEM_JMODE_NOTATION = 6   // JDATA: search szSrchBuf as a notation
};

// LISTDATA.nModeFlg (ListKokuWa, ListEiwa, ListOption); 0 .. iMaxLine - 1
// selects a line. A paging mode that cannot move returns its own value.
enum {
    KEM_LIST_FIRST = -1,      // build the page at the current entry
    KEM_LIST_PREV_PAGE = -2,
    KEM_LIST_NEXT_PAGE = -3,
    KEM_LIST_PREV_ROW = -4,   // back to the start of a kana row / initial
    KEM_LIST_NEXT_ROW = -5
};
// Results of the list exports besides KEM_OK, KEM_ERROR and the paging
// modes' own values.
enum {
    KEM_LIST_EMPTY_LINE = -6, // the selected line holds no entry
    KEM_LIST_NONE = -7        // there is no list for the current result
};

// EIDATA.nModeFlg (SrchEijukugo) and its results besides KEM_OK, KEM_ERROR.
enum {
    KEM_IMODE_SEARCH = 0,
    KEM_IMODE_CHECK = 1,      // count only
    KEM_IMODE_HISTORY = 2,    // search the words recorded in aHistory
    KEM_IDIOM_NONE = -2,      // no idiom holds all the words
    KEM_IDIOM_NO_WORD = -3,   // no usable word
    KEM_IDIOM_NO_HISTORY = -4 // the recorded words give nothing
};

// KDATA.nModeFlg (SrchKanwa).
enum {
    KEM_KMODE_SEARCH = 0,     // condition search in JOKEN
    KEM_KMODE_RADICAL = 1,    // repeat it after a radical choice (aSelBusyu)
    KEM_KMODE_ENTRY = 2,      // entry of aOyaji
    KEM_KMODE_PREV = 3,
    KEM_KMODE_NEXT = 4,
    KEM_KMODE_VARIANT = 5,    // next variant
    KEM_KMODE_HISTORY = 6
};
// Results of SrchKanwa besides KEM_OK (a kanji, or an entry), KEM_ERROR
// and KEM_NOT_FOUND.
enum {
    KEM_KANJI_RADICALS = 2,    // choose a radical from szBusyuBuf
    KEM_KANJI_CANDIDATES = 3,  // kanji candidates in szKanjiBuf
    KEM_KANJI_BAD_TEXT = -3,   // a condition text is not usable as written
    KEM_KANJI_OUT_OF_RANGE = -4,
    KEM_KANJI_NOT_JIS = -5,    // the character typed is not a JIS character
    KEM_KANJI_NO_FURTHER = -6, // entry modes: no further character
    KEM_KANJI_NO_CONDITION = -10
};

// Results of CheckOption.
enum {
    KEM_OPT_USER = 1,          // a user dictionary (".usr")
    KEM_OPT_PACKED = 2,        // a packaged dictionary (".opt")
    KEM_OPT_CANNOT_OPEN = -1,
    KEM_OPT_CANNOT_READ = -2,
    KEM_OPT_NOT_OPTION = -3
};

#pragma pack(push, 1)

// The handle table: one per run of a program, zero-filled before each open.
// Arrays of four are indexed by option dictionary number minus one.
typedef struct tagKEMFHDL {
    HFILE hKemdic01;     // Kokugo meaning texts; -1 when not open
    HFILE hKemdic02;     // Kanwa data
    HFILE hDozure04;     // Kokugo/Waei headword indexes
    HFILE hKemdic05;     // Eiwa data
    HFILE hKemdic06;     // Waei meaning texts
    HFILE hKemdicKP;     // Kanwa component data (optional)
    HFILE hKemOption[4]; // option dictionaries 1-4

    // Area number of each fixed area; the order is the area-number order 4-49.
    LONG nWd1Hdl, nWd2Hdl, nWdHdl, nWdhHdl, nBwd1Hdl, nBwd2Hdl, nBwdmHdl,
        nHwdiHdl, nBhwdiHdl, nBhwdHdl, nImiHdl, nWaeiHdl, nEm1Hdl, nEm2Hdl,
        nEgm1Hdl, nEgm2Hdl, nEgm3Hdl, nEh1Hdl, nEh2Hdl, nEh3Hdl, nEeigHdl,
        nEe1Hdl, nEe2Hdl, nEe3Hdl, nEkanHdl, nKwo1Hdl, nKwo2Hdl, nKwo3Hdl,
        nKwp1Hdl, nKwp2Hdl, nKwp3Hdl, nKws1Hdl, nKws2Hdl, nKwbk1Hdl,
        nKwbk2Hdl, nKwby1Hdl, nKwby2Hdl, nKwb1Hdl, nKwb2Hdl, nKwbdiHdl,
        nKwbdHdl, nKwjHdl, nKwHdl, nKwkp1Hdl, nKwkp2Hdl, nKwkbiHdl;

    // Area numbers of the option dictionary areas.
    LONG nOJ1Hdl[4], nOJ2Hdl[4], nOJMHdl[4], nOG1Hdl[4], nOG2Hdl[4],
        nOGMHdl[4], nOImiHdl[4], nOGaijiHdl[4], nOHJ1Hdl[4], nOHJDHdl[4],
        nOHG1Hdl[4], nOHGDHdl[4];

    // File offset of the first byte of each fixed area, same order.
    LONG lWd1TopAddr, lWd2TopAddr, lWdTopAddr, lWdhTopAddr, lBwd1TopAddr,
        lBwd2TopAddr, lBwdmTopAddr, lHwdiTopAddr, lBhwdiTopAddr, lBhwdTopAddr,
        lImiTopAddr, lWaeiTopAddr, lEm1TopAddr, lEm2TopAddr, lEgm1TopAddr,
        lEgm2TopAddr, lEgm3TopAddr, lEh1TopAddr, lEh2TopAddr, lEh3TopAddr,
        lEeigTopAddr, lEe1TopAddr, lEe2TopAddr, lEe3TopAddr, lEkanTopAddr,
        lKwo1TopAddr, lKwo2TopAddr, lKwo3TopAddr, lKwp1TopAddr, lKwp2TopAddr,
        lKwp3TopAddr, lKws1TopAddr, lKws2TopAddr, lKwbk1TopAddr,
        lKwbk2TopAddr, lKwby1TopAddr, lKwby2TopAddr, lKwb1TopAddr,
        lKwb2TopAddr, lKwbdiTopAddr, lKwbdTopAddr, lKwjTopAddr, lKwTopAddr,
        lKwkp1TopAddr, lKwkp2TopAddr, lKwkbiTopAddr;

    LONG lOJ1TopAddr[4], lOJ2TopAddr[4], lOJMTopAddr[4], lOG1TopAddr[4],
        lOG2TopAddr[4], lOGMTopAddr[4], lOImiTopAddr[4], lOGaijiTopAddr[4],
        lOHJ1TopAddr[4], lOHJDTopAddr[4], lOHG1TopAddr[4], lOHGDTopAddr[4];

    // Byte size of each fixed area; Imi and Waei have none (they run to the
    // end of their files).
    LONG lWd1Size, lWd2Size, lWdSize, lWdhSize, lBwd1Size, lBwd2Size,
        lBwdmSize, lHwdiSize, lBhwdiSize, lBhwdSize, lEm1Size, lEm2Size,
        lEgm1Size, lEgm2Size, lEgm3Size, lEh1Size, lEh2Size, lEh3Size,
        lEeigSize, lEe1Size, lEe2Size, lEe3Size, lEkanSize, lKwo1Size,
        lKwo2Size, lKwo3Size, lKwp1Size, lKwp2Size, lKwp3Size, lKws1Size,
        lKws2Size, lKwbk1Size, lKwbk2Size, lKwby1Size, lKwby2Size, lKwb1Size,
        lKwb2Size, lKwbdiSize, lKwbdSize, lKwjSize, lKwSize, lKwkp1Size,
        lKwkp2Size, lKwkbiSize;

    LONG lOJ1Size[4], lOJ2Size[4], lOJMSize[4], lOG1Size[4], lOG2Size[4],
        lOGMSize[4], lOImiSize[4], lOGaijiSize[4], lOHJ1Size[4], lOHJDSize[4],
        lOHG1Size[4], lOHGDSize[4];

    // Option dictionary file names relative to the dictionary directory;
    // empty = not configured. Set by the caller before OpenKemdic.
    char szOpt1Name[130];
    char szOpt2Name[130];
    char szOpt3Name[130];
    char szOpt4Name[130];
} KEMFHDL, *LPKEMFHDL;

// ---- Kokugo (Japanese) and Waei (Japanese-English) ---------------------

// One search state of the Japanese dictionaries, kept across calls: it holds
// the current position as well as the loaded entry.
typedef struct tagJDATA {
    LONG nModeFlg;    // 0 search, 1 previous, 2 next, 3 other dictionary,
                      // 4 notation exists?, 5 history entry, 6 notation search
    LONG nDicFlg;     // 0 Kokugo, 1 Waei
    LONG nDirectFlg;  // 0 forward (word start), 1 reverse (word end)
    LONG nEngSizeFlg; // 1: Latin letters and digits of Waei text half width
    LONG nKindFlg;    // 0 reading result, 1 notation result
    LONG nHaseiFlg;   // 1: the notation hit is a derived notation
    LONG nWaeiFlg;    // 1: the headword has a Waei meaning
    LONG nPageFlg;    // 2: a previous entry exists; 1: a next entry exists
    LONG lPresent;    // current position
    LONG lTopKoku;    // first position of the result run, Kokugo, or -1
    LONG lTopWaei;    // the same for Waei
    char szSrchBuf[102];
    char szMBuf[32];  // reading
    char szHBuf[32];  // notation
    char szIBuf[602]; // meaning text
    BYTE aHistory[256];
} JDATA, *LPJDATA;

// A page of one-line headword summaries, shared by every word dictionary.
typedef struct tagLISTDATA {
    LONG nModeFlg;  // -5 next kana row, -4 previous row, -3 next page,
                    // -2 previous page, -1 first page, 0.. select a line
    LONG nDispFlg;  // 1 browse list, 0 same-word list
    LONG iMaxLine;  // lines per page, 1-10
    LONG nPageFlg;  // 2: previous page exists; 1: next page exists
    LONG nMojiFlg;  // 1: next kana row exists; 2: previous row exists
    LONG alOffset[11];
    char aszBuf[10][42];
} LISTDATA, *LPLDATA;

// ---- Kanwa (kanji) -------------------------------------------------------

// Up to four search conditions and what a condition search found.
typedef struct tagJOKEN {
    char szBuf1[50];        // condition texts as typed; rewritten full width
    char szBuf2[50];
    char szBuf3[50];
    char szBuf4[50];
    char szBusyuBuf[100];   // candidate radical glyphs (at most 49), NUL-ended
    char szKanjiBuf[3500];  // candidate kanji, Shift-JIS pairs, no terminator
    LONG nJoken1;           // kind: 1 component, 2 radical, 3 total strokes,
    LONG nJoken2;           // 4 reading; condition 1 only: 5 kanji, 6 JIS,
    LONG nJoken3;           // 7 Shift-JIS, 8 kuten
    LONG nJoken4;
    LONG iBusyuCnt;         // radicals in szBusyuBuf (0: identified directly)
    LONG iKanjiCnt;         // kanji in szKanjiBuf
    LONG iBusyuNoBuf[50];   // radical number of each glyph in szBusyuBuf
    BYTE aSelBusyu[2];      // the radical glyph chosen (or identified)
} JOKEN, *LPJOKEN;

// Where one condition's candidate list lies in the dictionary.
typedef struct tagKOUHODATA {
    LONG nFileHandle;       // area number holding the list
    LONG iKanjiCnt;         // entries in the list
    LONG lIdxOffset;        // offset of the first entry in that area
} KOUHODATA, *LPKOUHODATA;

// One kanji entry and the navigation around it.
typedef struct tagKDATA {
    LONG nModeFlg;          // 0 search, 1 search after a radical choice,
                            // 2 entry of aOyaji, 3 previous, 4 next,
                            // 5 next variant, 6 history
    BYTE aOyaji[2];         // the kanji shown, Shift-JIS
    BYTE aItaijiTbl[20];    // JIS codes, high byte first: the entry's own
                            // kanji, then its variants
    LONG iItaijiCnt;        // variants (0-7)
    LONG iItaijiNo;         // element of aItaijiTbl shown
    LONG nPageFlg;          // 2: a previous character exists; 1: a next one
    LONG nKokuJukugo;       // 1: a Kokugo word begins with it; 2: one ends
    LONG nWaeiJukugo;       // the same for Waei
    char szJis[10];         // four full-width hexadecimal digits
    char szShiftJis[10];
    char szKuten[10];       // four full-width decimal digits
    char szImiBuf[2402];    // entry text
    BYTE aHistory[256];     // byte 0 = 4, bytes 1-2 = the kanji, byte 3 = 0
} KDATA, *LPKDATA;

// One English-Japanese search state, kept across calls like JDATA.
typedef struct tagEDATA {
    LONG nModeFlg;     // 0 search, 1 previous, 2 next, 3 entry of aHistory
    LONG nDirectFlg;   // 0 forward (word start), 1 reverse (word end)
    LONG nEngSizeFlg;  // 1: Latin letters and digits half width
    LONG nPageFlg;     // 2: a previous entry exists; 1: a next entry exists
    LONG nEijukugoFlg; // 1: some idiom contains the headword shown
    LONG lPresent;     // entry record (forward) or reverse-table slot
    LONG lTopEiwa;     // the step to the previous entry stops here
    char szSrchBuf[102];
    char szMBuf[92];      // headword
    char szIBuf[902];     // meanings
    char szHenkaBuf[242]; // inflected forms
    char szReibunBuf[562]; // example sentences
    BYTE aHistory[256];
} EDATA, *LPEDATA;

// An English idiom request: up to three words, all of which the idioms
// found contain.
typedef struct tagEIDATA {
    LONG nModeFlg;    // 0 search, 1 check only, 2 search the aHistory words
    LONG nEngSizeFlg; // 1: Latin letters and digits half width
    char szSrchBuf[102];
    char szIdiomBuf[17202];
    BYTE aHistory[256];
} EIDATA, *LPEIDATA;

// Work record of one idiom search: the words and their idiom lists.
typedef struct tagEIJUKUSRCH {
    char szTango1Buf[22];
    char szTango2Buf[22];
    char szTango3Buf[22];
    LONG iKouhoCnt[3];
    LONG iAndCnt;
    LONG lOffset[3];
    LONG lAndOffset[255];
} EIJUKUSRCH, *LPEISDATA;

// One search state of an option dictionary (user ".usr" or packaged
// ".opt"), kept across calls like JDATA.
typedef struct tagODATA {
    LONG nModeFlg;     // 0 search, 1 previous, 2 next, 3 entry of aHistory
    LONG nOptionNo;    // option dictionary 1-4 (set by mode 3)
    LONG nDirectFlg;   // 0 forward, 1 reverse (mode 3 sets 0)
    LONG nEngSizeFlg;  // 1: Latin letters, digits and ASCII symbols half width
    LONG nKindFlg;     // 0 reading search, 1 notation search
    LONG nPageFlg;     // 2: a previous entry exists; 1: a next entry exists
    LONG lPresent;     // current record: OJM/OGM, or OHJD/OHGD for notations
    LONG lTopPosition; // the step to the previous entry stops here
    char szSrchBuf[102];
    char szMBuf[102];  // headword
    char szIBuf[3802]; // meaning, lines separated by CR LF
    BYTE aHistory[256];
} ODATA, *LPODATA;

#pragma pack(pop)

// Opens the dictionary set in directory lpszPath (a trailing '/' or '\' is
// optional). Returns 1 when every stamped file and every configured option
// dictionary opened, else -1; the caller then inspects the handles.
KEMAPI LONG OpenKemdic(LPKEMFHDL lpFH, LPCSTR lpszPath);

// Closes every handle that is not -1. Returns 1 when every close succeeded.
// The handles are left as they were; zero-fill the table before re-opening.
KEMAPI LONG CloseKemdic(LPKEMFHDL lpFH);

// Searches, steps, links or replays history in the Japanese dictionaries.
KEMAPI LONG SrchKokuWa(LPJDATA lpJD, LPKEMFHDL lpFH);
// Builds or pages a list of Japanese headwords, or loads a selected line.
KEMAPI LONG ListKokuWa(LPJDATA lpJD, LPLDATA lpLIST, LPKEMFHDL lpFH);

// Kanji search by conditions or code, entry data, stepping, variants and
// history, by lpKD->nModeFlg.
KEMAPI LONG SrchKanwa(LPKDATA lpKD, LPJOKEN lpJoken, LPKEMFHDL lpFH);
// Writes the glyphs of all radicals (at most 300) into a buffer of 601 bytes;
// returns their number, or -1 on a read error.
KEMAPI LONG SetBusyu(LPSTR lpszBuf, LPKEMFHDL lpFH);

// Searches, steps or replays history in the English-Japanese dictionary.
KEMAPI LONG SrchEiwa(LPEDATA lpED, LPKEMFHDL lpFH);
// Builds or pages a list of English headwords, or loads a selected line.
KEMAPI LONG ListEiwa(LPEDATA lpED, LPLDATA lpLIST, LPKEMFHDL lpFH);
// Finds the English idioms that contain every word of the request.
KEMAPI LONG SrchEijukugo(LPEIDATA lpEID, LPKEMFHDL lpFH);

// Tells whether lpszPath is a usable option dictionary: 1 a user dictionary
// (".usr"), 2 a packaged dictionary (".opt"), -1 cannot be opened, -2 cannot
// be read, -3 not an option dictionary.
KEMAPI LONG CheckOption(LPCSTR lpszPath);
// Searches, steps or replays history in option dictionary nOptionNo.
KEMAPI LONG SrchOption(LPODATA lpOD, LPKEMFHDL lpFH);
// Builds or pages a list of option dictionary entries, or loads a line.
KEMAPI LONG ListOption(LPODATA lpOD, LPLDATA lpLIST, LPKEMFHDL lpFH);

#ifdef __cplusplus
}
#endif

#endif
