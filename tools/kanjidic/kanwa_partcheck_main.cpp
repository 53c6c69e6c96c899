// kanwa_partcheck: how well the component search finds kanji. For every
// kanji of a kanji dictionary source with at least two components, searches
// the compiled dictionary by each pair of its components, as a reader would
// with two component conditions, and counts whether the kanji is listed and
// how many candidates come with it.
//
//   kanwa_partcheck DICDIR SOURCE
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kanwa_source.h"
#include "kemdll.h"
#include "kemwsub.h"

namespace {

// Writes the high byte first and then a NUL, so buf needs three bytes; this two-byte form is what
// the conditions and the candidate list hold.
void PutSjis(char *buf, uint16_t jis) {
    const WORD sj = CnvJ2SJ(jis);
    buf[0] = static_cast<char>(sj >> 8);
    buf[1] = static_cast<char>(sj & 0xFF);
    buf[2] = '\0';
}

// Gives the upper middle for even sizes: {1,2,3,4} yields 3. v is taken by value, so the caller's
// vector stays in its order.
size_t Median(std::vector<size_t> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Index n*9/10: ten values give the largest, twenty give the 19th.
size_t Percentile90(std::vector<size_t> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * 9 / 10];
}

// A zero whole gives 0 instead of dividing by zero.
double Share(size_t part, size_t whole) {
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: kanwa_partcheck DICDIR SOURCE\n", stderr);
        return 2;
    }
    std::ifstream f(argv[2], std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "kanwa_partcheck: cannot read %s\n", argv[2]);
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const kemc::KanwaSource src = kemc::ParseKanwaSource(text);
    KEMFHDL fh{};
    // Any result other than 1 counts as failure.
    if (OpenKemdic(&fh, argv[1]) != 1) {
        std::fprintf(stderr, "kanwa_partcheck: cannot open the dictionary set in %s\n", argv[1]);
        return 2;
    }

    size_t iKanji = 0, iAllPairs = 0, iPairs = 0, iListed = 0, iErrors = 0;
    std::vector<size_t> candidates, best;
    for (const kemc::KanwaKanji &k : src.kanji) {
        // Repeated components are dropped, keeping first order, so no component is ever paired
        // with itself.
        std::vector<uint16_t> comps;
        for (uint16_t c : k.components)
            if (std::find(comps.begin(), comps.end(), c) == comps.end())
                comps.push_back(c);
        if (comps.size() < 2)
            continue;
        ++iKanji;
        bool every = true;
        // SIZE_MAX stays only when no pair's search returned a list.
        size_t fewest = SIZE_MAX;
        char self[3];
        PutSjis(self, k.wJis);
        // Each unordered pair is searched once: four components give six searches.
        for (size_t a = 0; a < comps.size(); ++a) {
            for (size_t b = a + 1; b < comps.size(); ++b) {
                ++iPairs;
                JOKEN jk{};
                KDATA kd{};
                jk.nJoken1 = 1;
                jk.nJoken2 = 1;
                PutSjis(jk.szBuf1, comps[a]);
                PutSjis(jk.szBuf2, comps[b]);
                // Only result 3 carries a candidate list. -1 is counted as a read error; any other
                // result leaves the pair unlisted and adds no candidate count.
                const LONG r = SrchKanwa(&kd, &jk, &fh);
                bool listed = false;
                if (r == 3) {
                    // Candidates are two bytes each in szKanjiBuf, and the scan stops after 1750
                    // however many are reported.
                    for (LONG i = 0; i < jk.iKanjiCnt && i < 1750; ++i)
                        listed = listed || std::memcmp(jk.szKanjiBuf + 2 * i, self, 2) == 0;
                    // The reported count is recorded, even where it exceeds what was scanned.
                    candidates.push_back(static_cast<size_t>(jk.iKanjiCnt));
                    fewest = std::min(fewest, static_cast<size_t>(jk.iKanjiCnt));
                } else if (r == -1) {
                    ++iErrors;
                }
                iListed += listed ? 1 : 0;
                every = every && listed;
            }
        }
        // A kanji counts only when every one of its pairs listed it.
        iAllPairs += every ? 1 : 0;
        if (fewest != SIZE_MAX)
            best.push_back(fewest);
    }
    CloseKemdic(&fh);

    std::printf("kanji with two or more components: %zu\n"
                "pairs of components searched: %zu\n"
                "pairs whose search lists their kanji: %zu (%.2f %%)\n"
                "kanji listed by every pair of their components: %zu (%.2f %%)\n"
                "candidates per pair: median %zu, 90th percentile %zu\n"
                "candidates with each kanji's most telling pair: median %zu\n"
                "read errors: %zu\n",
                iKanji, iPairs, iListed, Share(iListed, iPairs), iAllPairs, Share(iAllPairs, iKanji),
                Median(candidates), Percentile90(candidates), Median(best), iErrors);
    // Exits 1 when any search hit a read error; usage and open failures exit 2.
    return iErrors ? 1 : 0;
}
