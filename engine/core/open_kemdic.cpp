// Opening and closing the dictionary set: one step per file, and the two
// exports that run them in order.
#include <climits>
#include <cstring>

#include "area_table.h"
#include "dic_layout.h"
#include "file_layer.h"
#include "kemwsub.h"

namespace {

constexpr LONG kPathMax = 4096;

HFILE GetHandle(const KEMFHDL *lpFH, int nFile) {
    return GetFhdlLong(lpFH, kDicFiles[nFile].nHandleField);
}

void SetHandle(KEMFHDL *lpFH, int nFile, HFILE hFile) {
    SetFhdlLong(lpFH, kDicFiles[nFile].nHandleField, hFile);
}

// Reads the version stamp directly (it is the one unmasked field) and
// compares it as a string with the oldest supported one.
bool StampAccepted(HFILE hFile) {
    char szStamp[kStampSize + 1] = {};
    if (KemFileSeek(hFile, kStampOffset, 0) != 1 ||
        KemFileRead(hFile, szStamp, kStampSize) != kStampSize)
        return false;
    szStamp[kStampSize] = '\0';
    return std::strcmp(szStamp, kMinimumStamp) >= 0;
}

// Reads the masked little-endian size table and places the areas back to
// back from the file's first-area offset.
bool ReadAreaTable(LPKEMFHDL lpFH, const DICFILELAYOUT &file, HFILE hFile) {
    // A header cut short inside the size table is corrupt, not a file with
    // empty areas.
    if (KemFileSize(hFile) < kSizeTableOffset + 4L * file.iSizes)
        return false;
    if (KemFileSeek(hFile, kSizeTableOffset, 0) != 1)
        return false;
    int64_t lTop = file.lFirstArea;
    for (int i = 0; i < file.iSizes; ++i) {
        LONG nArea = file.aAreas[i];
        unsigned char b[4] = {};
        if (ReadKemdic(nArea, reinterpret_cast<char *>(b), 4, lpFH) != 1)
            return false;
        uint32_t lSize = GetLE32(b);
        // Offsets are 32-bit signed in the table; an area beyond that
        // cannot be addressed and marks the header as corrupt.
        if (lTop + lSize > INT32_MAX)
            return false;
        SetFhdlLong(lpFH, FixedTopField(nArea), static_cast<LONG>(lTop));
        SetFhdlLong(lpFH, FixedSizeField(nArea), static_cast<LONG>(lSize));
        lTop += lSize;
    }
    return true;
}

// The common open step. Returns 1, -1 when the file cannot be opened, -2 when
// its stamp or header is unusable (the caller then closes it).
LONG OpenDicFile(LPKEMFHDL lpFH, LPCSTR lpszPath, int nFile) {
    const DICFILELAYOUT &file = kDicFiles[nFile];
    char szName[kPathMax];
    HFILE hFile = -1;
    if (BuildDicPath(szName, kPathMax, lpszPath, file.lpszName))
        hFile = KemFileOpen(szName);
    SetHandle(lpFH, nFile, hFile);
    if (hFile == -1)
        return -1;
    if (file.bStamped && !StampAccepted(hFile))
        return -2;
    for (int i = 0; i < file.iAreas; ++i)
        SetFhdlLong(lpFH, FixedHdlField(file.aAreas[i]), file.aAreas[i]);
    if (file.iSizes == 0) {
        // Imi and Waei start at a fixed offset and run to the end of file.
        SetFhdlLong(lpFH, FixedTopField(file.aAreas[0]),
                    static_cast<LONG>(file.lFirstArea));
        return 1;
    }
    return ReadAreaTable(lpFH, file, hFile) ? 1 : -2;
}

LONG CloseDicFile(LPKEMFHDL lpFH, int nFile) {
    return KemFileClose(GetHandle(lpFH, nFile)) == 1 ? 1 : -1;
}

// Marks the component areas as not installed, which the kanji search
// checks before using them.
void MarkKPAbsent(LPKEMFHDL lpFH) {
    lpFH->nKwkp1Hdl = -1;
    lpFH->nKwkp2Hdl = -1;
    lpFH->nKwkbiHdl = -1;
}

} // namespace

bool BuildDicPath(char *lpszOut, LONG iOutSize, LPCSTR lpszPath,
                  LPCSTR lpszName) {
    size_t lDir = lpszPath ? std::strlen(lpszPath) : 0;
    size_t lName = std::strlen(lpszName);
    // A trailing separator of either kind is the same as none.
    if (lDir > 0 && (lpszPath[lDir - 1] == '/' || lpszPath[lDir - 1] == '\\'))
        --lDir;
    // Empty directory: the name alone, relative to the current directory,
    // unless the directory was just "/" (the root).
    bool bRoot = lDir == 0 && lpszPath && lpszPath[0] == '/';
    size_t lSep = (lDir > 0 || bRoot) ? 1 : 0;
    if (lDir + lSep + lName + 1 > static_cast<size_t>(iOutSize))
        return false;
    std::memcpy(lpszOut, lpszPath, lDir);
    if (lSep)
        lpszOut[lDir] = '/';
    std::memcpy(lpszOut + lDir + lSep, lpszName, lName + 1);
    return true;
}

