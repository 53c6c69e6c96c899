// kanjidic2kanwa: KANJIDIC (EUC-JP) in, kanji dictionary source out, for
// `kemcompile kanwa`.
//
//   kanjidic2kanwa [KANJIDIC [OUTPUT]]   default /usr/share/edict/kanjidic
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "kanjidic_import.h"

int main(int argc, char **argv) {
    const std::string in = argc > 1 ? argv[1] : "/usr/share/edict/kanjidic";
    std::ifstream f(in, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "kanjidic2kanwa: cannot read %s\n", in.c_str());
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    kanjidic::Report report;
    std::string out = kanjidic::ToKanwaSource(text, report);
    FILE *to = stdout;
    if (argc > 2 && !(to = std::fopen(argv[2], "wb"))) {
        std::fprintf(stderr, "kanjidic2kanwa: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fwrite(out.data(), 1, out.size(), to);
    if (to != stdout)
        std::fclose(to);
    std::fprintf(stderr, "lines: %zu\nkanji: %zu\nskipped: %zu\nvariants: %zu\n", report.iLines,
                 report.iKanji, report.iSkipped, report.iVariants);
    return 0;
}
