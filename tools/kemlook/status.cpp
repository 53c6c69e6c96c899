/*
 * Reports on a dictionary directory. PrintStatus opens the set once and walks kDicFiles, reading
 * each file's handle field out of KEMFHDL by byte offset to tell whether that file opened. For a
 * file that did not open, Diagnose examines it on disk to name a cause. For one that did, it
 * prints the stamp and the area offsets and sizes held in the handle. It ends by listing which
 * dictionaries can be searched, given the files each needs, and closes the handle.
 */
#include "status.h"

#include <sys/stat.h>

#include <cstring>

#include "dic_layout.h"
#include "kemdll.h"

namespace {

// Why a file did not open, found by looking at it the way the engine does.
std::string Diagnose(const std::string &path, const DICFILELAYOUT &file) {
    // The checks run in order: existence, file type, readability, stamp, header length. The first
    // one that fails names the cause.
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return "missing (no such file)";
    if (!S_ISREG(st.st_mode))
        return "unusable (not a regular file)";
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "unreadable (permission denied?)";
    // The extra zeroed byte terminates the stamp for strcmp and std::string.
    char stamp[kStampSize + 1] = {};
    bool haveStamp = std::fseek(f, kStampOffset, SEEK_SET) == 0 &&
                     std::fread(stamp, 1, kStampSize, f) == kStampSize;
    std::fclose(f);
    // The header must reach past the size table at 4 bytes per entry; for example, iSizes 3 needs
    // kSizeTableOffset + 12 bytes.
    long need = kSizeTableOffset + 4L * file.iSizes;
    if (file.bStamped && !haveStamp)
        return "unusable (too short to hold a version stamp)";
    // strcmp orders stamps byte by byte, so a stamp counts as older only by that ordering.
    if (file.bStamped && std::strcmp(stamp, kMinimumStamp) < 0)
        return "stale (version stamp \"" + std::string(stamp) + "\" is older than \"" +
               kMinimumStamp + "\")";
    if (st.st_size < need)
        return "unusable (header cut short: " + std::to_string(st.st_size) + " of " +
               std::to_string(need) + " bytes)";
    // When every other check passes, the size table is the only cause left.
    return "unusable (corrupt area size table)";
}

std::string StampOf(const std::string &path) {
    char stamp[kStampSize + 1] = {};
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "";
    // A failed seek or a short read leaves the stamp empty rather than partly filled.
    if (std::fseek(f, kStampOffset, SEEK_SET) != 0 || std::fread(stamp, 1, kStampSize, f) != kStampSize)
        stamp[0] = '\0';
    std::fclose(f);
    std::string s(stamp);
    // Trailing spaces are trimmed, so a padded stamp prints without them.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

LONG FieldAt(const KEMFHDL &fh, size_t offset) {
    LONG v;
    // memcpy reads the LONG at any offset without depending on its alignment.
    std::memcpy(&v, reinterpret_cast<const char *>(&fh) + offset, sizeof v);
    return v;
}

} // namespace

int PrintStatus(const std::string &dir, FILE *out) {
    KEMFHDL fh;
    std::memset(&fh, 0, sizeof fh);
    LONG result = OpenKemdic(&fh, dir.c_str());
    std::fprintf(out, "Dictionary directory: %s\n", dir.c_str());

    bool open[DIC_COUNT];
    for (int f = 0; f < DIC_COUNT; ++f) {
        const DICFILELAYOUT &file = kDicFiles[f];
        char path[4096];
        BuildDicPath(path, sizeof path, dir.c_str(), file.lpszName);
        // A handle field of -1 means the engine did not open that file.
        open[f] = FieldAt(fh, file.nHandleField) != -1;
        if (!open[f]) {
            // A missing KEMDICKP is reported as optional, not as an error.
            if (f == DIC_KEMDICKP)
                std::fprintf(out, "  %-9s not installed (optional component data): %s\n",
                             file.lpszName, Diagnose(path, file).c_str());
            else
                std::fprintf(out, "  %-9s ERROR: %s\n", file.lpszName, Diagnose(path, file).c_str());
            continue;
        }
        if (file.bStamped)
            std::fprintf(out, "  %-9s opened, stamp \"%s\"\n", file.lpszName, StampOf(path).c_str());
        else
            std::fprintf(out, "  %-9s opened (no stamp)\n", file.lpszName);
        for (int i = 0; i < file.iAreas; ++i) {
            LONG a = file.aAreas[i];
            // Area tops are consecutive 4-byte LONGs from lWd1TopAddr, indexed by the area number
            // minus AREA_FIXED_FIRST.
            LONG top = FieldAt(fh, offsetof(KEMFHDL, lWd1TopAddr) + 4u * static_cast<size_t>(a - AREA_FIXED_FIRST));
            // A file with no size table has each area running to the end of the file, so only its
            // top is printed.
            if (file.iSizes == 0) {
                std::fprintf(out, "      %-6s from offset %d to the end of the file\n", AreaName(a), top);
                continue;
            }
            // Areas after AREA_WAEI sit two slots lower in the size table than in the top table:
            // area AREA_WAEI + 1 reads size index (AREA_WAEI + 1 - AREA_FIXED_FIRST) - 2.
            size_t sizeIndex = static_cast<size_t>(a - AREA_FIXED_FIRST) - (a > AREA_WAEI ? 2u : 0u);
            LONG size = FieldAt(fh, offsetof(KEMFHDL, lWd1Size) + 4u * sizeIndex);
            std::fprintf(out, "      %-6s %10d bytes at offset %d\n", AreaName(a), size, top);
        }
    }

    // Which dictionaries a user could search, from the files each needs.
    struct Dic { const char *name; int need1, need2; };
    // Dictionaries built from a single file name that file twice, so both needs test the same
    // entry.
    const Dic dics[] = {
        {"Kokugo (Japanese)", DIC_DOZURE04, DIC_KEMDIC01},
        {"Waei (Japanese-English)", DIC_DOZURE04, DIC_KEMDIC06},
        {"Eiwa (English-Japanese, idioms)", DIC_KEMDIC05, DIC_KEMDIC05},
        {"Kanwa (kanji)", DIC_KEMDIC02, DIC_KEMDIC02},
    };
    std::fprintf(out, "Dictionaries:\n");
    for (const Dic &d : dics)
        std::fprintf(out, "  %-32s %s\n", d.name,
                     open[d.need1] && open[d.need2] ? "available" : "UNAVAILABLE");
    // The component-search line appears only when the kanji file opened.
    if (open[DIC_KEMDIC02])
        std::fprintf(out, "  %-32s %s\n", "Kanji component search",
                     open[DIC_KEMDICKP] ? "available" : "not installed");
    std::fprintf(out, "OpenKemdic: %d\n", result);
    CloseKemdic(&fh);
    // The exit status is 0 only when OpenKemdic returned 1.
    return result == 1 ? 0 : 1;
}
