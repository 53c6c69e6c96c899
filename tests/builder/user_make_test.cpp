// Dictionary build: the exact bytes of the file, the index entries, and a
// failed build that leaves the existing dictionary as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "dic_bytes.h"
#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"
#include "kembuilder.h"
#include "kemmask.h"

using kemtest::Be3;
using kemtest::Le32;
using kemtest::ListDir;
using kemtest::Masked;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

// The three areas of a user dictionary file, unmasked, by its size table.
struct Areas {
    // Each area string holds bytes already unmasked; nCount is left raw, read little-endian from
    // file bytes 84 to 87, which sit inside the unmasked header: the 40-byte stamp plus header
    // offset 44, where OneRecordDictionaryBytes puts Le32(1).
    std::string sJ1, sJM, sImi;
    uint32_t nCount = 0;
};

// Returns an empty Areas for files under 180 bytes. Otherwise it unmasks the three 4-byte sizes at
// 168 (40-byte stamp plus 128-byte header) and cuts the areas back to back from 180.
Areas ReadAreas(const std::string &sDic)
{
    Areas a;
    if (sDic.size() < 180)
        return a;
    std::string sSizes = Masked(sDic.substr(168, 12));
    // Builds size i from bytes i*4 to i*4+3 of the unmasked table, low byte first.
    auto Size = [&](int i) {
        uint32_t u = 0;
        for (int k = 0; k < 4; k++)
            u |= static_cast<uint32_t>(static_cast<unsigned char>(sSizes[i * 4 + k])) << (8 * k);
        return static_cast<size_t>(u);
    };
    a.sJ1 = Masked(sDic.substr(180, Size(0)));
    a.sJM = Masked(sDic.substr(180 + Size(0), Size(1)));
    a.sImi = Masked(sDic.substr(180 + Size(0) + Size(1), Size(2)));
    for (int k = 0; k < 4; k++)
        a.nCount |= static_cast<uint32_t>(static_cast<unsigned char>(sDic[84 + k])) << (8 * k);
    return a;
}

// Index of the JIS code (h, l) in the first-character index.
size_t Entry(unsigned h, unsigned l)
{
    // Rows and cells start at 0x21, with 94 cells per row and 3 bytes per entry. For あ, (0x24,
    // 0x22) gives ((3 * 94) + 1) * 3 = 849, the offset OneRecordDictionaryBytes zeroes. The
    // 2256-byte index holds 752 entries, rows 0x21 to 0x28.
    return ((h - 0x21) * 94 + (l - 0x21)) * 3;
}

class UserMakeTest : public kemtest::TempDirTest {
protected:
    // Writes the sorted text as sin.@@s and passes three work file names and the dictionary name
    // to UserMake, returning its code unchanged.
    LONG Make(const std::string &sSorted, const char *lpszDic = "user.usr")
    {
        WriteFile(Path("sin.@@s"), sSorted);
        return UserMake(Path("sin.@@s").c_str(), Path("no1.@@s").c_str(),
                        Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                        Path(lpszDic).c_str());
    }
    // Always reads user.usr, even when Make was given another dictionary name.
    std::string Dic() { return ReadFile(Path("user.usr")); }
};

TEST_F(UserMakeTest, OneRecordDictionaryBytes)
{
    // あ＠a checked (a becomes ａ), sorted and built.
    WriteFile(Path("in.txt"), Sj("あ＠") + "a\n");
    ASSERT_EQ(TextCheck(Path("in.txt").c_str(), "", Path("text.@@s").c_str(),
                        Path("errtext.err").c_str()), 0);
    ASSERT_EQ(TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str()), 0);
    ASSERT_EQ(UserMake(Path("sin.@@s").c_str(), Path("no1.@@s").c_str(),
                       Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                       Path("user.usr").c_str()), 0);
    // Header: a 12-byte title, '$', 25 spaces, the mask byte, five fixed bytes and the record
    // count, zero-padded to 128 bytes.
    std::string sHeader = Sj("ユーザー辞書") + "$" + std::string(25, ' ');
    sHeader += static_cast<char>(KEM_DATA_MASK);
    sHeader += std::string("\xFF\xFF\x01\x01\x00", 5) + Le32(1);
    sHeader += std::string(128 - sHeader.size(), '\0');
    // 0xFF in every index entry means no record; only あ's entry at 849 points at offset 0.
    std::string sJ1(2256, '\xFF');
    sJ1.replace(849, 3, std::string(3, '\0'));
    // The record is a length byte (2, the bytes of あ), three 3-byte big-endian fields and the
    // headword: 1 + 9 + 2 = 12 bytes. That is the second size below, and the meaning record of 2 +
    // 2 bytes gives the third.
    std::string sJM = std::string(1, '\x02') + Be3(0) + Be3(0xFFFFFF) +
                      Be3(0xFFFFFF) + Sj("あ");
    std::string sImi = std::string("\x00\x02", 2) + Sj("ａ");
    std::string sWant = sHeader + Masked(Le32(2256) + Le32(12) + Le32(4)) +
                        Masked(sJ1) + Masked(sJM) + Masked(sImi);

    std::string sDic = Dic();
    // The file is a 40-byte stamp followed by the expected image; only the version text at 30 and
    // a year somewhere in the first 30 bytes are checked inside the stamp.
    ASSERT_EQ(sDic.size(), 40 + sWant.size());
    EXPECT_EQ(sDic.substr(30, 10), "v.1.00    ");
    EXPECT_NE(sDic.substr(0, 30).find("1995"), std::string::npos);
    EXPECT_EQ(sDic.substr(40), sWant);
}

