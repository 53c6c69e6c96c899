// The forward English search starts by bisection; it must land exactly
// where the scan from the index block does, with homographs, hyphens and
// apostrophes in the way.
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
    ASSERT_NE(AreaRecords(AREA_EEIG, T31RecordLen, &set.fh), nullptr);
    size_t found = 0, idioms = 0;
    for (const std::string &w : words) {
        bKemLinearScans = true;
        EDATA plain = set.Request(0, 0, w);
        LONG rp = set.Search(plain);
        bKemLinearScans = false;
        EDATA fast = set.Request(0, 0, w);
        LONG rf = set.Search(fast);
        ASSERT_EQ(rp, rf) << w;
        ASSERT_EQ(plain.lPresent, fast.lPresent) << w;
        ASSERT_STREQ(plain.szMBuf, fast.szMBuf) << w;
        ASSERT_STREQ(plain.szIBuf, fast.szIBuf) << w;
        found += rp == 1;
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
    EXPECT_GT(idioms, 200u);
}
