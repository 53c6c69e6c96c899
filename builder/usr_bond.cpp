// Joins the identification text, the header block and the three areas,
// masked, into one user dictionary file.
#include <stdio.h>
#include <string.h>

#include "kembuilder.h"
#include "kemmask.h"
#include "kemudutl.h"

namespace {

// The maker's notice padded to 30 bytes, then the format version.
const char kIdText[DIC_ID_SIZE + 1] =
    "KEM User Dictionary (C) 1995  "
    "v.1.00    ";

// "ユーザー辞書" in Shift-JIS.
const char kUserDic[] = "\x83\x86\x81[\x83" "U\x81[\x8E\xAB\x8F\x91";

// Module-wide like every builder buffer: calls must not overlap.
BYTE aCopy[2048];

// Appends one work file to the dictionary, masked; 0, 84 or 85.
LONG CopyArea(FILE *fpDic, LPCSTR lpszWork, LONG *lpSize)
{
    FILE *fp = open_file(lpszWork, "rb");
    if (fp == nullptr)
        return 84;
    LONG lSize = 0;
    for (;;) {
        size_t n = fread(aCopy, 1, sizeof aCopy, fp);
        if (n == 0)
            break;
        for (size_t i = 0; i < n; i++)
            aCopy[i] ^= KEM_DATA_MASK;
        if (!write_bytes(fpDic, aCopy, n)) {
            fclose(fp);
            return 85;
        }
        lSize += static_cast<LONG>(n);
    }
    bool bErr = ferror(fp) != 0;
    fclose(fp);
    if (bErr)
        return 84;
    *lpSize = lSize;
    return 0;
}

} // namespace

LONG usr_bond(FILE *fp, LPCSTR lpszIdx, LPCSTR lpszMidasi, LPCSTR lpszImi)
{
    auto finish = [&](LONG nCode) {
        if (fflush(fp) != 0 && nCode == 0)
            nCode = 85;
        return nCode;
    };
    if (!write_bytes(fp, kIdText, DIC_ID_SIZE))
        return finish(82);

    BYTE aHeader[DIC_HEADER_SIZE];
    memset(aHeader, 0, sizeof aHeader);
    memcpy(aHeader, kUserDic, 12);
    aHeader[12] = '$';
    memset(aHeader + 13, ' ', 25);
    aHeader[kOptHdrMark] = KEM_DATA_MASK;
    aHeader[kOptHdrKind] = 0xFF; // FF FF: a user dictionary
    aHeader[kOptHdrKind + 1] = 0xFF;
    aHeader[kOptHdrFormat] = 0x01;
    aHeader[kOptHdrFormat + 1] = 0x01;
    aHeader[kOptHdrFormat + 2] = 0x00;
    if (!write_bytes(fp, aHeader, sizeof aHeader))
        return finish(83);

    const BYTE aRoom[12] = {};
    if (!write_bytes(fp, aRoom, sizeof aRoom))
        return finish(85);

    LPCSTR aWork[3] = {lpszIdx, lpszMidasi, lpszImi};
    LONG aSize[3] = {};
    for (int i = 0; i < 3; i++) {
        LONG nCode = CopyArea(fp, aWork[i], &aSize[i]);
        if (nCode != 0)
            return finish(nCode);
    }

    BYTE aSizes[12];
    for (int i = 0; i < 3; i++) {
        uint32_t u = static_cast<uint32_t>(aSize[i]);
        for (int k = 0; k < 4; k++)
            aSizes[i * 4 + k] =
                static_cast<BYTE>(((u >> (8 * k)) & 0xFF) ^ KEM_DATA_MASK);
    }
    if (fseek(fp, DIC_SIZES_OFFSET, SEEK_SET) != 0 ||
        !write_bytes(fp, aSizes, sizeof aSizes))
        return finish(85);
    return finish(0);
}
