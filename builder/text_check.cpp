// Text check: every line of a source text is converted to full width,
// checked, and either written to the output or reported with its number.
#include <stdio.h>
#include <string.h>

#include "kembuilder.h"
#include "kemmask.h"
#include "kemudutl.h"
#include "kemvoice.h"
#include "knjlib.h"

namespace {

// Module-wide like every builder buffer: calls must not overlap.
char szLine[CHECK_LINE_MAX];
char szConv[CHECK_CONV_MAX];

// 0x8280, between Ｚ and ａ, is no character: the engine's search drops it,
// so a headword holding it could never be found.
bool IsMidasiLetter(WORD w)
{
    return ismbchira(w) || ismbckata(w) || (w >= 0x824F && w <= 0x8258) ||
           (w >= 0x8260 && w <= 0x8279) || (w >= 0x8281 && w <= 0x829A);
}

// Writes a rejected line as read; a piece of an overlong line or a last line
// without LF gets one so that the report keeps one line per line.
bool WriteRawLine(FILE *fp, const char *lpLine, LONG iLen)
{
    if (!write_bytes(fp, lpLine, static_cast<size_t>(iLen)))
        return false;
    if (iLen == 0 || lpLine[iLen - 1] != '\n')
        return fputc('\n', fp) != EOF;
    return true;
}

// A 0x1A alone on the last line is the end-of-file mark that old editors
// append, not a record typed by the user.
bool IsEndOfFileMark(FILE *fp, const char *lpLine, LONG iLen)
{
    if (lpLine[0] != 0x1A || (iLen > 1 && (iLen != 2 || lpLine[1] != '\n')))
        return false;
    int c = getc(fp);
    if (c == EOF)
        return true;
    ungetc(c, fp);
    return false;
}

LONG check_shori(LPCSTR lpszInput, LPCSTR lpszDic, LPCSTR lpszOutput,
                 LPCSTR lpszErr, bool bCountDic)
{
    FILE *fpIn = open_file(lpszInput, "rb");
    if (fpIn == nullptr)
        return 1;
    SAFEFILE *sfOut, *sfErr = nullptr;
    FILE *fpOut = open_output(lpszOutput, &sfOut);
    if (fpOut == nullptr) {
        fclose(fpIn);
        return 2;
    }
    LONG lExist = 0;
    if (kensu_yomi(lpszDic, &lExist) != 0) {
        fclose(fpIn);
        close_output(sfOut, false);
        return 3;
    }
    if (!bCountDic)
        lExist = 0;

    FILE *fpErr = nullptr;
    LONG nResult = 0;
    LONG n = 0;
    LONG iRejected = 0;
    bool bLimit = false;
    auto fail_at_once = [&](LONG nCode) {
        fclose(fpIn);
        close_output(sfOut, false);
        if (fpErr != nullptr)
            close_output(sfErr, false);
        return nCode;
    };
    for (;;) {
        LONG iLen = read_line(fpIn, szLine, CHECK_LINE_MAX);
        if (iLen == 0)
            break;
        if (iLen < 0) {
            nResult = 4;
            break;
        }
        if (IsEndOfFileMark(fpIn, szLine, iLen))
            break;
        n++;
        if (bLimit) {
            if (!WriteRawLine(fpErr, szLine, iLen))
                return fail_at_once(8);
            continue;
        }
        LONG nKind = henkan_shori(szLine, iLen, szConv);
        if (nKind == 0) {
            kaigyou_check(szConv);
            LONG iImi = 0;
            nKind = midasi_kensa(szConv, &iImi);
            if (nKind == 0)
                nKind = imi_kensa(szConv + iImi);
        }
        if (n > RECORDS_MAX || lExist + n > RECORDS_MAX)
            nKind = ERR_LIMIT;
        if (nKind == 0) {
            if (!write_bytes(fpOut, szConv, strlen(szConv))) {
                nResult = 6;
                break;
            }
            continue;
        }
        if (fpErr == nullptr) {
            fpErr = open_output(lpszErr, &sfErr);
            if (fpErr == nullptr) {
                nResult = 5;
                break;
            }
        }
        int iWritten = nKind == ERR_LIMIT
                           ? fputs(check_message(nKind), fpErr)
                           : fprintf(fpErr, check_message(nKind),
                                     static_cast<int>(n));
        if (iWritten < 0 || !WriteRawLine(fpErr, szLine, iLen) ||
            (nKind != ERR_LIMIT && fputc('\n', fpErr) == EOF))
            return fail_at_once(7);
        iRejected++;
        if (nKind == ERR_LIMIT)
            bLimit = true;
    }
    // Both files are complete unless reading or writing them failed; an
    // incomplete one is dropped and the old file of that name stays.
    fclose(fpIn);
    if (!close_output(sfOut, nResult != 4 && nResult != 6) && nResult == 0)
        nResult = 6;
    if (fpErr != nullptr && !close_output(sfErr, nResult != 4) && nResult == 0)
        nResult = 7;
    if (iRejected > 0 && nResult != 5 && nResult != 7)
        return 9;
    return nResult;
}

} // namespace

