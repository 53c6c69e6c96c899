// Stepping through an option dictionary result, and the history record
// that finds an entry again.
#include <cstring>

#include "step_flags.h"
#include "t6option.h"

namespace {

// Byte offset of the dictionary's file name inside aHistory; the headword lies between byte 1 and
// this offset.
constexpr LONG kHistName = 103;   // file name of the dictionary
// Byte offset of the four-byte meaning offset in aHistory, kept low byte first so T64History can
// rebuild it byte by byte.
constexpr LONG kHistImi = 252;    // meaning offset, little-endian
constexpr LONG kNameSize = 130;

// Slot 4 and any other n fall to the default branch, so an out-of-range slot yields the fourth
// name rather than null.
const char *OptName(const KEMFHDL *lpFH, LONG n) {
    switch (n) {
    case 1: return lpFH->szOpt1Name;
    case 2: return lpFH->szOpt2Name;
    case 3: return lpFH->szOpt3Name;
    default: return lpFH->szOpt4Name;
    }
}

// The meaning offset that identifies the entry at a position.
LONG EntryImi(LPODATA lpOD, LONG lPosition, LONG *lpImi, LPKEMFHDL lpFH) {
    // Maps a position of the current result to its OJM / OGM record through T6501MOfsGet, then
    // reads that record only to take its lImi.
    LONG lRec;
    OREC rec;
    // OptReadRec writes up to kOptMaxHead headword bytes plus a NUL, so the buffer needs that size
    // even though the headword is discarded.
    char head[kOptMaxHead + 2];
    if (T6501MOfsGet(lpOD, lPosition, &lRec, lpFH) != KEM_OK ||
        OptReadRec(OptHeadArea(lpOD, lpFH), lRec, &rec, head, lpFH) != KEM_OK)
        return KEM_ERROR;
    *lpImi = rec.lImi;
    return KEM_OK;
}

} // namespace

LONG T621PrevCheck(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpOut) {
    if (!PositionOk(lpOD->lPresent))
        return KEM_ERROR;
    // The top of the result has no predecessor, so this returns before any link or size byte is
    // read.
    if (lpOD->lPresent == lpOD->lTopPosition)
        return KEM_NOT_FOUND;
    if (lpOD->nKindFlg == KEM_KIND_READING)
        return T6132PNCheck('B', lpOD->lPresent, OptHeadArea(lpOD, lpFH), lpOut, lpFH);
    // Reverse notation results step by a fixed 3 bytes, the same step T631NextCheck adds going
    // forward; positions below 3 would go negative.
    if (lpOD->nDirectFlg != KEM_DIR_FORWARD) {
        if (lpOD->lPresent < 3)
            return KEM_ERROR;
        *lpOut = lpOD->lPresent - 3;
        return KEM_OK;
    }
    // The previous notation record's closing size byte.
    LONG size;
    // Rejecting a size above lPresent keeps the result at zero or more; e.g. lPresent 40 and size
    // 12 give 28.
    if (ReadBE(OptHdl(lpOD, lpFH, OAREA_HJD), lpOD->lPresent - 1, 1, &size, lpFH) != KEM_OK ||
        size < 5 || size == 0xFF || size > lpOD->lPresent)
        return KEM_ERROR;
    *lpOut = lpOD->lPresent - size;
    return KEM_OK;
}

LONG T631NextCheck(LPODATA lpOD, LPKEMFHDL lpFH, LONG *lpOut) {
    if (!PositionOk(lpOD->lPresent))
        return KEM_ERROR;
    const LONG nArea = OptHeadArea(lpOD, lpFH);
    if (lpOD->nKindFlg == KEM_KIND_READING) {
        LONG next;
        LONG r = T6132PNCheck('N', lpOD->lPresent, nArea, &next, lpFH);
        // A forward reading result simply follows the record's next link; a failed link read or a
        // missing next is passed back unchanged.
        if (r != KEM_OK || lpOD->nDirectFlg == KEM_DIR_FORWARD) {
            if (r == KEM_OK)
                *lpOut = next;
            return r;
        }
        // Reverse results hold only the entries ending with the word.
        char key[sizeof lpOD->szSrchBuf + 2];
        MoveRev(key, lpOD->szSrchBuf, 2);
        LONG pos;
        // The search starts at the linked next record and finds the first later entry matching the
        // reversed key; every non-error miss is reported as KEM_NOT_FOUND.
        r = T613MSrch(lpOD, key, next, &pos, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r != KEM_OK)
            return KEM_NOT_FOUND;
        *lpOut = pos;
        return KEM_OK;
    }
    LONG found;
    LONG r;
    if (lpOD->nDirectFlg == KEM_DIR_FORWARD) {
        LONG size;
        // In forward notation order the byte at lPresent is the current record's size, so the next
        // record starts right after it: lPresent 100 with size 20 searches from 120.
        if (ReadBE(OptHdl(lpOD, lpFH, OAREA_HJD), lpOD->lPresent, 1, &size, lpFH) != KEM_OK ||
            size < 5 || size == 0xFF)
            return KEM_ERROR;
        r = T6822SData(lpOD, lpOD->szSrchBuf, lpOD->lPresent + size, &found, lpFH);
    } else {
        char rev[sizeof lpOD->szSrchBuf + 2];
        MoveRev(rev, lpOD->szSrchBuf, 2);
        // The reverse notation table is searched from the record 3 bytes on, with nStep 0.
        r = T6831STable(lpOD, rev, lpOD->lPresent + 3, 0, &found, lpFH);
    }
    if (r == KEM_OK)
        *lpOut = found;
    return r;
}

