// Converting a whole EDICT file (EUC-JP) into the dictionary source format,
// keeping only what the compiler can store.
#ifndef KEM_TOOLS_EDICT_IMPORT_H
#define KEM_TOOLS_EDICT_IMPORT_H

#include <cstdio>
#include <string>
#include <string_view>

#include "option_source.h"
#include "reject_reason.h"

namespace kemedict {

struct EdictReport {
    size_t iLines = 0;        // entry lines read (header excluded)
    size_t iWritten = 0;
    size_t iBadEncoding = 0;  // not valid EUC-JP
    size_t iMalformed = 0;    // not in the EDICT layout
    size_t iNoGloss = 0;      // nothing left after the markers
    kemc::RejectCounts rejected{};  // the compiler's reasons
    size_t optRejected[kemc::kOptRejectCount] = {}; // with bOption
};

// Converts text; the first line is EDICT's header entry and is skipped.
// Every written line is one the compiler accepts.
// With bOption the lines are in the packaged option dictionary source
// format (kemcompile opt) instead.
void ImportEdict(std::string_view eucText, std::string &source, EdictReport &report,
                 bool bOption = false);

void PrintEdictReport(const EdictReport &report, std::FILE *to);

} // namespace kemedict

#endif
