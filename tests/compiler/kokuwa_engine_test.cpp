// A compiled set read back through the engine: open it, then follow the
// documented searches step by step with the engine's own index lookups,
// reads and comparisons. Every headword of a few thousand generated ones
// must be reachable by reading and notation, forwards and backwards, and
// each search must find exactly the keys a brute-force count finds.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "char_index.h"
#include "kemwsub.h"
#include "kokuwa_order.h"
#include "kokuwa_test_util.h"
#include "sjis_text.h"

using kemtest::BE24;

namespace {

std::string Read(LONG area, LONG offset, LONG n, KEMFHDL *fh) {
    std::string buf(static_cast<size_t>(n), '\0');
    EXPECT_EQ(SeekKemdic(area, offset, 0, fh), 1);
    EXPECT_EQ(ReadKemdic(area, buf.data(), n, fh), 1);
    return buf;
}

uint32_t Read24(LONG area, LONG offset, KEMFHDL *fh) {
    const std::string b = Read(area, offset, 3, fh);
    return static_cast<uint32_t>(static_cast<uint8_t>(b[0]) << 16 | static_cast<uint8_t>(b[1]) << 8 |
                                 static_cast<uint8_t>(b[2]));
}

// Reading key of the Wd record at offset, or "" at the end marker.
std::string WdKey(LONG offset, KEMFHDL *fh) {
    const auto n = static_cast<uint8_t>(Read(AREA_WD, offset, 1, fh)[0]);
    return n == 0xFF ? std::string() : Read(AREA_WD, offset + 10, n, fh);
}

// Notation of the Wdh record at offset (all of it), or "" at the end.
std::string WdhText(LONG offset, KEMFHDL *fh) {
    const auto b = static_cast<uint8_t>(Read(AREA_WDH, offset, 1, fh)[0]);
    return b == 0xFF ? std::string() : Read(AREA_WDH, offset + 4, (b & 0x7F) - 5, fh);
}

// The block in which a key would lie, from the two-level index.
LONG Block(LONG first, LONG second, LONG nDirect, const std::string &word, KEMFHDL *fh) {
    LONG off = 0, block = -1;
    EXPECT_EQ(SrchIdx1(0, first, word.c_str(), &off, fh), 1);
    EXPECT_EQ(SrchIdx2(0, nDirect, second, off, word.c_str(), &block, fh), 1);
    return block;
}

// Forward reading search: scan Wd from the block, count the equal keys.
size_t ForwardReading(const std::string &word, KEMFHDL *fh) {
    LONG at = Block(AREA_WD1, AREA_WD2, 0, word, fh);
    size_t hits = 0;
    for (std::string key; !(key = WdKey(at, fh)).empty(); at += static_cast<LONG>(key.size()) + 11) {
        const LONG c = CmpStrJ(word.c_str(), key.c_str());
        if (c == 0)
            ++hits;
        else if (c == 1)
            break;
    }
    return hits;
}

// Reverse reading search: word reversed, scan Bwdm for readings ending so.
size_t ReverseReading(const std::string &word, KEMFHDL *fh) {
    const std::string rev(word.rbegin(), word.rend());
    LONG at = Block(AREA_BWD1, AREA_BWD2, 1, rev, fh);
    size_t hits = 0;
    for (;; at += 3) {
        const uint32_t wd = Read24(AREA_BWDM, at, fh);
        if (wd >> 16 == 0xFF)
            break;
        const std::string key = WdKey(static_cast<LONG>(wd), fh);
        const std::string rkey(key.rbegin(), key.rend());
        const LONG c = CmpStrK(rev.c_str(), rkey.c_str());
        if (c == 0)
            ++hits;
        else if (c == 1)
            break;
    }
    return hits;
}

uint16_t FirstPair(const std::string &s) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[0]) << 8 | static_cast<uint8_t>(s[1]));
}

