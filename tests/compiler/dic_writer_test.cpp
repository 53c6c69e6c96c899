// The compiler's file images, checked byte by byte against the layout the
// engine expects (written out here by hand, not taken from the compiler).
#include <gtest/gtest.h>

#include "dic_layout.h"
#include "dic_writer.h"
#include "index_writer.h"
#include "kemmask.h"

using kemc::Bytes;

namespace {

uint32_t MaskedLE(const Bytes &img, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | (img[at + static_cast<size_t>(i)] ^ KEM_DATA_MASK);
    return v;
}

} // namespace

TEST(DicWriter, Dozure04Header) {
    kemc::AreaMap areas{{AREA_WD, Bytes(0x100, 1)}, {AREA_WDH, Bytes(0x200, 2)},
                        {AREA_BWDM, Bytes{0x33}}, {AREA_BHWDI, Bytes{0x44, 0x55}}};
    Bytes img;
    std::string error;
    ASSERT_TRUE(kemc::BuildDicImage(DIC_DOZURE04, areas, "v.3.00", img, error)) << error;
    EXPECT_EQ(std::string(img.begin() + 30, img.begin() + 40), "v.3.00    ");
    EXPECT_EQ(MaskedLE(img, 40), 0x100u); // Wd
    EXPECT_EQ(MaskedLE(img, 44), 0x200u); // Wdh
    EXPECT_EQ(MaskedLE(img, 48), 1u);     // Bwdm
    EXPECT_EQ(MaskedLE(img, 52), 0u);     // Bhwd (absent: empty)
    EXPECT_EQ(MaskedLE(img, 76), 2u);     // Bhwdi, the tenth size
    ASSERT_EQ(img.size(), 80u + 0x100 + 0x200 + 1 + 2);
    EXPECT_EQ(img[80], 1 ^ KEM_DATA_MASK);
    EXPECT_EQ(img[336], 2 ^ KEM_DATA_MASK);
    EXPECT_EQ(img[848], 0x33 ^ KEM_DATA_MASK);
    EXPECT_EQ(img[849], 0x44 ^ KEM_DATA_MASK);
}

TEST(DicWriter, FirstAreaOffsetOfEveryFile) {
    struct Case { int file; LONG area; size_t at; bool stamped; };
    const Case cases[] = {
        {DIC_KEMDIC01, AREA_IMI, 44, true},   {DIC_KEMDIC06, AREA_WAEI, 44, true},
        {DIC_KEMDIC05, AREA_EE3, 92, true},   {DIC_KEMDIC02, AREA_KWO3, 112, true},
        {DIC_KEMDICKP, AREA_KWKP1, 52, false},
    };
    for (const Case &c : cases) {
        Bytes img;
        std::string error;
        ASSERT_TRUE(kemc::BuildDicImage(c.file, {{c.area, Bytes{0x5A, 0x5B}}}, "v.3.10", img, error));
        ASSERT_GT(img.size(), c.at + 1) << c.file;
        EXPECT_EQ(img[c.at], 0x5A ^ KEM_DATA_MASK) << c.file;
        EXPECT_EQ(img[c.at + 1], 0x5B ^ KEM_DATA_MASK) << c.file;
        EXPECT_EQ(img[30] == 'v', c.stamped) << c.file;
    }
}

TEST(IndexWriter, ListAndFirstLevelBytes) {
    // か かき さ, one record per block.
    std::vector<kemc::IndexEntry> entries{{"\x34", 0x10}, {"\x34\x36", 0x20}, {"\x3E", 0x30}};
    kemc::TwoLevelIndex idx;
    std::string error;
    ASSERT_TRUE(kemc::BuildTwoLevelIndex(entries, kemc::IndexInitials::Kana, 1, idx, error));
    const Bytes list{6, 0, 0, 0x10, 0x34, 0,  7, 0, 0, 0x20, 0x34, 0x36, 0,
                     6, 0, 0, 0x30, 0x3E, 0,  0xFF};
    EXPECT_EQ(idx.second, list);
    ASSERT_EQ(idx.first.size(), 2u * 52);
    auto entry = [&](size_t i) { return (idx.first[2 * i] << 8) | idx.first[2 * i + 1]; };
    EXPECT_EQ(entry(0x06), 0);  // か
    EXPECT_EQ(entry(0x0B), 13); // さ
    EXPECT_EQ(entry(0x01), 0);  // あ: no key, where it would be
    EXPECT_EQ(entry(0x07), 13); // き: the block holding the next initial's key
    EXPECT_EQ(entry(0x33), 13); // ん: past everything, the last block
}

TEST(IndexWriter, EveryInitialStartsABlock) {
    // か かき く け | さ: blocks of up to 8 records, yet さ starts its own.
    std::vector<kemc::IndexEntry> entries{{"\x34", 0}, {"\x34\x36", 10}, {"\x38", 20},
                                          {"\x3A", 30}, {"\x3E", 40}};
    kemc::TwoLevelIndex idx;
    std::string error;
    ASSERT_TRUE(kemc::BuildTwoLevelIndex(entries, kemc::IndexInitials::Kana, 8, idx, error));
    const Bytes list{6, 0, 0, 0, 0x34, 0, 6, 0, 0, 20, 0x38, 0, 6, 0, 0, 30, 0x3A, 0,
                     6, 0, 0, 40, 0x3E, 0, 0xFF};
    EXPECT_EQ(idx.second, list);
    auto entry = [&](size_t i) { return (idx.first[2 * i] << 8) | idx.first[2 * i + 1]; };
    EXPECT_EQ(entry(0x08), 6);  // く
    EXPECT_EQ(entry(0x09), 12); // け
    EXPECT_EQ(entry(0x0B), 18); // さ
}

TEST(IndexWriter, LimitsAreReportedNotWrapped) {
    kemc::TwoLevelIndex idx;
    std::string error;
    EXPECT_FALSE(kemc::BuildTwoLevelIndex({{"\x34", 0x1000000}}, kemc::IndexInitials::Kana, 0, idx, error));
    EXPECT_FALSE(error.empty());

    // 8000 records of 50-byte keys cannot all be samples within 64 KiB.
    std::vector<kemc::IndexEntry> many;
    for (uint32_t i = 0; i < 8000; ++i)
        many.push_back({std::string(50, '\x34'), i});
    EXPECT_FALSE(kemc::BuildTwoLevelIndex(many, kemc::IndexInitials::Kana, 1, idx, error));
    ASSERT_TRUE(kemc::BuildTwoLevelIndex(many, kemc::IndexInitials::Kana, 0, idx, error)) << error;
    EXPECT_LE(idx.second.size(), 0xFFFFu);

    // A key too long to be a sample joins the block before it; as the very
    // first key it could belong to no block at all.
    std::vector<kemc::IndexEntry> longMiddle{{"\x34", 0}, {std::string(51, '\x36'), 10}, {"\x38", 60}};
    ASSERT_TRUE(kemc::BuildTwoLevelIndex(longMiddle, kemc::IndexInitials::Kana, 1, idx, error));
    EXPECT_EQ(idx.second, (Bytes{6, 0, 0, 0, 0x34, 0, 6, 0, 0, 60, 0x38, 0, 0xFF}));
    std::vector<kemc::IndexEntry> longFirst{{std::string(51, '\x34'), 0}, {"\x36", 60}};
    EXPECT_FALSE(kemc::BuildTwoLevelIndex(longFirst, kemc::IndexInitials::Kana, 1, idx, error));
}
