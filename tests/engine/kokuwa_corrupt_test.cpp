// A damaged headword file must give read errors or misses, never a crash,
// an endless loop or a read outside a buffer (the sanitizer build watches).
#include <random>

#include <gtest/gtest.h>

#include "kokuwa_fixture.h"

namespace {

// Every request kind once, with steps and lists after each search.
// Returns the number of requests that reported success, so that the test
// can tell a damaged file from an untouched one.
int Exercise(KEMFHDL &fh) {
    const char *words[] = {"がっこう", "学校", "こう", "校", "逢い", "ん", ""};
    int ok = 0;
    for (const char *w : words) {
        for (LONG dic : {0, 1}) {
            for (LONG direct : {0, 1}) {
                for (LONG mode : {0, 6}) {
                    JDATA jd{};
                    jd.nModeFlg = mode;
                    jd.nDicFlg = dic;
                    jd.nDirectFlg = direct;
                    std::string s = kemtest::Sjis(w);
                    std::memcpy(jd.szSrchBuf, s.c_str(), s.size() + 1);
                    LONG r = SrchKokuWa(&jd, &fh);
                    EXPECT_GE(r, -8);
                    EXPECT_LE(r, 1);
                    if (r == 1)
                        ++ok;
                    EXPECT_LT(strnlen(jd.szIBuf, sizeof jd.szIBuf), sizeof jd.szIBuf);
                    EXPECT_LT(strnlen(jd.szMBuf, sizeof jd.szMBuf), sizeof jd.szMBuf);
                    EXPECT_LT(strnlen(jd.szHBuf, sizeof jd.szHBuf), sizeof jd.szHBuf);
                    if (r != 1)
                        continue;
                    for (int i = 0; i < 3; ++i) {
                        jd.nModeFlg = KEM_MODE_NEXT;
                        SrchKokuWa(&jd, &fh);
                    }
                    jd.nModeFlg = KEM_MODE_PREV;
                    SrchKokuWa(&jd, &fh);
                    LISTDATA l{};
                    l.nModeFlg = KEM_LIST_FIRST;
                    l.nDispFlg = 1;
                    l.iMaxLine = 10;
                    if (ListKokuWa(&jd, &l, &fh) == 1) {
                        for (LONG m : {-3, -2, -5, -4, 0}) {
                            l.nModeFlg = m;
                            ListKokuWa(&jd, &l, &fh);
                        }
                    }
                }
            }
        }
    }
    return ok;
}

// The fixture set written to a directory, with dozure04 open to damage.
struct Damaged {
    kemtest::TempDir dir;
    std::vector<uint8_t> original;
    Damaged() {
        kemc::DicSet set;
        kemc::KokuWaReport report;
        std::string error;
        if (!kemc::CompileKokuWa(kemtest::kKokuwaSource, set, report, error) ||
            !kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error))
            ADD_FAILURE() << error;
        original = kemtest::ReadBytes(dir.file("dozure04"));
    }
    int Run(const std::vector<uint8_t> &bytes) {
        kemtest::WriteBytes(dir.file("dozure04"), bytes);
        KEMFHDL fh{};
        OpenKemdic(&fh, dir.path().c_str());
        int ok = fh.hDozure04 == -1 ? 0 : Exercise(fh);
        CloseKemdic(&fh);
        return ok;
    }
    // Unmasked byte at an area offset of the original file.
    size_t At(LONG area, LONG offset) {
        KEMFHDL fh{};
        OpenKokuWaIdx(&fh, dir.path().c_str());
        LONG top = 0;
        switch (area) {
        case AREA_WD: top = fh.lWdTopAddr; break;
        case AREA_WDH: top = fh.lWdhTopAddr; break;
        case AREA_BWDM: top = fh.lBwdmTopAddr; break;
        default: top = fh.lWd2TopAddr; break;
        }
        CloseKokuWaIdx(&fh);
        return static_cast<size_t>(top + offset);
    }
};

} // namespace

