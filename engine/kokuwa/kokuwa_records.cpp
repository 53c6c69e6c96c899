// The length of a Japanese headword or notation record, for the record
// index.
#include "t1kokugo.h"

LONG T1RecordLen(LONG nArea, LONG lAt, LPKEMFHDL lpFH) {
    unsigned char b = 0;
    if (ReadAreaAt(nArea, lAt, &b, 1, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (b == 0xFF)
        return 0;
    // A Wd record's first byte is its reading length, a Wdh record's holds
    // its own length; both records end with their length.
    LONG len = nArea == AREA_WD ? b + 11 : (b & 0x7F);
    unsigned char tail = 0;
    if (len < 7 || ReadAreaAt(nArea, lAt + len - 1, &tail, 1, lpFH) != KEM_OK || tail != len)
        return KEM_ERROR;
    return len;
}

