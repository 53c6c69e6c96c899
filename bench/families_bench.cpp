// Every dictionary family's whole request on the EDICT/KANJIDIC sample set,
// beside the same look-ups in SQLite (default settings, and with the file
// memory-mapped) and beside an in-memory sorted table, the limit any
// look-up in this process can hope for. All in one process, so that the
// sides can be interleaved (--benchmark_enable_random_interleaving).
//
//   kem_families_bench [benchmark options]
// Needs the sample set of scripts/main-job.sh: $KEM_BENCH_OUT (default out)
// with dic/, edict.kks, eiwa.src and edict-opt.txt. The SQLite database is
// written to $KEM_BENCH_SQLITE (default /tmp/kem_bench_families.sqlite) and
// left there for bench/process_bench.sh.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kemdll.h"
#include "kemwsub.h"
#include "text_codec.h"

namespace {

// The number of keys sampled per kind. Every benchmark cycles through them, wrapping every 10000
// iterations.
constexpr size_t kSample = 10000;

std::string Env(const char *name, const char *def) {
    const char *v = std::getenv(name);
    return v && *v ? v : def;
}

// Paths under $KEM_BENCH_OUT, for example "out/eiwa.src" by default.
std::string Out(const char *file) { return Env("KEM_BENCH_OUT", "out") + "/" + file; }

// Converts UTF-8 to CP932. A failed conversion yields an empty string, which the callers use to
// drop the row.
std::string ToSjis(const std::string &utf8) {
    std::string out;
    return kemtest::TryConvert(utf8, "CP932", "UTF-8", out) ? out : std::string();
}

// Splits on every tab and keeps empty fields: "a\t\tb" gives "a", "" and "b", and a line without a
// tab gives one field.
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t at; (at = line.find('\t', start)) != std::string::npos; start = at + 1)
        f.push_back(line.substr(start, at - start));
    f.push_back(line.substr(start));
    return f;
}

// Reverses Shift-JIS text of double-byte characters pair by pair.
std::string ReversedPairs(const std::string &s) {
    std::string r;
    for (size_t i = s.size(); i >= 2; i -= 2)
        r += s.substr(i - 2, 2);
    return r;
}

// Only ASCII A to Z change. It is applied to English keys only.
std::string Lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

using Rows = std::vector<std::pair<std::string, std::string>>; // key, payload

// One kind of request: the engine's, SQLite's statement and the table the
// in-memory limit bisects, with the sample words for each.
struct Kind {
    // Also the prefix of the registered benchmark names, as in "Reading/Engine".
    std::string name;
    // The engine gets engineKeys, and SQLite and Memory get sqlKeys. The two differ for end
    // searches, where the SQL side gets the reversed key, and for English, where it gets the
    // lowercased key.
    std::vector<std::string> engineKeys, sqlKeys;
    std::function<bool(const std::string &)> engine;
    std::string sql;      // ?1 the key (?2, ?3 further words)
    bool bRange = false;  // the first row from the key on (word-end searches)
    Rows memory;          // sorted by key
    std::function<bool(const std::string &)> memoryLookUp; // instead of memory
    // stmt[0] runs on the default connection and stmt[1] on the memory-mapped one. Both are
    // prepared from sql in BuildSqlite.
    sqlite3_stmt *stmt[2] = {nullptr, nullptr};
};

// Only the request's shape is set here. The callers fill the keys and the memory table.
Kind MakeKind(const char *name, std::function<bool(const std::string &)> engine,
              const std::string &sql, bool bRange = false) {
    Kind k;
    k.name = name;
    k.engine = std::move(engine);
    k.sql = sql;
    k.bRange = bRange;
    return k;
}

struct Fixture {
    KEMFHDL fh{};
    sqlite3 *db[2] = {nullptr, nullptr}; // default, memory-mapped
    std::vector<Kind> kinds;
    // Idiom words with their idiom's number, for the in-memory idiom search.
    std::vector<std::pair<std::string, size_t>> idiomWords;
    std::vector<std::string> idiomText;
    std::string error;

