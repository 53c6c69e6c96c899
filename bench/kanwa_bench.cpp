// The kanji search on the KANJIDIC-built dictionary: direct look-ups with
// their entry, and condition searches with one to four conditions.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kanjidic_import.h"
#include "kanwa_compiler.h"
#include "sjis_text.h"
#include "t5kanwa.h"

namespace {

// Decodes the UTF-8 into code points, then appends the Shift-JIS bytes of each one. If the UTF-8
// does not decode, the result is empty, so the condition is searched with empty text rather than
// failing.
std::string Sjis(const std::string &utf8) {
    std::u32string cps;
    std::string out;
    if (!kemc::DecodeUtf8(utf8, cps))
        return out;
    for (char32_t c : cps)
        kemc::PutSjis(out, kemc::ToSjis(c));
    return out;
}

// The dictionary built once per run in a temporary directory.
struct BenchSet {
    std::string dir;
    KEMFHDL fh{};
    bool ok = false;
    BenchSet() {
        // Reads the whole file as raw bytes. If it cannot be opened, euc is empty and the build
        // below depends on the report to stop.
        std::ifstream f("/usr/share/edict/kanjidic", std::ios::binary);
        std::string euc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        kanjidic::Report report;
        const std::string src = kanjidic::ToKanwaSource(euc, report);
        char tmpl[] = "/tmp/kemkanwa-XXXXXX";
        // The directory name is the template after mkdtemp fills it in. The destructor removes the
        // directory together with all the dictionary files written into it.
        dir = mkdtemp(tmpl);
        kemc::DicSet set;
        kemc::KanwaReport kr;
        std::string error;
        // The && chain stops at the first failing step, so each step runs only after the earlier
        // ones succeed. ok is true only once the dictionary is open. error holds text only from
        // the compile and write steps.
        ok = report.iKanji > 0 && kemc::CompileKanwa(src, set, kr, error) &&
             kemc::WriteKanwaFiles(dir, set, error) && OpenKemdic(&fh, dir.c_str()) == 1;
        if (!ok)
            std::fprintf(stderr, "kanwa bench: no dictionary (%s)\n", error.c_str());
    }
    ~BenchSet() {
        CloseKemdic(&fh);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The function-local static is built on the first call. Each benchmark calls this before its timed
// loop, so the import and compile run once and are never timed.
BenchSet &Set() {
    static BenchSet s;
    return s;
}

// One search condition: its kind goes into the matching nJokenN field and its UTF-8 text into the
// matching condition buffer.
struct Cond {
    LONG nKind;
    const char *text;
};

// Converts the texts once, outside the timed loop, so only the search is measured. The kanji
// counter holds the count from the last iteration only.
void RunConds(benchmark::State &state, const std::vector<Cond> &conds, LONG expected) {
    BenchSet &s = Set();
    if (!s.ok) {
        state.SkipWithError("no dictionary");
        return;
    }
    std::vector<std::string> texts;
    for (const Cond &c : conds)
        texts.push_back(Sjis(c.text));
    JOKEN jk;
    KDATA kd;
    LONG kanji = 0;
    for (auto _ : state) {
        // Both records are zeroed on every iteration, so nothing a previous search left behind
        // takes part in the next one.
        std::memset(&jk, 0, sizeof jk);
        std::memset(&kd, 0, sizeof kd);
        // Indexes 3 and up all go to nJoken4, so a fifth condition would overwrite the fourth
        // one's kind.
        for (size_t i = 0; i < conds.size(); ++i) {
            const LONG k = conds[i].nKind;
            // Packed record: set by name.
            if (i == 0) jk.nJoken1 = k;
            else if (i == 1) jk.nJoken2 = k;
            else if (i == 2) jk.nJoken3 = k;
            else jk.nJoken4 = k;
            // Copies the text with its terminating NUL into the buffer T5CondBuf returns for
            // condition i.
            std::memcpy(T5CondBuf(&jk, static_cast<LONG>(i)), texts[i].c_str(), texts[i].size() + 1);
        }
        LONG r = SrchKanwa(&kd, &jk, &s.fh);
        // A result other than the expected one stops the benchmark with an error, so a failing
        // search is never timed as if it worked.
        if (r != expected) {
            state.SkipWithError("unexpected result");
            return;
        }
        kanji = jk.iKanjiCnt;
        // Reading the first result byte through DoNotOptimize keeps the search from being dropped
        // as dead code.
        benchmark::DoNotOptimize(jk.szKanjiBuf[0]);
    }
    state.counters["kanji"] = static_cast<double>(kanji);
}

void BM_OneCondition_Reading(benchmark::State &st) { RunConds(st, {{4, "こう"}}, 3); }
void BM_OneCondition_Strokes(benchmark::State &st) { RunConds(st, {{3, "10"}}, 3); }
void BM_OneCondition_Component(benchmark::State &st) { RunConds(st, {{1, "木"}}, 3); }
void BM_OneCondition_RadicalOfKanji(benchmark::State &st) { RunConds(st, {{2, "校"}}, 3); }
void BM_TwoConditions(benchmark::State &st) { RunConds(st, {{4, "こう"}, {3, "10"}}, 3); }
void BM_ThreeConditions(benchmark::State &st) {
    RunConds(st, {{4, "こう"}, {3, "10"}, {1, "木"}}, 3);
}
void BM_FourConditions(benchmark::State &st) {
    RunConds(st, {{4, "こう"}, {3, "10"}, {1, "木"}, {2, "校"}}, 3);
}
void BM_RadicalCandidates(benchmark::State &st) { RunConds(st, {{2, "3"}}, 2); }
void BM_DirectByJis(benchmark::State &st) { RunConds(st, {{6, "3358"}}, 1); }

// A direct look-up and the entry it leads to, over a spread of kanji.
void BM_DirectKanjiAndEntry(benchmark::State &state) {
    BenchSet &s = Set();
    if (!s.ok) {
        state.SkipWithError("no dictionary");
        return;
    }
    JOKEN jk;
    KDATA kd;
    // Each step adds 0x101, raising both bytes by one. From 0x3021 the walk visits 32 codes,
    // 0x3021, 0x3122, … 0x4F40.
    WORD jis = 0x3021;
    for (auto _ : state) {
        std::memset(&jk, 0, sizeof jk);
        std::memset(&kd, 0, sizeof kd);
        // The Shift-JIS code is stored high byte first. szBuf1[2] is still zero from the memset,
        // so the two bytes end up terminated.
        const WORD sj = CnvJ2SJ(jis);
        jk.szBuf1[0] = static_cast<char>(sj >> 8);
        jk.szBuf1[1] = static_cast<char>(sj & 0xFF);
        jk.nJoken1 = 5;
        if (SrchKanwa(&kd, &jk, &s.fh) != 1) {
            state.SkipWithError("look-up failed");
            return;
        }
        // The second call reuses the records the look-up just filled and changes only nModeFlg, so
        // it must come after the successful look-up.
        kd.nModeFlg = 2;
        if (SrchKanwa(&kd, &jk, &s.fh) != 1) {
            state.SkipWithError("entry failed");
            return;
        }
        benchmark::DoNotOptimize(kd.szImiBuf[0]);
        // Worked example: 0x4F40 + 0x101 = 0x5041, which exceeds 0x4F53 and restarts the walk at
        // 0x3021. From this start the low byte tops out at 0x40, so the 0x7E wrap below never
        // fires.
        jis = static_cast<WORD>(jis + 0x101);
        if ((jis & 0xFF) > 0x7E)
            jis = static_cast<WORD>((jis & 0xFF00) | 0x21);
        if (jis > 0x4F53)
            jis = 0x3021;
    }
}

} // namespace

BENCHMARK(BM_OneCondition_Reading);
BENCHMARK(BM_OneCondition_Strokes);
BENCHMARK(BM_OneCondition_Component);
BENCHMARK(BM_OneCondition_RadicalOfKanji);
BENCHMARK(BM_TwoConditions);
BENCHMARK(BM_ThreeConditions);
BENCHMARK(BM_FourConditions);
BENCHMARK(BM_RadicalCandidates);
BENCHMARK(BM_DirectByJis);
BENCHMARK(BM_DirectKanjiAndEntry);

BENCHMARK_MAIN();
