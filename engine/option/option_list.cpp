// List pages of option dictionary results: up to ten one-line summaries
// from the current entry, paging, initial-character jumps and selection of
// a line.
#include <cstring>
#include <string>

#include "list_pager.h"
#include "t6option.h"

namespace {

constexpr size_t kExcerptBytes = 40;

// The word of the entry at a position, as the same-word list compares it.
// -2 when a notation read meets the end of its area.
LONG EntryWord(LPODATA lpOD, LONG lPosition, char *lpszWord, LPKEMFHDL lpFH) {
    if (lpOD->nKindFlg == KEM_KIND_READING) {
        if (T6131MGet(lpOD, 'D', OptHeadArea(lpOD, lpFH), lPosition, lpszWord, nullptr,
                      lpFH) != KEM_OK)
            return KEM_ERROR;
        T611KigoCut(lpszWord, 0);
        return KEM_OK;
    }
    LONG lRec = lPosition;
    if (lpOD->nDirectFlg != KEM_DIR_FORWARD) {
        LONG first;
        const LONG nGD = OptHdl(lpOD, lpFH, OAREA_HGD);
        if (ReadBE(nGD, lPosition, 1, &first, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (first == 0xFF)
            return OPT_END_MARK;
        if (ReadBE(nGD, lPosition, 3, &lRec, lpFH) != KEM_OK)
            return KEM_ERROR;
    }
    LONG size, ojm;
    return T68221HGet(lpOD, lRec, &size, &ojm, lpszWord, lpFH);
}

// -1 read error, else 1 with *lpbSame.
LONG SameWord(LPODATA lpOD, LONG lPosition, bool *lpbSame, LPKEMFHDL lpFH) {
    char word[kOptMaxNotation + 2];
    LONG r = EntryWord(lpOD, lPosition, word, lpFH);
    if (r == -2) {
        *lpbSame = false;
        return KEM_OK;
    }
    if (r != KEM_OK)
        return KEM_ERROR;
    *lpbSame = std::strcmp(word, lpOD->szSrchBuf) == 0;
    return KEM_OK;
}

// The initial a jump compares: the JIS code of the first digit, small
// letter or hiragana of the word's search form (cut switch 0), or 0.
WORD Initial(const char *lpszHead) {
    char form[kOptMaxHead + 2];
    std::strncpy(form, lpszHead, kOptMaxHead);
    form[kOptMaxHead] = '\0';
    form[kOptMaxHead + 1] = '\0';
    T611KigoCut(form, 0);
    for (size_t i = 0; form[i] && form[i + 1]; i += 2) {
        WORD k = OptJis(form + i);
        if ((k >= 0x2330 && k <= 0x2339) || (k >= 0x2361 && k <= 0x237A) ||
            (k >= 0x2421 && k <= 0x2473))
            return k;
    }
    return 0;
}

// The first entry that OJ1 names for a JIS code: its position and headword
// (packaged: the first key of the OJ2 block). -2 when the code has none.
LONG IndexedEntry(LPODATA lpOD, WORD k, LONG *lpPos, char *lpszHead, LPKEMFHDL lpFH) {
    LONG v;
    LONG cell = ((k >> 8) - 0x21) * 94 + ((k & 0xFF) - 0x21);
    if (ReadBE(OptHdl(lpOD, lpFH, OAREA_J1), cell * 3, 3, &v, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (v == kNoOffset)
        return CHARIDX_EMPTY;
    if (!OptPacked(lpOD, lpFH)) {
        *lpPos = v;
        return T6131MGet(lpOD, 'D', OptHdl(lpOD, lpFH, OAREA_JM), v, lpszHead, nullptr, lpFH);
    }
    const LONG nJ2 = OptHdl(lpOD, lpFH, OAREA_J2);
    LONG size;
    if (ReadBE(nJ2, v, 1, &size, lpFH) != KEM_OK || size < 4 || size == 0xFF ||
        size - 4 > kOptMaxHead || ReadBE(nJ2, v + 1, 3, lpPos, lpFH) != KEM_OK ||
        ReadAreaAt(nJ2, v + 4, lpszHead, size - 4, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpszHead[size - 4] = '\0';
    return KEM_OK;
}

} // namespace

LONG T6711GetImi(LONG lOffset, LPSTR lpszBuf, LPODATA lpOD, LPKEMFHDL lpFH) {
    // The whole meaning, decoded as for display but without line breaks,
    // then cut by characters.
    LONG nDic;
    WORD wTop;
    std::string src;
    if (OptReadImi(lpOD, lOffset, &src, &nDic, &wTop, lpFH) != KEM_OK)
        return KEM_ERROR;
    const LONG n = static_cast<LONG>(src.size());
    const auto *p = reinterpret_cast<const unsigned char *>(src.data());
    char text[kExcerptBytes + 2];
    size_t at = 0;
    for (LONG i = 0; i < n;) {
        WORD w;
        if (CheckCode(p[i], 0) == 1) {
            if (i + 1 >= n)
                break;
            w = static_cast<WORD>((p[i] << 8) | p[i + 1]);
            i += 2;
        } else {
            w = CnvKemAsc2SJ(p[i]);
            i += 1;
        }
        if (w == kOptLineMark)
            continue;
        WORD h = lpOD->nEngSizeFlg == 1 && w != kNoCharacter ? T6511Zen2Han(w) : w;
        if (h != w) {
            if (at >= kExcerptBytes)
                break;
            text[at++] = static_cast<char>(h);
        } else {
            if (at > kExcerptBytes - 2)
                break;
            WORD g = w == kNoCharacter ? w : ChangeGaiji(w, wTop, nDic);
            text[at++] = static_cast<char>(g >> 8);
            text[at++] = static_cast<char>(g & 0xFF);
        }
    }
    text[at] = '\0';
    std::memcpy(lpszBuf, text, at + 1);
    return KEM_OK;
}

namespace {

// Formats line i of a page from the entry at alOffset[i].
LONG PageLine(LPODATA lpOD, LPLDATA lpLIST, LONG i, LPKEMFHDL lpFH) {
    LONG lRec;
    OREC rec;
    char head[kOptMaxHead + 2], shown[kOptMaxHead + 2], imi[kExcerptBytes + 2];
    if (T6501MOfsGet(lpOD, lpLIST->alOffset[i], &lRec, lpFH) != KEM_OK ||
        T6131MGet(lpOD, 'D', OptHeadArea(lpOD, lpFH), lRec, head, &rec, lpFH) != KEM_OK ||
        T6711GetImi(rec.lImi, imi, lpOD, lpFH) != KEM_OK)
        return KEM_ERROR;
    if (lpOD->nKindFlg == KEM_KIND_READING) {
        T6502MSmall(shown, head, lpOD->nEngSizeFlg);
        return T3611Line(i, shown, imi, lpLIST, lpFH);
    }
    return T3611Line(i, imi, "", lpLIST, lpFH);
}

// The option side of the shared list pager.
LISTPAGER<ODATA> Pager(LPODATA lpOD) {
    // Initials are the order of forward readings only; a page ends at the
    // first entry that cannot be read, as at the last.
    return {.lpRec = lpOD,
            .bNoSame = lpOD->nDirectFlg != KEM_DIR_FORWARD,
            .bJumps = lpOD->nKindFlg == KEM_KIND_READING && lpOD->nDirectFlg == KEM_DIR_FORWARD,
            .bNextEndsPage = true,
            .Line = PageLine,
            .Next = T631NextCheck,
            .Prev = T621PrevCheck,
            .Same = SameWord,
            .Skip = [](LPODATA lpRec, LPLDATA lpLIST, LONG nMode, LONG nSet, LPKEMFHDL lpFH) {
                return T672Skip(nMode, nSet, lpRec, lpLIST, lpFH);
            },
            .PageSet = T6PageSet,
            .DGet = T65DGet,
            .HsSet = T66HsSet};
}

} // namespace

LONG T672Skip(LONG nMode, LONG nSet, LPODATA lpOD, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    const LONG missing = nMode == -5 ? -3 : -2;
    // The initial to start from.
    LONG from = lpLIST->alOffset[0];
    if (nMode == -4) {
        LONG r = StepFrom(lpOD, lpLIST->alOffset[0], &from, lpFH, T621PrevCheck);
        if (r != KEM_OK)
            return r == KEM_ERROR ? -1 : -2;
    }
    char head[kOptMaxHead + 2];
    if (T6131MGet(lpOD, 'D', OptHdl(lpOD, lpFH, OAREA_JM), from, head, nullptr, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG k = Initial(head);
    if (k == 0)
        return missing;
    if (nMode == -4)
        k += 1;
    // Each step moves one JIS cell, so the loop ends within the index.
    for (;;) {
        LONG h = k >> 8, l = k & 0xFF;
        if (nMode == -4) {
            if (l <= 0x21) {
                --h;
                l = 0x7E;
            } else {
                --l;
            }
        } else if (l >= 0x7E) {
            ++h;
            l = 0x21;
        } else {
            ++l;
        }
        k = (h << 8) | l;
        if (k < 0x2121 || k > 0x287E)
            return missing;
        LONG pos;
        LONG r = IndexedEntry(lpOD, static_cast<WORD>(k), &pos, head, lpFH);
        if (r == -2)
            continue;
        if (r != KEM_OK)
            return KEM_ERROR;
        LONG k2 = Initial(head);
        if (k2 == k || (nMode == -4 && k > k2) || (nMode == -5 && k < k2)) {
            if (nSet == 1)
                lpLIST->alOffset[0] = pos;
            return KEM_OK;
        }
    }
}

extern "C" KEMAPI LONG ListOption(LPODATA lpOD, LPLDATA lpLIST, LPKEMFHDL lpFH) {
    if (!lpOD || !lpLIST || !lpFH || lpLIST->iMaxLine < 1 || lpLIST->iMaxLine > 10 ||
        !OptIsOpen(lpFH, lpOD->nOptionNo))
        return KEM_ERROR;
    lpOD->szSrchBuf[sizeof lpOD->szSrchBuf - 1] = '\0';
    const LISTPAGER<ODATA> pg = Pager(lpOD);
    return ListCommand(&pg, lpLIST, lpFH);
}