    Fixture() {
        // The option file name has to be in the handle before OpenKemdic, so the option dictionary
        // opens together with the set.
        std::snprintf(fh.szOpt1Name, sizeof fh.szOpt1Name, "edict.opt");
        OpenKemdic(&fh, Out("dic").c_str());
        // The open handles are checked rather than the return value: a handle of -1 means that
        // file did not open. Any one missing sets error, and main exits with 1.
        if (fh.hDozure04 == -1 || fh.hKemdic05 == -1 || fh.hKemdic02 == -1 ||
            fh.hKemOption[0] == -1) {
            error = "sample set missing: run scripts/main-job.sh (out/dic with edict.opt)";
            return;
        }
        // One seeded generator is shared by the Add calls in this order, so reordering them
        // changes every later sample.
        std::mt19937 rng(20261212);
        AddKokuWa(rng);
        AddEiwa(rng);
        AddOption(rng);
        AddKanji(rng);
        // The memory tables must be sorted for the lower_bound in Memory. Pairs sort by key, then
        // by payload.
        for (Kind &k : kinds)
            std::sort(k.memory.begin(), k.memory.end());
        // Sorted by word, then id, so each word's ids are contiguous and ascending, as
        // std::set_intersection needs.
        std::sort(idiomWords.begin(), idiomWords.end());
        // Runs after the Add calls, because it loads their rows and prepares each kind's sql.
        if (!BuildSqlite())
            error = "SQLite: " + std::string(sqlite3_errmsg(db[0]));
    }

    ~Fixture() {
        CloseKemdic(&fh);
        for (Kind &k : kinds)
            for (sqlite3_stmt *s : k.stmt)
                sqlite3_finalize(s);
        for (sqlite3 *d : db)
            sqlite3_close(d);
    }

