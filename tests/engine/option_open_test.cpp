// Recognising and opening option dictionaries of both kinds.
#include <cstring>

#include <gtest/gtest.h>

#include "dic_set.h"
#include "fixture.h"
#include "kemwsub.h"

using kemtest::TempDir;

namespace {

// Header block fields, laid out by hand.
std::vector<uint8_t> OptionFile(bool user, uint8_t indexFlag, uint32_t count,
                                std::vector<uint32_t> notationSizes,
                                std::vector<uint32_t> sizes,
                                const std::vector<uint8_t> &areas) {
    // The header block is 168 bytes, and the size table and then the masked area bytes are
    // appended after it.
    std::vector<uint8_t> f(168, 0);
    std::memcpy(f.data(), "option dictionary", 17);
    // Byte 78 holds the mask value itself; flipping one of its bits gets the file rejected.
    f[78] = KEM_DATA_MASK;
    // Bytes 79 and 80 are 0xFF for a user dictionary and 0 for a packed one, and a file whose
    // contents do not match its extension gets -3.
    f[79] = user ? 0xFF : 0x00;
    f[80] = user ? 0xFF : 0x00;
    f[81] = 1;
    f[82] = 1;
    // Byte 83 must stay 0; the bad-format case sets it to 1 and gets -3.
    f[83] = 0;
    // The entry count is stored unmasked and little-endian at bytes 84 to 87, and a count of 0
    // makes a user dictionary fail with -3.
    for (int i = 0; i < 4; ++i)
        f[84 + i] = static_cast<uint8_t>(count >> (8 * i));
    // Byte 92 is 1 for notation areas to get area numbers; with 0 or 2 they stay -1.
    f[92] = indexFlag;
    for (size_t k = 0; k < notationSizes.size(); ++k)
        for (int i = 0; i < 4; ++i)
            f[152 + 4 * k + i] =
                static_cast<uint8_t>(((notationSizes[k] >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK);
    for (uint32_t s : sizes)
        for (int i = 0; i < 4; ++i)
            f.push_back(static_cast<uint8_t>(((s >> (8 * i)) & 0xFF) ^ KEM_DATA_MASK));
    kemtest::AppendMasked(f, areas);
    return f;
}

std::vector<uint8_t> UserDic(uint32_t count = 1) {
    // OJ1 3 bytes, OJM 2 bytes, OImi 4 bytes.
    return OptionFile(true, 0, count, {}, {3, 2, 4}, {'j', '1', '!', 'm', 'm', 'i', 'm', 'i', '!'});
}

std::vector<uint8_t> PackedDic(uint8_t indexFlag) {
    // A packed file gets eight sizes and four notation sizes but no area bytes, because only its
    // addresses and numbers are checked.
    return OptionFile(false, indexFlag, 0, {5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, {});
}

} // namespace

TEST(CheckOption, KindFromExtensionAndHeader) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("a.usr"), UserDic());
    kemtest::WriteBytes(dir.file("DICT.USR"), UserDic());
    kemtest::WriteBytes(dir.file("pack.opt"), PackedDic(1));
    kemtest::WriteBytes(dir.file("pack.OPT"), PackedDic(0));
    kemtest::WriteBytes(dir.file("empty.usr"), UserDic(0));
    kemtest::WriteBytes(dir.file("userasopt.opt"), UserDic());
    kemtest::WriteBytes(dir.file("optasuser.usr"), PackedDic(0));
    auto badMark = UserDic();
    badMark[78] ^= 1;
    kemtest::WriteBytes(dir.file("badmark.usr"), badMark);
    auto badFormat = PackedDic(0);
    badFormat[83] = 1;
    kemtest::WriteBytes(dir.file("badformat.opt"), badFormat);
    auto cut = UserDic();
    // Cut to 120 bytes, the header is incomplete, which is reported as -2 rather than -3.
    cut.resize(120);
    kemtest::WriteBytes(dir.file("cut.usr"), cut);
    kemtest::WriteBytes(dir.file("text.txt"), UserDic());

    struct Case { std::string path; LONG expected; };
    // The extension matches in either case; 1 means a user dictionary, 2 a packed one, -1 a
    // missing file, -2 a short file and -3 any other rejection.
    const Case cases[] = {
        {dir.file("a.usr"), 1},          {dir.file("DICT.USR"), 1},
        {dir.file("pack.opt"), 2},       {dir.file("pack.OPT"), 2},
        {dir.file("empty.usr"), -3},     {dir.file("userasopt.opt"), -3},
        {dir.file("optasuser.usr"), -3}, {dir.file("badmark.usr"), -3},
        {dir.file("badformat.opt"), -3}, {dir.file("cut.usr"), -2},
        {dir.file("text.txt"), -3},      {dir.file("missing.usr"), -1},
        {".usr", -3},                    {"", -3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckOption(c.path.c_str()), c.expected) << c.path;

    // Five characters are enough to be examined (and here, to be missing).
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The working directory is changed so that the bare name resolves, then restored so that later
    // tests see the old directory.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    EXPECT_EQ(CheckOption("a.usr"), 1);
    ASSERT_EQ(chdir(cwd), 0);
}

TEST(OpenOption, UserDictionaryAreas) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("my.usr"), UserDic());
    KEMFHDL fh{};
    // Slot 3 is stored at index 2 of each per-slot array.
    ASSERT_EQ(OpenOption(&fh, dir.file("my.usr").c_str(), 3), 1);
    // Area numbers take the slot as their hundreds, so slot 3 gives 302, 304 and 308.
    EXPECT_EQ(fh.nOJ1Hdl[2], 302);
    EXPECT_EQ(fh.nOJMHdl[2], 304);
    EXPECT_EQ(fh.nOImiHdl[2], 308);
    // A user dictionary has no GM or notation areas, so those numbers stay -1.
    EXPECT_EQ(fh.nOGMHdl[2], -1);
    EXPECT_EQ(fh.nOHJ1Hdl[2], -1);
    // The areas follow the 180 bytes of header and three sizes: J1 at 180, JM at 180 + 3 and Imi
    // at 183 + 2.
    EXPECT_EQ(fh.lOJ1TopAddr[2], 180);
    EXPECT_EQ(fh.lOJMTopAddr[2], 183);
    EXPECT_EQ(fh.lOImiTopAddr[2], 185);
    EXPECT_EQ(fh.lOImiSize[2], 4);
    // Reads through the option area numbers remove the mask.
    char buf[5] = {};
    ASSERT_EQ(SeekKemdic(308, 0, 0, &fh), 1);
    ASSERT_EQ(ReadKemdic(308, buf, 4, &fh), 1);
    // The file stores masked bytes, so getting back the plain text shows that reads through option
    // area numbers remove the mask.
    EXPECT_EQ(std::string(buf, 4), "imi!");
    ASSERT_EQ(SeekKemdic(302, 0, 0, &fh), 1);
    ASSERT_EQ(ReadKemdic(302, buf, 3, &fh), 1);
    EXPECT_EQ(std::string(buf, 3), "j1!");
    EXPECT_EQ(CloseOption(&fh, 3), 1);
}

