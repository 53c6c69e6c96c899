// Loads the sources of the sample dictionary set into one SQLite database
// with the indexes our engine's searches need, so that compiling the set can
// be timed against it (bench/compile_vs_sqlite.sh):
//
//   kem_sqlite_load DB KOKUWA.kks EIWA.src KANJI.kanwa OPTION.txt
//
// Every table is filled in one transaction and indexed afterwards, with the
// journal and syncing off, as the look-up benchmarks build theirs. Each
// searchable key is stored with its reversed form beside it where the
// engine searches from the end (readings, notations, English headwords).
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every field between separators is returned, empty ones included: "a;;b" gives "a", "", "b", and
// an empty string gives one empty field. Callers therefore index fields by position and skip
// empties themselves. The views point into s, so s must outlive the result.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Reversed by UTF-8 characters.
std::string Reversed(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // Walks back from the end, taking as each character's start the nearest byte that is not a
    // continuation byte (10xxxxxx), so multi-byte characters keep their own byte order. For "aé"
    // (61 C3 A9): end 3, start steps back over A9 to 1, C3 A9 is appended, then 61, giving "éa".
    size_t end = s.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        out.append(s.substr(start, end - start));
        end = start;
    }
    return out;
}

// sqlite3_exec stops at the first failing statement of a batch, so the rest of that string is not
// run. Exec only prints the message and the program goes on.
struct Db {
    sqlite3 *db = nullptr;
    void Exec(const char *sql) {
        char *err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", err ? err : "?");
            sqlite3_free(err);
        }
    }
    sqlite3_stmt *Prepare(const char *sql) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
};

// Binds the texts in turn and runs the insert; returns the new row id.
sqlite3_int64 Insert(Db &d, sqlite3_stmt *st, std::initializer_list<std::string_view> values) {
    // Parameters are numbered from 1 in list order. SQLITE_TRANSIENT makes SQLite copy each text
    // during the bind, so the views need only live through this call. Each statement is always
    // called with the same number of values, so every binding is overwritten on the next row.
    int i = 1;
    for (std::string_view v : values)
        sqlite3_bind_text(st, i++, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
    // In tables with id INTEGER PRIMARY KEY this row id is the new row's id, which the callers
    // store in form and word rows as the link back to their head.
    return sqlite3_last_insert_rowid(d.db);
}

template <class F>
bool EachLine(const char *path, F each) {
    // The file is read in binary, so CR is kept and stripped below; CR LF and LF files then split
    // alike. The function returns false only when the file cannot be opened, and a read error
    // part-way just ends the loop.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // The fields point into line, which the next getline overwrites, so each must be used
        // within this call.
        each(Split(line, '\t'));
    }
    return true;
}

// reading TAB notations TAB derived TAB kokugo [TAB waei]
bool LoadKokuWa(Db &d, const char *path) {
    sqlite3_stmt *head = d.Prepare("INSERT INTO koku_heads(reading, rev, kokugo, waei) VALUES(?,?,?,?)");
    sqlite3_stmt *form = d.Prepare("INSERT INTO koku_forms(form, rev, head) VALUES(?,?,?)");
    const bool ok = EachLine(path, [&](const std::vector<std::string_view> &f) {
        if (f.size() < 4)
            return;
        const std::string rev = Reversed(f[0]);
        // The row id becomes a decimal string because Insert binds only texts. The INTEGER
        // affinity of koku_forms.head stores it back as an integer. A missing waei field is stored
        // as empty text.
        const std::string id =
            std::to_string(Insert(d, head, {f[0], rev, f[3], f.size() > 4 ? f[4] : ""}));
        for (size_t k = 1; k <= 2; ++k) {
            // Field 1 (notations) and field 2 (derived) are split on ';' into form rows. An empty
            // notations field falls back to the reading, so the head can still be found through
            // koku_forms. For "かき\t\t柿餅\t..." the forms are かき and 柿餅.
            for (std::string_view n : Split(k == 1 && f[1].empty() ? f[0] : f[k], ';')) {
                if (!n.empty())
                    Insert(d, form, {n, Reversed(n), id});
            }
        }
    });
    sqlite3_finalize(head);
    sqlite3_finalize(form);
    return ok;
}

