// Option dictionary searches on the packaged dictionary built from EDICT:
// forward and reverse reading searches, notation searches and a list page.
//
//   kem_option_bench [benchmark options]
// The dictionary is $KEM_OPTION_DIC, default out/dic/edict.opt (built by
// edict2kks --opt and kemcompile opt).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "t6option.h"

namespace {

// Opens the option dictionary once and draws the reading and notation samples that every option
// benchmark uses.
struct OptBench {
    KEMFHDL fh{};
    bool ok = false;
    std::vector<std::string> readings, notations;

    OptBench() {
        const char *env = std::getenv("KEM_OPTION_DIC");
        const std::filesystem::path file = env && *env ? env : "out/dic/edict.opt";
        // The handle is zeroed and each option file handle marked -1 before OpenOption fills it
        // in.
        std::memset(&fh, 0, sizeof fh);
        for (HFILE &h : fh.hKemOption)
            h = -1;
        // szOpt1Name takes only the file name part of the path, while OpenOption gets the full
        // path.
        std::snprintf(fh.szOpt1Name, sizeof fh.szOpt1Name, "%s", file.filename().c_str());
        // Both a return of 1 and an open notation handle are required. Otherwise ok stays false
        // and every benchmark skips.
        if (OpenOption(&fh, file.c_str(), 1) != 1 || fh.nOHJ1Hdl[0] == -1) {
            std::fprintf(stderr, "kem_option_bench: cannot open %s with notation index\n",
                         file.c_str());
            return;
        }
        // Every 97th headword and every 53rd notation, read straight from
        // the areas so that the sample does not depend on the searches.
        ODATA od{};
        od.nOptionNo = 1;
        LONG at = 0;
        char head[kOptMaxHead + 2];
        // Follows the lNext chain from offset 0 until kNoOffset, keeping records 0, 97, 194 and so
        // on. A read failure returns with ok still false.
        for (LONG i = 0; at != kNoOffset; ++i) {
            OREC rec;
            if (OptReadRec(fh.nOJMHdl[0], at, &rec, head, &fh) != 1)
                return;
            if (i % 97 == 0)
                readings.push_back(head);
            at = rec.lNext;
        }
        char note[kOptMaxNotation + 2];
        at = 0;
        // Notation entries are read one after another, moving on by the size each one reports,
        // until a read does not return 1. Entries 0, 53, 106 and so on are kept.
        for (LONG i = 0;; ++i) {
            LONG size, ojm;
            if (T68221HGet(&od, at, &size, &ojm, note, &fh) != 1)
                break;
            if (i % 53 == 0)
                notations.push_back(note);
            at += size;
        }
        ok = !readings.empty() && !notations.empty();
    }
    ~OptBench() {
        if (ok)
            CloseOption(&fh, 1);
    }
};

OptBench &Bench() {
    static OptBench b;
    return b;
}

void RunSearches(benchmark::State &state, const std::vector<std::string> &words, LONG dir) {
    OptBench &b = Bench();
    // The ok check must come before words.size() is used as a divisor, since the lists can be
    // empty when the dictionary failed.
    if (!b.ok) {
        state.SkipWithError("no EDICT option dictionary");
        return;
    }
    size_t i = 0, found = 0;
    ODATA od{};
    for (auto _ : state) {
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = 1;
        od.nDirectFlg = dir;
        od.nEngSizeFlg = 1;
        const std::string &w = words[i++ % words.size()];
        // At most sizeof szSrchBuf - 1 bytes are copied. A word that long loses its terminator in
        // the copy, but the last buffer byte stays zero from the memset.
        std::memcpy(od.szSrchBuf, w.c_str(), std::min(w.size() + 1, sizeof od.szSrchBuf - 1));
        LONG r = SrchOption(&od, &b.fh);
        found += r == 1;
        benchmark::DoNotOptimize(r);
    }
    // kAvgIterations divides found by the iteration count, so the counter shows the share of
    // searches that returned 1.
    state.counters["found"] = benchmark::Counter(static_cast<double>(found),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_OptionForward(benchmark::State &state) { RunSearches(state, Bench().readings, 0); }
void BM_OptionReverse(benchmark::State &state) { RunSearches(state, Bench().readings, 1); }
// The notation benchmarks use the same search call as the reading benchmarks, fed with the
// notation sample instead.
void BM_OptionNotation(benchmark::State &state) { RunSearches(state, Bench().notations, 0); }
void BM_OptionNotationReverse(benchmark::State &state) {
    RunSearches(state, Bench().notations, 1);
}

// Each iteration runs a search and then lists a page of at most 10 lines from where it left off.
// The search result is not checked, so a failed search still lists, and both steps are timed.
void BM_OptionListPage(benchmark::State &state) {
    OptBench &b = Bench();
    if (!b.ok) {
        state.SkipWithError("no EDICT option dictionary");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        ODATA od{};
        od.nOptionNo = 1;
        od.nEngSizeFlg = 1;
        const std::string &w = b.readings[i++ % b.readings.size()];
        std::memcpy(od.szSrchBuf, w.c_str(), w.size() + 1);
        SrchOption(&od, &b.fh);
        LISTDATA l{};
        l.nModeFlg = -1;
        l.nDispFlg = 1;
        l.iMaxLine = 10;
        benchmark::DoNotOptimize(ListOption(&od, &l, &b.fh));
    }
}

BENCHMARK(BM_OptionForward);
BENCHMARK(BM_OptionReverse);
BENCHMARK(BM_OptionNotation);
BENCHMARK(BM_OptionNotationReverse);
BENCHMARK(BM_OptionListPage);

} // namespace

BENCHMARK_MAIN();
