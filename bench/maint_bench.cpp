// The wait after a correction in the maintenance program: the table of a
// 2,000-entry user dictionary written as a text, checked, sorted and built
// into the dictionary again, and the dictionary loaded back into the list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kemud.h"
#include "kemudos2.h"
#include "kemut.h"

namespace {

int Quiet(HWND, const char *, const char *, ULONG) { return MBID_OK; }

// A dictionary of 2,000 entries in a scratch directory, made current.
struct Scratch {
    std::string dir;
    Scratch() {
        char tmpl[] = "/tmp/kemud-benchXXXXXX";
        dir = mkdtemp(tmpl);
        std::string text;
        for (int i = 0; i < 2000; ++i) {
            char w[5] = {'\x82', static_cast<char>(0x9F + i / 80), '\x82',
                         static_cast<char>(0x9F + i % 80), 0};
            text += std::string(w) + "＠意味の説明です｜二行目の説明\n";
        }
        std::ofstream(dir + "/in.txt", std::ios::binary) << text;
        std::string c = dir + "/c", s = dir + "/s";
        TextCheck((dir + "/in.txt").c_str(), "", c.c_str(), (dir + "/e").c_str());
        TextSort(c.c_str(), s.c_str());
        std::snprintf(szDicPath, sizeof szDicPath, "%s/big.usr", dir.c_str());
        UserMake(s.c_str(), (dir + "/1").c_str(), (dir + "/2").c_str(), (dir + "/3").c_str(), szDicPath);
        setenv("TMPDIR", dir.c_str(), 1);
        CreatePrivDir();
        IndexRead();
    }
    ~Scratch() {
        RemovePrivDir();
        std::filesystem::remove_all(dir);
    }
};

void Correct(int i) {
    aEntry[1000].strImi = i % 2 ? "直した意味" : "もう一度直した意味";
    char work[300];
    MakeFileName(work, sizeof work, "worktext.@@s");
    edtbufToText(work);
    MakeDic(work, szDicPath, MAKE_EDIT);
}

void BM_RebuildAfterOneCorrection(benchmark::State &state) {
    Scratch s;
    int i = 0;
    for (auto _ : state) Correct(++i);
}
BENCHMARK(BM_RebuildAfterOneCorrection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildAndReloadTheList(benchmark::State &state) {
    Scratch s;
    int i = 0;
    for (auto _ : state) {
        Correct(++i);
        IndexRead();
    }
}
BENCHMARK(BM_RebuildAndReloadTheList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!WinInitialize(argc, argv)) return 1;
    WinSetMessageBoxHook(Quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WinTerminate();
    return 0;
}