TEST(CorruptHeadwords, TheUntouchedFileWorks) {
    Damaged d;
    EXPECT_GT(d.Run(d.original), 20);
}

TEST(CorruptHeadwords, TargetedDamage) {
    Damaged d;
    struct Case { const char *what; LONG area; LONG offset; uint8_t value; };
    const Case cases[] = {
        {"first reading length 0", AREA_WD, 0, 0},
        {"first reading length 200", AREA_WD, 0, 200},
        {"notation offset far outside", AREA_WD, 1, 0x7F},
        {"meaning offset far outside", AREA_WD, 4, 0x7F},
        {"notation record length 0", AREA_WDH, 0, 0},
        {"notation record length 127", AREA_WDH, 0, 0x7F},
        {"reverse list entry outside", AREA_BWDM, 0, 0x7E},
        {"second-level list length 1", AREA_WD2, 0, 1},
    };
    for (const Case &c : cases) {
        auto bytes = d.original;
        bytes[d.At(c.area, c.offset)] = static_cast<uint8_t>(c.value ^ KEM_DATA_MASK);
        d.Run(bytes);
    }
    // No end marker: the last byte of the reading area is overwritten by a
    // length, so scans run into the next area.
    KEMFHDL fh{};
    OpenKokuWaIdx(&fh, d.dir.path().c_str());
    size_t wdEnd = static_cast<size_t>(fh.lWdTopAddr + fh.lWdSize - 1);
    CloseKokuWaIdx(&fh);
    auto bytes = d.original;
    bytes[wdEnd] = static_cast<uint8_t>(12 ^ KEM_DATA_MASK);
    d.Run(bytes);
    // Cut short: areas run past the end of the file.
    bytes = d.original;
    bytes.resize(bytes.size() * 2 / 3);
    d.Run(bytes);
}

TEST(CorruptHeadwords, RandomDamage) {
    Damaged d;
    std::mt19937 rng(99);
    int workedAfterDamage = 0;
    for (int round = 0; round < 60; ++round) {
        auto bytes = d.original;
        for (int n = 0; n < 1 + round % 8; ++n) {
            size_t at = 80 + rng() % (bytes.size() - 80);
            bytes[at] = static_cast<uint8_t>(rng());
        }
        workedAfterDamage += d.Run(bytes) > 0;
    }
    // Most damage leaves much of the dictionary usable.
    EXPECT_GT(workedAfterDamage, 30);
}

TEST(SrchKokuWa, AwkwardSearchWords) {
    static kemtest::KokuwaSet set;
    struct Case { std::string word; LONG result; };
    const Case cases[] = {
        {"", -4},
        {"！？＃", -4},            // symbols only
        {"!?#", -4},               // half-width symbols
        {std::string(101, 'a'), -4}, // as long as the buffer holds, no kana
        {"ｶﾞｯｺｳ", 1},
    };
    for (const Case &c : cases) {
        JDATA jd = set.Request(0, 0, 0, c.word);
        EXPECT_EQ(set.Search(jd), c.result) << c.word.size();
    }
}

TEST(Stepping, ReverseNotationRun) {
    static kemtest::KokuwaSet set;
    JDATA jd = set.Request(6, 0, 1, "校");
    ASSERT_EQ(set.Search(jd), 1);
    std::vector<std::string> seen{kemtest::Notation(jd)};
    while (set.Step(jd, 2) == 1)
        seen.push_back(kemtest::Notation(jd));
    EXPECT_EQ(seen, (std::vector<std::string>{"校", "学校", "高校"}));
    EXPECT_EQ(set.Step(jd, 2), -6);
    int back = 0;
    while (set.Step(jd, 1) == 1)
        ++back;
    EXPECT_EQ(back, 2);
    EXPECT_EQ(kemtest::Notation(jd), "校");
}
