// Japanese look-ups on the EDICT-built sample set, against the same
// look-ups in SQLite on a table of the same headwords with an index on
// reading, on notation and on the reversed reading.
//
// Needs the sample set: out/dic and out/edict.kks (scripts/main-job.sh
// builds them); KEM_BENCH_DIC and KEM_BENCH_SOURCE override the paths.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kemdll.h"
#include "text_codec.h"

namespace {

// Number of headwords drawn for the sample. The fixture also requires at least this many headwords
// in total.
constexpr size_t kSample = 10000;

// A variable that is set but empty counts as unset and gives the default.
std::string Env(const char *name, const char *def) {
    const char *v = std::getenv(name);
    return v && *v ? v : def;
}

// The Shift-JIS of a UTF-8 field; empty when it has none.
std::string ToSjis(const std::string &utf8) {
    std::string out;
    // A field that does not convert gives an empty string. An empty reading or notation keeps the
    // headword out of the set.
    return kemtest::TryConvert(utf8, "CP932", "UTF-8", out) ? out : std::string();
}

// Reverses a Shift-JIS string of double-byte characters.
std::string Reversed(const std::string &s) {
    std::string r;
    for (size_t i = s.size(); i >= 2; i -= 2)
        r += s.substr(i - 2, 2);
    return r;
}

struct Headword {
    std::string reading, notation, waei; // Shift-JIS
};

// Loads the headwords, draws the sample, opens the engine dictionary and builds the SQLite copy.
// ok becomes true only after all of these, and every benchmark skips when it is false.
struct Fixture {
    std::vector<Headword> all, sample;
    KEMFHDL fh{};
    sqlite3 *db = nullptr;
    sqlite3_stmt *byReading = nullptr, *byNotation = nullptr, *byEnd = nullptr;
    bool ok = false;

    Fixture() {
        std::ifstream in(Env("KEM_BENCH_SOURCE", "out/edict.kks"));
        std::string line;
        // Lines are split on tabs. Field 0 is the reading, field 1 up to its first ';' is the
        // notation, and field 4 is the meaning. A line with fewer than five fields or an empty
        // field 1 is skipped.
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> f;
            size_t start = 0;
            for (size_t at; (at = line.find('\t', start)) != std::string::npos; start = at + 1)
                f.push_back(line.substr(start, at - start));
            f.push_back(line.substr(start));
            if (f.size() < 5 || f[1].empty())
                continue;
            Headword h{ToSjis(f[0]), ToSjis(f[1].substr(0, f[1].find(';'))), ToSjis(f[4])};
            if (!h.reading.empty() && !h.notation.empty())
                all.push_back(h);
        }
        if (all.size() < kSample)
            return;
        // The fixed seed gives the same sample on every run. Picks are with replacement, so a
        // headword can appear more than once.
        std::mt19937 rng(20261212);
        for (size_t i = 0; i < kSample; ++i)
            sample.push_back(all[rng() % all.size()]);
        // The fixture gives up only when the open does not return 1 and hDozure04 is still -1. Any
        // other outcome goes on to the SQLite build.
        if (OpenKemdic(&fh, Env("KEM_BENCH_DIC", "out/dic").c_str()) != 1 && fh.hDozure04 == -1)
            return;
        BuildSqlite();
        ok = true;
    }

