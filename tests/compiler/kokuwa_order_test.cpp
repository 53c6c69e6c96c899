// The orders of Wd, Bwdm and Bhwd, checked by the headwords they yield and
// against the engine's comparisons, and the limit of the meaning areas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kemwsub.h"
#include "kokuwa_order.h"
#include "kokuwa_test_util.h"

using kemtest::BE24;

namespace {

// Main notation of the Wd record at offset wd, through its Wdh record.
std::string NotationOf(const kemc::KokuWaAreas &a, uint32_t wd) {
    const uint32_t wdh = BE24(a.wd, wd + 1);
    const size_t len = a.wdh.at(wdh) & 0x7F;
    return std::string(a.wdh.begin() + wdh + 4, a.wdh.begin() + wdh + static_cast<long>(len) - 1);
}

// Main notations in Wd order.
std::vector<std::string> WdNotations(const kemc::KokuWaAreas &a) {
    std::vector<std::string> out;
    for (uint32_t at = 0; a.wd.at(at) != 0xFF; at += a.wd[at] + 11u)
        out.push_back(NotationOf(a, at));
    return out;
}

std::vector<std::string> BwdmNotations(const kemc::KokuWaAreas &a) {
    std::vector<std::string> out;
    for (size_t at = 0; a.bwdm.at(at) != 0xFF; at += 3)
        out.push_back(NotationOf(a, BE24(a.bwdm, at)));
    return out;
}

std::string Sjis(const char *utf8) {
    std::string out;
    EXPECT_EQ(kemc::NotationToSjis(utf8, out), kemc::Reject::None) << utf8;
    return out;
}

std::vector<std::string> SjisList(std::initializer_list<const char *> l) {
    std::vector<std::string> out;
    for (const char *s : l)
        out.push_back(Sjis(s));
    return out;
}

} // namespace

TEST(KokuWaOrder, ReadingsHomonymsInSourceOrder) {
    const auto a = kemtest::Build("かみい\t上位\t\tx\t\n"
                                  "かみ\t紙\t\tx\t\n"
                                  "がみ\t我見\t\tx\t\n"
                                  "カミ\t加味\t\tx\t\n"
                                  "かみ\t神\t\tx\t\n"
                                  "かあ\t母\t\tx\t\n"
                                  "かー\t架\t\tx\t\n"
                                  "かぁ\t蚊\t\tx\t\n");
    // Sounds first (がみ before かみい), voicing and size only between equal
    // sounds; katakana equal to hiragana. The long vowel after か is a small
    // あ, so かー and かぁ are equal and keep source order.
    EXPECT_EQ(WdNotations(a), SjisList({"母", "架", "蚊", "紙", "加味", "神", "我見", "上位"}));
    // Every neighbouring pair as the engine's forward search sees it.
    std::vector<std::string> readings;
    for (uint32_t at = 0; a.wd.at(at) != 0xFF; at += a.wd[at] + 11u)
        readings.emplace_back(a.wd.begin() + at + 10, a.wd.begin() + at + 10 + a.wd[at]);
    for (size_t i = 1; i < readings.size(); ++i)
        EXPECT_NE(CmpStrJ(readings[i - 1].c_str(), readings[i].c_str()), -1) << i;
}

TEST(KokuWaOrder, ReverseReadingsByKanaBackwards) {
    const auto a = kemtest::Build("さかな\t魚\t\tx\t\n"
                                  "あが\t阿賀\t\tx\t\n"
                                  "はか\t墓\t\tx\t\n"
                                  "アカ\t赤\t\tx\t\n"
                                  "かー\t架\t\tx\t\n"
                                  "あか\t垢\t\tx\t\n");
    // Backwards: か alone (the long vowel is skipped, shorter first), then
    // か+あ (赤 and 垢 equal, in reading order = source order), か+は, が+あ,
    // な+か+さ.
    EXPECT_EQ(BwdmNotations(a), SjisList({"架", "赤", "垢", "墓", "阿賀", "魚"}));
    std::vector<std::string> rev;
    for (size_t at = 0; a.bwdm.at(at) != 0xFF; at += 3) {
        const uint32_t wd = BE24(a.bwdm, at);
        std::string r(a.wd.begin() + wd + 10, a.wd.begin() + wd + 10 + a.wd[wd]);
        rev.emplace_back(r.rbegin(), r.rend());
    }
    // CmpStrK is a prefix test: a key never sorts after its successor.
    for (size_t i = 1; i < rev.size(); ++i)
        EXPECT_NE(CmpStrK(rev[i - 1].c_str(), rev[i].c_str()), -1) << i;
}