namespace {

// Moves to the neighbour a check finds (the entry is loaded by the caller).
LONG MoveTo(LPODATA lpOD, LPKEMFHDL lpFH, LONG (*check)(LPODATA, LPKEMFHDL, LONG *)) {
    // lPresent changes only on KEM_OK, so reaching either end leaves the current position where it
    // was.
    LONG at;
    LONG r = check(lpOD, lpFH, &at);
    if (r == KEM_OK)
        lpOD->lPresent = at;
    return r;
}

} // namespace

LONG T62Prev(LPODATA lpOD, LPKEMFHDL lpFH) { return MoveTo(lpOD, lpFH, T621PrevCheck); }

LONG T63Next(LPODATA lpOD, LPKEMFHDL lpFH) { return MoveTo(lpOD, lpFH, T631NextCheck); }

LONG T6PageSet(LPODATA lpOD, LPKEMFHDL lpFH) {
    // Both checks are handed over unchanged, so the page flags come from the same neighbour tests
    // that T62Prev and T63Next move by.
    return SetPageFlags(lpOD, lpFH, T621PrevCheck, T631NextCheck);
}

LONG T66HsSet(LPODATA lpOD, LPKEMFHDL lpFH) {
    LONG lImi;
    if (EntryImi(lpOD, lpOD->lPresent, &lImi, lpFH) != KEM_OK)
        return KEM_ERROR;
    return OptHsSetImi(lpOD, lpFH, lImi);
}

LONG OptHsSetImi(LPODATA lpOD, LPKEMFHDL lpFH, LONG lImi) {
    BYTE *h = lpOD->aHistory;
    // Zeroing first terminates the headword and the name, and leaves bytes unused by either as 0.
    std::memset(h, 0, sizeof lpOD->aHistory);
    // Option number and kind share one byte: slot 2 of a packed dictionary gives 2 * 10 + 5 = 25,
    // unpacked 26.
    h[0] = static_cast<BYTE>(lpOD->nOptionNo * 10 + (OptPacked(lpOD, lpFH) ? 5 : 6));
    size_t len = strnlen(lpOD->szMBuf, sizeof lpOD->szMBuf - 1);
    std::memcpy(h + 1, lpOD->szMBuf, len);
    const char *name = OptName(lpFH, lpOD->nOptionNo);
    // At most kNameSize - 1 = 129 bytes from offset 103 end by byte 231, before the meaning offset
    // at 252.
    std::memcpy(h + kHistName, name, strnlen(name, kNameSize - 1));
    for (int i = 0; i < 4; ++i)
        h[kHistImi + i] = static_cast<BYTE>((static_cast<uint32_t>(lImi) >> (8 * i)) & 0xFF);
    return KEM_OK;
}

LONG T64History(LPODATA lpOD, LPKEMFHDL lpFH) {
    const BYTE *h = lpOD->aHistory;
    // The dictionary by its file name; it must still be open.
    const char *recorded = reinterpret_cast<const char *>(h + kHistName);
    // The name is read no further than the meaning offset, 149 bytes at most.
    size_t len = strnlen(recorded, kHistImi - kHistName);
    LONG found = 0;
    // The first open slot whose name matches exactly wins; a slot that has since been closed or
    // given another file is skipped.
    for (LONG n = 1; n <= 4 && !found; ++n) {
        const char *name = OptName(lpFH, n);
        if (name[0] && strnlen(name, kNameSize) == len &&
            std::memcmp(name, recorded, len) == 0 && OptIsOpen(lpFH, n))
            found = n;
    }
    if (!found)
        return KEM_NOT_FOUND;
    lpOD->nOptionNo = found;
    LONG lImi = static_cast<LONG>(h[kHistImi] | (h[kHistImi + 1] << 8) |
                                  (h[kHistImi + 2] << 16) |
                                  (static_cast<uint32_t>(h[kHistImi + 3]) << 24));

    // Search the headword again, forwards by reading.
    char head[sizeof lpOD->szMBuf + 1] = {};
    // head is one byte longer than szMBuf and zeroed, so the copied headword always ends in a NUL.
    std::memcpy(head, h + 1, sizeof lpOD->szMBuf);
    char wide[sizeof lpOD->szSrchBuf + 2] = {};
    CnvStrHan2Zen(wide, head, 50);
    std::memcpy(lpOD->szSrchBuf, wide, sizeof lpOD->szSrchBuf);
    // The converted text may fill the whole buffer, so the last byte is forced to end the string.
    lpOD->szSrchBuf[sizeof lpOD->szSrchBuf - 1] = '\0';
    lpOD->nDirectFlg = 0;
    lpOD->nKindFlg = 0;
    if (T61Search(lpOD, lpFH) < 0)
        return KEM_NOT_FOUND;

    // Among entries of the same reading the meaning tells them apart.
    for (LONG steps = OptMaxSteps(lpOD, lpFH, OAREA_JM); steps > 0; --steps) {
        LONG cur;
        if (EntryImi(lpOD, lpOD->lPresent, &cur, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (cur == lImi)
            return KEM_OK;
        LONG r = T63Next(lpOD, lpFH);
        if (r != KEM_OK)
            return r;
    }
    return KEM_ERROR;
}
