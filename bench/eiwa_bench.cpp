// English-Japanese and idiom look-ups on the EDICT-built sample set, against
// the same look-ups in SQLite on tables of the same headwords, derived forms
// and idiom words, each with an index on its key.
//
// Needs the sample set: out/dic with kemdic05 and its source out/eiwa.src
// (edict2eiwa, then kemcompile eiwa); KEM_BENCH_DIC and KEM_BENCH_EIWA
// override the paths.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kemdll.h"

namespace {

constexpr size_t kSample = 10000;

// Returns the variable's value, or def when the variable is unset or set to an empty string.
std::string Env(const char *name, const char *def) {
    const char *v = std::getenv(name);
    return v && *v ? v : def;
}

// Only ASCII A to Z are changed and every other byte is kept, so "School" becomes "school". It
// lets the SQLite keys and queries match without regard to case.
std::string Lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Reversing the spelling turns a word-end search into a prefix search on an index: "nation" is
// stored as "noitan".
std::string Reversed(const std::string &s) { return std::string(s.rbegin(), s.rend()); }

// Built once, on first use, and shared by every benchmark. It holds the parsed source rows, the
// sampled query words, the open dictionary set, the SQLite database and its four prepared
// look-ups. While ok is false, every benchmark skips.
struct Fixture {
    // The keys from which samples are drawn: headwords, derived forms, and only those idioms with
    // exactly two spaces, that is, three words.
    std::vector<std::string> heads, forms, idioms3; // ASCII
    // Pairs of key and the rest of the source line, which are loaded into SQLite.
    std::vector<std::pair<std::string, std::string>> headRows, formRows, idiomRows;
    std::vector<std::string> sampleHeads, sampleForms, sampleIdioms;
    KEMFHDL fh{};
    sqlite3 *db = nullptr;
    // Prepared once in BuildSqlite and reused with bind, step and reset each iteration.
    sqlite3_stmt *byHead = nullptr, *byEnd = nullptr, *byForm = nullptr, *byWords = nullptr;
    bool ok = false;

    Fixture() {
        std::ifstream in(Env("KEM_BENCH_EIWA", "out/eiwa.src"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() < 3 || line[1] != '\t')
                continue;
            size_t t2 = line.find('\t', 2);
            if (t2 == std::string::npos)
                continue;
            std::string key = line.substr(2, t2 - 2), rest = line.substr(t2 + 1);
            if (line[0] == 'E') {
                heads.push_back(key);
                headRows.push_back({key, rest});
            } else if (line[0] == 'D') {
                forms.push_back(key);
                formRows.push_back({key, rest});
            } else if (line[0] == 'I') {
                idiomRows.push_back({key, rest});
                if (std::count(key.begin(), key.end(), ' ') == 2)
                    idioms3.push_back(key);
            }
        }
        // With too few rows, the constructor returns before anything is opened, and ok stays
        // false.
        if (heads.size() < 100 || forms.empty() || idioms3.empty())
            return;
        // A fixed seed draws the same samples on every run, so engine and SQLite runs compare like
        // for like.
        std::mt19937 rng(20261212);
        for (size_t i = 0; i < kSample; ++i) {
            // Draws with replacement, kSample words from each list, so a word may repeat.
            sampleHeads.push_back(heads[rng() % heads.size()]);
            sampleForms.push_back(forms[rng() % forms.size()]);
            sampleIdioms.push_back(idioms3[rng() % idioms3.size()]);
        }
        // Goes on when the headword dictionary handle is open, even if OpenKemdic did not return
        // 1.
        if (OpenKemdic(&fh, Env("KEM_BENCH_DIC", "out/dic").c_str()) != 1 && fh.hKemdic05 == -1)
            return;
        BuildSqlite();
        ok = true;
    }

