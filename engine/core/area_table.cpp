/*
 * Resolves an area number to its file handle, start offset and size by reading fields of the
 * packed KEMFHDL table at computed byte offsets. Fixed areas go by arithmetic from the first field
 * of each list. Option areas go by the dictionary number and a group position per area, which the
 * setters share so lookup and setup agree.
 */
#include "area_table.h"

#include <cstddef>
#include <cstring>

#include "kemwsub.h"

LONG GetFhdlLong(const KEMFHDL *lpFH, size_t nOffset) {
    LONG v;
    // Copying bytes avoids a misaligned LONG read in the packed struct.
    std::memcpy(&v, reinterpret_cast<const char *>(lpFH) + nOffset, sizeof v);
    return v;
}

void SetFhdlLong(KEMFHDL *lpFH, size_t nOffset, LONG lValue) {
    std::memcpy(reinterpret_cast<char *>(lpFH) + nOffset, &lValue, sizeof lValue);
}

// The area fields run in area-number order, so a fixed area's field is the
// first field plus four bytes per number; only the size list skips Imi and
// Waei.
size_t FixedHdlField(LONG nHdl) {
    return offsetof(KEMFHDL, nWd1Hdl) + 4u * static_cast<size_t>(nHdl - AREA_FIXED_FIRST);
}

size_t FixedTopField(LONG nHdl) {
    return offsetof(KEMFHDL, lWd1TopAddr) + 4u * static_cast<size_t>(nHdl - AREA_FIXED_FIRST);
}

size_t FixedSizeField(LONG nHdl) {
    if (nHdl == AREA_IMI || nHdl == AREA_WAEI)
        return 0;
    LONG i = nHdl - AREA_FIXED_FIRST;
    // Areas past Waei sit two slots earlier because Imi and Waei have no size field.
    if (nHdl > AREA_WAEI)
        i -= 2;
    return offsetof(KEMFHDL, lWd1Size) + 4u * static_cast<size_t>(i);
}

namespace {

HFILE FixedFileHandle(LONG nHdl, const KEMFHDL *lpFH) {
    // Imi and Waei are tested before the range checks, so they take their own handles even inside
    // a range.
    if (nHdl <= AREA_BHWD)
        return lpFH->hDozure04;
    if (nHdl == AREA_IMI)
        return lpFH->hKemdic01;
    if (nHdl == AREA_WAEI)
        return lpFH->hKemdic06;
    if (nHdl <= AREA_EKAN)
        return lpFH->hKemdic05;
    if (nHdl <= AREA_KW)
        return lpFH->hKemdic02;
    return lpFH->hKemdicKP;
}

// Position of each option area among the twelve option field groups, by
// the number's remainder 1-12; the groups are declared in another order.
constexpr int kOptionGroup[13] = {-1, 7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};

size_t OptionSlot(LONG n, LONG nArea) {
    // Groups hold four LONGs, one per option dictionary; for example n 2 and area 1 give group 7,
    // so the slot is 4 * (28 + 1) = 116 bytes past the first field.
    return 4u * (static_cast<size_t>(kOptionGroup[nArea]) * 4u + static_cast<size_t>(n - 1));
}

} // namespace

void SetOptionHdl(KEMFHDL *lpFH, LONG n, LONG nArea, LONG lValue) {
    SetFhdlLong(lpFH, offsetof(KEMFHDL, nOJ1Hdl) + OptionSlot(n, nArea), lValue);
}

void SetOptionPlace(KEMFHDL *lpFH, LONG n, LONG nArea, LONG lTop, LONG lSize) {
    SetFhdlLong(lpFH, offsetof(KEMFHDL, lOJ1TopAddr) + OptionSlot(n, nArea), lTop);
    SetFhdlLong(lpFH, offsetof(KEMFHDL, lOJ1Size) + OptionSlot(n, nArea), lSize);
}

bool LookupArea(LONG nHdl, const KEMFHDL *lpFH, KEMAREA *lpArea) {
    if (nHdl >= AREA_FIXED_FIRST && nHdl <= AREA_FIXED_LAST) {
        lpArea->hFile = FixedFileHandle(nHdl, lpFH);
        lpArea->lTopAddr = GetFhdlLong(lpFH, FixedTopField(nHdl));
        size_t sizeField = FixedSizeField(nHdl);
        lpArea->lSize = sizeField ? GetFhdlLong(lpFH, sizeField) : 0;
        return true;
    }
    if (nHdl <= 100)
        return false;
    // For example, 205 gives dictionary 2 and area 5; 200 gives dictionary 1 and remainder 100.
    LONG n = nHdl <= 200 ? 1 : nHdl <= 300 ? 2 : nHdl <= 400 ? 3 : 4;
    LONG rest = nHdl - 100 * n;
    lpArea->hFile = lpFH->hKemOption[n - 1];
    lpArea->lTopAddr = 0;
    lpArea->lSize = 0;
    // Remainders outside 1-12 still return true, with the dictionary's handle and a zero start and
    // size.
    if (rest >= 1 && rest <= 12) {
        lpArea->lTopAddr = GetFhdlLong(lpFH, offsetof(KEMFHDL, lOJ1TopAddr) + OptionSlot(n, rest));
        lpArea->lSize = GetFhdlLong(lpFH, offsetof(KEMFHDL, lOJ1Size) + OptionSlot(n, rest));
    }
    return true;
}

