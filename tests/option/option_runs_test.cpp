// The bisected searches give the very record the plain scans give: every
// headword of a dictionary searched forwards, in reverse and by notation
// with bKemLinearScans on and off, whole request records compared.
#include <cstdlib>
#include <random>
#include <set>

#include "option_fixture.h"
#include "record_index.h"
#include "t6option.h"

using opttest::OptionTest;
using opttest::Sj;

namespace {

// Restores the plain-scan switch however a test ends.
struct LinearScans {
    bool saved = bKemLinearScans;
    ~LinearScans() { bKemLinearScans = saved; }
};

// Readings of the headword records (raw, as stored in OJM) by their links.
std::vector<std::string> Readings(LPKEMFHDL lpFH, LONG n) {
    ODATA od{};
    od.nOptionNo = n;
    std::vector<std::string> out;
    LONG at;
    if (T614TopGet(&od, &at, lpFH) != KEM_OK)
        return out;
    const LONG nJM = OptHdl(&od, lpFH, OAREA_JM);
    for (LONG steps = OptMaxSteps(&od, lpFH, OAREA_JM); steps-- > 0;) {
        OREC rec;
        char head[kOptMaxHead + 2];
        if (OptReadRec(nJM, at, &rec, head, lpFH) != KEM_OK)
            break;
        out.emplace_back(head);
        if (rec.lNext == kNoOffset)
            break;
        at = rec.lNext;
    }
    return out;
}

// Notations of the OHJD records, in area order, cut as the search cuts them.
std::vector<std::string> Notations(LPKEMFHDL lpFH, LONG n) {
    ODATA od{};
    od.nOptionNo = n;
    std::vector<std::string> out;
    if (!OptHasNotation(&od, lpFH))
        return out;
    char notation[kOptMaxNotation + 2];
    LONG size, ojm;
    for (LONG at = 0; T68221HGet(&od, at, &size, &ojm, notation, lpFH) == KEM_OK; at += size)
        out.emplace_back(notation);
    return out;
}

// A word without its last (or first) double-byte character, or "".
std::string DropLast(const std::string &s) { return s.size() > 2 ? s.substr(0, s.size() - 2) : ""; }
std::string DropFirst(const std::string &s) { return s.size() > 2 ? s.substr(2) : ""; }

class OptionRunsTest : public OptionTest {
protected:
    // One request with the scans plain and bisected; returns how many
    // requests were compared (one, or none for an empty word).
    size_t Compare(LONG n, const std::string &word, LONG dir, bool bStep) {
        if (word.empty())
            return 0;
        ODATA od[2];
        LONG r[2], rNext[2], rPrev[2];
        for (int linear = 0; linear < 2; ++linear) {
            bKemLinearScans = linear == 1;
            std::memset(&od[linear], 0, sizeof od[linear]);
            od[linear].nOptionNo = n;
            od[linear].nDirectFlg = dir;
            std::memcpy(od[linear].szSrchBuf, word.data(),
                        std::min(word.size(), sizeof od[linear].szSrchBuf - 1));
            r[linear] = SrchOption(&od[linear], &fh_);
            if (bStep) {
                rNext[linear] = Step(od[linear], KEM_MODE_NEXT);
                rPrev[linear] = Step(od[linear], KEM_MODE_PREV);
            }
        }
        EXPECT_EQ(r[0], r[1]) << word << " direction " << dir;
        if (bStep) {
            EXPECT_EQ(rNext[0], rNext[1]) << word << " direction " << dir;
            EXPECT_EQ(rPrev[0], rPrev[1]) << word << " direction " << dir;
        }
        EXPECT_EQ(std::memcmp(&od[0], &od[1], sizeof od[0]), 0) << word << " direction " << dir;
        return 1;
    }