TEST(KokuWaOrder, ReverseNotationsByComparedPart) {
    // 切る・着 compares as 切る: backwards る切 before る着, although its
    // whole text backwards (着・る切) would sort after 着る.
    const auto a = kemtest::Build("きる\t着る\t\tx\ty\n"
                                  "きる\t切る・着\t\tx\ty\n");
    ASSERT_EQ(a.bhwd.size(), 9u);
    const uint32_t first = BE24(a.bhwd, 0);
    const size_t len = a.wdh.at(first) & 0x7F;
    EXPECT_EQ(std::string(a.wdh.begin() + first + 4, a.wdh.begin() + first + static_cast<long>(len) - 1),
              Sjis("切る・着"));
    // The last-character index knows る (both) but not 着 (after the ・).
    EXPECT_EQ(BE24(a.bhwdi, 3 * ((0x24 - 0x21) * 94 + (0x6B - 0x21))), 0u);         // る 246B
    EXPECT_EQ(BE24(a.bhwdi, 3 * ((0x43 - 0x2B) * 94 + (0x65 - 0x21))), 0xFFFFFFu);  // 着 4365
}

TEST(KokuWaOrder, EqualNotationsAndSharedMeanings) {
    // Two headwords written 生 (90B6): two records, in source order; equal
    // meaning texts are stored once. せ 68, い 45, な 83, ま 103.
    const auto a = kemtest::Build("なま\t生\t\traw\tlife\n"
                                  "せい\t生\t\tlife\tlife\n");
    using kemtest::Hex;
    EXPECT_EQ(a.wd, Hex("02 000007 000004 000000 442D 0D"     // せい
                        "02 000000 000000 000000 5367 0D"     // なま
                        "FF"));
    EXPECT_EQ(a.wdh, Hex("07 00000D 90B6 07"
                         "07 000000 90B6 07"
                         "FF"));
    EXPECT_EQ(a.imi, Hex("03 726177 04 6C696665"));
    EXPECT_EQ(a.waei, Hex("0004 6C696665"));
}

TEST(KokuWaAreas, MeaningAreaStopsAtThreeByteOffsets) {
    // 65,600 headwords with distinct 255-byte Kokugo meanings: records of 256
    // bytes, so 65,536 of them (offsets up to FF FF 00) fit and 64 do not.
    std::vector<kemc::SourceEntry> entries(65600);
    for (size_t i = 0; i < entries.size(); ++i) {
        kemc::SourceEntry &e = entries[i];
        e.reading = std::string("\x34\x36");  // かき
        e.notations = {Sjis("柿")};
        e.kokugo.assign(255, 'a');
        e.kokugo[0] = static_cast<uint8_t>(i >> 16);
        e.kokugo[1] = static_cast<uint8_t>(i >> 8);
        e.kokugo[2] = static_cast<uint8_t>(i);
    }
    kemc::KokuWaAreas a;
    kemc::KokuWaCounts counts;
    std::string error;
    ASSERT_TRUE(kemc::BuildKokuWaAreas(entries, a, counts, error)) << error;
    EXPECT_EQ(counts.iAreaFull, 64u);
    EXPECT_EQ(counts.iHeadwords, 65536u);
    EXPECT_EQ(a.imi.size(), 65536u * 256);
    // Homonyms keep source order, so the last record is the last accepted.
    const size_t last = a.wd.size() - 1 - 13;
    EXPECT_EQ(BE24(a.wd, last + 4), 0xFFFF00u);
}
