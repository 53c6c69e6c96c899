// The builder chain on any text: check, sort, build, convert back, merge,
// and the engine's search of what was built. Every step may refuse bad
// input with its code; what it accepts must satisfy:
//   - the sort is a permutation of the checked lines;
//   - the dictionary converts back to text that rebuilds the identical
//     dictionary (round trip), holding every sorted line (no loss);
//   - merging with an empty text changes nothing; merging a text with
//     itself keeps every line twice;
//   - every headword is found by the engine's search of the same text, and
//     its history record replays to the same headword.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "kemudos2.h"
#include "kemwsub.h"
#include "t6option.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::string P(const char *name) { return kemfuzz::WorkDir() + "/" + name; }

LONG Build(const char *text, const char *dic) {
    return UserMake(P(text).c_str(), P("no1.@@s").c_str(), P("midasi.@@s").c_str(),
                    P("imi.@@s").c_str(), P(dic).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    kemfuzz::WriteAll(P("in.txt"), std::string(reinterpret_cast<const char *>(data), size));
    for (const char *f : {"checked", "sorted", "a.usr", "back", "checked2", "sorted2", "b.usr"})
        unlink(P(f).c_str());
    LONG r = TextCheck(P("in.txt").c_str(), "", P("checked").c_str(), P("err").c_str());
    if (r != 0 && r != 9) return 0;
    const std::string checked = kemfuzz::ReadAll(P("checked"));
    if (checked.empty()) return 0;
    kemfuzz::Check(TextSort(P("checked").c_str(), P("sorted").c_str()) == 0, "sort of a checked text");
    const std::string sorted = kemfuzz::ReadAll(P("sorted"));
    kemfuzz::Check(Sorted(kemfuzz::SplitLines(sorted)) == Sorted(kemfuzz::SplitLines(checked)), "sort is a permutation");

    // Merges.
    kemfuzz::WriteAll(P("empty"), "");
    kemfuzz::Check(TextMerge(P("sorted").c_str(), P("empty").c_str(), P("m1").c_str()) == 0 &&
              kemfuzz::ReadAll(P("m1")) == sorted, "merge with an empty text");
    kemfuzz::Check(TextMerge(P("empty").c_str(), P("sorted").c_str(), P("m2").c_str()) == 0 &&
              kemfuzz::ReadAll(P("m2")) == sorted, "merge into an empty text");
    kemfuzz::Check(TextMerge(P("sorted").c_str(), P("sorted").c_str(), P("m3").c_str()) == 0,
          "merge with itself");
    std::vector<std::string> twice = kemfuzz::SplitLines(sorted), again = kemfuzz::SplitLines(sorted);
    twice.insert(twice.end(), again.begin(), again.end());
    kemfuzz::Check(Sorted(kemfuzz::SplitLines(kemfuzz::ReadAll(P("m3")))) == Sorted(twice), "merge keeps every line");

    if (Build("sorted", "a.usr") != 0) return 0;
    const std::string dic = kemfuzz::ReadAll(P("a.usr"));
    kemfuzz::Check(CheckOption(P("a.usr").c_str()) == 1, "a built dictionary is a user dictionary");
    kemfuzz::Check(TextConv(P("a.usr").c_str(), P("mtxt.@@s").c_str(), P("itxt.@@s").c_str(),
                   P("back").c_str()) == 0, "conversion back");
    const std::string back = kemfuzz::ReadAll(P("back"));
    kemfuzz::Check(Sorted(kemfuzz::SplitLines(back)) == Sorted(kemfuzz::SplitLines(sorted)), "no line lost or changed");
    kemfuzz::Check(TextCheck(P("back").c_str(), "", P("checked2").c_str(), P("err2").c_str()) == 0 &&
              TextSort(P("checked2").c_str(), P("sorted2").c_str()) == 0 &&
              Build("sorted2", "b.usr") == 0 && kemfuzz::ReadAll(P("b.usr")) == dic,
          "round trip rebuilds the same dictionary");

    // The engine reaches every headword the builder stored.
    KEMFHDL fh;
    std::memset(&fh, 0, sizeof fh);
    fh.hKemdic01 = fh.hKemdic02 = fh.hDozure04 = fh.hKemdic05 = fh.hKemdic06 = fh.hKemdicKP = -1;
    for (HFILE &h : fh.hKemOption) h = -1;
    std::strcpy(fh.szOpt1Name, "a.usr");
    kemfuzz::Check(OpenOption(&fh, P("a.usr").c_str(), 1) == 1, "built dictionary opens");
    for (const std::string &line : kemfuzz::SplitLines(sorted)) {
        size_t sep = 0;
        while (sep + 1 < line.size() && !(line[sep] == '\x81' && line[sep + 1] == '\x97'))
            sep += 2;
        std::string head = line.substr(0, sep);
        ODATA od;
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = 1;
        std::memcpy(od.szSrchBuf, head.data(), std::min(head.size(), sizeof od.szSrchBuf - 1));
        kemfuzz::Check(SrchOption(&od, &fh) == 1, "the search of a stored headword finds it");
        // It lands on an entry with the same key, not merely on one that
        // begins like it. (A search drops a part in （ ） as optional, so
        // such headwords are only required to be found.)
        bool bParen = false;
        for (size_t i = 0; i + 1 < head.size(); i += 2)
            bParen = bParen || (head[i] == '\x81' && head[i + 1] == '\x69');
        char want[sizeof od.szSrchBuf + 2] = {}, got[sizeof od.szMBuf + 2] = {};
        std::memcpy(want, head.data(), std::min(head.size(), sizeof od.szSrchBuf - 1));
        std::memcpy(got, od.szMBuf, sizeof od.szMBuf);
        T611KigoCut(want, 1);
        T611KigoCut(got, 1);
        kemfuzz::Check(bParen || std::strcmp(want, got) == 0, "the search lands on the stored headword");
        ODATA replay;
        std::memset(&replay, 0, sizeof replay);
        replay.nModeFlg = 3;
        std::memcpy(replay.aHistory, od.aHistory, sizeof od.aHistory);
        kemfuzz::Check(SrchOption(&replay, &fh) == 1 && std::strcmp(replay.szMBuf, od.szMBuf) == 0,
              "history replays the same headword");
    }
    CloseKemdic(&fh);
    return 0;
}
