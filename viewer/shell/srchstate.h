// The working search state: every engine request record and the
// per-dictionary modes. One instance is current; each viewer window keeps
// its own copy in the window table.
#ifndef KEM_VIEWER_SRCHSTATE_H
#define KEM_VIEWER_SRCHSTATE_H

#include "kemdll.h"

#pragma pack(push, 1)
// Records whose engine types come with the later searches are held as bytes
// of their exact sizes, so the state's layout is already final.
typedef struct tagSRCHSTATE {
    int nKokuMode;        // -1 unavailable, else 0 forward / 1 reverse
    int nWaeiMode;
    JDATA JData;
    int nEiwaMode;        // -1, or 0 forward / 1 reverse / 2 idiom
    BYTE aEData[2184];    // EDATA
    BYTE aEIData[17568];  // EIDATA
    int nKanwaMode;       // -1, or direction of the Kanwa display's jumps
    int nCodeKind;        // 0 JIS, 1 Shift-JIS, 2 kuten
    int nRefRow;          // row whose reference button was pressed last
    int nKohoState;       // candidate state 0-3
    BYTE aKData[2734];    // KDATA
    BYTE aJoken[4026];    // JOKEN
    int nOptDirect;       // 0 forward, 1 reverse
    ODATA OData;
    LISTDATA ListData;
} SRCHSTATE, *LPSRCHSTATE;
#pragma pack(pop)

static_assert(sizeof(JDATA) == 1068, "JDATA as the window slots store it");
static_assert(sizeof(LISTDATA) == 484, "LISTDATA as the window slots store it");
static_assert(sizeof(ODATA) == 4294, "ODATA as the window slots store it");

#endif