// Forward notation search: Hwdi by the first character, then Wdh.
size_t ForwardNotation(const std::string &word, KEMFHDL *fh) {
    const long slot = kemc::CharIndexSlot(FirstPair(word));
    EXPECT_GE(slot, 0);
    LONG at = static_cast<LONG>(Read24(AREA_HWDI, static_cast<LONG>(slot * 3), fh));
    size_t hits = 0;
    for (std::string text; at != 0xFFFFFF && !(text = WdhText(at, fh)).empty();
         at += static_cast<LONG>(text.size()) + 5) {
        const LONG c = CmpStrBin(word.c_str(), kemc::ComparedPart(text).c_str());
        if (c == 0)
            ++hits;
        else if (c == 1)
            break;
    }
    return hits;
}

// Reverse notation search: Bhwdi by the last character, then Bhwd.
size_t ReverseNotation(const std::string &word, KEMFHDL *fh) {
    const std::string rev = kemc::ReversePairs(word);
    const long slot = kemc::CharIndexSlot(FirstPair(rev));
    LONG at = static_cast<LONG>(Read24(AREA_BHWDI, static_cast<LONG>(slot * 3), fh));
    size_t hits = 0;
    for (; at != 0xFFFFFF; at += 3) {
        const uint32_t wdh = Read24(AREA_BHWD, at, fh);
        if (wdh >> 16 == 0xFF)
            break;
        const std::string key = kemc::ReversePairs(kemc::ComparedPart(WdhText(static_cast<LONG>(wdh), fh)));
        const LONG c = CmpStrBin(rev.c_str(), key.c_str());
        if (c == 0)
            ++hits;
        else if (c == 1)
            break;
    }
    return hits;
}

// Generated headwords: short readings over a few sounds (many homonyms and
// shared endings), hiragana and katakana, voiced and small kana, the long
// vowel; notations from a few kanji, some with a ・ tail; derived forms.
std::vector<kemc::SourceEntry> Generate(size_t count) {
    std::mt19937 rng(12345);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    // あ か が き ぎ く さ し た っ ん (hiragana) and ア カ ガ キ (katakana).
    const uint8_t kana[] = {43, 52, 53, 54, 55, 56, 62, 64, 72, 75, 122, 124, 133, 134, 135};
    const uint16_t kanji[] = {0x889F, 0x88A0, 0x88A1, 0x8A60, 0x8CAE, 0x91E9, 0x90B6, 0x9285};
    std::vector<kemc::SourceEntry> out(count);
    for (size_t i = 0; i < count; ++i) {
        kemc::SourceEntry &e = out[i];
        const size_t len = 1 + pick(5);
        for (size_t k = 0; k < len; ++k)
            e.reading.push_back(static_cast<char>(k > 0 && pick(8) == 0 ? 240 : kana[pick(sizeof kana)]));
        const size_t nNotes = 1 + pick(2);
        for (size_t n = 0; n < nNotes; ++n) {
            std::string s;
            const size_t nk = 1 + pick(3);
            for (size_t k = 0; k < nk; ++k)
                kemc::PutSjis(s, {kanji[pick(sizeof kanji / 2)], 2});
            if (pick(5) == 0)
                s += "\x81\x45\x88\x9F";  // ・亜
            e.notations.push_back(s);
        }
        e.bWaei = pick(3) != 0;
        if (e.bWaei && pick(4) == 0)
            e.derived.push_back(std::string("\x83\x41") + e.notations[0].substr(0, 2));  // ア + first
        e.kokugo = {static_cast<uint8_t>('a' + i % 26), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
        if (e.bWaei)
            e.waei = {'w', static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
    }
    return out;
}

class CompiledSet : public ::testing::Test {
protected:
    void SetUp() override {
        entries = Generate(3000);
        kemc::KokuWaAreas areas;
        kemc::KokuWaCounts counts;
        std::string error;
        ASSERT_TRUE(kemc::BuildKokuWaAreas(entries, areas, counts, error)) << error;
        ASSERT_EQ(counts.iHeadwords, entries.size());
        kemc::DicSet set = kemc::EmptyDicSet();
        kemc::AddKokuWaAreas(areas, set);
        ASSERT_TRUE(kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error)) << error;
        ASSERT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    }
    void TearDown() override { CloseKemdic(&fh); }

    kemtest::ScratchDir dir;
    KEMFHDL fh{};
    std::vector<kemc::SourceEntry> entries;
};

} // namespace

