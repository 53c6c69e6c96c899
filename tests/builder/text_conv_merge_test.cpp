// Text conversion and merge: a dictionary back to its text, damaged
// dictionaries, and merging texts and dictionaries in dictionary order.
#include <gtest/gtest.h>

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
using kemtest::Masked;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

// A user dictionary file around hand-made areas.
std::string DicOf(const std::string &sJM, const std::string &sImi)
{
    // Uses the same header layout as FakeDic in the check tests, without the title, with a record
    // count of 1.
    std::string s(168, '\0');
    s[78] = static_cast<char>(KEM_DATA_MASK);
    s[79] = s[80] = '\xFF';
    s[81] = s[82] = 1;
    s.replace(84, 4, Le32(1));
    // The area before the headwords is 2256 bytes of 0xFF. The size block after the header gives
    // its length, then the sizes of sJM and sImi. The areas follow in that order, and both parts
    // are passed through Masked.
    std::string sJ1(2256, '\xFF');
    return s + Masked(Le32(2256) + Le32(static_cast<uint32_t>(sJM.size())) +
                      Le32(static_cast<uint32_t>(sImi.size()))) +
           Masked(sJ1 + sJM + sImi);
}

// A headword record is one length byte, then lImi, lPrev and lNext as three bytes each from Be3,
// then the headword. With a two-byte headword the record is 12 bytes long.
std::string Rec(uint32_t lImi, uint32_t lPrev, uint32_t lNext,
                const std::string &sMidasi)
{
    return static_cast<char>(sMidasi.size()) + Be3(lImi) + Be3(lPrev) +
           Be3(lNext) + sMidasi;
}

// A meaning entry is its length in two bytes, high byte first, then the text. Imi(Sj("ア")) is 4
// bytes long, so a second entry starts at offset 4.
std::string Imi(const std::string &s)
{
    return std::string(1, static_cast<char>(s.size() >> 8)) +
           static_cast<char>(s.size() & 0xFF) + s;
}

class ConvMergeTest : public kemtest::TempDirTest {
protected:
    // Check, sort and build a text into a dictionary.
    LONG Build(const std::string &sText, const std::string &sDic)
    {
        WriteFile(Path("in.txt"), sText);
        LONG r = TextCheck(Path("in.txt").c_str(), "", Path("text.@@s").c_str(),
                           Path("errtext.err").c_str());
        if (r != 0)
            return 100 + r;
        r = TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str());
        if (r != 0)
            return 200 + r;
        return UserMake(Path("sin.@@s").c_str(), Path("no1.@@s").c_str(),
                        Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                        Path(sDic).c_str());
    }
    // Converts a dictionary back to text in kemtext.@@s, using mtxt.@@s and itxt.@@s as work
    // files.
    LONG Conv(const std::string &sDic)
    {
        return TextConv(Path(sDic).c_str(), Path("mtxt.@@s").c_str(),
                        Path("itxt.@@s").c_str(), Path("kemtext.@@s").c_str());
    }
    std::string Text() { return ReadFile(Path("kemtext.@@s")); }
    // Merges the two texts exactly as given, without check or sort, into mg.@@s.
    LONG Merge(const std::string &sFirst, const std::string &sSecond)
    {
        WriteFile(Path("a.txt"), sFirst);
        WriteFile(Path("b.txt"), sSecond);
        return TextMerge(Path("a.txt").c_str(), Path("b.txt").c_str(),
                         Path("mg.@@s").c_str());
    }
};

TEST_F(ConvMergeTest, DictionaryConvertsBackToItsRecords)
{
    // The text is already in checked form and sorted, so the round trip must give it back byte for
    // byte.
    const std::string sText = Sj("あい＠ア\nあいて＠イ\nいぬ＠ウ\n");
    ASSERT_EQ(Build(sText, "user.usr"), 0);
    ASSERT_EQ(Conv("user.usr"), 0);
    EXPECT_EQ(Text(), sText);
}

