// On the sample set, when it has been built: every 23rd headword of the
// Japanese file, searched by reading and by written form, from the start and
// from the end, lands where the plain scans land and leaves the same whole
// record. The bisections decide most probes by the kept numbers of the keys,
// so this checks those numbers against real data: long readings, long vowels,
// letters among kana, notations with ・ and 々.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "headword_records.h"
#include "kemdll.h"
#include "record_index.h"
#include "sample_set.h"

namespace {

struct Outcome {
    LONG result;
    JDATA jd;
};

Outcome Search(KEMFHDL &fh, const std::string &word, LONG mode, LONG dic, LONG direct, bool bLinear) {
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    jd.nModeFlg = mode;
    jd.nDicFlg = dic;
    jd.nDirectFlg = direct;
    jd.nEngSizeFlg = 1;
    std::memcpy(jd.szSrchBuf, word.c_str(), word.size() + 1);
    bKemLinearScans = bLinear;
    const LONG r = SrchKokuWa(&jd, &fh);
    bKemLinearScans = false;
    return {r, jd};
}

} // namespace

using SampleSetBisection = kemtest::SampleSetTest;

TEST_F(SampleSetBisection, HeadwordsLandWhereThePlainScansDo) {
    size_t compared = 0, found = 0;
    WDREC rec;
    LONG n = 0;
    for (LONG at = 0;; at += rec.nLen + 11, ++n) {
        ASSERT_EQ(ReadWdRec(at, &rec, &fh), KEM_OK) << at;
        if (rec.bEnd)
            break;
        if (n % 23 != 0)
            continue;
        // The reading in Shift-JIS, and the written form of its main record.
        char reading[2 * kMaxReading + 2];
        CnvStrC2SJ(reading, rec.szKey, 0);
        char notation[kMaxNotationRec + 2];
        ASSERT_EQ(T1172HGet(rec.lWdh, 0, notation, sizeof notation, &fh), KEM_OK);
        for (const auto &[word, mode] : {std::pair<std::string, LONG>{reading, 0}, {notation, 6}}) {
            for (LONG dic : {KEM_DIC_KOKUGO, KEM_DIC_WAEI}) {
                for (LONG direct : {KEM_DIR_FORWARD, KEM_DIR_REVERSE}) {
                    const Outcome plain = Search(fh, word, mode, dic, direct, true);
                    const Outcome fast = Search(fh, word, mode, dic, direct, false);
                    ASSERT_EQ(plain.result, fast.result) << "record " << at << " mode " << mode;
                    ASSERT_EQ(std::memcmp(&plain.jd, &fast.jd, sizeof plain.jd), 0)
                        << "record " << at << " mode " << mode << " dic " << dic << " direction " << direct;
                    ++compared;
                    found += plain.result == KEM_OK;
                }
            }
        }
    }
    EXPECT_GT(compared, 40000u);
    EXPECT_GT(found, compared / 3);
}
