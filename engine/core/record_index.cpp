#include "record_index.h"

#include <algorithm>

#include "file_layer.h"
#include "t1kokugo.h"

bool bKemLinearScans = false;

namespace {

// Walks the area by its length bytes; false at the first record whose two
// length bytes disagree or that leaves the area.
bool Walk(LONG nArea, LPKEMFHDL lpFH, std::vector<LONG> &out) {
    for (LONG at = 0;;) {
        out.push_back(at);
        unsigned char b = 0;
        if (ReadAreaAt(nArea, at, &b, 1, lpFH) != 1)
            return false;
        if (b == 0xFF)
            return true; // the last entry is the end marker
        if (nArea == AREA_EE3) {
            // Idiom words: word length, word, idiom count, 3-byte idiom list.
            unsigned char c[2];
            if (b == 0 || ReadAreaAt(nArea, at + 1 + b, c, 2, lpFH) != 1)
                return false;
            at += 1 + b + 2 + 3 * ((c[0] << 8) | c[1]);
            continue;
        }
        if (nArea == AREA_EH3) {
            // Derived forms: the length byte counts the whole record.
            if (b < 5)
                return false;
            at += b;
            continue;
        }
        if (nArea == AREA_EEIG) {
            // English entries: headword and body lengths, no closing length.
            unsigned char h[3];
            if (ReadAreaAt(nArea, at, h, 3, lpFH) != 1 || h[0] == 0)
                return false;
            at += h[0] + ((h[1] << 8) | h[2]) + 5;
            continue;
        }
        LONG len = nArea == AREA_WD ? b + 11 : (b & 0x7F);
        unsigned char tail = 0;
        if (len < 7 || ReadAreaAt(nArea, at + len - 1, &tail, 1, lpFH) != 1 || tail != len)
            return false;
        at += len;
    }
}

} // namespace

const std::vector<LONG> *AreaRecords(LONG nArea, LPKEMFHDL lpFH) {
    if (bKemLinearScans)
        return nullptr;
    bool bEnglish = nArea == AREA_EEIG || nArea == AREA_EH3 || nArea == AREA_EE3;
    std::vector<LONG> *v = KemFileAreaIndex(bEnglish ? lpFH->hKemdic05 : lpFH->hDozure04, nArea);
    if (!v)
        return nullptr;
    if (v->empty()) {
        if (!Walk(nArea, lpFH, *v)) {
            v->assign(1, -1); // remembered: this area cannot be bisected
            return nullptr;
        }
    }
    if (v->size() == 1 && (*v)[0] == -1)
        return nullptr;
    return v;
}

LONG T11Bisect(SCANKIND kind, LPCSTR lpszWord, LONG lStart, LONG *lpOut, LPKEMFHDL lpFH) {
    *lpOut = lStart;
    if (bKemLinearScans)
        return 0;
    auto before = [&](LONG lAt) -> LONG {
        char key[2 * kMaxNotationRec + 2];
        bool bEnd = false;
        if (T11ScanKey(kind, lAt, key, &bEnd, lpFH) != 1)
            return -1;
        if (bEnd)
            return 0;
        LONG cmp = kind == SCAN_BWDM ? CmpStrK(lpszWord, key) : CmpStrBin(lpszWord, key);
        return cmp == -1 ? 1 : 0;
    };
    if (kind == SCAN_WDH) {
        const std::vector<LONG> *recs = AreaRecords(AREA_WDH, lpFH);
        if (!recs)
            return 0;
        auto it = std::lower_bound(recs->begin(), recs->end(), lStart);
        if (it == recs->end() || *it != lStart)
            return 0; // not a record start: leave it to the plain scan
        LONG lo = static_cast<LONG>(it - recs->begin());
        LONG hi = static_cast<LONG>(recs->size()) - 1;
        LONG i = FirstNotBefore(lo, hi, [&](LONG k) { return before((*recs)[k]); });
        if (i < 0)
            return -1;
        *lpOut = (*recs)[i];
        return 1;
    }
    // Bwdm and Bhwd are arrays of 3-byte entries, closed by an entry (or a
    // lone byte) that starts with 0xFF.
    LONG nArea = kind == SCAN_BWDM ? AREA_BWDM : AREA_BHWD;
    LONG size = kind == SCAN_BWDM ? lpFH->lBwdmSize : lpFH->lBhwdSize;
    LONG count = size % 3 == 1 ? (size - 1) / 3 : size % 3 == 0 ? size / 3 - 1 : -1;
    unsigned char mark = 0;
    if (count < 0 || lStart % 3 != 0 || lStart < 0 || lStart / 3 > count ||
        ReadAreaAt(nArea, 3 * count, &mark, 1, lpFH) != 1 || mark != 0xFF)
        return 0;
    LONG i = FirstNotBefore(lStart / 3, count, [&](LONG k) { return before(3 * k); });
    if (i < 0)
        return -1;
    *lpOut = 3 * i;
    return 1;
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