// E head meaning [examples [inflections]] / D form base / I idiom meaning
bool LoadEiwa(Db &d, const char *path) {
    // SQLite's built-in lower() folds ASCII letters only.
    sqlite3_stmt *entry = d.Prepare("INSERT INTO eiwa_entries(head, rev, body) VALUES(lower(?),?,?)");
    sqlite3_stmt *derived = d.Prepare("INSERT INTO eiwa_forms(form, base) VALUES(lower(?),lower(?))");
    sqlite3_stmt *idiom = d.Prepare("INSERT INTO eiwa_idioms(idiom, meaning) VALUES(?,?)");
    sqlite3_stmt *word = d.Prepare("INSERT INTO eiwa_words(word, idiom) VALUES(lower(?),?)");
    const bool ok = EachLine(path, [&](const std::vector<std::string_view> &f) {
        if (f.size() < 3)
            return;
        // Fields after the meaning are joined back with tabs into body: "E\trun\t走る\tex\tinfl"
        // stores head run and body "走る\tex\tinfl".
        if (f[0] == "E") {
            std::string body(f[2]);
            for (size_t k = 3; k < f.size(); ++k)
                body.append("\t").append(f[k]);
            Insert(d, entry, {f[1], Reversed(f[1]), body});
        } else if (f[0] == "D") {
            Insert(d, derived, {f[1], f[2]});
        } else if (f[0] == "I") {
            // Every space-separated word of the idiom gets a row pointing to the idiom's id, so
            // eiwa_w finds the idiom by any of its words.
            const std::string id = std::to_string(Insert(d, idiom, {f[1], f[2]}));
            for (std::string_view w : Split(f[1], ' '))
                Insert(d, word, {w, id});
        }
    });
    for (sqlite3_stmt *st : {entry, derived, idiom, word})
        sqlite3_finalize(st);
    return ok;
}

