// The AND of the words' idiom lists: offsets present in every list, in
// ascending order, at most 255.
#include "t4eijuku.h"

namespace {

constexpr LONG kChunk = 255; // entries read at a time

// One sorted idiom list, read through a window of 255 entries.
struct ListReader {
    LONG lList = 0;  // offset of the list in Ee3
    LONG nCnt = 0;
    LONG iNext = 0;  // index of the next entry
    LONG iBase = 0, iHave = 0;
    // Filled before any entry is read from it; left uninitialised because a
    // check-only request builds three readers and reads none.
    unsigned char buf[3 * kChunk];

    // 1 with the entry at iNext, 0 past the end, -1 on a read error.
    LONG Peek(LONG *lpValue, LPKEMFHDL lpFH) {
        if (iNext >= nCnt)
            return 0;
        if (iNext >= iBase + iHave) {
            iBase = iNext;
            iHave = nCnt - iBase < kChunk ? nCnt - iBase : kChunk;
            if (ReadAreaAt(AREA_EE3, lList + 3 * iBase, buf, 3 * iHave, lpFH) != KEM_OK)
                return KEM_ERROR;
        }
        const unsigned char *p = buf + 3 * (iNext - iBase);
        *lpValue = GetBE(p, 3);
        return 1;
    }
};

} // namespace

LONG T42Matching(LONG nMode, LPEISDATA lpEIS, LPKEMFHDL lpFH) {
    // Shortest list first; words without a list are left out.
    LONG aOrder[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (lpEIS->iKouhoCnt[aOrder[j]] < lpEIS->iKouhoCnt[aOrder[i]]) {
                LONG t = aOrder[i];
                aOrder[i] = aOrder[j];
                aOrder[j] = t;
            }
    ListReader lists[3];
    int nLists = 0;
    for (LONG k : aOrder) {
        if (lpEIS->iKouhoCnt[k] <= 0)
            continue;
        lists[nLists].lList = lpEIS->lOffset[k];
        lists[nLists].nCnt = lpEIS->iKouhoCnt[k];
        ++nLists;
    }
    lpEIS->iAndCnt = 0;
    if (nLists == 0)
        return KEM_IDIOM_NONE;
    // One word with a list has idioms by definition.
    if (nMode == 1 && nLists == 1)
        return KEM_OK;

    // Walk the shortest list; every other list's cursor only moves
    // forward, so the whole walk reads each list once. Taking the first 255
    // of the complete intersection (not of the shortest list) keeps the
    // answer right when that list is longer than the result.
    ListReader &first = lists[0];
    for (;;) {
        LONG v = 0;
        LONG r = first.Peek(&v, lpFH);
        if (r < 0)
            return KEM_ERROR;
        if (r == 0)
            break;
        ++first.iNext;
        bool bAll = true;
        for (int k = 1; k < nLists && bAll; ++k) {
            LONG w = 0;
            for (;;) {
                r = lists[k].Peek(&w, lpFH);
                if (r < 0)
                    return KEM_ERROR;
                if (r == 0 || w >= v)
                    break;
                ++lists[k].iNext;
            }
            bAll = r == KEM_OK && w == v;
            if (r == 0)
                goto done; // a list ran out: nothing further can match
        }
        if (!bAll)
            continue;
        lpEIS->lAndOffset[lpEIS->iAndCnt++] = v;
        if (lpEIS->iAndCnt == kEijukuMaxAnd || nMode == 1)
            break;
    }
done:
    if (lpEIS->iAndCnt == 0)
        return KEM_IDIOM_NONE;
    return KEM_OK;
}