    // Japanese: forward reading, written form, reading end (Waei side).
    std::vector<std::vector<std::string>> words; // reading, notation, rev, waei
    void AddKokuWa(std::mt19937 &rng) {
        std::ifstream in(Out("edict.kks"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> f = Fields(line);
            if (f.size() < 5 || f[1].empty() || f[4].empty())
                continue;
            // Only the text before the first ';' of the notation field is kept, so "A;B" gives
            // "A". Rows whose reading or notation fails to convert are dropped.
            std::string r = ToSjis(f[0]), n = ToSjis(f[1].substr(0, f[1].find(';')));
            if (!r.empty() && !n.empty())
                words.push_back({r, n, ReversedPairs(r), ToSjis(f[4])});
        }
        // With fewer than kSample words, none of the three Japanese kinds is added, and their
        // benchmarks are never registered.
        if (words.size() < kSample)
            return;
        // Makes one closure per mode and direction. Each call zeroes only the fields before
        // szSrchBuf and copies in the key with its terminator.
        auto request = [this](LONG mode, LONG direct) {
            return [this, mode, direct](const std::string &w) {
                JDATA jd;
                std::memset(&jd, 0, offsetof(JDATA, szSrchBuf));
                jd.nModeFlg = mode;
                jd.nDicFlg = 1;
                jd.nDirectFlg = direct;
                jd.nEngSizeFlg = 1;
                std::memcpy(jd.szSrchBuf, w.c_str(), w.size() + 1);
                bool ok = SrchKokuWa(&jd, &fh) == 1;
                benchmark::DoNotOptimize(jd.szIBuf[0]);
                return ok;
            };
        };
        const struct {
            const char *name;
            int col;
            LONG mode, direct;
            bool range;
        } rows[] = {{"Reading", 0, 0, 0, false}, {"WrittenForm", 1, 6, 0, false},
                  {"ReadingEnd", 2, 0, 1, true}};
        for (const auto &s : rows) {
            Kind k;
            k.name = s.name;
            k.engine = request(s.mode, s.direct);
            k.bRange = s.range;
            // For col 2, this gives "... WHERE rev >= ?1 ORDER BY rev LIMIT 1", the first reversed
            // reading at or after the key.
            k.sql = std::string("SELECT reading, notation, waei FROM words WHERE ") +
                    (s.col == 0 ? "reading = ?1" : s.col == 1 ? "notation = ?1" : "rev >= ?1 ORDER BY rev") +
                    " LIMIT 1";
            // The payload is reading, notation and Waei text joined together, the text that Memory
            // copies out.
            for (const auto &w : words)
                k.memory.push_back({w[static_cast<size_t>(s.col)], w[0] + w[1] + w[3]});
            for (size_t i = 0; i < kSample; ++i) {
                const auto &w = words[rng() % words.size()];
                // For the end search, the engine is given the forward reading (w[0]) with
                // direction 1, while SQLite and Memory get the reversed reading of the same word.
                k.engineKeys.push_back(w[s.col == 2 ? 0 : static_cast<size_t>(s.col)]);
                k.sqlKeys.push_back(w[static_cast<size_t>(s.col)]);
            }
            kinds.push_back(std::move(k));
        }
    }

    // English: forward, reverse, derived form, three-word idiom search.
    Rows heads, forms, idioms;
    void AddEiwa(std::mt19937 &rng) {
        std::ifstream in(Out("eiwa.src"));
        std::vector<std::string> idioms3;
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 3 || line[1] != '\t')
                continue;
            size_t t2 = line.find('\t', 2);
            if (t2 == std::string::npos)
                continue;
            std::string key = line.substr(2, t2 - 2), rest = line.substr(t2 + 1);
            if (line[0] == 'E') {
                heads.push_back({key, rest});
            } else if (line[0] == 'D') {
                forms.push_back({key, rest});
            } else if (line[0] == 'I') {
                idioms.push_back({key, rest});
                if (std::count(key.begin(), key.end(), ' ') == 2)
                    idioms3.push_back(key);
            }
        }
        if (heads.size() < 100 || forms.empty() || idioms3.empty())
            return;
        auto request = [this](LONG direct) {
            return [this, direct](const std::string &w) {
                EDATA ed;
                std::memset(&ed, 0, offsetof(EDATA, szSrchBuf));
                ed.nDirectFlg = direct;
                ed.nEngSizeFlg = 1;
                std::memcpy(ed.szSrchBuf, w.c_str(), w.size() + 1);
                bool ok = SrchEiwa(&ed, &fh) == 1;
                benchmark::DoNotOptimize(ed.szIBuf[0]);
                return ok;
            };
        };
        // Both tables carry head plus meaning as the payload, one keyed by the lowercase spelling
        // and the other by its reversal.
        Rows headsByKey, headsByEnd;
        for (const auto &[h, m] : heads) {
            std::string k = Lower(h);
            headsByKey.push_back({k, h + m});
            headsByEnd.push_back({std::string(k.rbegin(), k.rend()), h + m});
        }
        Rows formRows;
        std::sort(headsByKey.begin(), headsByKey.end());
        for (const auto &[f, b] : forms) {
            // The first head whose key is at or after the lowercased base. The pair with an empty
            // second element sorts before every row with that key.
            auto it = std::lower_bound(headsByKey.begin(), headsByKey.end(),
                                       std::make_pair(Lower(b), std::string()));
            formRows.push_back({Lower(f), it != headsByKey.end() ? it->second : ""});
        }
        // Draws from the rows with replacement. The engine keeps the original case, and the SQL
        // side gets the lowercased key, reversed for the end search.
        auto sample = [&](Kind &k, const Rows &from, bool bReverse) {
            for (size_t i = 0; i < kSample; ++i) {
                const std::string &w = from[rng() % from.size()].first;
                k.engineKeys.push_back(w);
                std::string key = Lower(w);
                k.sqlKeys.push_back(bReverse ? std::string(key.rbegin(), key.rend()) : key);
            }
        };
        Kind fwd = MakeKind("English", request(0), "SELECT head, meaning FROM heads WHERE key = ?1 LIMIT 1");
        fwd.memory = headsByKey;
        sample(fwd, heads, false);
        Kind rev = MakeKind("EnglishEnd", request(1),
                            "SELECT head, meaning FROM heads WHERE rev >= ?1 ORDER BY rev LIMIT 1", true);
        rev.memory = headsByEnd;
        sample(rev, heads, true);
        Kind der = MakeKind("EnglishDerived", request(0),
                            "SELECT head, meaning FROM heads WHERE key = (SELECT base FROM forms WHERE form = ?1) LIMIT 1");
        der.memory = formRows;
        sample(der, forms, false);
        kinds.push_back(std::move(fwd));
        kinds.push_back(std::move(rev));
        kinds.push_back(std::move(der));

