// Compiled from UTF-8 sources (this file alone is not built for code page
// 932; see CMakeLists.txt).
#include "sample_dics.h"

#include "eiwa_fixture.h"
#include "kanwa_fixture.h"
#include "kanwa_compiler.h"
#include "option_writer.h"

namespace {

// Forty-five kanji nobody else in the fixtures uses, all of twenty strokes.
const char kTwenty[] =
    "一二三四五六七八九十百千万円日月火水金土山川田目耳手足上下左右大小本文生先年時分半今王玉石";

// Splits the literal into three-byte pieces, one UTF-8 character each, so the forty-five
// characters give forty-five strings in their written order.
std::vector<std::string> TwentyStroke() {
    std::vector<std::string> out;
    std::string s = kTwenty;
    for (size_t i = 0; i < s.size(); i += 3) out.push_back(s.substr(i, 3));
    return out;
}

}  // namespace

std::string SampleTwentyStrokeKanji() {
    std::string all;
    // Each piece goes through kemtest::Sjis and the results are joined in the same order as
    // TwentyStroke, so the Shift-JIS text matches the order of the records added to the kanji
    // source.
    for (const std::string &k : TwentyStroke()) all += kemtest::Sjis(k);
    return all;
}

std::string WriteSampleDicSet(const std::string &dir) {
    std::string kanwa = kemtest::kKanwaSource;
    // One kanji record per piece is appended to the kanji fixture, each with the same fields.
    for (const std::string &k : TwentyStroke())
        kanwa += "kanji\t" + k + "\t75\t20\t\tヨウ\t\tsample\t\t\n";
    kemc::DicSet set;
    kemc::KokuWaReport kr;
    kemc::KanwaReport report;
    std::string error;
    // KokuWa and Kanwa compile into the same set; if KokuWa fails, Kanwa is never tried and the
    // shared error text is returned.
    if (!kemc::CompileKokuWa(kemtest::kKokuwaSource, set, kr, error) ||
        !kemc::CompileKanwa(kanwa, set, report, error))
        return "compile: " + error;
    // A compiled set with any rejected kanji record still fails, reporting only the first
    // rejection.
    if (!report.rejected.empty()) return "kanwa rejected: " + report.rejected[0];
    if (!kemc::WriteDicSet(dir, set, kemc::kCurrentStamp, error)) return "write: " + error;
    kemc::EiwaSource src = kemc::ParseEiwaSource(kemtest::kEiwaSource);
    kemc::AreaMap areas;
    kemc::EiwaCounts counts;
    // The English areas are built separately and written as their own DIC_KEMDIC05 file beside the
    // set.
    if (!kemc::BuildEiwaAreas(src, areas, counts, error) ||
        !kemc::WriteDicFile(dir, DIC_KEMDIC05, areas, kemc::kCurrentStamp, error))
        return "eiwa: " + error;
    kemc::OptReport opt;
    if (!kemc::CompileOption("いぬ\t犬\tdog\nねこ\t猫\tcat\nがっこう\t学校\tschool (option)\n"
                             "がっき\t楽器\tinstrument\n",
                             dir + "/sample.opt", opt, error))
        return "option: " + error;
    // An empty string is the only success result; every failure carries a prefix naming its stage.
    return "";
}
