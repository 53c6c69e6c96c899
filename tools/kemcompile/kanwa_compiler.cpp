/*
 * Turns kanji source text into the Kanwa areas of a set and writes them out: CompileKanwa parses,
 * keeps the line count and rejects in the report, then builds the areas, and WriteKanwaFiles
 * writes either a complete set or only kemdic02 and kemdickp.
 */
#include "kanwa_compiler.h"

#include <sys/stat.h>

#include "dic_layout.h"

namespace kemc {

bool CompileKanwa(std::string_view text, DicSet &set, KanwaReport &report,
                  std::string &error) {
    KanwaSource src = ParseKanwaSource(text);
    report.iLines = src.iLines;
    report.rejected = src.rejected;
    // Rejected lines never fail the compile; only the area build decides the result.
    return BuildKanwaAreas(src, set.areas, report.counts, error);
}

bool WriteKanwaFiles(const std::string &dir, const DicSet &set, std::string &error) {
    struct stat st;
    // A missing dozure04 is taken to mean no set is present yet.
    if (stat((dir + "/dozure04").c_str(), &st) != 0) {
        DicSet base = EmptyDicSet();
        // The kanji entry asks the notation indexes about every kanji, so
        // even an empty set needs complete (all "none") index tables.
        const size_t cells = (5 + 69) * 94;
        // Three bytes for each of (5 + 69) * 94 = 6956 cells, so 20868 bytes of 0xFF in each
        // table.
        base.areas[AREA_HWDI].assign(3 * cells, 0xFF);
        base.areas[AREA_BHWDI].assign(3 * cells, 0xFF);
        for (const auto &[area, bytes] : set.areas)
            base.areas[area] = bytes;
        base.bWithKP = set.bWithKP;
        return WriteDicSet(dir, base, kCurrentStamp, error);
    }
    AreaMap kanwa, kp;
    for (const auto &[area, bytes] : set.areas) {
        // Only areas in the ranges KWO1..KW and KWKP1..KWKBI are written on this path; any other
        // area in set is dropped.
        if (area >= AREA_KWO1 && area <= AREA_KW)
            kanwa[area] = bytes;
        else if (area >= AREA_KWKP1 && area <= AREA_KWKBI)
            kp[area] = bytes;
    }
    if (!WriteDicFile(dir, DIC_KEMDIC02, kanwa, kCurrentStamp, error))
        return false;
    return !set.bWithKP || WriteDicFile(dir, DIC_KEMDICKP, kp, kCurrentStamp, error);
}

void PrintKanwaReport(const KanwaReport &report, std::FILE *to) {
    std::fprintf(to, "lines: %zu\nrejected: %zu\n", report.iLines, report.rejected.size());
    for (size_t i = 0; i < report.rejected.size() && i < 20; ++i)
        std::fprintf(to, "  %s\n", report.rejected[i].c_str());
    const KanwaCounts &c = report.counts;
    std::fprintf(to, "kanji: %zu\nradicals: %zu\nreadings: %zu\ncomponents: %zu\n"
                     "shortened texts: %zu\nreference characters: %zu\n",
                 c.iKanji, c.iRadicals, c.iReadings, c.iComponents, c.iCutTexts, c.iReferences);
    if (c.iCutReferences)
        std::fprintf(to, "reference characters left out (palette full): %zu\n", c.iCutReferences);
}

} // namespace kemc
