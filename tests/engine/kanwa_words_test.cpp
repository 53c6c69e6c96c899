// The entry's word flags (nKokuJukugo, nWaeiJukugo) against the four
// existence searches of the Japanese dictionaries that define them: with
// bKemLinearScans the entry runs those searches (plain scans), without it
// the quick answer from the first- and last-character runs. Every character
// of a compiled set is looked up both ways and the whole entry record
// compared.
#include <cstdlib>
#include <filesystem>

#include "kanwa_fixture.h"
#include "record_index.h"
#include "sample_set.h"

using namespace kemtest;

namespace {

// The fixture's words and some that make the flags' corner cases: 校 is a
// Kokugo-only word that begins 校歌 (Waei), so the forward run must be
// walked past its first word; 駅 is a Kokugo-only word that ends 東京駅
// (Waei) likewise in reverse; 逢 begins only a derived Waei form (逢い);
// 切る・斬る, 新聞・紙 and 亜・港 are compared up to the ・ (亜・港 ends
// with 亜).
const std::string kWordsSource = std::string(kKokuwaSource) +
                                 "こうか\t校歌\t\t学校の歌。\tschool song\n"
                                 "えき\t駅\t\t停車場。\t\n"
                                 "とうきょうえき\t東京駅\t\t東京の駅。\tTokyo Station\n"
                                 "くうこう\t空港\t\t飛行場。\t\n"
                                 "じんじ\t人事\t\t人の事。\tpersonnel affairs\n"
                                 "しんぶんし\t新聞・紙\t\t新聞の紙。\tnewsprint\n"
                                 "あこう\t亜・港\t\t亜と港。\tAsia and port\n";

struct Tally {
    size_t compared = 0;
    size_t errors = 0;
    size_t koku[4] = {}, waei[4] = {};
};

// Looks the character up both ways and compares result and record.
void CompareEntry(KEMFHDL &fh, BYTE b0, BYTE b1, Tally &t) {
    KDATA plain, quick;
    JOKEN jk{};
    for (KDATA *kd : {&plain, &quick}) {
        std::memset(kd, 0, sizeof *kd);
        kd->aOyaji[0] = b0;
        kd->aOyaji[1] = b1;
        kd->nModeFlg = KEM_KMODE_ENTRY;
    }
    bKemLinearScans = true;
    const LONG rPlain = SrchKanwa(&plain, &jk, &fh);
    bKemLinearScans = false;
    const LONG rQuick = SrchKanwa(&quick, &jk, &fh);
    ASSERT_EQ(rPlain, rQuick) << std::hex << int{b0} << ' ' << int{b1};
    ASSERT_EQ(std::memcmp(&plain, &quick, sizeof plain), 0)
        << std::hex << int{b0} << ' ' << int{b1} << std::dec << ": Kokugo " << plain.nKokuJukugo
        << "/" << quick.nKokuJukugo << ", Waei " << plain.nWaeiJukugo << "/" << quick.nWaeiJukugo;
    ++t.compared;
    t.errors += rPlain == KEM_ERROR;
    ++t.koku[plain.nKokuJukugo & 3];
    ++t.waei[plain.nWaeiJukugo & 3];
}

// Every cell of the JIS table, and byte pairs that are no double-byte
// character.
void CompareAll(KEMFHDL &fh, Tally &t) {
    for (WORD row = 0x21; row <= 0x7E; ++row) {
        for (WORD col = 0x21; col <= 0x7E; ++col) {
            const WORD sj = CnvJ2SJ(static_cast<WORD>(row << 8 | col));
            CompareEntry(fh, static_cast<BYTE>(sj >> 8), static_cast<BYTE>(sj & 0xFF), t);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
    const BYTE odd[][2] = {{0, 0}, {0x41, 0}, {0x41, 0x42}, {0x88, 0}, {0xB1, 0x88}, {0xFF, 0xFF}};
    for (const auto &p : odd) {
        CompareEntry(fh, p[0], p[1], t);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

TEST(KanwaWords, QuickFlagsEqualTheExistenceSearches) {
    // The kanji set compiled with the longer word list instead.
    KanwaSet s(true, [](kemc::DicSet &set) {
        kemc::DicSet words;
        kemc::KokuWaReport kr;
        kemc::KanwaReport report;
        std::string error;
        if (!kemc::CompileKokuWa(kWordsSource, words, kr, error) ||
            !kemc::CompileKanwa(kKanwaSource, words, report, error))
            ADD_FAILURE() << "fixture: " << error;
        words.bWithKP = set.bWithKP;
        set = std::move(words);
    });
    // Both Japanese dictionaries, one of them, none: a flag is only set
    // for a dictionary that is open.
    struct Case {
        const char *name;
        bool bKoku, bWaei, bDozure;
    };
    const Case cases[] = {{"both", true, true, true},
                          {"Kokugo only", true, false, true},
                          {"Waei only", false, true, true},
                          {"no word file", true, true, false}};
    const KEMFHDL saved = s.fh;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.fh.hKemdic01 = c.bKoku ? saved.hKemdic01 : -1;
        s.fh.hKemdic06 = c.bWaei ? saved.hKemdic06 : -1;
        s.fh.hDozure04 = c.bDozure ? saved.hDozure04 : -1;
        Tally t;
        CompareAll(s.fh, t);
        s.fh = saved;
        if (HasFatalFailure())
            return;
        // The comparison covered every kind of flag the set can give.
        if (c.bKoku && c.bDozure) {
            for (LONG f = 1; f <= 3; ++f)
                EXPECT_GT(t.koku[f], 0u) << "Kokugo " << f;
        } else {
            EXPECT_EQ(t.koku[0], t.compared);
        }
        if (c.bWaei && c.bDozure) {
            for (LONG f = 1; f <= 3; ++f)
                EXPECT_GT(t.waei[f], 0u) << "Waei " << f;
        } else {
            EXPECT_EQ(t.waei[0], t.compared);
        }
    }
    s.fh = saved;
}

// Damaged word records give the same read error both ways, never a flag
// read from them.
TEST(KanwaWords, DamagedRunsGiveTheSameReadError) {
    struct Case {
        const char *name;
        void (*damage)(kemc::AreaMap &areas);
    };
    const Case cases[] = {
        // The first last-character entry points at the notations' end marker.
        {"list entry at the end marker",
         [](kemc::AreaMap &a) {
             const size_t end = a[AREA_WDH].size() - 1;
             a[AREA_BHWD][0] = static_cast<uint8_t>(end >> 16);
             a[AREA_BHWD][1] = static_cast<uint8_t>(end >> 8);
             a[AREA_BHWD][2] = static_cast<uint8_t>(end);
         }},
        // The first headword record's closing length byte.
        {"headword record",
         [](kemc::AreaMap &a) { a[AREA_WD][10 + a[AREA_WD][0]] ^= 0x40; }},
        // The first notation record's closing length byte.
        {"notation record",
         [](kemc::AreaMap &a) { a[AREA_WDH][(a[AREA_WDH][0] & 0x7F) - 1] ^= 0x40; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KanwaSet s(true, [&c](kemc::DicSet &set) { c.damage(set.areas); });
        Tally t;
        CompareAll(s.fh, t);
        if (HasFatalFailure())
            return;
        EXPECT_GT(t.errors, 0u);
        EXPECT_LT(t.errors, t.compared);
    }
}

// The sample set (scripts/sample-set.sh), when it has been built: the folder
// in KEM_BENCH_DIC, else out/dic of the source tree.
TEST(KanwaWords, QuickFlagsEqualTheExistenceSearchesOnTheSampleSet) {
    const std::filesystem::path dir = kemtest::SampleDicDir();
    if (!kemtest::HasSampleSet(dir) || !std::filesystem::exists(dir / "kemdic02"))
        GTEST_SKIP() << "no sample set in " << dir;
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, dir.c_str()), 1);
    Tally t;
    CompareAll(fh, t);
    CloseKemdic(&fh);
    EXPECT_GT(t.koku[3], 1000u);
    EXPECT_GT(t.waei[3], 1000u);
}
