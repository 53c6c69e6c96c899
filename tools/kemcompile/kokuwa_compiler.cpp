/*
 * Compiles a Japanese dictionary source into a dictionary set. SourceParser takes each line, skips
 * ignored ones, counts rejected lines by reason in the report, and hands accepted entries on.
 * ParseSource collects those entries in a vector. The compile functions instead feed them straight
 * into a KokuWaIntake in source order, then call BuildSet to finish the areas and place them in a
 * fresh set.
 */
#include "kokuwa_compiler.h"

#include <functional>

namespace kemc {

namespace {

// Parses the lines of a source one by one, handing each entry on.
class SourceParser {
public:
    SourceParser(std::function<void(SourceEntry &&)> take, KokuWaReport &report)
        : take_(std::move(take)), report_(report) {}
    void operator()(std::string_view line) {
        // Editors on some systems start UTF-8 files with a byte order mark.
        if (iLine_ == 0 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        // Counted before the ignored-line test, so e.iLine is the entry's line number in the
        // source, comments and blank lines included.
        ++iLine_;
        if (IsIgnoredLine(line))
            return;
        ++report_.iLines;
        SourceEntry e;
        const Reject why = ParseSourceLine(line, e);
        if (why != Reject::None) {
            // The reject enum's value is the counter's index.
            ++report_.rejected[static_cast<size_t>(why)];
            return;
        }
        e.iLine = iLine_;
        report_.iDroppedDerived += e.iDroppedDerived;
        report_.iRepeatForms += e.iRepeatForms;
        take_(std::move(e));
    }

private:
    std::function<void(SourceEntry &&)> take_;
    KokuWaReport &report_;
    size_t iLine_ = 0;
};

// A parser that hands each entry straight to the areas being built.
SourceParser IntoAreas(KokuWaIntake &in, KokuWaReport &report) {
    return SourceParser([&in](SourceEntry &&e) { AddKokuWaHeadword(in, std::move(e)); }, report);
}

bool BuildSet(KokuWaIntake &in, DicSet &set, KokuWaReport &report, std::string &error) {
    KokuWaAreas areas;
    if (!FinishKokuWaAreas(in, areas, report.counts, error))
        return false;
    // Headwords dropped because an area was full join the parse rejects, so the skipped total in
    // PrintKokuWaReport includes them.
    report.rejected[static_cast<size_t>(Reject::AreaFull)] += report.counts.iAreaFull;
    // Reset first, so only the Japanese areas are filled and every other dictionary stays empty.
    set = EmptyDicSet();
    AddKokuWaAreas(std::move(areas), set);
    return true;
}

} // namespace

std::vector<SourceEntry> ParseSource(std::string_view text, KokuWaReport &report) {
    std::vector<SourceEntry> entries;
    ForEachLine(text, SourceParser([&](SourceEntry &&e) { entries.push_back(std::move(e)); }, report));
    return entries;
}

bool CompileKokuWa(std::string_view text, DicSet &set, KokuWaReport &report,
                   std::string &error) {
    // Cleared so counts from an earlier call do not add up.
    report = KokuWaReport{};
    const KokuWaIntakePtr in = StartKokuWaAreas();
    // The parser keeps a reference to the intake, which lives until this function returns.
    ForEachLine(text, IntoAreas(*in, report));
    return BuildSet(*in, set, report, error);
}

bool CompileKokuWaFile(const std::string &path, DicSet &set, KokuWaReport &report,
                       std::string &error) {
    report = KokuWaReport{};
    const KokuWaIntakePtr in = StartKokuWaAreas();
    // On a read failure the report keeps whatever lines were counted before it.
    if (!ForEachFileLine(path, IntoAreas(*in, report))) {
        error = "cannot read " + path;
        return false;
    }
    return BuildSet(*in, set, report, error);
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