// kanji lines: KANJI RADICAL STROKES KIND READINGS NAME-READINGS MEANINGS
// VARIANTS COMPONENTS; readings and components blank-separated.
bool LoadKanwa(Db &d, const char *path) {
    sqlite3_stmt *kanji = d.Prepare(
        "INSERT INTO kanji(glyph, radical, strokes, kind, readings, names, meanings, variants, parts) "
        "VALUES(?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt *reading = d.Prepare("INSERT INTO kanji_readings(reading, glyph) VALUES(?,?)");
    sqlite3_stmt *part = d.Prepare("INSERT INTO kanji_parts(part, glyph) VALUES(?,?)");
    sqlite3_stmt *other = d.Prepare("INSERT INTO kanji_other(kind, glyph, rest) VALUES(?,?,?)");
    const bool ok = EachLine(path, [&](const std::vector<std::string_view> &f) {
        // Lines not tagged "kanji", or with fewer than ten fields, go to kanji_other as first
        // field, second field and optional third. A line of one field is dropped.
        if (f[0] != "kanji" || f.size() < 10) {
            if (f.size() >= 2)
                Insert(d, other, {f[0], f[1], f.size() > 2 ? f[2] : ""});
            return;
        }
        // Fields 1-9 fill the nine columns in order. Readings (5) and name readings (6) are then
        // split on blanks into kanji_readings, and components (9) into kanji_parts, each row keyed
        // by the glyph in field 1.
        Insert(d, kanji, {f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f.size() > 9 ? f[9] : ""});
        for (size_t k : {5, 6})
            for (std::string_view r : Split(f[k], ' '))
                if (!r.empty())
                    Insert(d, reading, {r, f[1]});
        if (f.size() > 9)
            for (std::string_view p : Split(f[9], ' '))
                if (!p.empty())
                    Insert(d, part, {p, f[1]});
    });
    for (sqlite3_stmt *st : {kanji, reading, part, other})
        sqlite3_finalize(st);
    return ok;
}

// headword TAB notations TAB meaning
bool LoadOption(Db &d, const char *path) {
    sqlite3_stmt *head = d.Prepare("INSERT INTO opt_heads(reading, rev, meaning) VALUES(?,?,?)");
    sqlite3_stmt *form = d.Prepare("INSERT INTO opt_forms(form, rev, head) VALUES(?,?,?)");
    const bool ok = EachLine(path, [&](const std::vector<std::string_view> &f) {
        // Only lines of exactly three fields are loaded; others are skipped silently.
        if (f.size() != 3)
            return;
        const std::string id = std::to_string(Insert(d, head, {f[0], Reversed(f[0]), f[2]}));
        for (std::string_view n : Split(f[1], ';'))
            if (!n.empty())
                Insert(d, form, {n, Reversed(n), id});
    });
    sqlite3_finalize(head);
    sqlite3_finalize(form);
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fputs("usage: kem_sqlite_load DB KOKUWA.kks EIWA.src KANJI.kanwa OPTION.txt\n", stderr);
        return 2;
    }
    // Any earlier database is deleted so the CREATE TABLE statements start on an empty file. A
    // failure when there is no file is ignored.
    std::remove(argv[1]);
    Db d;
    if (sqlite3_open(argv[1], &d.db) != SQLITE_OK)
        return 1;
    // With the journal and syncing off, the bulk load writes less. The BEGIN at the end of this
    // batch opens the one transaction that all four loaders share.
    d.Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
           "CREATE TABLE koku_heads(id INTEGER PRIMARY KEY, reading, rev, kokugo, waei);"
           "CREATE TABLE koku_forms(form, rev, head INTEGER);"
           "CREATE TABLE eiwa_entries(id INTEGER PRIMARY KEY, head, rev, body);"
           "CREATE TABLE eiwa_forms(form, base);"
           "CREATE TABLE eiwa_idioms(id INTEGER PRIMARY KEY, idiom, meaning);"
           "CREATE TABLE eiwa_words(word, idiom INTEGER);"
           "CREATE TABLE kanji(glyph PRIMARY KEY, radical, strokes, kind, readings, names, meanings,"
           " variants, parts);"
           "CREATE TABLE kanji_readings(reading, glyph);"
           "CREATE TABLE kanji_parts(part, glyph);"
           "CREATE TABLE kanji_other(kind, glyph, rest);"
           "CREATE TABLE opt_heads(id INTEGER PRIMARY KEY, reading, rev, meaning);"
           "CREATE TABLE opt_forms(form, rev, head INTEGER);"
           "BEGIN;");
    // && stops at the first source that cannot be opened, so later loaders are not run. The rows
    // already inserted are still committed below.
    const bool ok = LoadKokuWa(d, argv[2]) && LoadEiwa(d, argv[3]) && LoadKanwa(d, argv[4]) &&
                    LoadOption(d, argv[5]);
    // Indexes are created only once all rows are in. The rev indexes serve searches from the end
    // of a key, and eiwa_w covers word and idiom together.
    d.Exec("COMMIT;"
           "CREATE INDEX koku_r ON koku_heads(reading); CREATE INDEX koku_rr ON koku_heads(rev);"
           "CREATE INDEX koku_f ON koku_forms(form); CREATE INDEX koku_fr ON koku_forms(rev);"
           "CREATE INDEX eiwa_h ON eiwa_entries(head); CREATE INDEX eiwa_hr ON eiwa_entries(rev);"
           "CREATE INDEX eiwa_f ON eiwa_forms(form); CREATE INDEX eiwa_w ON eiwa_words(word, idiom);"
           "CREATE INDEX kanji_s ON kanji(strokes); CREATE INDEX kanji_rad ON kanji(radical);"
           "CREATE INDEX kanji_r ON kanji_readings(reading); CREATE INDEX kanji_p ON kanji_parts(part);"
           "CREATE INDEX opt_r ON opt_heads(reading); CREATE INDEX opt_rr ON opt_heads(rev);"
           "CREATE INDEX opt_f ON opt_forms(form); CREATE INDEX opt_fr ON opt_forms(rev);");
    sqlite3_close(d.db);
    // Even on failure the partly filled database is committed, indexed and left in place; only the
    // exit status is 1.
    if (!ok)
        std::fputs("kem_sqlite_load: a source could not be read\n", stderr);
    return ok ? 0 : 1;
}
