// Shift-JIS to JIS by the standard arithmetic, without a validity test.
#include "kembuilder.h"

LONG sjis2jis(LONG lSjis)
{
    LONG lead = (lSjis >> 8) & 0xFF;
    LONG trail = lSjis & 0xFF;
    LONG row = (lead - (lead <= 0x9F ? 0x71 : 0xB1)) * 2 + 1;
    if (trail > 0x7F)
        trail--;
    if (trail >= 0x9E) {
        row++;
        trail -= 0x7D;
    } else {
        trail -= 0x1F;
    }
    return row * 256 + trail;
}

LONG SjisToJis(LONG lSjis)
{
    return sjis2jis(lSjis);
}
