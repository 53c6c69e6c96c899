// The records of the Japanese headword file (dozure04): headword records
// (Wd), notation records (Wdh) and the pointer lists (Bwdm, Bhwd). Read by
// the Japanese search and by the kanji entry, whose word flags walk the
// notation runs of a kanji. Every read is bounded by its area and every
// record is checked against its own length bytes, so corrupt data surfaces
// as a read error.
#ifndef KEM_ENGINE_HEADWORD_RECORDS_H
#define KEM_ENGINE_HEADWORD_RECORDS_H

#include "kemwsub.h"

constexpr LONG kMaxReading = 16;       // reading key codes in a Wd record
constexpr LONG kMaxNotationRec = 127;  // Wdh record length (7 bits)
constexpr WORD kNakaguro = 0x8145;     // ・ ends the compared part of a notation
constexpr LONG kLastSymbolRow = 0x25;  // Hwdi, Bhwdi: JIS rows 0x21-0x25, 0x30-0x74

struct WDREC {
    LONG lOffset;      // of this record in Wd
    LONG nLen;         // reading key length N
    LONG lWdh;         // main notation record
    LONG lImi;         // Kokugo meaning
    LONG lWaei;        // Waei meaning or kNoOffset
    char szKey[kMaxReading + 1];
    bool bEnd;         // the end marker was read instead
};
// Reads the Wd record at lOffset. -1 on a read error or a corrupt record.
LONG ReadWdRec(LONG lOffset, WDREC *lpRec, LPKEMFHDL lpFH);

struct WDHREC {
    LONG nLen;         // record length L
    bool bHasei;       // derived notation
    LONG lWd;          // headword record
    bool bEnd;
};
// Reads the head of the Wdh record at lOffset (length, derived flag,
// headword) and checks its closing length. -1 on a read error or a corrupt
// record.
LONG ReadWdhRec(LONG lOffset, WDHREC *lpRec, LPKEMFHDL lpFH);

// Reads the 3-byte entry at lOffset of a pointer list (Bwdm, Bhwd); sets
// *lpbEnd at the end marker.
LONG ReadListEntry(LONG nArea, LONG lOffset, LONG *lpValue, bool *lpbEnd,
                   LPKEMFHDL lpFH);
// Copies the notation (cut at wEndCode when not 0) into a buffer of
// iBufSize bytes; a longer notation is cut at a character boundary.
LONG T1172HGet(LONG lOffset, WORD wEndCode, LPSTR lpszBuf, LONG iBufSize,
               LPKEMFHDL lpFH);

#endif
