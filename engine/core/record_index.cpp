#include "record_index.h"

#include "area_table.h"
#include "file_layer.h"

bool bKemLinearScans = false;

namespace {

// Walks the area record by record as its family measures them; false at the
// first record that is corrupt or leaves the area.
bool Walk(LONG nArea, RECORDLEN fnLen, LPKEMFHDL lpFH, std::vector<LONG> &out) {
    for (LONG at = 0;;) {
        out.push_back(at);
        LONG len = fnLen(nArea, at, lpFH);
        if (len == 0)
            return true; // the last entry is the end marker
        if (len < 0)
            return false;
        at += len;
    }
}

} // namespace

const std::vector<LONG> *AreaRecords(LONG nArea, RECORDLEN fnLen, LPKEMFHDL lpFH) {
    if (bKemLinearScans)
        return nullptr;
    KEMAREA area;
    if (!LookupArea(nArea, lpFH, &area))
        return nullptr;
    std::vector<LONG> *v = KemFileAreaIndex(area.hFile, nArea);
    if (!v)
        return nullptr;
    if (v->empty()) {
        if (!Walk(nArea, fnLen, lpFH, *v)) {
            v->assign(1, -1); // remembered: this area cannot be bisected
            return nullptr;
        }
    }
    if (v->size() == 1 && (*v)[0] == -1)
        return nullptr;
    return v;
}

LONG SlotCount(LONG nArea, LONG lSize, LPKEMFHDL lpFH) {
    if (bKemLinearScans)
        return -1;
    LONG count = lSize % 3 == 1 ? (lSize - 1) / 3 : lSize % 3 == 0 ? lSize / 3 - 1 : -1;
    unsigned char mark = 0;
    if (count < 0 || ReadAreaAt(nArea, 3 * count, &mark, 1, lpFH) != 1 || mark != 0xFF)
        return -1;
    return count;
}