TEST(OpenOption, PackedDictionaryAreasAndNotationFlag) {
    for (int flag : {1, 0, 2}) {
        TempDir dir;
        kemtest::WriteBytes(dir.file("p.opt"), PackedDic(static_cast<uint8_t>(flag)));
        KEMFHDL fh{};
        ASSERT_EQ(OpenOption(&fh, dir.file("p.opt").c_str(), 1), 1);
        EXPECT_EQ(fh.nOGaijiHdl[0], 101);
        EXPECT_EQ(fh.nOGMHdl[0], 107);
        EXPECT_EQ(fh.nOImiHdl[0], 108);
        // Main areas from 200 in the order Gaiji J1 J2 JM Imi G1 G2 GM.
        EXPECT_EQ(fh.lOGaijiTopAddr[0], 200);
        // Each start adds the sizes of the areas before it: Gaiji has size 1, so J1 starts at 201,
        // and J1's 2 plus J2's 3 put JM at 206.
        EXPECT_EQ(fh.lOJ1TopAddr[0], 201);
        EXPECT_EQ(fh.lOJMTopAddr[0], 206);
        EXPECT_EQ(fh.lOImiTopAddr[0], 210);
        EXPECT_EQ(fh.lOG1TopAddr[0], 215);
        EXPECT_EQ(fh.lOGMTopAddr[0], 228);
        if (flag == 1) {
            EXPECT_EQ(fh.nOHJ1Hdl[0], 109);
            EXPECT_EQ(fh.nOHGDHdl[0], 112);
            // The notation areas follow GM, which starts at 228 with size 8, so they start at 236;
            // their sizes 5 to 8 come from the header values.
            EXPECT_EQ(fh.lOHJ1TopAddr[0], 236);
            EXPECT_EQ(fh.lOHGDTopAddr[0], 236 + 5 + 6 + 7);
            EXPECT_EQ(fh.lOHGDSize[0], 8);
        } else {
            EXPECT_EQ(fh.nOHJ1Hdl[0], -1);
            EXPECT_EQ(fh.nOHGDHdl[0], -1);
        }
        CloseOption(&fh, 1);
    }
}

