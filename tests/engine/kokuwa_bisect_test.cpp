// Searches that start their scans by bisection must land exactly where the
// plain scans do, on a dictionary large enough to have long runs.
#include <random>

#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "record_index.h"

namespace {

// Random headwords: kana readings, notations from a handful of kanji so
// that first- and last-character runs grow long; every third one without
// a Waei meaning.
std::string GeneratedSource(std::vector<std::string> &words) {
    // A fixed seed makes the dictionary and the word list the same on every run, so a failing word
    // can be reproduced.
    std::mt19937 rng(77);
    const char *kana[] = {"あ", "い", "か", "き", "が", "こ", "さ", "し", "っ", "ー", "ん", "ア", "カ"};
    const char *kanji[] = {"学", "校", "大", "人", "生", "日", "本"};
    std::string src;
    for (int i = 0; i < 1500; ++i) {
        std::string reading = "か";
        // Every reading starts with か and adds 0 to 5 kana, so readings share long prefixes and
        // runs grow long.
        for (size_t n = rng() % 6; n > 0; --n)
            reading += kana[rng() % (sizeof kana / sizeof *kana)];
        std::string notation;
        for (size_t n = 1 + rng() % 4; n > 0; --n)
            notation += kanji[rng() % (sizeof kanji / sizeof *kanji)];
        // Source line fields: reading, notation, an empty field, meaning k<i>, then w<i> only when
        // i is not a multiple of 3; for example, i = 3 gets no Waei meaning.
        src += reading + "\t" + notation + "\t\tk" + std::to_string(i) + "\t" +
               (i % 3 ? "w" + std::to_string(i) : "") + "\n";
        words.push_back(reading);
        words.push_back(notation);
        // Every kana and kanji used here is 3 bytes in UTF-8, so the first 3 bytes are the first
        // character and the last 3 bytes the last character.
        words.push_back(notation.substr(0, 3));
        words.push_back(notation.substr(notation.size() - 3));
        words.push_back(reading.substr(reading.size() - 3));
    }
    // Readings have at most 6 kana and notations at most 4 kanji, so these 7-kana and 5-kanji
    // words can never be headwords and test misses.
    words.push_back("かかかかかかか");
    words.push_back("本本本本本");
    return src;
}

// Compares the positions and buffers a search leaves behind as well as its result, so a bisection
// that finds the word but leaves a different position still fails.
struct Outcome {
    LONG result, present, topKoku, topWaei, page;
    std::string reading, notation, meaning;
    bool operator==(const Outcome &o) const {
        return result == o.result && present == o.present && topKoku == o.topKoku &&
               topWaei == o.topWaei && page == o.page && reading == o.reading &&
               notation == o.notation && meaning == o.meaning;
    }
};

} // namespace

TEST(Bisection, LandsWhereThePlainScansDo) {
    std::vector<std::string> words;
    std::string src = GeneratedSource(words);
    kemtest::TempDir dir;
    kemc::DicSet set;
    kemc::KokuWaReport report;
    std::string error;
    ASSERT_TRUE(kemc::CompileKokuWa(src, set, report, error)) << error;
    ASSERT_TRUE(kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error));
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);

    // Builds a fresh request on each call, so nothing from the previous search carries into the
    // next.
    auto run = [&](const std::string &word, LONG mode, LONG dic, LONG direct) {
        JDATA jd{};
        jd.nModeFlg = mode;
        jd.nDicFlg = dic;
        jd.nDirectFlg = direct;
        std::string s = kemtest::Sjis(word);
        std::memcpy(jd.szSrchBuf, s.c_str(), s.size() + 1);
        Outcome o;
        o.result = SrchKokuWa(&jd, &fh);
        o.present = jd.lPresent;
        o.topKoku = jd.lTopKoku;
        o.topWaei = jd.lTopWaei;
        o.page = jd.nPageFlg;
        o.reading = jd.szMBuf;
        o.notation = jd.szHBuf;
        o.meaning = jd.szIBuf;
        return o;
    };
    size_t compared = 0, found = 0;
    for (const std::string &w : words) {
        for (LONG dic : {0, 1}) {
            for (LONG direct : {0, 1}) {
                for (LONG mode : {0, 6}) {
                    // The same request runs with the global switch on (plain scans) and then off
                    // (bisection).
                    bKemLinearScans = true;
                    Outcome plain = run(w, mode, dic, direct);
                    bKemLinearScans = false;
                    Outcome fast = run(w, mode, dic, direct);
                    // Stops at the first difference, naming the word and every flag that produced
                    // it.
                    ASSERT_TRUE(plain == fast) << w << " mode " << mode << " dic " << dic
                                               << " direct " << direct << ": " << plain.result
                                               << "/" << fast.result;
                    ++compared;
                    found += plain.result == 1;
                }
            }
        }
    }
    // Without enough hits, the two paths could agree only because both miss.
    EXPECT_GT(found, compared / 4); // the comparison covers real hits
    CloseKemdic(&fh);
}