    void BuildSqlite() {
        // The file is removed first, so that CREATE TABLE starts from an empty database.
        std::string path = "/tmp/kem_bench_eiwa.sqlite";
        std::remove(path.c_str());
        sqlite3_open(path.c_str(), &db);
        // With journaling and syncing off and a single transaction (committed below), the bulk
        // load runs fast. The indexes are built only after the rows are in.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                     "CREATE TABLE heads(key TEXT, rev TEXT, head TEXT, meaning TEXT);"
                     "CREATE TABLE forms(form TEXT, base TEXT);"
                     "CREATE TABLE idioms(id INTEGER PRIMARY KEY, idiom TEXT, meaning TEXT);"
                     "CREATE TABLE words(word TEXT, id INTEGER);"
                     "BEGIN;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *ins;
        sqlite3_prepare_v2(db, "INSERT INTO heads VALUES(?,?,?,?)", -1, &ins, nullptr);
        for (auto &[h, m] : headRows) {
            // k is the lowercased key and r its reversal for word-end searches. Both are locals,
            // so they are bound as SQLITE_TRANSIENT and copied, while h and m live on in headRows.
            std::string k = Lower(h), r = Reversed(k);
            sqlite3_bind_text(ins, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 2, r.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, h.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, 4, m.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_prepare_v2(db, "INSERT INTO forms VALUES(?,?)", -1, &ins, nullptr);
        for (auto &[f, b] : formRows) {
            std::string k = Lower(f), kb = Lower(b);
            sqlite3_bind_text(ins, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 2, kb.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_stmt *w;
        sqlite3_prepare_v2(db, "INSERT INTO idioms VALUES(?,?,?)", -1, &ins, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO words VALUES(?,?)", -1, &w, nullptr);
        int id = 0;
        for (auto &[i, m] : idiomRows) {
            ++id;
            sqlite3_bind_int(ins, 1, id);
            sqlite3_bind_text(ins, 2, i.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, 3, m.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(ins);
            sqlite3_reset(ins);
            // Splits the lowercased idiom on single spaces and stores one (word, id) row per word.
            // For example, "At the end" with id 7 gives (at,7), (the,7) and (end,7).
            size_t start = 0;
            std::string lower = Lower(i);
            for (;;) {
                size_t sp = lower.find(' ', start);
                std::string word = lower.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
                sqlite3_bind_text(w, 1, word.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(w, 2, id);
                sqlite3_step(w);
                sqlite3_reset(w);
                if (sp == std::string::npos)
                    break;
                start = sp + 1;
            }
        }
        sqlite3_finalize(ins);
        sqlite3_finalize(w);
        // The indexes are created after COMMIT. wk covers (word, id), so each idiom subquery below
        // can be read from the index alone.
        sqlite3_exec(db,
                     "COMMIT; CREATE INDEX hk ON heads(key); CREATE INDEX hr ON heads(rev);"
                     "CREATE INDEX fk ON forms(form); CREATE INDEX wk ON words(word, id);",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "SELECT head, meaning FROM heads WHERE key = ? LIMIT 1", -1,
                           &byHead, nullptr);
        // Takes the first reversed key at or after the reversed query. "tion" becomes "noit" and
        // may land on "noitan" (nation). Any row counts as found.
        sqlite3_prepare_v2(db, "SELECT head, meaning FROM heads WHERE rev >= ? ORDER BY rev LIMIT 1",
                           -1, &byEnd, nullptr);
        // A derived form leads to its base through the forms table, then to the head row. For
        // example, "schools" goes to its base and then to that base's entry.
        sqlite3_prepare_v2(db,
                           "SELECT head, meaning FROM heads WHERE key = "
                           "(SELECT base FROM forms WHERE form = ?) LIMIT 1",
                           -1, &byForm, nullptr);
        // The ids of idioms that contain all three words, intersected, with at most 255 rows
        // returned in id order.
        sqlite3_prepare_v2(db,
                           "SELECT idiom, meaning FROM idioms WHERE id IN ("
                           "SELECT id FROM words WHERE word = ?1 INTERSECT "
                           "SELECT id FROM words WHERE word = ?2 INTERSECT "
                           "SELECT id FROM words WHERE word = ?3) ORDER BY id LIMIT 255",
                           -1, &byWords, nullptr);
    }

    // Statements are finalized before the database is closed. sqlite3_finalize accepts the null
    // statements left when setup stopped early.
    ~Fixture() {
        CloseKemdic(&fh);
        for (sqlite3_stmt *s : {byHead, byEnd, byForm, byWords})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

// A function-local static: the fixture is built on the first call and destroyed at program exit.
Fixture &Fix() {
    static Fixture f;
    return f;
}

// One SrchEiwa per iteration over a sample of words.
void Engine(benchmark::State &state, const std::vector<std::string> Fixture::*sample, LONG direct) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: build out/eiwa.src and kemdic05 first");
        return;
    }
    EDATA ed;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        // The index wraps every kSample iterations, so iteration 10000 reuses the first sampled
        // word.
        const std::string &w = (f.*sample)[i++ % kSample];
        // Zeroes only the fields that come before szSrchBuf. The search buffer is then overwritten
        // together with its terminator, so each iteration avoids clearing the whole struct.
        std::memset(&ed, 0, offsetof(EDATA, szSrchBuf));
        ed.nDirectFlg = direct;
        ed.nEngSizeFlg = 1;
        std::memcpy(ed.szSrchBuf, w.c_str(), w.size() + 1);
        // Counts the iterations where SrchEiwa returned 1. The counter below turns the count into
        // a fraction of iterations.
        found += SrchEiwa(&ed, &f.fh) == 1;
        benchmark::DoNotOptimize(ed.szIBuf[0]);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void Idioms(benchmark::State &state) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: build out/eiwa.src and kemdic05 first");
        return;
    }
    // Static storage, zeroed once. Each iteration resets only the mode, the size flag and the
    // search text, so other fields carry over from the previous search.
    static EIDATA eid;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        const std::string &w = f.sampleIdioms[i++ % kSample];
        eid.nModeFlg = 0;
        eid.nEngSizeFlg = 1;
        std::memcpy(eid.szSrchBuf, w.c_str(), w.size() + 1);
        found += SrchEijukugo(&eid, &f.fh) == 1;
        benchmark::DoNotOptimize(eid.szIdiomBuf[0]);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void Sqlite(benchmark::State &state, sqlite3_stmt *Fixture::*stmt,
            const std::vector<std::string> Fixture::*sample, bool reverse) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: build out/eiwa.src and kemdic05 first");
        return;
    }
    sqlite3_stmt *s = f.*stmt;
    size_t i = 0, found = 0;
    // Holds up to 901 copied bytes of the meaning column, which stands in for the copy-out cost
    // that the engine pays.
    char buf[902];
    for (auto _ : state) {
        // The key is lowercased to match how the rows were stored, and reversed for the rev
        // search.
        std::string key = Lower((f.*sample)[i++ % kSample]);
        if (reverse)
            key = Reversed(key);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            ++found;
            int n = sqlite3_column_bytes(s, 1);
            std::memcpy(buf, sqlite3_column_blob(s, 1), static_cast<size_t>(n < 901 ? n : 901));
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(buf[0]);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void SqliteIdioms(benchmark::State &state) {
    Fixture &f = Fix();
    if (!f.ok) {
        state.SkipWithError("sample set missing: build out/eiwa.src and kemdic05 first");
        return;
    }
    sqlite3_stmt *s = f.byWords;
    size_t i = 0, found = 0;
    std::string text;
    for (auto _ : state) {
        std::string words = Lower(f.sampleIdioms[i++ % kSample]);
        // The idioms3 samples have exactly two spaces, so a and b are always found. For "at the
        // end", a is 2 and b is 6, which gives "at", "the" and "end".
        size_t a = words.find(' '), b = words.find(' ', a + 1);
        std::string w[3] = {words.substr(0, a), words.substr(a + 1, b - a - 1), words.substr(b + 1)};
        for (int k = 0; k < 3; ++k)
            sqlite3_bind_text(s, k + 1, w[k].c_str(), -1, SQLITE_TRANSIENT);
        text.clear();
        bool any = false;
        // Reads every matching row and appends idiom and meaning, as the engine returns all
        // matches of a three-word search.
        while (sqlite3_step(s) == SQLITE_ROW) {
            any = true;
            text += reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
            text += reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
        }
        found += any;
        sqlite3_reset(s);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_Engine_EiwaForward(benchmark::State &s) { Engine(s, &Fixture::sampleHeads, 0); }
void BM_Sqlite_EiwaForward(benchmark::State &s) { Sqlite(s, &Fixture::byHead, &Fixture::sampleHeads, false); }
// The engine gets the forward spelling with direction 1, while SQLite gets the reversed lowercase
// key on rev.
void BM_Engine_EiwaReverse(benchmark::State &s) { Engine(s, &Fixture::sampleHeads, 1); }
void BM_Sqlite_EiwaReverse(benchmark::State &s) { Sqlite(s, &Fixture::byEnd, &Fixture::sampleHeads, true); }
void BM_Engine_EiwaDerived(benchmark::State &s) { Engine(s, &Fixture::sampleForms, 0); }
void BM_Sqlite_EiwaDerived(benchmark::State &s) { Sqlite(s, &Fixture::byForm, &Fixture::sampleForms, false); }
void BM_Engine_Idiom3(benchmark::State &s) { Idioms(s); }
void BM_Sqlite_Idiom3(benchmark::State &s) { SqliteIdioms(s); }

BENCHMARK(BM_Engine_EiwaForward);
BENCHMARK(BM_Sqlite_EiwaForward);
BENCHMARK(BM_Engine_EiwaReverse);
BENCHMARK(BM_Sqlite_EiwaReverse);
BENCHMARK(BM_Engine_EiwaDerived);
BENCHMARK(BM_Sqlite_EiwaDerived);
BENCHMARK(BM_Engine_Idiom3);
BENCHMARK(BM_Sqlite_Idiom3);

} // namespace

BENCHMARK_MAIN();