TEST(OpenOption, RejectsBadNumbersAndFiles) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("my.usr"), UserDic());
    kemtest::WriteBytes(dir.file("empty.usr"), UserDic(0));
    auto cutSizes = UserDic();
    // 172 bytes keep the header and only one of the three sizes, so opening slot 2 returns -2.
    cutSizes.resize(172);
    kemtest::WriteBytes(dir.file("cut.usr"), cutSizes);
    KEMFHDL fh{};
    // Slots run from 1 to 4, so 0 and 5 are refused with -1.
    EXPECT_EQ(OpenOption(&fh, dir.file("my.usr").c_str(), 0), -1);
    EXPECT_EQ(OpenOption(&fh, dir.file("my.usr").c_str(), 5), -1);
    // An empty user dictionary returns -3 and leaves its slot's handle at -1.
    EXPECT_EQ(OpenOption(&fh, dir.file("empty.usr").c_str(), 1), -3);
    EXPECT_EQ(fh.hKemOption[0], -1);
    EXPECT_EQ(OpenOption(&fh, dir.file("cut.usr").c_str(), 2), -2);
    CloseOption(&fh, 2);
}

TEST(OpenKemdic, OptionSlots) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(kemc::WriteDicSet(dir.path(), kemc::EmptyDicSet(), kemc::kCurrentStamp, error));
    kemtest::WriteBytes(dir.file("my.usr"), UserDic());
    kemtest::WriteBytes(dir.file("p.opt"), PackedDic(1));
    kemtest::WriteBytes(dir.file("empty.usr"), UserDic(0));

    KEMFHDL fh{};
    // OpenKemdic reads the option names from the table, so they must be set before the call; slots
    // 2 and 4 are left empty here.
    std::strcpy(fh.szOpt1Name, "my.usr");
    std::strcpy(fh.szOpt3Name, "p.opt");
    EXPECT_EQ(OpenKemdic(&fh, dir.path().c_str()), 1);
    EXPECT_NE(fh.hKemOption[0], -1);
    EXPECT_EQ(fh.hKemOption[1], -1); // empty name: not configured
    EXPECT_NE(fh.hKemOption[2], -1);
    EXPECT_EQ(fh.hKemOption[3], -1);
    EXPECT_EQ(CloseKemdic(&fh), 1);

    KEMFHDL bad{};
    std::strcpy(bad.szOpt2Name, "empty.usr");
    std::strcpy(bad.szOpt4Name, "missing.usr");
    // A failed option fails only its own slot, yet it still turns the overall result into -1.
    EXPECT_EQ(OpenKemdic(&bad, dir.path().c_str()), -1);
    EXPECT_EQ(bad.hKemOption[1], -1);
    EXPECT_EQ(bad.hKemOption[3], -1);
    EXPECT_NE(bad.hKemdic01, -1); // the fixed dictionaries stay usable
    EXPECT_EQ(CloseKemdic(&bad), 1);

    // A name that fills its field without a terminator is not used.
    KEMFHDL unterminated{};
    // Every byte of the field is 'a', so no NUL ends the name inside it.
    std::memset(unterminated.szOpt1Name, 'a', sizeof unterminated.szOpt1Name);
    EXPECT_EQ(OpenKemdic(&unterminated, dir.path().c_str()), -1);
    EXPECT_EQ(unterminated.hKemOption[0], -1);
    EXPECT_EQ(CloseKemdic(&unterminated), 1);
}