TEST_F(UserMakeTest, ThreeRecordsLinkedBothWays)
{
    ASSERT_EQ(Make(Sj("あい＠ア\nあいて＠イ\nいぬ＠ウ\n")), 0);
    Areas a = ReadAreas(Dic());
    EXPECT_EQ(a.nCount, 3u);
    // Records are 14, 16 and 14 bytes long. The first field steps by 4, the size of each meaning
    // record. The second field holds the previous record's offset (0xFFFFFF for none), and the
    // third holds the next one: 0 + 14 = 14, 14 + 16 = 30.
    std::string sJM =
        "\x04" + Be3(0) + Be3(0xFFFFFF) + Be3(14) + Sj("あい") +
        "\x06" + Be3(4) + Be3(0) + Be3(30) + Sj("あいて") +
        "\x04" + Be3(8) + Be3(14) + Be3(0xFFFFFF) + Sj("いぬ");
    EXPECT_EQ(a.sJM, sJM);
    EXPECT_EQ(a.sImi, std::string("\x00\x02", 2) + Sj("ア") +
                          std::string("\x00\x02", 2) + Sj("イ") +
                          std::string("\x00\x02", 2) + Sj("ウ"));
    std::string sJ1(2256, '\xFF');
    sJ1.replace(Entry(0x24, 0x22), 3, Be3(0));  // あ
    // いぬ's record starts at 30, so い's entry points there while あ's covers both あい records.
    sJ1.replace(Entry(0x24, 0x24), 3, Be3(30)); // い
    EXPECT_EQ(a.sJ1, sJ1);
}

TEST_F(UserMakeTest, KeyCharacterSkipsSymbolsAndFolds)
{
    // Each pair is an index offset and the record offset stored there. ｃ's record follows Ｂ's 1 +
    // 9 + 2 = 12 bytes, and Ｂ is filed under small ｂ.
    struct Case { std::string sText; std::vector<std::pair<size_t, uint32_t>> aEntries; } cases[] = {
        // あ and 「あ」 share one entry, which points at the first record.
        {Sj("あ＠ｘ\n「あ」＠ｙ\n"), {{Entry(0x24, 0x22), 0}}},
        {Sj("カ＠ｘ\n"), {{Entry(0x24, 0x2B), 0}}},        // か
        {Sj("ヴ＠ｘ\n"), {{Entry(0x24, 0x26), 0}}},        // う
        {Sj("Ｂ＠ｘ\nｃ＠ｙ\n"), {{Entry(0x23, 0x62), 0}, {Entry(0x23, 0x63), 12}}},
        {Sj("　・１＠ｘ\n"), {{Entry(0x23, 0x31), 0}}},    // １
    };
    for (const Case &k : cases) {
        // Each case rebuilds user.usr in the same directory, so every expected index is built from
        // all 0xFF.
        ASSERT_EQ(Make(k.sText), 0);
        std::string sJ1(2256, '\xFF');
        for (const auto &e : k.aEntries)
            sJ1.replace(e.first, 3, Be3(e.second));
        EXPECT_EQ(ReadAreas(Dic()).sJ1, sJ1);
    }
}

