// edict2kks: converts Debian's EDICT into the Japanese dictionary source
// format of kemcompile.
//
//   edict2kks [--opt] [EDICT [OUT]]   defaults: /usr/share/edict/edict, stdout
// With --opt the output is the source of a packaged option dictionary
// (kemcompile opt): readings as headwords, the kanji forms as notations.
// The counts of written and skipped entries go to stderr.
#include <cstdio>
#include <string>

#include "dic_writer.h"
#include "edict_import.h"
#include "kokuwa_compiler.h"

int main(int argc, char **argv) {
    const bool bOption = argc > 1 && std::string(argv[1]) == "--opt";
    if (bOption) {
        --argc;
        ++argv;
    }
    if (argc > 3) {
        std::fputs("usage: edict2kks [--opt] [EDICT [OUT]]\n", stderr);
        return 2;
    }
    const std::string in = argc > 1 ? argv[1] : "/usr/share/edict/edict";
    std::string text;
    if (!kemc::ReadWholeFile(in, text)) {
        std::fprintf(stderr, "edict2kks: cannot read %s\n", in.c_str());
        return 1;
    }
    std::string source;
    kemedict::EdictReport report;
    kemedict::ImportEdict(text, source, report, bOption);
    if (argc > 2) {
        std::string error;
        if (!kemc::WriteFileAtomically(argv[2], kemc::Bytes(source.begin(), source.end()), error)) {
            std::fprintf(stderr, "edict2kks: %s\n", error.c_str());
            return 1;
        }
    } else if (std::fwrite(source.data(), 1, source.size(), stdout) != source.size()) {
        std::fputs("edict2kks: write failed\n", stderr);
        return 1;
    }
    kemedict::PrintEdictReport(report, stderr);
    return 0;
}
