// The two-level index: hand-written lists pin the reader's rules, and a
// property test checks the compiler's index against the reader.
#include <algorithm>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "fixture.h"
#include "index_writer.h"
#include "kemwsub.h"

using kemtest::TempDir;

namespace {

using Bytes = std::vector<uint8_t>;

// Dictionary codes used below.
constexpr uint8_t A = 43, KA = 52, KI = 54, KU = 56, SA = 62, N = 122, ONE = 7;
constexpr uint8_t LB = 17, LC = 18, LX = 39; // b c x

// A dozure04 whose Wd1/Wd2 and Bwd1/Bwd2 areas hold the given tables.
struct IndexFile {
    TempDir dir;
    KEMFHDL fh{};
    IndexFile(const Bytes &wd1, const Bytes &wd2, const Bytes &bwd1 = {}, const Bytes &bwd2 = {}) {
        // Size-table order: Wd Wdh Bwdm Bhwd Wd2 Bwd2 Wd1 Bwd1 Hwdi Bhwdi.
        auto bytes = kemtest::HandHeader(
            "v.3.00    ", {0, 0, 0, 0, static_cast<uint32_t>(wd2.size()),
                           static_cast<uint32_t>(bwd2.size()), static_cast<uint32_t>(wd1.size()),
                           static_cast<uint32_t>(bwd1.size()), 0, 0});
        kemtest::AppendMasked(bytes, wd2);
        kemtest::AppendMasked(bytes, bwd2);
        kemtest::AppendMasked(bytes, wd1);
        kemtest::AppendMasked(bytes, bwd1);
        kemtest::WriteBytes(dir.file("dozure04"), bytes);
        if (OpenKokuWaIdx(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << "open failed";
    }
    ~IndexFile() { CloseKokuWaIdx(&fh); }
};

Bytes Record(uint32_t block, Bytes key) {
    Bytes r;
    r.reserve(key.size() + 5);
    r.push_back(static_cast<uint8_t>(key.size() + 5));
    r.push_back(static_cast<uint8_t>(block >> 16));
    r.push_back(static_cast<uint8_t>(block >> 8));
    r.push_back(static_cast<uint8_t>(block));
    for (uint8_t b : key)
        r.push_back(b);
    r.push_back(0);
    return r;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes &p : parts)
        for (uint8_t b : p)
            out.push_back(b);
    return out;
}

Bytes FirstLevel(size_t entries, std::initializer_list<std::pair<size_t, uint16_t>> set) {
    Bytes t(2 * entries, 0);
    for (auto [i, v] : set) {
        t[2 * i] = static_cast<uint8_t>(v >> 8);
        t[2 * i + 1] = static_cast<uint8_t>(v);
    }
    return t;
}

std::string Str(Bytes b) { return std::string(b.begin(), b.end()); }

// か (block 0x10) かき (0x20) さ (0x30); list offsets 0, 6, 13; end at 19.
const Bytes kKanaList = Concat({Record(0x10, {KA}), Record(0x20, {KA, KI}),
                                Record(0x30, {SA}), Bytes{0xFF}});
const Bytes kKanaFirst = FirstLevel(52, {{0x06, 0}, {0x0B, 13}});
// b (0x100) bx (0x200) c (0x300); English initials are letter numbers.
const Bytes kLetterList = Concat({Record(0x100, {LB}), Record(0x200, {LB, LX}),
                                  Record(0x300, {LC}), Bytes{0xFF}});
const Bytes kLetterFirst = FirstLevel(27, {{2, 0}, {3, 13}});

} // namespace

TEST(SrchIdx1, InitialOfTheRightKindSelectsTheEntry) {
    IndexFile f(kKanaFirst, kKanaList, kLetterFirst, kLetterList);
    struct Case { LONG nDic; LONG area; Bytes word; LONG result; LONG offset; };
    const Case cases[] = {
        {0, AREA_WD1, {KA, KU}, 1, 0},
        {1, AREA_WD1, {SA}, 1, 13},
        {0, AREA_WD1, {ONE, ONE, SA}, 1, 13}, // digits passed over
        {0, AREA_WD1, {LB, KA}, 1, 0},        // letters too, for kana keys
        {0, AREA_WD1, {ONE, LB}, -1, -7},     // nothing of the right kind
        {0, AREA_WD1, {}, -1, -7},
        {2, AREA_BWD1, {ONE, LC}, 1, 13},
        {3, AREA_BWD1, {KA, LB}, 1, 0},       // kana passed over for English
        {2, AREA_BWD1, {KA}, -1, -7},
    };
    for (const Case &c : cases) {
        LONG offset = -7;
        std::string w = Str(c.word);
        EXPECT_EQ(SrchIdx1(c.nDic, c.area, w.c_str(), &offset, &f.fh), c.result) << w.size();
        EXPECT_EQ(offset, c.offset);
    }
}

TEST(SrchIdx1, TableTooShortForTheInitialIsAReadError) {
    IndexFile f(FirstLevel(5, {}), kKanaList);
    LONG offset = -7;
    EXPECT_EQ(SrchIdx1(0, AREA_WD1, Str({SA}).c_str(), &offset, &f.fh), -2);
    EXPECT_EQ(SrchIdx1(0, AREA_WD1, Str({A}).c_str(), &offset, &f.fh), 1);
}

TEST(SrchIdx2, BlockOfTheLastSampleKeyBelowTheWord) {
    IndexFile f(kKanaFirst, kKanaList, kLetterFirst, kLetterList);
    struct Case { LONG nDic; LONG nDirect; LONG area; LONG start; Bytes word; LONG block; };
    const Case cases[] = {
        {0, 0, AREA_WD2, 0, {KA}, 0x10},       // equal to the first sample
        {0, 0, AREA_WD2, 0, {KA, KI}, 0x10},   // equal to the second
        {0, 0, AREA_WD2, 0, {KA, KU}, 0x20},   // between second and third
        {0, 0, AREA_WD2, 0, {A}, 0x10},        // before every sample
        {0, 0, AREA_WD2, 0, {N}, 0x30},        // after every sample
        {1, 0, AREA_WD2, 13, {SA, A}, 0x30},   // started at an initial's run
        {0, 0, AREA_WD2, 19, {KA}, -1},        // started at the end marker
        {0, 1, AREA_WD2, 0, {KA}, 0x10},       // reverse: prefix matches
        {0, 1, AREA_WD2, 0, {KA, KU}, 0x20},
        {2, 0, AREA_BWD2, 0, {LB}, 0x100},
        {2, 0, AREA_BWD2, 0, {LB, LC}, 0x100}, // prefix order: bc before bx
        {3, 0, AREA_BWD2, 0, {LB, LX, LB}, 0x200},
        {2, 0, AREA_BWD2, 0, {LX}, 0x300},
    };
    for (const Case &c : cases) {
        LONG out = -7;
        std::string w = Str(c.word);
        EXPECT_EQ(SrchIdx2(c.nDic, c.nDirect, c.area, c.start, w.c_str(), &out, &f.fh), 1);
        EXPECT_EQ(out, c.block) << "dic " << c.nDic << " word length " << w.size();
    }
}

TEST(SrchIdx2, CorruptListsAreReadErrorsNotEndlessScans) {
    struct Case { const char *what; Bytes list; LONG start; };
    const Case cases[] = {
        {"length 0", Concat({Record(0x10, {KA}), Bytes{0x00, 1, 2, 3}}), 0},
        {"length 4", Bytes{0x04, 0, 0, 0, 0xFF}, 0},
        {"length over 55", Concat({Bytes{200}, Bytes(210, KA)}), 0},
        {"no end marker", Concat({Record(0x10, {KA}), Record(0x20, {KA})}), 0},
        {"record past the area", Bytes{0x08, 0, 0, 0x10, KA}, 0},
        {"start past the area", kKanaList, 400},
        {"negative start", kKanaList, -1},
    };
    for (const Case &c : cases) {
        IndexFile f(kKanaFirst, c.list);
        LONG out = -7;
        EXPECT_EQ(SrchIdx2(0, 0, AREA_WD2, c.start, Str({N}).c_str(), &out, &f.fh), -1) << c.what;
    }
}

namespace {

// Runs every key and some absent words through the index the compiler
// built and checks that the block returned lets a forward scan find the
// first key not smaller than the word.
void CheckIndexAgainstKeys(const std::vector<std::string> &keys, LONG nDic,
                           kemc::IndexInitials kind, const std::vector<std::string> &words) {
    std::vector<kemc::IndexEntry> entries;
    for (size_t i = 0; i < keys.size(); ++i)
        entries.push_back({keys[i], static_cast<uint32_t>(i * 10)});
    kemc::TwoLevelIndex idx;
    std::string error;
    ASSERT_TRUE(kemc::BuildTwoLevelIndex(entries, kind, 4, idx, error)) << error;
    IndexFile f(idx.first, idx.second);

    // Block starts, as record indexes, from the list itself.
    std::vector<size_t> starts;
    for (size_t at = 0; idx.second[at] != 0xFF; at += idx.second[at])
        starts.push_back(((idx.second[at + 1] << 16) | (idx.second[at + 2] << 8) | idx.second[at + 3]) / 10u);

    auto cmp = [&](const std::string &w, const std::string &k) {
        return nDic == 2 ? CmpStrE(w.c_str(), k.c_str(), 0) : CmpStrJ(w.c_str(), k.c_str());
    };
    for (const std::string &w : words) {
        LONG off = -7, block = -7;
        ASSERT_EQ(SrchIdx1(nDic, AREA_WD1, w.c_str(), &off, &f.fh), 1);
        ASSERT_EQ(SrchIdx2(nDic, 0, AREA_WD2, off, w.c_str(), &block, &f.fh), 1);
        ASSERT_GE(block, 0);
        size_t b = static_cast<size_t>(block) / 10;
        auto pos = std::find(starts.begin(), starts.end(), b);
        ASSERT_NE(pos, starts.end());
        size_t next = pos + 1 == starts.end() ? keys.size() : *(pos + 1);
        size_t target = 0;
        while (target < keys.size() && cmp(w, keys[target]) == -1)
            ++target;
        // The scan starts at b and may run one block further.
        size_t limit = pos + 2 >= starts.end() ? keys.size() : *(pos + 2);
        EXPECT_LE(b, target);
        EXPECT_LE(target, limit) << "next " << next;
    }
}

std::string RandomWord(std::mt19937 &rng, const std::vector<uint8_t> &alphabet, size_t maxLen) {
    std::string w;
    size_t len = 1 + rng() % maxLen;
    for (size_t i = 0; i < len; ++i)
        w.push_back(static_cast<char>(alphabet[rng() % alphabet.size()]));
    return w;
}

} // namespace

TEST(TwoLevelIndex, CompiledIndexFindsEveryKanaKey) {
    std::mt19937 rng(42);
    std::vector<uint8_t> kana;
    for (uint8_t c = 42; c <= 122; ++c)
        kana.push_back(c);
    kana.push_back(240); // long vowel, never first
    std::vector<std::string> keys;
    for (int i = 0; i < 600; ++i) {
        std::string k = RandomWord(rng, kana, 6);
        if (static_cast<uint8_t>(k[0]) == 240)
            k[0] = static_cast<char>(KA);
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end(), [](const std::string &a, const std::string &b) {
        return CmpStrJ(a.c_str(), b.c_str()) == 1;
    });
    std::vector<std::string> words = keys;
    for (int i = 0; i < 300; ++i) {
        std::string w = RandomWord(rng, kana, 6);
        if (static_cast<uint8_t>(w[0]) != 240)
            words.push_back(w);
    }
    CheckIndexAgainstKeys(keys, 0, kemc::IndexInitials::Kana, words);
}

TEST(TwoLevelIndex, CompiledIndexFindsEveryEnglishKey) {
    std::mt19937 rng(7);
    std::vector<uint8_t> letters;
    for (uint8_t c = 16; c <= 41; ++c)
        letters.push_back(c);
    std::vector<std::string> keys;
    for (int i = 0; i < 600; ++i)
        keys.push_back(RandomWord(rng, letters, 7));
    std::sort(keys.begin(), keys.end(), [](const std::string &a, const std::string &b) {
        return CmpStrE(a.c_str(), b.c_str(), 2) == 1;
    });
    std::vector<std::string> words = keys;
    for (int i = 0; i < 300; ++i)
        words.push_back(RandomWord(rng, letters, 7));
    CheckIndexAgainstKeys(keys, 2, kemc::IndexInitials::Letters, words);
}