    void BuildSqlite() {
        std::string path = "/tmp/kem_bench_words.sqlite";
        // The fixed path is deleted first, so each run starts from an empty database. Journal and
        // sync are off, and all inserts share one transaction.
        std::remove(path.c_str());
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                     "CREATE TABLE words(reading BLOB, notation BLOB, rev BLOB, waei BLOB);",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *ins;
        sqlite3_prepare_v2(db, "INSERT INTO words VALUES(?,?,?,?)", -1, &ins, nullptr);
        for (const Headword &h : all) {
            std::string rev = Reversed(h.reading);
            // The Headword strings live in all for the whole loop, so SQLITE_STATIC is enough. rev
            // is destroyed each iteration, so SQLITE_TRANSIENT makes SQLite copy it.
            sqlite3_bind_blob(ins, 1, h.reading.data(), static_cast<int>(h.reading.size()), SQLITE_STATIC);
            sqlite3_bind_blob(ins, 2, h.notation.data(), static_cast<int>(h.notation.size()), SQLITE_STATIC);
            sqlite3_bind_blob(ins, 3, rev.data(), static_cast<int>(rev.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(ins, 4, h.waei.data(), static_cast<int>(h.waei.size()), SQLITE_STATIC);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        // The indexes are built after the bulk insert commits, rather than being kept up to date
        // row by row.
        sqlite3_exec(db,
                     "COMMIT; CREATE INDEX r ON words(reading); CREATE INDEX n ON words(notation);"
                     "CREATE INDEX e ON words(rev);",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "SELECT reading, notation, waei FROM words WHERE reading = ? LIMIT 1",
                           -1, &byReading, nullptr);
        sqlite3_prepare_v2(db, "SELECT reading, notation, waei FROM words WHERE notation = ? LIMIT 1",
                           -1, &byNotation, nullptr);
        // Returns the first row whose reversed reading sorts at or after the key. For a key taken
        // from a row, that is the row itself or one with an equal reversed reading.
        sqlite3_prepare_v2(db, "SELECT reading, notation, waei FROM words WHERE rev >= ? ORDER BY rev LIMIT 1",
                           -1, &byEnd, nullptr);
    }

    ~Fixture() {
        CloseKemdic(&fh);
        sqlite3_finalize(byReading);
        sqlite3_finalize(byNotation);
        sqlite3_finalize(byEnd);
        sqlite3_close(db);
    }
};

// Built on the first call, before any timed loop. The same fixture serves every benchmark in the
// run.
Fixture &Fix() {
    static Fixture f;
    return f;
}

// One engine look-up: the word, the mode and the direction.
void Engine(benchmark::State &state, LONG mode, LONG direct, bool notation) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: run scripts/main-job.sh first");
        return;
    }
    JDATA jd;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        const Headword &h = f.sample[i++ % kSample];
        const std::string &w = notation ? h.notation : h.reading;
        // Clears only the fields in front of szSrchBuf. The word is then copied in with its
        // terminator, so the rest of the buffer needs no clearing.
        std::memset(&jd, 0, offsetof(JDATA, szSrchBuf));
        jd.nModeFlg = mode;
        jd.nDicFlg = 1;
        jd.nDirectFlg = direct;
        jd.nEngSizeFlg = 1;
        std::memcpy(jd.szSrchBuf, w.c_str(), w.size() + 1);
        found += SrchKokuWa(&jd, &f.fh) == 1;
        benchmark::DoNotOptimize(jd.szIBuf[0]);
    }
    // found counts returns of 1. Dividing by the iterations reports the share of look-ups that
    // found the word.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// stmt selects one of the three prepared statements. which picks the key: 0 the reading, 1 the
// notation, anything else the reversed reading. The reversal then runs inside the timed loop.
void Sqlite(benchmark::State &state, sqlite3_stmt *Fixture::*stmt, int which) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: run scripts/main-job.sh first");
        return;
    }
    sqlite3_stmt *s = f.*stmt;
    size_t i = 0, found = 0;
    char buf[602];
    for (auto _ : state) {
        const Headword &h = f.sample[i++ % kSample];
        std::string key = which == 0 ? h.reading : which == 1 ? h.notation : Reversed(h.reading);
        // The key is a local string, so SQLITE_TRANSIENT makes SQLite take its own copy before the
        // string goes away.
        sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            ++found;
            // Copy out what the engine returns: reading, notation, meaning.
            for (int c = 0; c < 3; ++c) {
                int n = sqlite3_column_bytes(s, c);
                std::memcpy(buf, sqlite3_column_blob(s, c), static_cast<size_t>(n < 601 ? n : 601));
            }
        }
        // Resets after the first row so the statement can be bound again. Any further matching
        // rows are never stepped.
        sqlite3_reset(s);
        benchmark::DoNotOptimize(buf[0]);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_Engine_ReadingForward(benchmark::State &s) { Engine(s, 0, 0, false); }
void BM_Engine_Notation(benchmark::State &s) { Engine(s, 6, 0, true); }
void BM_Engine_ReadingReverse(benchmark::State &s) { Engine(s, 0, 1, false); }
void BM_Sqlite_Reading(benchmark::State &s) { Sqlite(s, &Fixture::byReading, 0); }
void BM_Sqlite_Notation(benchmark::State &s) { Sqlite(s, &Fixture::byNotation, 1); }
void BM_Sqlite_ReadingEnd(benchmark::State &s) { Sqlite(s, &Fixture::byEnd, 2); }

BENCHMARK(BM_Engine_ReadingForward);
BENCHMARK(BM_Sqlite_Reading);
BENCHMARK(BM_Engine_Notation);
BENCHMARK(BM_Sqlite_Notation);
BENCHMARK(BM_Engine_ReadingReverse);
BENCHMARK(BM_Sqlite_ReadingEnd);

} // namespace

BENCHMARK_MAIN();