LONG henkan_shori(const char *lpLine, LONG iLen, char *lpszOut)
{
    LONG nErr = 0;
    LONG o = 0;
    bool bSep = false;
    for (LONG i = 0; i < iLen;) {
        BYTE c = static_cast<BYTE>(lpLine[i]);
        if (c == '\n' || c == 0x1A || c == 0x00)
            break;
        WORD w;
        if (ismbblead(c) && i + 1 < iLen &&
            ismbbtrail(static_cast<BYTE>(lpLine[i + 1]))) {
            w = get_char(lpLine + i);
            i += 2;
        } else {
            unsigned int f = mbbtombc(c);
            if (f == c) {
                nErr = ERR_HENKAN;
                break;
            }
            w = static_cast<WORD>(f);
            i++;
        }
        // A separate voicing mark joins its kana in the headword, as the
        // engine joins it in every search word: カ゛ stored unjoined could
        // never be found.
        WORD wJoined = !bSep && o >= 2 ? JoinVoicingMark(get_char(lpszOut + o - 2), w) : 0;
        if (wJoined != 0) {
            put_char(lpszOut + o - 2, wJoined);
            continue;
        }
        if (w == KEM_SEP) {
            if (bSep) {
                nErr = ERR_SEP_MULTI;
                break;
            }
            bSep = true;
        }
        put_char(lpszOut + o, w);
        o += 2;
    }
    if (nErr == 0 && !bSep)
        nErr = ERR_SEP_NONE;
    lpszOut[o++] = '\n';
    lpszOut[o] = '\0';
    return nErr;
}

void kaigyou_check(char *lpszLine)
{
    const char *src = lpszLine;
    char *dst = lpszLine;
    char *lpImi = nullptr; // first byte of the meaning once the separator passed
    while (src[0] != '\n' && src[0] != '\0' && src[1] != '\0') {
        WORD w = get_char(src);
        src += 2;
        if (w == KEM_KAIGYOU) {
            if (lpImi == nullptr || dst == lpImi ||
                get_char(dst - 2) == KEM_KAIGYOU)
                continue;
        }
        // A mark dropped from the headword may leave a voicing mark beside
        // its kana: join them as the conversion joins them, or the checked
        // text would check into another headword the next time.
        WORD wJoined = lpImi == nullptr && dst > lpszLine ? JoinVoicingMark(get_char(dst - 2), w) : 0;
        if (wJoined != 0) {
            put_char(dst - 2, wJoined);
            continue;
        }
        put_char(dst, w);
        dst += 2;
        if (w == KEM_SEP && lpImi == nullptr)
            lpImi = dst;
    }
    if (lpImi != nullptr && dst > lpImi && get_char(dst - 2) == KEM_KAIGYOU)
        dst -= 2;
    *dst++ = '\n';
    *dst = '\0';
}

LONG midasi_kensa(const char *lpszLine, LONG *lpImi)
{
    bool bKigouOnly = true;
    LONG iChars = 0;
    LONG i = 0;
    for (; lpszLine[i] != '\n' && lpszLine[i] != '\0'; i += 2) {
        WORD w = get_char(lpszLine + i);
        if (w == KEM_SEP)
            break;
        bool bLetter = IsMidasiLetter(w);
        if (!bLetter && !ismbcsymbol(w) && w != KEM_SPACE)
            return ERR_MIDASI_CHAR;
        if (bLetter && !is_key_skip(w))
            bKigouOnly = false;
        if (++iChars > MIDASI_CHARS_MAX)
            return ERR_MIDASI_LONG;
    }
    *lpImi = lpszLine[i] == '\n' || lpszLine[i] == '\0' ? i : i + 2;
    if (iChars == 0)
        return ERR_MIDASI_NONE;
    if (bKigouOnly)
        return ERR_KIGOU_ONLY;
    return 0;
}

LONG imi_kensa(const char *lpszImi)
{
    LONG iChars = 0;
    for (LONG i = 0; lpszImi[i] != '\n' && lpszImi[i] != '\0'; i += 2) {
        BYTE lead = static_cast<BYTE>(lpszImi[i]);
        BYTE trail = static_cast<BYTE>(lpszImi[i + 1]);
        if (lead >= 0x85 && lead <= 0x86 && trail >= 0x40 && trail <= 0x9E)
            return ERR_IMI_HANKAKU;
        if (++iChars > IMI_CHARS_MAX)
            return ERR_IMI_LONG;
    }
    return iChars == 0 ? ERR_IMI_NONE : 0;
}

LONG kensu_yomi(LPCSTR lpszDic, LONG *lpCount)
{
    *lpCount = 0;
    if (lpszDic == nullptr || lpszDic[0] == '\0')
        return 0;
    FILE *fp = open_file(lpszDic, "rb");
    if (fp == nullptr)
        return 0;
    // Only a user dictionary's header gives a count; four arbitrary bytes of
    // some other file would let the limit be passed or reject every line.
    BYTE h[kOptHdrCount + 4];
    bool bOk = fseek(fp, kOptHeaderOffset, SEEK_SET) == 0 &&
               fread(h, 1, sizeof h, fp) == sizeof h;
    fclose(fp);
    if (!bOk || !OptHeaderFormat(h) || !OptHeaderUser(h))
        return 3;
    LONG lCount = static_cast<LONG>(OptHeaderCount(h));
    if (lCount < 0 || lCount > RECORDS_MAX)
        return 3;
    *lpCount = lCount;
    return 0;
}

LONG TextCheck(LPCSTR lpszInput, LPCSTR lpszDic, LPCSTR lpszOutput,
               LPCSTR lpszErr)
{
    return check_shori(lpszInput, lpszDic, lpszOutput, lpszErr, true);
}

LONG Check2(LPCSTR lpszInput, LPCSTR lpszDic, LPCSTR lpszOutput,
            LPCSTR lpszErr)
{
    return check_shori(lpszInput, lpszDic, lpszOutput, lpszErr, false);
}
