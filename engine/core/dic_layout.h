// Layout of the fixed dictionary files: the file names, where the version
// stamp and the area size table lie, and the order of the areas in each file.
// The dictionary compiler writes files by this table and the engine opens
// them by it.
#ifndef KEM_ENGINE_DIC_LAYOUT_H
#define KEM_ENGINE_DIC_LAYOUT_H

#include <cstddef>

#include "kemwsub.h"

constexpr long kStampOffset = 30;  // 10 plain bytes; kemdickp has none
constexpr long kStampSize = 10;
constexpr long kSizeTableOffset = 40;
constexpr char kMinimumStamp[] = "v.3.00    ";

struct DICFILELAYOUT {
    const char *lpszName;    // file name in the dictionary directory
    size_t nHandleField;     // offset of its HFILE in KEMFHDL
    bool bStamped;
    int iSizes;              // entries in the size table (k)
    long lFirstArea;         // file offset of the first area
    LONG aAreas[18];         // area numbers in size-table (= file) order
    int iAreas;              // areas in the file (k, or 1 for Imi / Waei)
};

enum { DIC_KEMDIC01, DIC_KEMDIC06, DIC_DOZURE04, DIC_KEMDIC05, DIC_KEMDIC02,
       DIC_KEMDICKP, DIC_COUNT };

inline constexpr DICFILELAYOUT kDicFiles[DIC_COUNT] = {
    {"kemdic01", offsetof(KEMFHDL, hKemdic01), true, 0, 44, {AREA_IMI}, 1},
    {"kemdic06", offsetof(KEMFHDL, hKemdic06), true, 0, 44, {AREA_WAEI}, 1},
    {"dozure04", offsetof(KEMFHDL, hDozure04), true, 10, 80,
     {AREA_WD, AREA_WDH, AREA_BWDM, AREA_BHWD, AREA_WD2, AREA_BWD2, AREA_WD1,
      AREA_BWD1, AREA_HWDI, AREA_BHWDI},
     10},
    {"kemdic05", offsetof(KEMFHDL, hKemdic05), true, 13, 92,
     {AREA_EE3, AREA_EGM3, AREA_EH3, AREA_EM2, AREA_EE2, AREA_EGM2, AREA_EH2,
      AREA_EM1, AREA_EE1, AREA_EGM1, AREA_EH1, AREA_EKAN, AREA_EEIG},
     13},
    {"kemdic02", offsetof(KEMFHDL, hKemdic02), true, 18, 112,
     {AREA_KWO3, AREA_KWP3, AREA_KWS2, AREA_KWB2, AREA_KWO2, AREA_KWP2,
      AREA_KWBK2, AREA_KWBY2, AREA_KWO1, AREA_KWP1, AREA_KWS1, AREA_KWBK1,
      AREA_KWBY1, AREA_KWB1, AREA_KWBDI, AREA_KWBD, AREA_KWJ, AREA_KW},
     18},
    {"kemdickp", offsetof(KEMFHDL, hKemdicKP), false, 3, 52,
     {AREA_KWKP1, AREA_KWKP2, AREA_KWKBI}, 3},
};

// Short name of an area ("Wd", "Kwkbi", "OJ1" ...), for reports.
inline const char *AreaName(LONG nHdl) {
    static const char *const kFixed[] = {
        "Wd1",  "Wd2",   "Wd",    "Wdh",   "Bwd1",  "Bwd2", "Bwdm", "Hwdi",
        "Bhwdi", "Bhwd", "Imi",   "Waei",  "Em1",   "Em2",  "Egm1", "Egm2",
        "Egm3", "Eh1",   "Eh2",   "Eh3",   "Eeig",  "Ee1",  "Ee2",  "Ee3",
        "Ekan", "Kwo1",  "Kwo2",  "Kwo3",  "Kwp1",  "Kwp2", "Kwp3", "Kws1",
        "Kws2", "Kwbk1", "Kwbk2", "Kwby1", "Kwby2", "Kwb1", "Kwb2", "Kwbdi",
        "Kwbd", "Kwj",   "Kw",    "Kwkp1", "Kwkp2", "Kwkbi"};
    static const char *const kOption[] = {"OGaiji", "OJ1", "OJ2",  "OJM",
                                          "OG1",    "OG2", "OGM",  "OImi",
                                          "OHJ1",   "OHJD", "OHG1", "OHGD"};
    if (nHdl >= AREA_FIXED_FIRST && nHdl <= AREA_FIXED_LAST)
        return kFixed[nHdl - AREA_FIXED_FIRST];
    LONG rest = nHdl % 100;
    if (nHdl > 100 && nHdl < 500 && rest >= 1 && rest <= 12)
        return kOption[rest - 1];
    return "?";
}

#endif
