// What a program pays before its first answer: opening the dictionary set,
// the first look-up of each kind right after OpenKemdic, and opening the
// packaged option dictionary, with the resident memory each adds.
//
//   kem_cold_bench [benchmark options]
// Needs the sample set of scripts/main-job.sh in $KEM_BENCH_OUT (default
// out): dic/ with edict.opt. Each iteration opens a fresh set, so the
// figures include the page faults of touching mapped data for the first
// time (the files themselves stay in the page cache between iterations).
// A fixed 200 iterations each: an open may cost far more than the look-up.
// Times are this thread's CPU time (page faults included), so that a machine
// shared with other work gives the same figures.
#include <unistd.h>

#include <ctime>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "kemdll.h"
#include "kemwsub.h"

namespace {

std::string Dir() {
    const char *v = std::getenv("KEM_BENCH_OUT");
    return std::string(v && *v ? v : "out") + "/dic";
}

// Resident memory of this process in kilobytes.
long ResidentKb() {
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = 0;
    f >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Shift-JIS of the few Japanese test words, spelled out so that the source
// stays plain UTF-8: がっこう, 学校, こう, 学.
const char kGakkou[] = "\x82\xaa\x82\xc1\x82\xb1\x82\xa4";
const char kGakkouKanji[] = "\x8a\x77\x8d\x5a";
const char kKou[] = "\x82\xb1\x82\xa4";
const char kGaku[] = "\x8a\x77";

using LookUp = std::function<LONG(KEMFHDL &)>;

double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

LONG Koku(KEMFHDL &fh, LONG mode, LONG direct, const char *word) {
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    jd.nModeFlg = mode;
    jd.nDicFlg = 1;
    jd.nDirectFlg = direct;
    std::strcpy(jd.szSrchBuf, word);
    return SrchKokuWa(&jd, &fh);
}

LONG Eiwa(KEMFHDL &fh, LONG direct, const char *word) {
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    ed.nDirectFlg = direct;
    ed.nEngSizeFlg = 1;
    std::strcpy(ed.szSrchBuf, word);
    return SrchEiwa(&ed, &fh);
}

LONG Idiom(KEMFHDL &fh, const char *words) {
    static EIDATA eid;
    std::memset(&eid, 0, sizeof eid);
    eid.nEngSizeFlg = 1;
    std::strcpy(eid.szSrchBuf, words);
    return SrchEijukugo(&eid, &fh);
}

LONG Kanji(KEMFHDL &fh, const char *sj) {
    JOKEN jk;
    KDATA kd;
    std::memset(&jk, 0, sizeof jk);
    std::memset(&kd, 0, sizeof kd);
    std::memcpy(jk.szBuf1, sj, 2);
    jk.nJoken1 = 5;
    if (SrchKanwa(&kd, &jk, &fh) != 1)
        return -1;
    kd.nModeFlg = 2;
    return SrchKanwa(&kd, &jk, &fh);
}

LONG Option(KEMFHDL &fh, LONG direct, const char *word) {
    ODATA od;
    std::memset(&od, 0, sizeof od);
    od.nOptionNo = 1;
    od.nDirectFlg = direct;
    od.nEngSizeFlg = 1;
    std::strcpy(od.szSrchBuf, word);
    return SrchOption(&od, &fh);
}

bool OpenSet(KEMFHDL &fh) {
    std::memset(&fh, 0, sizeof fh);
    std::snprintf(fh.szOpt1Name, sizeof fh.szOpt1Name, "edict.opt");
    return OpenKemdic(&fh, Dir().c_str()) == 1;
}

// The first look-up after opening, timed alone; the open and the close are
// not counted. rss_kB: what the open and the look-up added to the process.
void FirstLookUp(benchmark::State &state, const LookUp &look) {
    long grown = 0;
    for (auto _ : state) {
        KEMFHDL fh;
        long before = ResidentKb();
        if (!OpenSet(fh)) {
            state.SkipWithError("sample set missing: run scripts/main-job.sh");
            CloseKemdic(&fh);
            return;
        }
        const double t0 = ThreadSeconds();
        LONG r = look(fh);
        const double t1 = ThreadSeconds();
        grown += ResidentKb() - before;
        CloseKemdic(&fh);
        if (r != 1) {
            state.SkipWithError("the word was not found");
            return;
        }
        state.SetIterationTime(t1 - t0);
    }
    state.counters["rss_kB"] = benchmark::Counter(static_cast<double>(grown),
                                                  benchmark::Counter::kAvgIterations);
}

// OpenKemdic of the whole set, option dictionary included.
void BM_OpenKemdic(benchmark::State &state) {
    for (auto _ : state) {
        KEMFHDL fh;
        const double t0 = ThreadSeconds();
        bool ok = OpenSet(fh);
        const double t1 = ThreadSeconds();
        CloseKemdic(&fh);
        if (!ok) {
            state.SkipWithError("sample set missing: run scripts/main-job.sh");
            return;
        }
        state.SetIterationTime(t1 - t0);
    }
}

// Opening the packaged EDICT option dictionary (27 MB) alone, and the
// memory it adds until it is closed.
void BM_OptionOpen(benchmark::State &state) {
    const std::string path = Dir() + "/edict.opt";
    long grown = 0;
    for (auto _ : state) {
        KEMFHDL fh;
        std::memset(&fh, 0, sizeof fh);
        for (HFILE &h : fh.hKemOption)
            h = -1;
        long before = ResidentKb();
        const double t0 = ThreadSeconds();
        LONG r = OpenOption(&fh, path.c_str(), 1);
        const double t1 = ThreadSeconds();
        grown += ResidentKb() - before;
        CloseOption(&fh, 1);
        if (r != 1) {
            state.SkipWithError("no edict.opt in the sample set");
            return;
        }
        state.SetIterationTime(t1 - t0);
    }
    state.counters["rss_kB"] = benchmark::Counter(static_cast<double>(grown),
                                                  benchmark::Counter::kAvgIterations);
}

#define FIRST(name, call)                                                        \
    void BM_First_##name(benchmark::State &s) {                                 \
        FirstLookUp(s, [](KEMFHDL &fh) { return call; });                        \
    }                                                                            \
    BENCHMARK(BM_First_##name)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond)

FIRST(Reading, Koku(fh, 0, 0, kGakkou));
FIRST(WrittenForm, Koku(fh, 6, 0, kGakkouKanji));
FIRST(ReadingEnd, Koku(fh, 0, 1, kKou));
FIRST(English, Eiwa(fh, 0, "school"));
FIRST(EnglishEnd, Eiwa(fh, 1, "tion"));
FIRST(EnglishDerived, Eiwa(fh, 0, "schools"));
FIRST(Idiom, Idiom(fh, "at the end"));
FIRST(Kanji, Kanji(fh, kGaku));
FIRST(OptionReading, Option(fh, 0, kGakkou));
FIRST(OptionWrittenForm, Option(fh, 0, kGakkouKanji));

BENCHMARK(BM_OpenKemdic)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionOpen)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