TEST_F(ConvMergeTest, FullDictionaryRoundTrip)
{
    // 2000 records in scrambled order come back sorted and complete.
    std::string sText, sSorted;
    std::vector<std::string> aLines;
    for (int i = 0; i < 2000; i++) {
        // 7919 shares no factor with 2000, so k takes each value from 0 to 1999 exactly once, in a
        // scrambled order; i = 1 gives k = 1919.
        int k = (i * 7919) % 2000;
        // The headword is か followed by the four digits of k in full-width form (0x824F plus the
        // digit), so every key differs.
        std::string sMidasi = Sj("か") + "\x82" +
                              static_cast<char>(0x4F + k / 1000) + "\x82" +
                              static_cast<char>(0x4F + (k / 100) % 10) +
                              "\x82" + static_cast<char>(0x4F + (k / 10) % 10) +
                              "\x82" + static_cast<char>(0x4F + k % 10);
        sText += sMidasi + Sj("＠意味｜") + sMidasi + "\n";
    }
    ASSERT_EQ(Build(sText, "user.usr"), 0);
    ASSERT_EQ(Conv("user.usr"), 0);
    std::string sOut = Text();
    EXPECT_EQ(sOut.size(), sText.size());
    // The expected text is in.txt sorted by TextSort itself, since the records pass the check
    // unchanged.
    ASSERT_EQ(TextSort(Path("in.txt").c_str(), Path("want.txt").c_str()), 0);
    EXPECT_EQ(sOut, ReadFile(Path("want.txt")));
}

TEST_F(ConvMergeTest, JumpRecordIsFollowed)
{
    // The あ record is 12 bytes and its lNext of 12 points at a 10-byte block starting with 0xFF.
    // The block's last three bytes hold 22, the offset of the い record (12 + 10). The い record's
    // lImi of 4 selects the second meaning.
    std::string sJM = Rec(0, 0xFFFFFF, 12, Sj("あ")) +
                      std::string("\xFF\0\0\0\0\0\0", 7) + Be3(22) +
                      Rec(4, 0, 0xFFFFFF, Sj("い"));
    WriteFile(Path("j.usr"), DicOf(sJM, Imi(Sj("ア")) + Imi(Sj("イ"))));
    ASSERT_EQ(Conv("j.usr"), 0);
    EXPECT_EQ(Text(), Sj("あ＠ア\nい＠イ\n"));
}

TEST_F(ConvMergeTest, DamagedDictionariesEndWithACode)
{
    const std::string sImi = Imi(Sj("ア"));
    // MeaningPastTheArea points lImi at 9 in a 4-byte meaning area. MeaningLengthTooLong claims
    // 0x0100 = 256 bytes while only two follow.
    struct Case { const char *lpName; std::string sDic; LONG nWant; } cases[] = {
        {"Missing", "", 1},
        {"TooShortForSizes", std::string(100, 'x'), 4},
        {"TextFile", std::string(400, 'x'), 5},
        {"SizesPastTheEnd", DicOf(Rec(0, 0xFFFFFF, 0xFFFFFF, Sj("あ")), sImi).substr(0, 2300), 5},
        {"CycleToItself", DicOf(Rec(0, 0xFFFFFF, 0, Sj("あ")), sImi), 11},
        {"CycleOfTwo", DicOf(Rec(0, 0xFFFFFF, 12, Sj("あ")) + Rec(0, 0, 0, Sj("い")), sImi), 11},
        {"NextPastTheArea", DicOf(Rec(0, 0xFFFFFF, 500, Sj("あ")), sImi), 11},
        {"RecordPastTheArea", DicOf(std::string(1, '\x40') + Be3(0), sImi), 9},
        {"JumpPastTheArea", DicOf(std::string("\xFF\0\0\0\0\0\0", 7) + Be3(99), sImi), 9},
        {"MeaningPastTheArea", DicOf(Rec(9, 0xFFFFFF, 0xFFFFFF, Sj("あ")), sImi), 10},
        {"MeaningLengthTooLong", DicOf(Rec(0, 0xFFFFFF, 0xFFFFFF, Sj("あ")), "\x01\x00" + Sj("ア")), 10},
        {"EmptyHeadwordArea", DicOf("", sImi), 9},
    };
    for (const Case &k : cases) {
        if (k.nWant != 1)
            WriteFile(Path("bad.usr"), k.sDic);
        // The Missing case reads missing.usr, which is never written; the other cases overwrite
        // bad.usr in turn.
        EXPECT_EQ(Conv(k.nWant == 1 ? "missing.usr" : "bad.usr"), k.nWant)
            << k.lpName;
    }
}

