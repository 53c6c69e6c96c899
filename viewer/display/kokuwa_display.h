// The Kokugo and Waei displays: one record (JDATA), the same buttons in the
// same places, told apart by the dictionary flag and the link's target.
#ifndef KEM_VIEWER_KOKUWA_DISPLAY_H
#define KEM_VIEWER_KOKUWA_DISPLAY_H

#include "display_common.h"

struct KOKUWAIDS {
    int idLink, idBack;
    int idReading, idNotation, idMeaning;
    LONG nDicFlg;    // 0 Kokugo, 1 Waei
    int linkTarget;  // display the link opens
};

void KokuWaRefresh(const DSPDEF &d, const KOKUWAIDS &k, HWND hwnd);
MRESULT KokuWaDspMsg(const DSPDEF &d, const KOKUWAIDS &k, HWND hwnd, ULONG msg, MPARAM mp1,
                     MPARAM mp2);

#endif
