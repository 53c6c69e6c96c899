// edict2eiwa: inverts Debian's EDICT into the English-Japanese source of
// kemcompile eiwa.
//
//   edict2eiwa [EDICT [OUT]]   defaults: /usr/share/edict/edict, stdout
// Inflected forms come from WordNet's exception lists and Hunspell's en_US
// dictionary as Debian installs them. The counts of written and skipped
// items go to stderr.
#include <cstdio>
#include <string>

#include "dic_writer.h"
#include "edict_eiwa.h"
#include "kokuwa_compiler.h"

int main(int argc, char **argv) {
    if (argc > 3) {
        std::fputs("usage: edict2eiwa [EDICT [OUT]]\n", stderr);
        return 2;
    }
    const std::string in = argc > 1 ? argv[1] : "/usr/share/edict/edict";
    std::string text;
    if (!kemc::ReadWholeFile(in, text)) {
        std::fprintf(stderr, "edict2eiwa: cannot read %s\n", in.c_str());
        return 1;
    }
    kemedict::EnglishMorphology morphology;
    std::string error;
    if (!kemedict::LoadEnglishMorphology(morphology, kemedict::kWordNetDir,
                                         kemedict::kHunspellBase, error)) {
        std::fprintf(stderr, "edict2eiwa: %s (install wordnet-base and hunspell-en-us)\n",
                     error.c_str());
        return 1;
    }
    std::string source;
    kemedict::EiwaReport report;
    kemedict::ImportEdictEiwa(text, &morphology, source, report);
    if (argc > 2) {
        if (!kemc::WriteFileAtomically(argv[2], kemc::Bytes(source.begin(), source.end()), error)) {
            std::fprintf(stderr, "edict2eiwa: %s\n", error.c_str());
            return 1;
        }
    } else if (std::fwrite(source.data(), 1, source.size(), stdout) != source.size()) {
        std::fputs("edict2eiwa: write failed\n", stderr);
        return 1;
    }
    kemedict::PrintEiwaReport(report, stderr);
    return 0;
}