TEST_F(CompiledSet, EveryReadingFoundForwardsAndBackwards) {
    for (size_t i = 0; i < entries.size(); i += 7) {
        const std::string &word = entries[i].reading;
        size_t same = 0, endsWith = 0;
        const std::string suffix = word.substr(word.size() > 2 ? word.size() - 2 : 0);
        const std::string rsuffix(suffix.rbegin(), suffix.rend());
        for (const auto &e : entries) {
            same += CmpStrJ(word.c_str(), e.reading.c_str()) == 0;
            const std::string r(e.reading.rbegin(), e.reading.rend());
            endsWith += CmpStrK(rsuffix.c_str(), r.c_str()) == 0;
        }
        ASSERT_GE(same, 1u);
        EXPECT_EQ(ForwardReading(word, &fh), same) << i;
        // A suffix of only long vowels has no kana to index by.
        if (!kemc::ReverseReadingKey(suffix).empty()) {
            EXPECT_EQ(ReverseReading(suffix, &fh), endsWith) << i;
        }
    }
}

TEST_F(CompiledSet, EveryNotationFoundForwardsAndBackwards) {
    for (size_t i = 0; i < entries.size(); i += 7) {
        const std::string cp = kemc::ComparedPart(entries[i].notations[0]);
        const std::string first = cp.substr(0, 2);
        const std::string last = cp.substr(cp.size() - 2);
        size_t startsCp = 0, startsFirst = 0, endsLast = 0;
        for (const auto &e : entries) {
            auto count = [&](const std::string &n) {
                const std::string c = kemc::ComparedPart(n);
                startsCp += c.compare(0, cp.size(), cp) == 0;
                startsFirst += c.compare(0, 2, first) == 0;
                endsLast += c.size() >= 2 && c.compare(c.size() - 2, 2, last) == 0;
            };
            for (const auto &n : e.notations)
                count(n);
            for (const auto &n : e.derived)
                count(n);
        }
        EXPECT_EQ(ForwardNotation(cp, &fh), startsCp) << i;
        EXPECT_EQ(ForwardNotation(first, &fh), startsFirst) << i;
        EXPECT_EQ(ReverseNotation(last, &fh), endsLast) << i;
    }
}

TEST_F(CompiledSet, RecordsLeadToTheirMeanings) {
    // Walk Wd: each record's main notation points back to it, and its
    // meanings are the ones of a headword with that reading.
    LONG at = 0;
    size_t seen = 0;
    for (std::string key; !(key = WdKey(at, &fh)).empty(); at += static_cast<LONG>(key.size()) + 11, ++seen) {
        const uint32_t wdh = Read24(AREA_WD, at + 1, &fh);
        EXPECT_EQ(Read24(AREA_WDH, static_cast<LONG>(wdh) + 1, &fh), static_cast<uint32_t>(at));
        EXPECT_EQ(static_cast<uint8_t>(Read(AREA_WDH, static_cast<LONG>(wdh), 1, &fh)[0]) & 0x80, 0);
        const uint32_t imi = Read24(AREA_WD, at + 4, &fh);
        const std::string text = Read(AREA_IMI, static_cast<LONG>(imi), 4, &fh);
        ASSERT_EQ(text[0], 3);
        const size_t i = static_cast<uint8_t>(text[2]) << 8 | static_cast<uint8_t>(text[3]);
        ASSERT_LT(i, entries.size());
        EXPECT_EQ(entries[i].reading, key);
        const uint32_t waei = Read24(AREA_WD, at + 7, &fh);
        EXPECT_EQ(waei != 0xFFFFFF, entries[i].bWaei);
        if (entries[i].bWaei) {
            const std::string w = Read(AREA_WAEI, static_cast<LONG>(waei), 5, &fh);
            EXPECT_EQ(w, std::string("\0\3w", 3) + static_cast<char>(i >> 8) + static_cast<char>(i));
        }
    }
    EXPECT_EQ(seen, entries.size());
}