        // The engine is set just below, and memoryLookUp replaces the memory table for this kind.
        Kind idiom = MakeKind("Idiom3", nullptr,
                   "SELECT idiom, meaning FROM idioms WHERE id IN (SELECT id FROM iwords WHERE word = ?1 "
                   "INTERSECT SELECT id FROM iwords WHERE word = ?2 INTERSECT SELECT id FROM iwords "
                   "WHERE word = ?3) ORDER BY id LIMIT 255");
        idiom.engine = [this](const std::string &w) {
            // Static storage, zeroed once. Only the mode, the size flag and the search text are
            // set per call.
            static EIDATA eid;
            eid.nModeFlg = 0;
            eid.nEngSizeFlg = 1;
            std::memcpy(eid.szSrchBuf, w.c_str(), w.size() + 1);
            bool ok = SrchEijukugo(&eid, &fh) == 1;
            benchmark::DoNotOptimize(eid.szIdiomBuf[0]);
            return ok;
        };
        // Idiom ids are their 0-based positions in idioms. The same numbers go into SQLite, so
        // both sides agree.
        for (size_t id = 0; id < idioms.size(); ++id) {
            std::string lower = Lower(idioms[id].first);
            idiomText.push_back(idioms[id].first + idioms[id].second);
            for (size_t start = 0;;) {
                size_t sp = lower.find(' ', start);
                idiomWords.push_back({lower.substr(start, sp == std::string::npos ? sp : sp - start), id});
                if (sp == std::string::npos)
                    break;
                start = sp + 1;
            }
        }
        // Receives the lowercased three-word sample. Each word's ids come from its contiguous
        // range in the sorted idiomWords, and they are intersected in turn. For "at the end", the
        // result is the ids of "at" that are also ids of "the" and "end".
        idiom.memoryLookUp = [this](const std::string &query) {
            // The ids of each word's idioms, intersected, then their texts.
            std::vector<size_t> ids;
            size_t start = 0;
            for (int n = 0; n < 3; ++n) {
                size_t sp = query.find(' ', start);
                std::string w = query.substr(start, sp == std::string::npos ? sp : sp - start);
                start = sp + 1;
                auto lo = std::lower_bound(idiomWords.begin(), idiomWords.end(), std::make_pair(w, size_t{0}));
                std::vector<size_t> mine;
                for (auto it = lo; it != idiomWords.end() && it->first == w; ++it)
                    mine.push_back(it->second);
                if (n == 0) {
                    ids = mine;
                } else {
                    std::vector<size_t> both;
                    std::set_intersection(ids.begin(), ids.end(), mine.begin(), mine.end(),
                                          std::back_inserter(both));
                    ids.swap(both);
                }
            }
            std::string text;
            for (size_t id : ids)
                text += idiomText[id];
            benchmark::DoNotOptimize(text.data());
            // Reports found when at least one idiom holds all three words, after its texts have
            // been copied like SQLite's rows.
            return !ids.empty();
        };
        for (size_t i = 0; i < kSample; ++i) {
            const std::string &w = idioms3[rng() % idioms3.size()];
            idiom.engineKeys.push_back(w);
            idiom.sqlKeys.push_back(Lower(w));
        }
        kinds.push_back(std::move(idiom));
    }

    // The packaged option dictionary: forward reading, reading end, written form.
    std::vector<std::vector<std::string>> opt; // reading, notation, rev, meaning
    void AddOption(std::mt19937 &rng) {
        std::ifstream in(Out("edict-opt.txt"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> f = Fields(line);
            // Skips lines with fewer than three fields and lines whose first field holds a
            // full-width opening parenthesis.
            if (f.size() < 3 || f[0].find("（") != std::string::npos)
                continue;
            // Unlike the Japanese kinds, a row is kept with an empty notation, as long as the
            // reading converts.
            std::string r = ToSjis(f[0]), n = ToSjis(f[1].substr(0, f[1].find(';')));
            if (!r.empty())
                opt.push_back({r, n, ReversedPairs(r), ToSjis(f[2])});
        }
        if (opt.size() < kSample)
            return;
        auto request = [this](LONG direct) {
            return [this, direct](const std::string &w) {
                ODATA od;
                std::memset(&od, 0, offsetof(ODATA, szSrchBuf));
                od.nOptionNo = 1;
                od.nDirectFlg = direct;
                od.nEngSizeFlg = 1;
                // Copies at most one byte less than the buffer's size.
                std::memcpy(od.szSrchBuf, w.c_str(), std::min(w.size() + 1, sizeof od.szSrchBuf - 1));
                bool ok = SrchOption(&od, &fh) == 1;
                benchmark::DoNotOptimize(od.szIBuf[0]);
                return ok;
            };
        };
        const struct {
            const char *name;
            int col;
            LONG direct;
            bool range;
        } rows[] = {{"OptionReading", 0, 0, false}, {"OptionWrittenForm", 1, 0, false},
                  {"OptionReadingEnd", 2, 1, true}};
        for (const auto &s : rows) {
            Kind k;
            k.name = s.name;
            k.engine = request(s.direct);
            k.bRange = s.range;
            k.sql = std::string("SELECT reading, notation, meaning FROM opt WHERE ") +
                    (s.col == 0 ? "reading = ?1" : s.col == 1 ? "notation = ?1" : "rev >= ?1 ORDER BY rev") +
                    " LIMIT 1";
            for (const auto &w : opt)
                k.memory.push_back({w[static_cast<size_t>(s.col)], w[0] + w[1] + w[3]});
            // Draws until kSample keys are collected, skipping rows whose key column is empty. The
            // written-form kind therefore samples only rows that have a notation.
            while (k.engineKeys.size() < kSample) {
                const auto &w = opt[rng() % opt.size()];
                if (w[static_cast<size_t>(s.col)].empty())
                    continue;
                // As in AddKokuWa: the engine gets the forward reading with direction 1, and the
                // SQL side gets its reversal.
                k.engineKeys.push_back(w[s.col == 2 ? 0 : static_cast<size_t>(s.col)]);
                k.sqlKeys.push_back(w[static_cast<size_t>(s.col)]);
            }
            kinds.push_back(std::move(k));
        }
    }

    // Kanji: a kanji looked up directly with its whole entry. SQLite and
    // the memory table hold the entry texts the engine renders.
    std::vector<std::pair<std::string, std::string>> kanjiRows; // code, entry
    // The look-up of a kanji (Shift-JIS) and then its entry, into kd.
    bool KanjiEntry(const std::string &sj, KDATA &kd) {
        // The first SrchKanwa finds the kanji by its two Shift-JIS bytes under condition 5. The
        // second, with nModeFlg set to 2, fills kd with the entry. The result is true only when
        // both return 1.
        JOKEN jk;
        std::memset(&jk, 0, sizeof jk);
        std::memset(&kd, 0, sizeof kd);
        jk.szBuf1[0] = sj[0];
        jk.szBuf1[1] = sj[1];
        jk.nJoken1 = 5;
        if (SrchKanwa(&kd, &jk, &fh) != 1)
            return false;
        kd.nModeFlg = 2;
        return SrchKanwa(&kd, &jk, &fh) == 1;
    }
    void AddKanji(std::mt19937 &rng) {
        Kind k = MakeKind("Kanji", nullptr, "SELECT entry FROM kanji WHERE code = ?1");
        k.engine = [this](const std::string &sj) {
            static KDATA kd;
            bool ok = KanjiEntry(sj, kd);
            benchmark::DoNotOptimize(kd.szImiBuf[0]);
            return ok;
        };
        // 32 rows times 94 cells gives 3008 JIS codes. Each is converted to Shift-JIS, high byte
        // first, and kept only if the engine finds an entry.
        for (WORD row = 0x30; row <= 0x4F; ++row) {
            for (WORD col = 0x21; col <= 0x7E; ++col) {
                WORD sj = CnvJ2SJ(static_cast<WORD>(row << 8 | col));
                std::string key{static_cast<char>(sj >> 8), static_cast<char>(sj & 0xFF)};
                static KDATA kd;
                if (KanjiEntry(key, kd))
                    kanjiRows.push_back({key, kd.szImiBuf});
            }
        }
        // With no kanji found, no Kanji kind is added.
        if (kanjiRows.empty())
            return;
        k.memory = kanjiRows;
        for (size_t i = 0; i < kSample; ++i) {
            const std::string &key = kanjiRows[rng() % kanjiRows.size()].first;
            k.engineKeys.push_back(key);
            k.sqlKeys.push_back(key);
        }
        kinds.push_back(std::move(k));
    }

    // Returns false on the first failing open, exec or prepare. The constructor then reports
    // sqlite3_errmsg of db[0].
    bool BuildSqlite() {
        const std::string path = Env("KEM_BENCH_SQLITE", "/tmp/kem_bench_families.sqlite");
        // A database left by an earlier run is removed, so the CREATE TABLE statements succeed.
        std::remove(path.c_str());
        sqlite3 *d = nullptr;
        if (sqlite3_open(path.c_str(), &d) != SQLITE_OK)
            return false;
        db[0] = d;
        auto exec = [&](const char *sql) { return sqlite3_exec(d, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
        if (!exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                  "CREATE TABLE words(reading BLOB, notation BLOB, rev BLOB, waei BLOB);"
                  "CREATE TABLE opt(reading BLOB, notation BLOB, rev BLOB, meaning BLOB);"
                  "CREATE TABLE heads(key TEXT, rev TEXT, head TEXT, meaning TEXT);"
                  "CREATE TABLE forms(form TEXT, base TEXT);"
                  "CREATE TABLE idioms(id INTEGER PRIMARY KEY, idiom TEXT, meaning TEXT);"
                  "CREATE TABLE iwords(word TEXT, id INTEGER);"
                  "CREATE TABLE kanji(code BLOB PRIMARY KEY, entry BLOB) WITHOUT ROWID;"
                  "BEGIN;"))
            return false;
        // Binds every column as a blob with SQLITE_STATIC. The row strings outlive each step,
        // since reset follows before the next row.
        auto insert = [&](const char *sql, const std::vector<std::vector<std::string>> &rows) {
            sqlite3_stmt *ins = nullptr;
            sqlite3_prepare_v2(d, sql, -1, &ins, nullptr);
            for (const auto &row : rows) {
                for (size_t c = 0; c < row.size(); ++c)
                    sqlite3_bind_blob(ins, static_cast<int>(c + 1), row[c].data(),
                                      static_cast<int>(row[c].size()), SQLITE_STATIC);
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
            sqlite3_finalize(ins);
        };
        insert("INSERT INTO words VALUES(?,?,?,?)", words);
        insert("INSERT INTO opt VALUES(?,?,?,?)", opt);
        std::vector<std::vector<std::string>> rows;
        for (const auto &[h, m] : heads) {
            std::string k = Lower(h);
            rows.push_back({k, std::string(k.rbegin(), k.rend()), h, m});
        }
        insert("INSERT INTO heads VALUES(?,?,?,?)", rows);
        rows.clear();
        for (const auto &[f, b] : forms)
            rows.push_back({Lower(f), Lower(b)});
        insert("INSERT INTO forms VALUES(?,?)", rows);
        rows.clear();
        // The ids travel as decimal text because insert binds only strings. CAST(CAST(?1 AS TEXT)
        // AS INTEGER) turns the bound blob "12" into the integer 12, so the id columns compare as
        // integers in the join.
        for (size_t id = 0; id < idioms.size(); ++id)
            rows.push_back({std::to_string(id), idioms[id].first, idioms[id].second});
        insert("INSERT INTO idioms VALUES(CAST(CAST(?1 AS TEXT) AS INTEGER),?2,?3)", rows);
        rows.clear();
        for (const auto &[w, id] : idiomWords)
            rows.push_back({w, std::to_string(id)});
        insert("INSERT INTO iwords VALUES(?1,CAST(CAST(?2 AS TEXT) AS INTEGER))", rows);
        rows.clear();
        for (const auto &[code, entry] : kanjiRows)
            rows.push_back({code, entry});
        insert("INSERT INTO kanji VALUES(?,?)", rows);
        // Text keys bound as blobs compare as blobs: store them as blobs too
        // (the bindings above), so that the indexes are used.
        if (!exec("COMMIT; CREATE INDEX wr ON words(reading); CREATE INDEX wn ON words(notation);"
                  "CREATE INDEX we ON words(rev); CREATE INDEX orr ON opt(reading);"
                  "CREATE INDEX onn ON opt(notation); CREATE INDEX oe ON opt(rev);"
                  "CREATE INDEX hk ON heads(key); CREATE INDEX hr ON heads(rev);"
                  "CREATE INDEX fk ON forms(form); CREATE INDEX wk ON iwords(word, id); ANALYZE;"))
            return false;
        // A second, read-only connection to the same file, with up to 1073741824 bytes (1 GiB)
        // memory-mapped. The two sides differ only in how the file is read.
        if (sqlite3_open_v2(path.c_str(), &db[1], SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_exec(db[1], "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Every kind's statement is prepared on both connections, and any failure makes the whole
        // build fail.
        for (Kind &k : kinds)
            for (int side = 0; side < 2; ++side)
                if (sqlite3_prepare_v2(db[side], k.sql.c_str(), -1, &k.stmt[side], nullptr) != SQLITE_OK)
                    return false;
        return true;
    }
};

Fixture &Fix() {
    static Fixture f;
    return f;
}

// kAvgIterations divides by the iteration count, so found is reported as the fraction of look-ups
// that hit.
void Count(benchmark::State &state, size_t found) {
    state.counters["found"] = benchmark::Counter(static_cast<double>(found),
                                                 benchmark::Counter::kAvgIterations);
}

void Engine(benchmark::State &state, size_t nKind) {
    Kind &k = Fix().kinds[nKind];
    size_t i = 0, found = 0;
    for (auto _ : state)
        found += k.engine(k.engineKeys[i++ % kSample]);
    Count(state, found);
}

// Binds the key (or up to three space-separated words), copies out every
// column of every row, as the engine copies its texts.
void Sqlite(benchmark::State &state, size_t nKind, int side) {
    Kind &k = Fix().kinds[nKind];
    sqlite3_stmt *s = k.stmt[side];
    // This is 3 for the Idiom3 statement, which uses ?1 to ?3, and 1 for every other kind.
    const int nParams = sqlite3_bind_parameter_count(s);
    size_t i = 0, found = 0;
    char buf[4096];
    for (auto _ : state) {
        const std::string &key = k.sqlKeys[i++ % kSample];
        if (nParams == 1) {
            // SQLITE_STATIC is enough because key lives in sqlKeys past the step.
            sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            size_t start = 0;
            // Binds each word by pointer and length into key, without copying: "at the end" binds
            // "at", "the" and "end".
            for (int n = 1; n <= nParams; ++n) {
                size_t sp = key.find(' ', start);
                size_t len = (sp == std::string::npos ? key.size() : sp) - start;
                sqlite3_bind_blob(s, n, key.data() + start, static_cast<int>(len), SQLITE_STATIC);
                start = sp + 1;
            }
        }
        bool any = false;
        while (sqlite3_step(s) == SQLITE_ROW) {
            any = true;
            // Every column of every row is copied into the same buffer, capped at 4096 bytes, so
            // only the copying cost remains.
            for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
                int len = sqlite3_column_bytes(s, c);
                std::memcpy(buf, sqlite3_column_blob(s, c), static_cast<size_t>(std::min(len, 4096)));
            }
        }
        found += any;
        sqlite3_reset(s);
        benchmark::DoNotOptimize(buf[0]);
    }
    Count(state, found);
}

// The lower bound of a bisection by key. A range kind accepts the first row at or after the key,
// matching "rev >= ?1 ... LIMIT 1", and the other kinds need an exact match.
void Memory(benchmark::State &state, size_t nKind) {
    Kind &k = Fix().kinds[nKind];
    size_t i = 0, found = 0;
    char buf[4096];
    for (auto _ : state) {
        const std::string &key = k.sqlKeys[i++ % kSample];
        // Only the Idiom3 kind sets memoryLookUp, and its memory table stays empty.
        if (k.memoryLookUp) {
            found += k.memoryLookUp(key);
            continue;
        }
        auto it = std::lower_bound(k.memory.begin(), k.memory.end(), key,
                                   [](const auto &row, const std::string &w) { return row.first < w; });
        if (it != k.memory.end() && (k.bRange || it->first == key)) {
            ++found;
            std::memcpy(buf, it->second.data(), std::min<size_t>(it->second.size(), 4096));
        }
        benchmark::DoNotOptimize(buf[0]);
    }
    Count(state, found);
}

} // namespace

// Initialize parses the benchmark flags first. The fixture is built before registration, because
// the kinds it finds decide which benchmarks exist.
int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    Fixture &f = Fix();
    if (!f.error.empty()) {
        std::fprintf(stderr, "kem_families_bench: %s\n", f.error.c_str());
        return 1;
    }
    for (size_t n = 0; n < f.kinds.size(); ++n) {
        const std::string &name = f.kinds[n].name;
        // Four benchmarks per kind, named like "Reading/Engine", "Reading/Sqlite",
        // "Reading/SqliteMmap" and "Reading/Memory". The extra arguments are passed through to
        // each function.
        benchmark::RegisterBenchmark((name + "/Engine").c_str(), Engine, n);
        benchmark::RegisterBenchmark((name + "/Sqlite").c_str(), Sqlite, n, 0);
        benchmark::RegisterBenchmark((name + "/SqliteMmap").c_str(), Sqlite, n, 1);
        benchmark::RegisterBenchmark((name + "/Memory").c_str(), Memory, n);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
