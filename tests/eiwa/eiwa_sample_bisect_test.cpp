// On the sample set, when it has been built: English headwords, derived
// forms and idiom words, searched forward and from the end (headwords) and
// as idiom words, land where the plain scans land and leave the same whole
// record. The bisections decide most probes by the kept numbers of the
// keys; this checks those numbers against real data: hyphens, apostrophes,
// capitals, words longer than a number holds.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kemdll.h"
#include "record_index.h"
#include "sample_set.h"
#include "t3eiwa.h"

namespace {

std::string ToSjis(const char *lpszCode) {
    char buf[2 * kEiwaSortedWord + 2];
    CnvStrC2SJ(buf, lpszCode, 1);
    return buf;
}

// Every nth word of a sorted English area, in Shift-JIS.
std::vector<std::string> Words(LONG nArea, LONG nEvery, KEMFHDL &fh) {
    std::vector<std::string> out;
    for (LONG at = 0, n = 0;; ++n) {
        char word[kEiwaSortedWord + 1];
        bool bEnd = false;
        if (T31SortedWord(nArea, at, word, &bEnd, &fh) != KEM_OK || bEnd)
            break;
        if (n % nEvery == 0)
            out.push_back(ToSjis(word));
        const LONG len = T31RecordLen(nArea, at, &fh);
        if (len <= 0)
            break;
        at += len;
    }
    return out;
}

} // namespace

using EiwaSampleBisection = kemtest::SampleSetTest;

TEST_F(EiwaSampleBisection, WordsLandWhereThePlainScansDo) {
    std::vector<std::string> words = Words(AREA_EEIG, 3, fh);
    const size_t nHeads = words.size();
    for (const std::string &w : Words(AREA_EH3, 3, fh))
        words.push_back(w);
    ASSERT_GT(nHeads, 10000u);
    ASSERT_GT(words.size(), nHeads + 5000);
    size_t found = 0;
    for (const std::string &w : words) {
        for (LONG direct : {KEM_DIR_FORWARD, KEM_DIR_REVERSE}) {
            EDATA ed[2];
            LONG r[2];
            for (int linear = 0; linear < 2; ++linear) {
                std::memset(&ed[linear], 0, sizeof ed[linear]);
                ed[linear].nDirectFlg = direct;
                ed[linear].nEngSizeFlg = 1;
                std::strncpy(ed[linear].szSrchBuf, w.c_str(), sizeof ed[linear].szSrchBuf - 1);
                bKemLinearScans = linear == 1;
                r[linear] = SrchEiwa(&ed[linear], &fh);
                bKemLinearScans = false;
            }
            ASSERT_EQ(r[0], r[1]) << w << " direction " << direct;
            ASSERT_EQ(std::memcmp(&ed[0], &ed[1], sizeof ed[0]), 0) << w << " direction " << direct;
            found += r[0] == KEM_OK;
        }
    }
    EXPECT_GT(found, words.size());
    // Idiom words: every 3rd, as a one-word idiom search.
    size_t idioms = 0;
    for (const std::string &w : Words(AREA_EE3, 3, fh)) {
        EIDATA eid[2];
        LONG r[2];
        for (int linear = 0; linear < 2; ++linear) {
            std::memset(&eid[linear], 0, sizeof eid[linear]);
            eid[linear].nEngSizeFlg = 1;
            std::strncpy(eid[linear].szSrchBuf, w.c_str(), sizeof eid[linear].szSrchBuf - 1);
            bKemLinearScans = linear == 1;
            r[linear] = SrchEijukugo(&eid[linear], &fh);
            bKemLinearScans = false;
        }
        ASSERT_EQ(r[0], r[1]) << w;
        ASSERT_EQ(std::memcmp(&eid[0], &eid[1], sizeof eid[0]), 0) << w;
        idioms += r[0] == KEM_OK;
    }
    EXPECT_GT(idioms, 5000u);
}
