/*
 * Converts EDICT text line by line into dictionary source, writing an entry only after the
 * compiler's own parser accepts the exact line it would emit, and counting every skipped line
 * under one reason. EdictLines decodes each line and drops the header, ParseEdictLine splits it,
 * and SourceLine or OptSourceLine renders it. The matching kemc parser then checks the rendered
 * line.
 */
#include "edict_import.h"

#include "count_report.h"
#include "edict_line.h"
#include "source_format.h"

namespace kemedict {

void ImportEdict(std::string_view eucText, std::string &source, EdictReport &report,
                 bool bOption) {
    // Both outputs are reset first, so a missing EUC-JP converter returns an empty source with
    // every count at zero, without even the comment line.
    report = EdictReport{};
    source.clear();
    EdictLines lines;
    if (!lines.Ready())
        return;
    source += "# Converted from EDICT (EUC-JP) by edict2kks.\n";
    lines.ForEach(eucText, [&](const std::string &utf8, bool bDecoded) {
        ++report.iLines;
        if (!bDecoded) {
            ++report.iBadEncoding;
            return;
        }
        EdictEntry e;
        if (!ParseEdictLine(utf8, e)) {
            ++report.iMalformed;
            return;
        }
        if (e.glosses.empty()) {
            ++report.iNoGloss;
            return;
        }
        // The option path returns on its own, so with bOption no line is ever checked against the
        // plain source parser.
        if (bOption) {
            const std::string optLine = OptSourceLine(e);
            kemc::OptEntry entry;
            const kemc::OptReject why = kemc::ParseOptLine(optLine, entry);
            if (why != kemc::OptReject::None) {
                // The reject reason's value indexes the count array, one slot per reason.
                ++report.optRejected[static_cast<size_t>(why)];
                return;
            }
            source += optLine;
            source += '\n';
            ++report.iWritten;
            return;
        }
        const std::string out = SourceLine(e);
        kemc::SourceEntry parsed;
        const kemc::Reject why = kemc::ParseSourceLine(out, parsed);
        if (why != kemc::Reject::None) {
            ++report.rejected[static_cast<size_t>(why)];
            return;
        }
        source += out;
        source += '\n';
        ++report.iWritten;
    });
}

void PrintEdictReport(const EdictReport &r, std::FILE *to) {
    PrintCounts(to, {{"entries read", r.iLines},
                     {"entries written", r.iWritten},
                     {"skipped, not EUC-JP", r.iBadEncoding},
                     {"skipped, not an EDICT line", r.iMalformed},
                     {"skipped, no gloss", r.iNoGloss}});
    // Reason 0 is never printed, and neither is any reason whose count is zero.
    for (size_t i = 1; i < kemc::kOptRejectCount; ++i) {
        if (r.optRejected[i] != 0)
            std::fprintf(to, "skipped, %s: %zu\n",
                         kemc::OptRejectName(static_cast<kemc::OptReject>(i)), r.optRejected[i]);
    }
    for (size_t i = 1; i < kemc::kRejectCount; ++i) {
        if (r.rejected[i] != 0)
            std::fprintf(to, "skipped, %s: %zu\n", kemc::RejectName(static_cast<kemc::Reject>(i)),
                         r.rejected[i]);
    }
}

} // namespace kemedict
