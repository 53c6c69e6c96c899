// kanjidic2kanwa: KANJIDIC (EUC-JP) in, kanji dictionary source out, for
// `kemcompile kanwa`.
//
//   kanjidic2kanwa [--trees DIR] [KANJIDIC [OUTPUT]]
//
// KANJIDIC defaults to /usr/share/edict/kanjidic. DIR is the kanji-tree
// folder of the npm package `kanji`; without it each kanji's radical is its
// one component.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kanji_tree.h"
#include "kanjidic_import.h"

namespace {

// Prints only when trees were given. Mean and median are over kanji with tree components only; the
// median is the upper middle, e.g. per[2] of four values.
void PrintComponents(const kanjidic::Report &r) {
    if (!r.bTrees)
        return;
    std::vector<size_t> per = r.perKanji;
    std::sort(per.begin(), per.end());
    const double mean = per.empty() ? 0.0 : static_cast<double>(r.iComponents) / static_cast<double>(per.size());
    std::fprintf(stderr,
                 "kanji with components from their tree: %zu\n"
                 "kanji with their radical only: %zu\n"
                 "components per kanji: mean %.2f, median %zu, max %zu\n"
                 "unmapped elements: %zu (%zu different)\n",
                 r.iWithTree, r.iRadicalOnly, mean, per.empty() ? 0 : per[per.size() / 2],
                 per.empty() ? 0 : per.back(), r.iUnmapped, r.unmapped.size());
    std::vector<std::pair<size_t, std::string>> top;
    for (const auto &[el, n] : r.unmapped)
        top.push_back({n, el});
    // Sorting the pairs in reverse puts the highest counts first, equal counts by element in
    // descending byte order; at most 20 are listed.
    std::sort(top.rbegin(), top.rend());
    std::string list;
    for (size_t i = 0; i < top.size() && i < 20; ++i)
        list += " " + top[i].second + "×" + std::to_string(top[i].first);
    if (!list.empty())
        std::fprintf(stderr, "  most frequent:%s\n", list.c_str());
    std::fprintf(stderr, "reference characters after the radicals: %zu\n", r.iReferences);
}

} // namespace

int main(int argc, char **argv) {
    std::string treeDir;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        // A "--trees" with no value after it becomes a positional argument; the first positional
        // is the input, the second the output, any more are ignored.
        if (std::strcmp(argv[i], "--trees") == 0 && i + 1 < argc)
            treeDir = argv[++i];
        else
            args.push_back(argv[i]);
    }
    const std::string in = !args.empty() ? args[0] : "/usr/share/edict/kanjidic";
    std::ifstream f(in, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "kanjidic2kanwa: cannot read %s\n", in.c_str());
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());

    kanjidic::TreeSet trees;
    bool bTrees = false;
    // A tree directory that cannot be loaded is reported but not fatal: the conversion falls back
    // to radical-only components.
    if (!treeDir.empty()) {
        std::string error;
        bTrees = kanjidic::LoadKanjiTrees(treeDir, trees, error);
        if (bTrees)
            std::fprintf(stderr, "component trees: %zu files, %zu empty, %zu unusable\n",
                         trees.iFiles, trees.iEmpty, trees.iBad);
        else
            std::fprintf(stderr, "kanjidic2kanwa: %s\n", error.c_str());
    }
    if (!bTrees)
        std::fputs("kanjidic2kanwa: no component trees: every kanji's radical stands in as its "
                   "one component\n",
                   stderr);

    kanjidic::Report report;
    // Conversion runs before the output file is opened, so an unwritable output is found only
    // after the whole input was converted.
    std::string out = kanjidic::ToKanwaSource(text, report, bTrees ? &trees : nullptr);
    FILE *to = stdout;
    if (args.size() > 1 && !(to = std::fopen(args[1].c_str(), "wb"))) {
        std::fprintf(stderr, "kanjidic2kanwa: cannot write %s\n", args[1].c_str());
        return 1;
    }
    // fclose is checked too, since buffered data may fail to reach the file only when it is
    // closed; stdout is left open.
    const bool written = std::fwrite(out.data(), 1, out.size(), to) == out.size();
    if ((to != stdout && std::fclose(to) != 0) || !written) {
        std::fputs("kanjidic2kanwa: write failed\n", stderr);
        return 1;
    }
    // Counts go to stderr, so stdout holds only the dictionary source.
    std::fprintf(stderr, "lines: %zu\nkanji: %zu\nskipped: %zu\nvariants: %zu\n", report.iLines,
                 report.iKanji, report.iSkipped, report.iVariants);
    PrintComponents(report);
    return 0;
}
