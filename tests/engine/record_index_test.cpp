// The record offsets behind the bisecting searches are walked one block at
// a time, when a search first lands in a block: searches in any order land
// exactly where the plain scans do, and a corrupt record inside a block
// gives the read error the plain scan gives, never a crash.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "record_index.h"

namespace {

const RECORDAREA kWd = {AREA_WD, AREA_WD2, BLOCKS_SAMPLES, T1RecordLen, nullptr};
const RECORDAREA kWdh = {AREA_WDH, AREA_HWDI, BLOCKS_CELLS, T1RecordLen, nullptr};

// Enough headwords for many index blocks; readings all start with か so
// that one initial spans several blocks.
struct BlockSet {
    kemtest::TempDir dir;
    std::vector<std::string> readings, notations;
    BlockSet() {
        std::mt19937 rng(16);
        const char *kana[] = {"あ", "い", "か", "き", "こ", "さ", "し", "ん", "ア"};
        const char *kanji[] = {"学", "校", "大", "人", "生"};
        std::string src;
        for (int i = 0; i < 3000; ++i) {
            std::string reading = "か";
            for (size_t n = 1 + rng() % 6; n > 0; --n)
                reading += kana[rng() % (sizeof kana / sizeof *kana)];
            std::string notation;
            for (size_t n = 1 + rng() % 4; n > 0; --n)
                notation += kanji[rng() % (sizeof kanji / sizeof *kanji)];
            src += reading + "\t" + notation + "\t\tk" + std::to_string(i) + "\tw\n";
            readings.push_back(reading);
            notations.push_back(notation);
        }
        kemc::DicSet set;
        kemc::KokuWaReport report;
        std::string error;
        if (!kemc::CompileKokuWa(src, set, report, error) ||
            !kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error))
            ADD_FAILURE() << error;
    }
};

struct Outcome {
    LONG result = 0, present = 0;
    std::string reading, notation;
    bool operator==(const Outcome &o) const {
        return result == o.result && present == o.present && reading == o.reading &&
               notation == o.notation;
    }
};

Outcome Look(KEMFHDL &fh, const std::string &word, LONG mode, bool bLinear) {
    JDATA jd{};
    jd.nModeFlg = mode;
    std::string s = kemtest::Sjis(word);
    std::memcpy(jd.szSrchBuf, s.c_str(), s.size() + 1);
    bKemLinearScans = bLinear;
    Outcome o;
    o.result = SrchKokuWa(&jd, &fh);
    bKemLinearScans = false;
    o.present = jd.lPresent;
    o.reading = jd.szMBuf;
    o.notation = jd.szHBuf;
    return o;
}

} // namespace

TEST(LazyRecordIndex, WalksOnlyTheBlocksSearchesLandIn) {
    BlockSet set;
    KEMFHDL plain{}, fresh{};
    ASSERT_EQ(OpenKemdic(&plain, set.dir.path().c_str()), 1);
    // Where each reading lies, by the plain scan, from the last to the first.
    std::vector<std::pair<LONG, std::string>> byPlace;
    for (const std::string &r : set.readings)
        byPlace.emplace_back(Look(plain, r, 0, true).present, r);
    std::sort(byPlace.rbegin(), byPlace.rend());

    ASSERT_EQ(OpenKemdic(&fresh, set.dir.path().c_str()), 1);
    EXPECT_EQ(WalkedBlocks(kWd, &fresh), -1); // nothing read at open
    // The last headword first: one block walked, the last one.
    EXPECT_TRUE(Look(fresh, byPlace.front().second, 0, false) ==
                Look(plain, byPlace.front().second, 0, true));
    EXPECT_EQ(WalkedBlocks(kWd, &fresh), 1);
    // Then the first: a second block.
    EXPECT_TRUE(Look(fresh, byPlace.back().second, 0, false) ==
                Look(plain, byPlace.back().second, 0, true));
    EXPECT_EQ(WalkedBlocks(kWd, &fresh), 2);
    // Then all of them, last to first, and the written forms likewise.
    for (const auto &[at, r] : byPlace)
        ASSERT_TRUE(Look(fresh, r, 0, false) == Look(plain, r, 0, true)) << r;
    EXPECT_GT(WalkedBlocks(kWd, &fresh), 4); // the set really has many blocks
    EXPECT_EQ(WalkedBlocks(kWdh, &fresh), -1);
    for (auto it = set.notations.rbegin(); it != set.notations.rend(); ++it)
        ASSERT_TRUE(Look(fresh, *it, 6, false) == Look(plain, *it, 6, true)) << *it;
    EXPECT_GT(WalkedBlocks(kWdh, &fresh), 1);
    CloseKemdic(&fresh);
    CloseKemdic(&plain);
}

TEST(LazyRecordIndex, CorruptRecordInsideABlockIsAReadError) {
    BlockSet set;
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, set.dir.path().c_str()), 1);
    // Every record of Wd, walked the plain way, and the readings by place.
    std::vector<LONG> recs;
    for (LONG at = 0;;) {
        LONG len = T1RecordLen(AREA_WD, at, &fh);
        ASSERT_GE(len, 0);
        if (len == 0)
            break;
        recs.push_back(at);
        at += len;
    }
    std::vector<std::pair<LONG, std::string>> byPlace;
    for (const std::string &r : set.readings)
        byPlace.emplace_back(Look(fh, r, 0, true).present, r);
    std::sort(byPlace.begin(), byPlace.end());
    const LONG lTop = fh.lWdTopAddr;
    CloseKemdic(&fh);

    // Spoil the closing length byte of a record in the middle of the area.
    const LONG lBad = recs[recs.size() / 2];
    const LONG lLen = recs[recs.size() / 2 + 1] - lBad;
    std::string path = set.dir.path() + "/dozure04";
    std::vector<uint8_t> bytes = kemtest::ReadBytes(path);
    bytes[static_cast<size_t>(lTop + lBad + lLen - 1)] ^= 0x5A;
    kemtest::WriteBytes(path, bytes);

    KEMFHDL bad{};
    ASSERT_EQ(OpenKemdic(&bad, set.dir.path().c_str()), 1);
    size_t errors = 0, found = 0;
    for (const auto &[at, r] : byPlace) {
        Outcome plain = Look(bad, r, 0, true);
        Outcome fast = Look(bad, r, 0, false);
        ASSERT_TRUE(plain == fast) << r << ": " << plain.result << "/" << fast.result;
        errors += fast.result == KEM_ERROR;
        found += fast.result == 1;
        // The damaged record itself is a read error, not a miss and not a
        // neighbour's entry.
        if (at == lBad) {
            EXPECT_EQ(fast.result, KEM_ERROR) << r;
        }
    }
    EXPECT_GT(errors, 0u);
    EXPECT_GT(found, byPlace.size() / 2); // the other blocks still answer
    CloseKemdic(&bad);
}
