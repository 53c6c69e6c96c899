// The English searches start by bisection (forward over the headwords and
// the derived forms, in reverse over the reversed headwords, the idiom
// search over its words); each must land exactly where the scan from the
// index block does, with homographs, hyphens and apostrophes in the way and
// with words longer than the ordered numbers hold.
#include <random>

#include <gtest/gtest.h>

#include "eiwa_fixture.h"
#include "record_index.h"

TEST(EiwaBisection, LandsWhereThePlainScanDoes) {
    std::mt19937 rng(5);
    const char *pieces[] = {"a", "b", "c", "ca", "re", "-", "'", "s", "t", "o"};
    std::vector<std::string> words;
    std::string src = "# kind\tword\tmeaning\n";
    for (int i = 0; i < 1200; ++i) {
        std::string w = "c";
        for (size_t n = rng() % 6; n > 0; --n)
            w += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        if (w.back() == '-' || w.back() == '\'')
            w += "e";
        src += "E\t" + w + "\t{pos 1}語" + std::to_string(i) + "\n";
        if (i % 3 == 0) {
            src += "D\t" + w + "ing\t" + w + "\n";
            words.push_back(w + "ing");
        }
        if (i % 50 == 0) {
            const std::string longer = w + "abcabcabcabc";
            src += "E\t" + longer + "\t{pos 1}長" + std::to_string(i) + "\n";
            words.push_back(longer);
            words.push_back(longer + "a");
        }
        words.push_back(w);
        words.push_back(w + "x");
        words.push_back(w.substr(0, w.size() / 2 + 1));
    }
    // Idioms over pairs of the words, so that the word lists grow long.
    for (int i = 0; i < 600; ++i) {
        const std::string &a = words[3 * (rng() % 1200)];
        const std::string &b = words[3 * (rng() % 1200)];
        src += "I\t" + a + " " + b + "\t句" + std::to_string(i) + "\n";
    }
    words.push_back("zzz");
    words.push_back("a");
    kemtest::EiwaSet set(src);
    // The fast path is really taken: the entry area can be walked.
    {
        static const RECORDAREA kEeig = {AREA_EEIG, AREA_EM2, BLOCKS_SAMPLES, T31RecordLen, nullptr};
        LONG lAt = -1;
        ASSERT_EQ(BisectRecords(kEeig, 0, kNoWordKey, [](LONG) -> LONG { return 1; }, &set.fh, &lAt), 1);
        EXPECT_GT(lAt, 0); // the end marker, past every record
    }
    size_t found = 0, idioms = 0;
    size_t ends = 0;
    for (const std::string &w : words) {
        for (LONG direct : {KEM_DIR_FORWARD, KEM_DIR_REVERSE}) {
            bKemLinearScans = true;
            EDATA plain = set.Request(0, direct, w);
            LONG rp = set.Search(plain);
            bKemLinearScans = false;
            EDATA fast = set.Request(0, direct, w);
            LONG rf = set.Search(fast);
            ASSERT_EQ(rp, rf) << w << " direction " << direct;
            ASSERT_EQ(plain.lPresent, fast.lPresent) << w << " direction " << direct;
            ASSERT_STREQ(plain.szMBuf, fast.szMBuf) << w << " direction " << direct;
            ASSERT_STREQ(plain.szIBuf, fast.szIBuf) << w << " direction " << direct;
            (direct == KEM_DIR_FORWARD ? found : ends) += rp == 1;
        }
        // The idiom search over the word and over the word twice.
        for (const std::string &q : {w, w + " " + w.substr(0, 2)}) {
            bKemLinearScans = true;
            EIDATA ip = set.Idiom(0, q);
            LONG ipr = SrchEijukugo(&ip, &set.fh);
            bKemLinearScans = false;
            EIDATA iff = set.Idiom(0, q);
            LONG ifr = SrchEijukugo(&iff, &set.fh);
            ASSERT_EQ(ipr, ifr) << q;
            ASSERT_STREQ(ip.szIdiomBuf, iff.szIdiomBuf) << q;
            idioms += ipr == 1;
        }
    }
    EXPECT_GT(found, words.size() / 3);
    EXPECT_GT(ends, words.size() / 3);
    EXPECT_GT(idioms, 200u);
}