    // Every reading and notation of dictionary n, whole and (bStep: with
    // both steps after each search) cut short.
    size_t CompareAll(LONG n, bool bStep) {
        size_t compared = 0;
        for (const std::string &h : Readings(&fh_, n)) {
            compared += Compare(n, h, KEM_DIR_FORWARD, bStep);
            compared += Compare(n, h, KEM_DIR_REVERSE, bStep);
            if (bStep) {
                compared += Compare(n, DropLast(h), KEM_DIR_FORWARD, bStep);
                compared += Compare(n, DropFirst(h), KEM_DIR_REVERSE, bStep);
            }
            if (::testing::Test::HasFailure())
                return compared;
        }
        for (const std::string &w : Notations(&fh_, n)) {
            compared += Compare(n, w, KEM_DIR_FORWARD, bStep);
            compared += Compare(n, w, KEM_DIR_REVERSE, bStep);
            if (bStep)
                compared += Compare(n, DropLast(w), KEM_DIR_FORWARD, bStep);
            if (::testing::Test::HasFailure())
                return compared;
        }
        return compared;
    }
};

// Readings and notations drawn from small alphabets, so that many share
// their first characters and prefixes, with katakana, capitals and long
// vowels that the search form folds.
std::vector<std::string> GeneratedSource(size_t nLines) {
    const std::vector<std::string> kana = {"あ", "い", "う", "か", "き", "こ", "さ", "し",
                                           "ア", "カ", "ー", "ん", "Ａ", "ｂ", "１"};
    const std::vector<std::string> kanji = {"日", "本", "語", "学", "校", "大", "小", "山"};
    std::mt19937 rng(16);
    std::set<std::string> seen;
    std::vector<std::string> lines;
    while (lines.size() < nLines) {
        // A reading starts with kana: the index keys nothing else here.
        std::string reading = kana[rng() % 10], notation;
        for (size_t i = 0, len = rng() % 5; i < len; ++i)
            reading += kana[rng() % kana.size()];
        for (size_t i = 0, len = 1 + rng() % 3; i < len; ++i)
            notation += kanji[rng() % kanji.size()];
        if (rng() % 7 == 0)
            notation += "・" + kanji[rng() % kanji.size()];
        if (!seen.insert(reading + notation).second)
            continue;
        lines.push_back(reading + "\t" + notation + "\t(n) entry " + std::to_string(lines.size()));
    }
    return lines;
}

} // namespace

TEST_F(OptionRunsTest, PackagedDictionaryBisectsLikeTheScan) {
    LinearScans guard;
    BuildOpt("p.opt", GeneratedSource(3000));
    Open({"p.opt"});
    EXPECT_GT(CompareAll(1, true), 6000u);
}

TEST_F(OptionRunsTest, UserDictionaryBisectsLikeTheScan) {
    LinearScans guard;
    const std::vector<std::string> kana = {"あ", "い", "か", "き", "さ", "ア", "カ", "ー"};
    std::vector<std::string> lines;
    std::mt19937 rng(61);
    for (size_t k = 0; k < 1500; ++k) {
        // Most under one initial: more records than one run holds.
        std::string reading = k < 1200 ? "あ" : kana[rng() % 7];
        for (size_t i = 0, len = rng() % 5; i < len; ++i)
            reading += kana[rng() % kana.size()];
        lines.push_back(reading + "＠意味" + std::to_string(k % 10));
    }
    BuildUsr("u.usr", lines);
    Open({"u.usr"});
    // The user dictionary's runs start at the first-character index and
    // continue past kOptRunMax records of one initial.
    static_assert(kOptRunMax < 1200);
    EXPECT_GT(CompareAll(1, true), 1500u);
}

// The sample set's option dictionary (KEM_OPTION_DIC, else out/dic/edict.opt
// of the source tree), every headword; skipped when it is not there.
TEST_F(OptionRunsTest, SampleDictionaryBisectsLikeTheScan) {
    const char *env = std::getenv("KEM_OPTION_DIC");
    const std::string path = env ? env : std::string(KEM_TEST_DATA) + "/../../out/dic/edict.opt";
    if (!kemtest::Exists(path))
        GTEST_SKIP() << path << " not built (scripts/main-job.sh)";
    LinearScans guard;
    Open({});
    std::strcpy(fh_.szOpt1Name, "edict.opt");
    ASSERT_EQ(OpenOption(&fh_, path.c_str(), 1), 1) << path;
    EXPECT_GT(CompareAll(1, false), 500000u);
}
