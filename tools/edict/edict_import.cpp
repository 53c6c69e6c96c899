#include "edict_import.h"

#include <iconv.h>

#include "edict_line.h"
#include "source_format.h"

namespace kemedict {

namespace {

bool EucToUtf8(iconv_t cd, std::string_view in, std::string &out) {
    out.assign(in.size() * 3 + 4, '\0');
    char *pin = const_cast<char *>(in.data());
    char *pout = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
        return false;
    out.resize(out.size() - outLeft);
    return true;
}

} // namespace

void ImportEdict(std::string_view eucText, std::string &source, EdictReport &report,
                 bool bOption) {
    report = EdictReport{};
    source.clear();
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return;
    source += "# Converted from EDICT (EUC-JP) by edict2kks.\n";
    bool header = true;
    size_t start = 0;
    std::string utf8;
    while (start < eucText.size()) {
        size_t end = eucText.find('\n', start);
        if (end == std::string_view::npos)
            end = eucText.size();
        const std::string_view line = eucText.substr(start, end - start);
        start = end + 1;
        if (header) {
            header = false;
            continue;
        }
        if (line.empty() || line == "\r")
            continue;
        ++report.iLines;
        if (!EucToUtf8(cd, line, utf8)) {
            ++report.iBadEncoding;
            continue;
        }
        EdictEntry e;
        if (!ParseEdictLine(utf8, e)) {
            ++report.iMalformed;
            continue;
        }
        if (e.glosses.empty()) {
            ++report.iNoGloss;
            continue;
        }
        if (bOption) {
            const std::string optLine = OptSourceLine(e);
            kemc::OptEntry entry;
            const kemc::OptReject why = kemc::ParseOptLine(optLine, entry);
            if (why != kemc::OptReject::None) {
                ++report.optRejected[static_cast<size_t>(why)];
                continue;
            }
            source += optLine;
            source += '\n';
            ++report.iWritten;
            continue;
        }
        const std::string out = SourceLine(e);
        kemc::SourceEntry parsed;
        const kemc::Reject why = kemc::ParseSourceLine(out, parsed);
        if (why != kemc::Reject::None) {
            ++report.rejected[static_cast<size_t>(why)];
            continue;
        }
        source += out;
        source += '\n';
        ++report.iWritten;
    }
    iconv_close(cd);
}

void PrintEdictReport(const EdictReport &r, std::FILE *to) {
    std::fprintf(to, "entries read: %zu\n", r.iLines);
    std::fprintf(to, "entries written: %zu\n", r.iWritten);
    std::fprintf(to, "skipped, not EUC-JP: %zu\n", r.iBadEncoding);
    std::fprintf(to, "skipped, not an EDICT line: %zu\n", r.iMalformed);
    std::fprintf(to, "skipped, no gloss: %zu\n", r.iNoGloss);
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
