#include "kokuwa_compiler.h"

#include <fstream>
#include <sstream>

namespace kemc {

std::vector<SourceEntry> ParseSource(std::string_view text, KokuWaReport &report) {
    std::vector<SourceEntry> entries;
    size_t iLine = 0;
    size_t start = 0;
    // Editors on some systems start UTF-8 files with a byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        start = 3;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++iLine;
        if (IsIgnoredLine(line))
            continue;
        ++report.iLines;
        SourceEntry e;
        const Reject why = ParseSourceLine(line, e);
        if (why != Reject::None) {
            ++report.rejected[static_cast<size_t>(why)];
            continue;
        }
        e.iLine = iLine;
        report.iDroppedDerived += e.iDroppedDerived;
        report.iRepeatForms += e.iRepeatForms;
        entries.push_back(std::move(e));
    }
    return entries;
}

bool CompileKokuWa(std::string_view text, DicSet &set, KokuWaReport &report,
                   std::string &error) {
    report = KokuWaReport{};
    const std::vector<SourceEntry> entries = ParseSource(text, report);
    KokuWaAreas areas;
    if (!BuildKokuWaAreas(entries, areas, report.counts, error))
        return false;
    report.rejected[static_cast<size_t>(Reject::AreaFull)] += report.counts.iAreaFull;
    set = EmptyDicSet();
    AddKokuWaAreas(areas, set);
    return true;
}

bool ReadWholeFile(const std::string &path, std::string &out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

void PrintKokuWaReport(const KokuWaReport &r, std::FILE *to) {
    size_t skipped = 0;
    for (size_t n : r.rejected)
        skipped += n;
    std::fprintf(to, "headword lines read: %zu\n", r.iLines);
    std::fprintf(to, "headwords written: %zu (with Waei meaning: %zu)\n",
                 r.counts.iHeadwords, r.counts.iWaei);
    std::fprintf(to, "notation records: %zu (derived: %zu)\n", r.counts.iNotations,
                 r.counts.iDerived);
    std::fprintf(to, "lines skipped: %zu\n", skipped);
    for (size_t i = 1; i < kRejectCount; ++i) {
        if (r.rejected[i] != 0)
            std::fprintf(to, "  %s: %zu\n", RejectName(static_cast<Reject>(i)), r.rejected[i]);
    }
    if (r.iDroppedDerived != 0)
        std::fprintf(to, "derived notations dropped (no Waei meaning): %zu\n", r.iDroppedDerived);
    // The engine finds the first Waei headword by scanning Wd for one.
    if (r.counts.iHeadwords != 0 && r.counts.iWaei == 0)
        std::fprintf(to, "warning: no headword has a Waei meaning\n");
    if (r.iRepeatForms != 0)
        std::fprintf(to, "notations added with 々 written out: %zu\n", r.iRepeatForms);
}

} // namespace kemc
