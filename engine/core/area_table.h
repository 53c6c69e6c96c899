// Maps an area number to its file handle, start offset and size in the
// handle table. Shared by positioned reading and the status report.
#ifndef KEM_ENGINE_AREA_TABLE_H
#define KEM_ENGINE_AREA_TABLE_H

#include <cstddef>

#include "kemdll.h"

struct KEMAREA {
    HFILE hFile;
    LONG lTopAddr;
    LONG lSize;
};

// Returns false for numbers that name no area (below 4, 50-100).
bool LookupArea(LONG nHdl, const KEMFHDL *lpFH, KEMAREA *lpArea);

// Field accessors by position; the table is packed, so fields are read and
// written by byte offset rather than through (possibly misaligned) pointers.
LONG GetFhdlLong(const KEMFHDL *lpFH, size_t nOffset);
void SetFhdlLong(KEMFHDL *lpFH, size_t nOffset, LONG lValue);

// Byte offsets in KEMFHDL of the fields of fixed area number nHdl (4-49).
size_t FixedHdlField(LONG nHdl);
size_t FixedTopField(LONG nHdl);
// Imi and Waei have no size field: returns 0 for them.
size_t FixedSizeField(LONG nHdl);

// Option dictionary n (1-4), area nArea (OAREA_*): area number field, and
// start offset and size fields.
void SetOptionHdl(KEMFHDL *lpFH, LONG n, LONG nArea, LONG lValue);
void SetOptionPlace(KEMFHDL *lpFH, LONG n, LONG nArea, LONG lTop, LONG lSize);

#endif
