// The entry of one kanji: code texts, kind mark, radical, strokes, reading
// and meaning text, variants, the Japanese dictionaries' word flags and the
// history record.
#include <cstring>

#include "headword_records.h"
#include "record_index.h"
#include "t5kanwa.h"

namespace {

void PutSJ(LPSTR lpszBuf, LONG &pos, WORD w) {
    lpszBuf[pos++] = static_cast<char>(w >> 8);
    lpszBuf[pos++] = static_cast<char>(w & 0xFF);
}

WORD FullDigit(LONG n) { return static_cast<WORD>(n < 10 ? 0x824F + n : 0x8256 + n); }

// Section bytes of the reading text and the marks they show as.
WORD SectionMark(unsigned char b) {
    switch (b) {
    case 2: return 0xF94F;
    case 4: return 0xF951;
    case 5: return 0xF950;
    default: return 0;
    }
}

// The room the first line needs after the radical text: full-width space,
// "NN画", CR LF.
constexpr LONG kLineTail = 2 + 6 + 2;

// The word flags answer whether a Japanese word's written form begins or
// ends with the kanji (value 1 and 2), per dictionary. The existence search
// of a written form (SrchKokuWa, nModeFlg 4) defines them; the entry answers
// the same from the first- and last-character runs directly: the tables
// Hwdi and Bhwdi of dozure04 name the run of the kanji, the run is sorted,
// so the first word in it that a dictionary holds decides that
// dictionary's flag, and one walk from the run's start serves both
// dictionaries. No bisection and no request record are needed; where a run
// does not look as the search expects, the searches themselves run.
constexpr LONG kRunUnsure = -2;       // the run is not as the search expects

// One notation of a run: its record length, how its compared part (up to
// ・, reversed from the end) sorts against the kanji, and whom it serves: a
// derived notation Waei only, any other Kokugo, and Waei when its headword
// has a Waei meaning.
struct RUNWORD {
    bool bEnd;
    LONG nLen;
    LONG nCmp;
    bool bKoku, bWaei;
};

LONG ReadRunWord(LONG lWdh, bool bReverse, LPCSTR lpszKanji, RUNWORD *w, LPKEMFHDL lpFH) {
    WDHREC rec;
    if (ReadWdhRec(lWdh, &rec, lpFH) != KEM_OK)
        return KEM_ERROR;
    w->bEnd = rec.bEnd;
    if (rec.bEnd) {
        // A last-character list entry must point at a record.
        return bReverse ? KEM_ERROR : KEM_OK;
    }
    w->nLen = rec.nLen;
    // The compared part: whole characters up to ・.
    char text[kMaxNotationRec + 2];
    if (T1172HGet(lWdh, kNakaguro, text, sizeof text, lpFH) != KEM_OK)
        return KEM_ERROR;
    char key[kMaxNotationRec + 3];
    if (bReverse)
        MoveRev(key, text, 2);
    w->nCmp = CmpStrBin(lpszKanji, bReverse ? key : text);
    if (w->nCmp == -1)
        return kRunUnsure;

    if (rec.bHasei) {
        w->bKoku = false;
        w->bWaei = true;
        return KEM_OK;
    }
    WDREC wd;
    if (ReadWdRec(rec.lWd, &wd, lpFH) != KEM_OK || wd.bEnd)
        return KEM_ERROR;
    w->bKoku = true;
    w->bWaei = wd.lWaei != kNoOffset;
    return KEM_OK;
}

// Both dictionaries' flags from the runs; kRunUnsure when a run holds a
// word that sorts before the kanji.
LONG RunFlags(LPCSTR lpszKanji, bool bKoku, bool bWaei, LONG *lpKoku, LONG *lpWaei,
              LPKEMFHDL lpFH) {
    for (LONG nDirect = 0; nDirect < 2; ++nDirect) {
        const bool bReverse = nDirect == 1;
        LONG lAt = 0;
        LONG r = ReadCharIndex(bReverse ? AREA_BHWDI : AREA_HWDI, lpszKanji, kLastSymbolRow, &lAt, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r != KEM_OK)
            continue;
        const LONG nFlag = bReverse ? 2 : 1;
        bool bOpenKoku = bKoku, bOpenWaei = bWaei;
        while (bOpenKoku || bOpenWaei) {
            LONG lWdh = lAt;
            if (bReverse) {
                bool bListEnd = false;
                if (ReadListEntry(AREA_BHWD, lAt, &lWdh, &bListEnd, lpFH) != KEM_OK)
                    return KEM_ERROR;
                if (bListEnd)
                    break;
            }
            RUNWORD w;
            r = ReadRunWord(lWdh, bReverse, lpszKanji, &w, lpFH);
            if (r != KEM_OK)
                return r;
            if (w.bEnd)
                break;
            if (bOpenKoku && w.bKoku) {
                bOpenKoku = false;
                if (w.nCmp == 0)
                    *lpKoku |= nFlag;
            }
            if (bOpenWaei && w.bWaei) {
                bOpenWaei = false;
                if (w.nCmp == 0)
                    *lpWaei |= nFlag;
            }
            if (w.nCmp != 0)
                break;
            lAt += bReverse ? 3 : w.nLen;
        }
    }
    return KEM_OK;
}

// One dictionary's flags by the existence searches; -1 on a read error.
LONG SearchFlags(LONG nDic, LPCSTR lpszKanji, LONG *lpFlags, LPKEMFHDL lpFH) {
    *lpFlags = 0;
    for (LONG nDirect = 0; nDirect < 2; ++nDirect) {
        JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        jd.nModeFlg = KEM_JMODE_CHECK;
        jd.nDicFlg = nDic;
        jd.nDirectFlg = nDirect;
        jd.szSrchBuf[0] = lpszKanji[0];
        jd.szSrchBuf[1] = lpszKanji[1];
        LONG r = SrchKokuWa(&jd, lpFH);
        if (r == KEM_ERROR)
            return KEM_ERROR;
        if (r == KEM_OK)
            *lpFlags |= nDirect == 0 ? 1 : 2;
    }
    return KEM_OK;
}

// Both word flags into the record (packed, so through locals); -1 on a
// read error. bKemLinearScans runs the searches themselves.
LONG WordFlags(LPKDATA lpKD, LPKEMFHDL lpFH) {
    lpKD->nKokuJukugo = lpKD->nWaeiJukugo = 0;
    const bool bKoku = lpFH->hKemdic01 != -1 && lpFH->hDozure04 != -1;
    const bool bWaei = lpFH->hKemdic06 != -1 && lpFH->hDozure04 != -1;
    const char kanji[3] = {static_cast<char>(lpKD->aOyaji[0]), static_cast<char>(lpKD->aOyaji[1]), '\0'};
    // A search word shorter than one double-byte character finds nothing.
    if ((!bKoku && !bWaei) || kanji[0] == '\0' || kanji[1] == '\0')
        return KEM_OK;
    LONG nKoku = 0, nWaei = 0;
    const LONG r = bKemLinearScans ? kRunUnsure : RunFlags(kanji, bKoku, bWaei, &nKoku, &nWaei, lpFH);
    if (r != kRunUnsure) {
        if (r != KEM_OK)
            return KEM_ERROR;
        lpKD->nKokuJukugo = nKoku;
        lpKD->nWaeiJukugo = nWaei;
        return KEM_OK;
    }
    nKoku = nWaei = 0;
    if (bKoku && SearchFlags(KEM_DIC_KOKUGO, kanji, &nKoku, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpKD->nKokuJukugo = nKoku;
    if (bWaei && SearchFlags(KEM_DIC_WAEI, kanji, &nWaei, lpFH) != KEM_OK)
        return KEM_ERROR;
    lpKD->nWaeiJukugo = nWaei;
    return KEM_OK;
}

} // namespace

void T5211WordToHex(WORD wCode, LPSTR lpBuf) {
    LONG pos = 0;
    for (int shift = 12; shift >= 0; shift -= 4)
        PutSJ(lpBuf, pos, FullDigit((wCode >> shift) & 0xF));
    lpBuf[pos] = '\0';
}

void T521CodeSet(LPKDATA lpKD) {
    const WORD sj = static_cast<WORD>((lpKD->aOyaji[0] << 8) | lpKD->aOyaji[1]);
    const WORD jis = CnvSJ2J(sj);
    T5211WordToHex(sj, lpKD->szShiftJis);
    T5211WordToHex(jis, lpKD->szJis);
    const WORD d = static_cast<WORD>(jis - 0x2020);
    const LONG ku = (d >> 8) % 100, ten = (d & 0xFF) % 100;
    LONG pos = 0;
    PutSJ(lpKD->szKuten, pos, FullDigit(ku / 10));
    PutSJ(lpKD->szKuten, pos, FullDigit(ku % 10));
    PutSJ(lpKD->szKuten, pos, FullDigit(ten / 10));
    PutSJ(lpKD->szKuten, pos, FullDigit(ten % 10));
    lpKD->szKuten[pos] = '\0';
}

LONG T522JohoSet(LONG nKubun, LPSTR lpszIBuf) {
    const char *mark;
    switch (nKubun) {
    case 8: mark = "\x81\x6D\x88\xD9\x81\x6E"; break;   // ［異］
    case 16: mark = "\x81\x6D\x8B\x8C\x81\x6E"; break;  // ［旧］
    case 32: mark = "\x81\x6D\x8B\xB3\x81\x6E"; break;  // ［教］
    case 64: mark = "\x81\x6D\x90\x6C\x81\x6E"; break;  // ［人］
    case 128: mark = "\x81\x6D\x8F\xED\x81\x6E"; break; // ［常］
    default: return 0;
    }
    std::memcpy(lpszIBuf, mark, 6);
    lpszIBuf[6] = ' ';
    return 7;
}

LONG T523SokakusuSet(LONG iSokakusu, LPSTR lpszIBuf) {
    if (iSokakusu < 1 || iSokakusu > 33)
        return 0;
    LONG pos = 0;
    if (iSokakusu >= 10)
        PutSJ(lpszIBuf, pos, FullDigit(iSokakusu / 10));
    PutSJ(lpszIBuf, pos, FullDigit(iSokakusu % 10));
    PutSJ(lpszIBuf, pos, 0x89E6); // 画
    return pos;
}

LONG T524BusyuSet(LONG iBusyuNo, LPSTR lpszIBuf, LONG iRoom, LPKEMFHDL lpFH) {
    if (iBusyuNo < 1)
        return 0;
    LONG off;
    if (ReadBE(AREA_KWBDI, 2 * ((iBusyuNo - 1) / 10), 2, &off, lpFH) != KEM_OK)
        return KEM_ERROR;
    // Radical numbers rise through the area and every record is at least five
    // bytes long, so the walk ends; a number that is missing shows no
    // radical text.
    for (;;) {
        unsigned char head[5];
        if (ReadAreaAt(AREA_KWBD, off, head, 1, lpFH) != KEM_OK)
            return KEM_ERROR;
        if (head[0] == 0xFF)
            return 0;
        if (ReadAreaAt(AREA_KWBD, off, head, 5, lpFH) != KEM_OK)
            return KEM_ERROR;
        const LONG no = (head[0] << 8) | head[1];
        if (no > iBusyuNo)
            return 0;
        if (no < iBusyuNo) {
            off += 5 + head[4];
            continue;
        }
        char name[256 + 16] = {};
        if (ReadAreaAt(AREA_KWBD, off + 5, name, head[4], lpFH) != KEM_OK)
            return KEM_ERROR;
        if (iBusyuNo == 77) {
            // The radical shares its number with the left-hand form.
            char extra[16];
            CnvStrSJ2C(extra, "\x81\x45\x82\xb1\x82\xb4\x82\xc6\x82\xd6\x82\xf1");
            std::strcat(name, extra);
        }
        char wide[2 * sizeof name + 2];
        CnvStrC2SJ(wide, name, 2);
        // glyph, "（", name, "）部" and the NUL must fit.
        LONG iName = static_cast<LONG>(std::strlen(wide)) & ~1L;
        const LONG iFixed = 2 + 2 + 2 + 2 + 1;
        if (iRoom < iFixed)
            return 0;
        if (iName > iRoom - iFixed)
            iName = (iRoom - iFixed) & ~1L;
        LONG pos = 0;
        PutSJ(lpszIBuf, pos, T5Glyph(static_cast<WORD>((head[2] << 8) | head[3])));
        PutSJ(lpszIBuf, pos, 0x8169); // （
        std::memcpy(lpszIBuf + pos, wide, static_cast<size_t>(iName));
        pos += iName;
        PutSJ(lpszIBuf, pos, 0x816A); // ）
        PutSJ(lpszIBuf, pos, 0x9594); // 部
        lpszIBuf[pos] = '\0';
        return pos;
    }
}

LONG T525YomiSet(LONG lOffset, LONG iSize, LPSTR lpszIBuf, LONG iRoom,
                 LPKEMFHDL lpFH) {
    unsigned char text[0x8000];
    if (iSize < 0 || iSize > static_cast<LONG>(sizeof text) ||
        ReadAreaAt(AREA_KW, lOffset, text, iSize, lpFH) != KEM_OK)
        return KEM_ERROR;
    LONG pos = 0;
    // A text longer than the room is cut at a character boundary.
    auto fits = [&](LONG n) { return pos + n + 1 <= iRoom; };
    for (LONG i = 0; i < iSize; ++i) {
        const unsigned char b = text[i];
        if (WORD mark = SectionMark(b)) {
            if (pos > 0) {
                if (!fits(4))
                    break;
                lpszIBuf[pos++] = '\r';
                lpszIBuf[pos++] = '\n';
            }
            if (!fits(2))
                break;
            PutSJ(lpszIBuf, pos, mark);
            continue;
        }
        if (pos == 0) {
            if (!fits(2))
                break;
            PutSJ(lpszIBuf, pos, 0xF950);
        }
        WORD w = CnvKemAsc2SJ(b);
        if (w == 0xFFFF) {
            if (i + 1 >= iSize)
                break;
            w = static_cast<WORD>((b << 8) | text[++i]);
            if (w >= 0xEBE9 && w <= 0xEBFC)
                w = static_cast<WORD>(w - 0x64A9);
            w = ChangeGaiji(w, 0, 4);
        }
        if (!fits(2))
            break;
        PutSJ(lpszIBuf, pos, w);
    }
    if (iRoom > 0)
        lpszIBuf[pos] = '\0';
    return pos;
}

LONG T526ItaijiSet(LONG lOffset, LONG iCount, LPKDATA lpKD, LPKEMFHDL lpFH) {
    const WORD jis = CnvSJ2J(static_cast<WORD>((lpKD->aOyaji[0] << 8) | lpKD->aOyaji[1]));
    unsigned char v[2 * kMaxItaiji];
    if (iCount < 0 || iCount > kMaxItaiji ||
        ReadAreaAt(AREA_KW, lOffset, v, 2 * iCount, lpFH) != KEM_OK)
        return KEM_ERROR;
    std::memset(lpKD->aItaijiTbl, 0, sizeof lpKD->aItaijiTbl);
    lpKD->aItaijiTbl[0] = static_cast<BYTE>(jis >> 8);
    lpKD->aItaijiTbl[1] = static_cast<BYTE>(jis & 0xFF);
    for (LONG k = 0; k < iCount; ++k) {
        const WORD j = CnvSJ2J(static_cast<WORD>((v[2 * k] << 8) | v[2 * k + 1]));
        lpKD->aItaijiTbl[2 * (k + 1)] = static_cast<BYTE>(j >> 8);
        lpKD->aItaijiTbl[2 * (k + 1) + 1] = static_cast<BYTE>(j & 0xFF);
    }
    lpKD->iItaijiCnt = iCount;
    lpKD->iItaijiNo = 0;
    return KEM_OK;
}

LONG T52DataGet(LONG nItaijiSw, LPKDATA lpKD, LPKEMFHDL lpFH) {
    if (lpKD->nModeFlg == KEM_KMODE_HISTORY) {
        lpKD->aOyaji[0] = lpKD->aHistory[1];
        lpKD->aOyaji[1] = lpKD->aHistory[2];
    }
    const WORD jis = CnvSJ2J(static_cast<WORD>((lpKD->aOyaji[0] << 8) | lpKD->aOyaji[1]));
    const LONG nCheck = T5111CodeCheck(jis);
    T521CodeSet(lpKD);

    LONG lRec = kNoOffset;
    if (nCheck == 1 &&
        ReadBE(AREA_KWJ, 3 * (((jis >> 8) - 0x30) * 94 + ((jis & 0xFF) - 0x21)), 3,
                 &lRec, lpFH) != KEM_OK)
        return KEM_ERROR;
    char *buf = lpKD->szImiBuf;
    const LONG iRoom = static_cast<LONG>(sizeof lpKD->szImiBuf);
    if (lRec == kNoOffset) {
        buf[0] = '\0';
        // Cycling through variants keeps the table of the entry it started
        // from, even on a variant without a record of its own.
        if (nItaijiSw == 1) {
            std::memset(lpKD->aItaijiTbl, 0, sizeof lpKD->aItaijiTbl);
            lpKD->aItaijiTbl[0] = static_cast<BYTE>(jis >> 8);
            lpKD->aItaijiTbl[1] = static_cast<BYTE>(jis & 0xFF);
            lpKD->iItaijiCnt = 0;
            lpKD->iItaijiNo = 0;
        }
    } else {
        unsigned char h[5];
        if (ReadAreaAt(AREA_KW, lRec, h, 5, lpFH) != KEM_OK)
            return KEM_ERROR;
        const LONG nKind = h[0] & 0xF8, iVar = h[0] & 7;
        const LONG iBusyu = h[1] * 8 + (h[2] >> 5);
        const LONG iStrokes = (h[2] & 0x1F) * 2 + (h[3] >> 7);
        const LONG iYomi = (h[3] & 0x7F) * 256 + h[4];
        LONG pos = T522JohoSet(nKind, buf);
        LONG r = T524BusyuSet(iBusyu, buf + pos, iRoom - pos - kLineTail, lpFH);
        if (r < 0)
            return KEM_ERROR;
        pos += r;
        PutSJ(buf, pos, 0x8140);
        pos += T523SokakusuSet(iStrokes, buf + pos);
        buf[pos++] = '\r';
        buf[pos++] = '\n';
        if (T525YomiSet(lRec + 5, iYomi, buf + pos, iRoom - pos, lpFH) < 0)
            return KEM_ERROR;
        if (nItaijiSw == 1 && T526ItaijiSet(lRec + 5 + iYomi, iVar, lpKD, lpFH) != KEM_OK)
            return KEM_ERROR;
    }

    WORD w;
    lpKD->nPageFlg = (T531PrevCheck(jis, &w) == KEM_OK ? 2 : 0) | (T541NextCheck(jis, &w) == KEM_OK ? 1 : 0);

    if (WordFlags(lpKD, lpFH) != KEM_OK)
        return KEM_ERROR;

    if (lpKD->nModeFlg != KEM_KMODE_HISTORY) {
        lpKD->aHistory[0] = 4;
        lpKD->aHistory[1] = lpKD->aOyaji[0];
        lpKD->aHistory[2] = lpKD->aOyaji[1];
        lpKD->aHistory[3] = 0;
    }
    return KEM_OK;
}