TEST_F(ConvMergeTest, MergeOrder)
{
    // Equal keys keep the first file's line first (う＠3 before う＠4). 「アイ」 comes before あい whichever
    // file holds it, and a missing last LF is supplied.
    struct Case { const char *lpName; std::string sA, sB, sWant; } cases[] = {
        {"Interleaved", Sj("あ＠1\nう＠3\n"), Sj("い＠2\nう＠4\n"),
         Sj("あ＠1\nい＠2\nう＠3\nう＠4\n")},
        {"SecondEmpty", Sj("あ＠1\nい＠2\n"), "", Sj("あ＠1\nい＠2\n")},
        {"FirstEmpty", "", Sj("あ＠1\n"), Sj("あ＠1\n")},
        {"SameKeyByHeadword", Sj("「アイ」＠x\n"), Sj("あい＠y\n"),
         Sj("「アイ」＠x\nあい＠y\n")},
        {"HeadwordDecidesEitherWay", Sj("あい＠y\n"), Sj("「アイ」＠x\n"),
         Sj("「アイ」＠x\nあい＠y\n")},
        {"MissingLastLf", Sj("い＠1"), Sj("あ＠2"), Sj("あ＠2\nい＠1\n")},
    };
    for (const Case &k : cases) {
        ASSERT_EQ(Merge(k.sA, k.sB), 0) << k.lpName;
        EXPECT_EQ(ReadFile(Path("mg.@@s")), k.sWant) << k.lpName;
    }
    // Codes 1 and 2 mean the first or second input cannot be read, and code 3 means the output
    // cannot be created.
    EXPECT_EQ(TextMerge(Path("none").c_str(), Path("b.txt").c_str(),
                        Path("o").c_str()), 1);
    EXPECT_EQ(TextMerge(Path("a.txt").c_str(), Path("none").c_str(),
                        Path("o").c_str()), 2);
    EXPECT_EQ(TextMerge(Path("a.txt").c_str(), Path("b.txt").c_str(),
                        Path("nodir/o").c_str()), 3);
}

TEST_F(ConvMergeTest, MergedDictionaryIsTheUnionInDictionaryOrder)
{
    // A dictionary of three entries and a text of five with one equal key:
    // eight entries, the dictionary's before the text's.
    ASSERT_EQ(Build(Sj("か＠1\nあ＠2\nさ＠3\n"), "user.usr"), 0);
    ASSERT_EQ(Conv("user.usr"), 0);
    WriteFile(Path("new.txt"), Sj("え＠4\nカ＠5\nい＠6\nあ＠7\nこ＠8\n"));
    // The check counts the dictionary's three records against the limit; the five new lines still
    // fit.
    ASSERT_EQ(TextCheck(Path("new.txt").c_str(), Path("user.usr").c_str(),
                        Path("text.@@s").c_str(), Path("errtext.err").c_str()), 0);
    ASSERT_EQ(TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str()), 0);
    // The dictionary's text is the first input, so for the equal key あ its record (２) comes before
    // the text's (７), and か stays before カ.
    ASSERT_EQ(TextMerge(Path("kemtext.@@s").c_str(), Path("sin.@@s").c_str(),
                        Path("mg.@@s").c_str()), 0);
    ASSERT_EQ(UserMake(Path("mg.@@s").c_str(), Path("no1.@@s").c_str(),
                       Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                       Path("user.usr").c_str()), 0);
    ASSERT_EQ(Conv("user.usr"), 0);
    // The digits come back full-width because the check converted them before each build.
    EXPECT_EQ(Text(), Sj("あ＠２\nあ＠７\nい＠６\nえ＠４\nか＠１\nカ＠５\n"
                         "こ＠８\nさ＠３\n"));
}

} // namespace
