// The working search state: every engine request record and the
// per-dictionary modes. One instance is current; each viewer window keeps
// its own copy in the window table.
#ifndef KEM_VIEWER_SRCHSTATE_H
#define KEM_VIEWER_SRCHSTATE_H

#include "kemdll.h"

#pragma pack(push, 1)
typedef struct tagSRCHSTATE {
    int nKokuMode;        // -1 unavailable, else 0 forward / 1 reverse
    int nWaeiMode;
    JDATA JData;
    int nEiwaMode;        // -1, or 0 forward / 1 reverse / 2 idiom
    EDATA EData;
    EIDATA EIData;
    int nKanwaMode;       // -1, or direction of the Kanwa display's jumps
    int nCodeKind;        // 0 JIS, 1 Shift-JIS, 2 kuten
    int nRefRow;          // row whose reference button was pressed last
    int nKohoState;       // candidate state 0-3
    KDATA KData;
    JOKEN Joken;
    int nOptDirect;       // 0 forward, 1 reverse
    ODATA OData;
    LISTDATA ListData;
} SRCHSTATE, *LPSRCHSTATE;
#pragma pack(pop)

static_assert(sizeof(JDATA) == 1068, "JDATA as the window slots store it");
static_assert(sizeof(LISTDATA) == 484, "LISTDATA as the window slots store it");
static_assert(sizeof(ODATA) == 4294, "ODATA as the window slots store it");
static_assert(sizeof(EDATA) == 2184, "EDATA as the window slots store it");
static_assert(sizeof(EIDATA) == 17568, "EIDATA as the window slots store it");
static_assert(sizeof(KDATA) == 2734, "KDATA as the window slots store it");
static_assert(sizeof(JOKEN) == 4026, "JOKEN as the window slots store it");

#endif