LONG OpenKokuImi(LPKEMFHDL lpFH, LPCSTR lpszPath) { return OpenDicFile(lpFH, lpszPath, DIC_KEMDIC01); }
LONG OpenWaeiImi(LPKEMFHDL lpFH, LPCSTR lpszPath) { return OpenDicFile(lpFH, lpszPath, DIC_KEMDIC06); }
LONG OpenKokuWaIdx(LPKEMFHDL lpFH, LPCSTR lpszPath) { return OpenDicFile(lpFH, lpszPath, DIC_DOZURE04); }
LONG OpenEiwa(LPKEMFHDL lpFH, LPCSTR lpszPath) { return OpenDicFile(lpFH, lpszPath, DIC_KEMDIC05); }
LONG OpenKanwa(LPKEMFHDL lpFH, LPCSTR lpszPath) { return OpenDicFile(lpFH, lpszPath, DIC_KEMDIC02); }

LONG OpenKP(LPKEMFHDL lpFH, LPCSTR lpszPath) {
    LONG nRet = OpenDicFile(lpFH, lpszPath, DIC_KEMDICKP);
    if (nRet == -1)
        MarkKPAbsent(lpFH);
    return nRet;
}

LONG CloseKokuImi(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_KEMDIC01); }
LONG CloseWaeiImi(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_KEMDIC06); }
LONG CloseKokuWaIdx(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_DOZURE04); }
LONG CloseEiwa(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_KEMDIC05); }
LONG CloseKanwa(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_KEMDIC02); }
LONG CloseKP(LPKEMFHDL lpFH) { return CloseDicFile(lpFH, DIC_KEMDICKP); }

extern "C" KEMAPI LONG OpenKemdic(LPKEMFHDL lpFH, LPCSTR lpszPath) {
    if (!lpFH)
        return -1;
    static LONG (*const kOpen[DIC_COUNT])(LPKEMFHDL, LPCSTR) = {
        OpenKokuImi, OpenWaeiImi, OpenKokuWaIdx, OpenEiwa, OpenKanwa, OpenKP};
    static LONG (*const kClose[DIC_COUNT])(LPKEMFHDL) = {
        CloseKokuImi, CloseWaeiImi, CloseKokuWaIdx, CloseEiwa, CloseKanwa, CloseKP};

    // The fixed files; an unusable one is closed and marked -1.
    bool bAllOpen = true;
    for (int i = 0; i < DIC_COUNT; ++i) {
        LONG nRet = kOpen[i](lpFH, lpszPath);
        if (nRet == -2) {
            kClose[i](lpFH);
            SetHandle(lpFH, i, -1);
            if (i == DIC_KEMDICKP)
                MarkKPAbsent(lpFH); // its area numbers were already set
        }
        if (i != DIC_KEMDICKP && nRet != 1)
            bAllOpen = false;
    }

    // The configured option dictionaries.
    const char *const apszOpt[4] = {lpFH->szOpt1Name, lpFH->szOpt2Name,
                                    lpFH->szOpt3Name, lpFH->szOpt4Name};
    for (LONG n = 1; n <= 4; ++n) {
        const char *lpszName = apszOpt[n - 1];
        // The name field is a fixed buffer that the caller may have filled
        // to the brim: never read past it.
        if (memchr(lpszName, '\0', sizeof lpFH->szOpt1Name) == nullptr ||
            lpszName[0] == '\0') {
            lpFH->hKemOption[n - 1] = -1;
            if (lpszName[0] != '\0')
                bAllOpen = false;
            continue;
        }
        char szName[kPathMax];
        LONG nRet = -1;
        if (BuildDicPath(szName, kPathMax, lpszPath, lpszName))
            nRet = OpenOption(lpFH, szName, n);
        if (nRet == -2 || nRet == -3)
            CloseOption(lpFH, n);
        if (nRet != 1) {
            // Also after -1, so that nothing this open did not open is ever
            // handed to a close.
            lpFH->hKemOption[n - 1] = -1;
            bAllOpen = false;
        }
    }
    return bAllOpen ? 1 : -1;
}

extern "C" KEMAPI LONG CloseKemdic(LPKEMFHDL lpFH) {
    if (!lpFH)
        return -1;
    static LONG (*const kClose[DIC_COUNT])(LPKEMFHDL) = {
        CloseKokuImi, CloseWaeiImi, CloseKokuWaIdx, CloseEiwa, CloseKanwa, CloseKP};
    bool bAllClosed = true;
    for (int i = 0; i < DIC_COUNT; ++i) {
        if (GetHandle(lpFH, i) != -1 && kClose[i](lpFH) != 1)
            bAllClosed = false;
    }
    for (LONG n = 1; n <= 4; ++n) {
        if (lpFH->hKemOption[n - 1] != -1 && CloseOption(lpFH, n) != 1)
            bAllClosed = false;
    }
    return bAllClosed ? 1 : -1;
}