TEST_F(UserMakeTest, FailedBuildKeepsTheExistingDictionary)
{
    ASSERT_EQ(Make(Sj("あ＠い\n")), 0);
    // Mode 0640 is set before the failures so the final rebuild can show it is kept.
    ASSERT_EQ(chmod(Path("user.usr").c_str(), 0640), 0);
    const std::string sOld = Dic();
    struct Case { const char *lpName; std::string sText; LONG nWant; } cases[] = {
        {"Empty", "", 7},
        {"KanjiKey", Sj("あ＠い\n漢＠ｘ\n"), 11},
        {"OnlySymbols", Sj("・＠ｘ\n"), 11},
        {"NoSeparator", Sj("あ＠い\nうえ\n"), 6},
        {"EmptyMeaning", Sj("あ＠\n"), 6},
                {"HeadwordOf51Chars", Sj([] { std::string s; for (int i = 0; i < 51; i++) s += "あ"; return s; }() + "＠ｘ\n"), 6},
        {"SingleBytes", "ab@cd\n", 6},
        {"OverlongLine", Sj("あ＠") + std::string(1500, '\x82') + "\n", 6},
    };
    // After each failure the old bytes must survive, and the directory must hold only the four
    // work files and the dictionary, with no leftover temporary file.
    for (const Case &k : cases) {
        EXPECT_EQ(Make(k.sText), k.nWant) << k.lpName;
        EXPECT_EQ(Dic(), sOld) << k.lpName;
        EXPECT_EQ(ListDir(m_sDir),
                  (std::vector<std::string>{"imi.@@s", "midasi.@@s",
                                            "no1.@@s", "sin.@@s",
                                            "user.usr"}))
            << k.lpName;
    }
    // A successful rebuild replaces it and keeps its permissions.
    ASSERT_EQ(Make(Sj("う＠え\n")), 0);
    EXPECT_NE(Dic(), sOld);
    struct stat st;
    ASSERT_EQ(stat(Path("user.usr").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(UserMakeTest, DictionaryBehindALinkIsReplacedWhereItLies)
{
    ASSERT_EQ(mkdir(Path("real").c_str(), 0700), 0);
    // The first build goes straight into real/dict.usr with two records, before the link exists.
    ASSERT_EQ(Make(Sj("か＠き\nさ＠し\n"), "real/dict.usr"), 0);
    ASSERT_EQ(symlink("real/dict.usr", Path("user.usr").c_str()), 0);
    ASSERT_EQ(Make(Sj("あ＠い\n")), 0);
    struct stat st;
    // lstat checks the link itself: the rebuild wrote through it, so the target now has one record
    // and no extra file appears beside it.
    ASSERT_EQ(lstat(Path("user.usr").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadAreas(ReadFile(Path("real/dict.usr"))).nCount, 1u);
    EXPECT_EQ(ListDir(Path("real")), std::vector<std::string>{"dict.usr"});
}

TEST_F(UserMakeTest, OpenAndCreateFailures)
{
    const std::string sText = Sj("あ＠い\n");
    WriteFile(Path("sin.@@s"), sText);
    const std::string sIn = Path("sin.@@s"), sBad = Path("nodir/x");
    const std::string s1 = Path("no1.@@s"), s2 = Path("midasi.@@s"),
                      s3 = Path("imi.@@s"), sDic = Path("user.usr");
    // Failing to open the input gives 1, the three work files 2, 3 and 4, and the dictionary 81.
    // No dictionary is created by any of them.
    EXPECT_EQ(UserMake(Path("missing").c_str(), s1.c_str(), s2.c_str(),
                       s3.c_str(), sDic.c_str()), 1);
    EXPECT_EQ(UserMake(sIn.c_str(), sBad.c_str(), s2.c_str(), s3.c_str(),
                       sDic.c_str()), 2);
    EXPECT_EQ(UserMake(sIn.c_str(), s1.c_str(), sBad.c_str(), s3.c_str(),
                       sDic.c_str()), 3);
    EXPECT_EQ(UserMake(sIn.c_str(), s1.c_str(), s2.c_str(), sBad.c_str(),
                       sDic.c_str()), 4);
    EXPECT_EQ(UserMake(sIn.c_str(), s1.c_str(), s2.c_str(), s3.c_str(),
                       sBad.c_str()), 81);
    EXPECT_FALSE(kemtest::Exists(sDic));
    // A missing name is a file that cannot be opened, never a crash.
    EXPECT_EQ(UserMake(nullptr, s1.c_str(), s2.c_str(), s3.c_str(),
                       sDic.c_str()), 1);
    EXPECT_EQ(UserMake(sIn.c_str(), s1.c_str(), s2.c_str(), s3.c_str(),
                       nullptr), 81);
    EXPECT_EQ(TextCheck(nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(TextCheck(sIn.c_str(), nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(TextSort(nullptr, nullptr), 1);
    EXPECT_EQ(TextConv(nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(TextMerge(nullptr, nullptr, nullptr), 1);
}

TEST_F(UserMakeTest, ShiftJisToJis)
{
    // 0x82A0 is あ in Shift JIS; its JIS code 0x2422 is the same pair Entry uses for あ.
    EXPECT_EQ(SjisToJis(0x82A0), 0x2422);
    EXPECT_EQ(SjisToJis(0x889F), 0x3021);
    EXPECT_EQ(SjisToJis(0x8140), 0x2121);
    EXPECT_EQ(SjisToJis(0x9FFC), 0x5E7E);
    EXPECT_EQ(SjisToJis(0xE040), 0x5F21);
}

} // namespace
