// The engine core's hot paths: small positioned reads, and the two-level
// index lookup every headword search starts with.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "dic_set.h"
#include "index_writer.h"
#include "kemwsub.h"

namespace {

constexpr size_t kKeys = 200000;

std::string RandomKana(std::mt19937 &rng) {
    std::string w;
    size_t len = 2 + rng() % 6;
    for (size_t i = 0; i < len; ++i)
        w.push_back(static_cast<char>(42 + rng() % 81));
    return w;
}

// A dictionary set whose Kokugo index covers kKeys random readings, built
// once per run in a temporary directory.
struct BenchSet {
    std::string dir;
    std::vector<std::string> keys;
    KEMFHDL fh{};
    BenchSet() {
        char tmpl[] = "/tmp/kembench-XXXXXX";
        dir = mkdtemp(tmpl);
        std::mt19937 rng(2026);
        for (size_t i = 0; i < kKeys; ++i)
            keys.push_back(RandomKana(rng));
        std::sort(keys.begin(), keys.end(), [](const std::string &a, const std::string &b) {
            return CmpStrJ(a.c_str(), b.c_str()) == 1;
        });
        std::vector<kemc::IndexEntry> entries;
        uint32_t offset = 0;
        kemc::Bytes wd;
        for (const std::string &k : keys) {
            entries.push_back({k, offset});
            wd.push_back(static_cast<uint8_t>(k.size()));
            wd.insert(wd.end(), k.begin(), k.end());
            offset = static_cast<uint32_t>(wd.size());
        }
        wd.push_back(0xFF);
        kemc::TwoLevelIndex idx;
        std::string error;
        kemc::DicSet set = kemc::EmptyDicSet();
        if (!kemc::BuildTwoLevelIndex(entries, kemc::IndexInitials::Kana, 0, idx, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        set.areas[AREA_WD] = wd;
        set.areas[AREA_WD1] = idx.first;
        set.areas[AREA_WD2] = idx.second;
        if (!kemc::WriteDicSet(dir, set, kemc::kCurrentStamp, error) ||
            OpenKemdic(&fh, dir.c_str()) != 1)
            std::abort();
    }
    ~BenchSet() {
        CloseKemdic(&fh);
        std::filesystem::remove_all(dir);
    }
};

BenchSet &Set() {
    static BenchSet set;
    return set;
}

// A seek and a 4-byte read at a random place of the Wd area.
void BM_SeekReadSmall(benchmark::State &state) {
    BenchSet &s = Set();
    std::mt19937 rng(1);
    LONG size = s.fh.lWdSize - 4;
    char buf[4];
    for (auto _ : state) {
        SeekKemdic(AREA_WD, static_cast<LONG>(rng() % static_cast<uint32_t>(size)), 0, &s.fh);
        ReadKemdic(AREA_WD, buf, 4, &s.fh);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_SeekReadSmall);

// The same access pattern with one system call per read, for comparison.
void BM_PreadSmallBaseline(benchmark::State &state) {
    BenchSet &s = Set();
    int fd = open((s.dir + "/dozure04").c_str(), O_RDONLY);
    std::mt19937 rng(1);
    LONG size = s.fh.lWdSize - 4;
    char buf[4];
    for (auto _ : state) {
        off_t at = s.fh.lWdTopAddr + static_cast<off_t>(rng() % static_cast<uint32_t>(size));
        benchmark::DoNotOptimize(pread(fd, buf, 4, at));
    }
    close(fd);
}
BENCHMARK(BM_PreadSmallBaseline);

// First and second level of the forward reading index for a random key.
void BM_TwoLevelIndexLookup(benchmark::State &state) {
    BenchSet &s = Set();
    std::mt19937 rng(3);
    for (auto _ : state) {
        const std::string &k = s.keys[rng() % s.keys.size()];
        LONG first = 0, block = 0;
        SrchIdx1(0, AREA_WD1, k.c_str(), &first, &s.fh);
        SrchIdx2(0, 0, AREA_WD2, first, k.c_str(), &block, &s.fh);
        benchmark::DoNotOptimize(block);
    }
    state.counters["keys"] = static_cast<double>(kKeys);
}
BENCHMARK(BM_TwoLevelIndexLookup);

void BM_CmpStrJ(benchmark::State &state) {
    BenchSet &s = Set();
    std::mt19937 rng(4);
    for (auto _ : state) {
        const std::string &a = s.keys[rng() % s.keys.size()];
        const std::string &b = s.keys[rng() % s.keys.size()];
        benchmark::DoNotOptimize(CmpStrJ(a.c_str(), b.c_str()));
    }
}
BENCHMARK(BM_CmpStrJ);

} // namespace

BENCHMARK_MAIN();
