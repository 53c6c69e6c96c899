// Text check: conversion, the line-break marks, every error kind with its
// exact message, the record limit and hostile input.
#include <gtest/gtest.h>

#include <string>

#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"
#include "kembuilder.h"
#include "kemmask.h"

using kemtest::Exists;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

// Messages of the error report, as the user reads them (UTF-8 here).
const char *const kMessages[] = {
    nullptr,
    "件目：全角に変換できなかったデータがありました。\n",
    "件目：＠のコードが複数存在しています。\n",
    "件目：＠が見つかりませんでした。\n",
    "件目：見出し語の中に、漢字のデータか特殊記号があります。\n",
    "件目：見出しのデータが大きすぎます。\n",
    "件目：意味データが、大きすぎます。\n",
    nullptr,
    "件目：意味データの中に２バイト半角文字が存在します。\n",
    "件目：見出しデータがありません。\n",
    "件目：意味データがありません。\n",
    "件目：記号のみの見出し語データです。\n",
};
// The report starts with this message once, when the record limit is passed; every later line
// follows it as read, without being checked, as the limit tests below show.
const char kLimitMessage[] = "★ データが２０００件を越えました。\n"
                             "   これ以降のデータはカットされます。\n\n";

// The report's entry for a rejected line: message, line, empty line.
std::string Report(int n, int nKind, const std::string &sLine)
{
    // Builds one rejected entry: the line number in decimal, the message of that kind converted to
    // Shift-JIS, the line without its line break, and an empty line. Report(3, 3, "") gives "3",
    // the kind-3 message, then "\n\n".
    return std::to_string(n) + Sj(kMessages[nKind]) + sLine + "\n\n";
}

// A user dictionary header with a given record count.
std::string FakeDic(uint32_t nCount)
{
    // A 168-byte header that is zero except where set below; the record count is taken from bytes
    // 84 to 87, least significant first.
    std::string s(168, '\0');
    // The six full-width characters take two bytes each in Shift-JIS, so they fill exactly the 12
    // bytes replaced from offset 40.
    s.replace(40, 12, Sj("ユーザー辞書"));
    s[78] = static_cast<char>(KEM_DATA_MASK);
    s[79] = s[80] = '\xFF';
    s[81] = s[82] = 1;
    // The count is little-endian: 1990 is 0x07C6 and gives the bytes C6 07 00 00.
    for (int i = 0; i < 4; i++)
        s[84 + i] = static_cast<char>((nCount >> (8 * i)) & 0xFF);
    return s;
}

class TextCheckTest : public kemtest::TempDirTest {
protected:
    // Writes the text as in.txt and checks it against a dictionary in the test directory. The
    // default none.usr is never created, and a missing dictionary counts as empty. Returns
    // TextCheck's code.
    LONG Check(const std::string &sText, const char *lpszDic = "none.usr")
    {
        WriteFile(Path("in.txt"), sText);
        return TextCheck(Path("in.txt").c_str(), Path(lpszDic).c_str(),
                         Path("text.@@s").c_str(),
                         Path("errtext.err").c_str());
    }
    std::string Out() { return ReadFile(Path("text.@@s")); }
    std::string Err() { return ReadFile(Path("errtext.err")); }
};

// One line in, either the converted line out or its error kind.
struct LineCase {
    // The name also serves as the test name, through PrintTo and the instantiation's name
    // generator, so it must be a unique identifier.
    const char *lpName;
    std::string sIn;  // the line as written to the file (Shift-JIS)
    std::string sOut; // the accepted line, or empty
    int nKind;        // the error kind, or 0
};

// Lets gtest print a case by its name instead of dumping the raw Shift-JIS bytes of its strings.
void PrintTo(const LineCase &k, std::ostream *os)
{
    *os << k.lpName;
}

class TextCheckLines : public TextCheckTest,
                       public ::testing::WithParamInterface<LineCase> {};

TEST_P(TextCheckLines, ConvertsOrRejects)
{
    const LineCase &k = GetParam();
    LONG r = Check(k.sIn);
    if (k.nKind == 0) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(Out(), k.sOut);
        // An accepted line leaves no error report at all.
        EXPECT_EQ(kemtest::ListDir(m_sDir),
                  (std::vector<std::string>{"in.txt", "text.@@s"}));
    } else {
        // A rejected line still yields an output file, left empty, next to the report.
        EXPECT_EQ(kemtest::ListDir(m_sDir),
                  (std::vector<std::string>{"errtext.err", "in.txt",
                                            "text.@@s"}));
        // Nine is the code for a run that rejected at least one line.
        EXPECT_EQ(r, 9);
        EXPECT_EQ(Out(), "");
        // The report holds the line as read: a CRLF ending is reduced to LF, then the final LF is
        // dropped. For example, "あ＠い\x82\r\n" is reported as "あ＠い\x82". Every rejected case ends
        // in LF, so the substr cuts only the break.
        std::string sAsRead = k.sIn;
        if (sAsRead.size() >= 2 && sAsRead.substr(sAsRead.size() - 2) == "\r\n")
            sAsRead.replace(sAsRead.size() - 2, 2, "\n");
        EXPECT_EQ(Err(), Report(1, k.nKind, sAsRead.substr(0, sAsRead.size() - 1)));
    }
}

// Repeats s n times. This builds the length limits: 50 full-width characters in a headword pass
// and 51 give kind 5, while 325 in a meaning pass and 326 give kind 6.
std::string Rep(const std::string &s, int n)
{
    std::string r;
    for (int i = 0; i < n; i++)
        r += s;
    return r;
}

// Each case is a single line in a fresh directory, so the report numbers it 1. The accepted cases
// fix how half-width kana and letters, ｜ marks, voicing marks, CRLF, ^Z and NUL come out.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextCheckLines,
    ::testing::Values(
        LineCase{"HalfWidth", "\xB1\xB2@abc\n", Sj("アイ＠ａｂｃ\n"), 0},
        LineCase{"Marks", Sj("あ＠｜｜い｜｜う｜\n"), Sj("あ＠い｜う\n"), 0},
        LineCase{"MarksInHeadword", Sj("あ｜い＠う\n"), Sj("あい＠う\n"), 0},
        // A dropped mark between a kana and its voicing mark: joined, as a
        // second check of the output would join them.
        LineCase{"MarkBeforeVoicing", Sj("こ｜゛") + "\xDE" + Sj("＠う｜゛\n"), Sj("ご゛＠う｜゛\n"), 0},
        LineCase{"CrLf", Sj("あ＠い\r\n"), Sj("あ＠い\n"), 0},
        LineCase{"NoFinalLf", Sj("あ＠い"), Sj("あ＠い\n"), 0},
        LineCase{"CtrlZEndsLine", Sj("あ＠い") + "\x1A" + "\x01zz\n",
                 Sj("あ＠い\n"), 0},
        LineCase{"EndOfFileMark", Sj("あ＠い\n") + "\x1A", Sj("あ＠い\n"), 0},
        LineCase{"EndOfFileMarkWithLf", Sj("あ＠い\n") + "\x1A\n",
                 Sj("あ＠い\n"), 0},
        LineCase{"NulEndsLine", Sj("あ＠い") + std::string(1, '\0') + "\x01\n",
                 Sj("あ＠い\n"), 0},
        LineCase{"SymbolsAndLetters", Sj("ＡＢ（１）＠x\n"),
                 Sj("ＡＢ（１）＠ｘ\n"), 0},
        LineCase{"Headword50", Sj(Rep("あ", 50) + "＠x\n"),
                 Sj(Rep("あ", 50) + "＠ｘ\n"), 0},
        LineCase{"Meaning325", Sj("あ＠" + Rep("い", 325) + "\n"),
                 Sj("あ＠" + Rep("い", 325) + "\n"), 0},
        LineCase{"Tab", Sj("あ＠い") + "\t\n", "", 1},
        LineCase{"LoneLeadAtEnd", Sj("あ＠い") + "\x82\n", "", 1},
        LineCase{"LoneLeadAtEndCrLf", Sj("あ＠い") + "\x82\r\n", "", 1},
        LineCase{"TrailOutOfRange", Sj("あ＠") + "\x82\x20\n", "", 1},
        LineCase{"TrailIs7F", Sj("あ＠") + "\x82\x7F\n", "", 1},
        LineCase{"SecondSeparator", Sj("あ＠い＠う\n"), "", 2},
        LineCase{"SecondSeparatorHalf", Sj("あ＠い") + "@\n", "", 2},
        LineCase{"Empty", "\n", "", 3},
        LineCase{"NoSeparator", Sj("あい\n"), "", 3},
        LineCase{"Kanji", Sj("漢字＠x\n"), "", 4},
        // 0x8280 lies between Ｚ and ａ and is no letter.
        LineCase{"NoLetter8280", Sj("あ") + "\x82\x80" + Sj("＠x\n"), "", 4},
        // A separate voicing mark joins its kana in the headword only.
        LineCase{"VoicingMarks", "\xB6\xDE\xAF\xBA\xB3" + Sj("カ゛＠カ゛") + "\xCA\xDF\n",
                 Sj("ガッコウガ＠カ゛ハ゜\n"), 0},
        LineCase{"Headword51", Sj(Rep("あ", 51) + "＠x\n"), "", 5},
        LineCase{"Meaning326", Sj("あ＠" + Rep("い", 326) + "\n"), "", 6},
        LineCase{"HalfWidthPair", Sj("あ＠い") + "\x85\x40\n", "", 8},
        LineCase{"NoHeadword", Sj("＠x\n"), "", 9},
        LineCase{"OnlyMarksHeadword", Sj("｜＠x\n"), "", 9},
        LineCase{"NoMeaning", Sj("あ＠\n"), "", 10},
        LineCase{"OnlyMarksMeaning", Sj("あ＠｜｜\n"), "", 10},
        LineCase{"SymbolsOnly", Sj("・・＠x\n"), "", 11},
        LineCase{"SpaceOnly", " @x\n", "", 11},
        // ヵ and ヶ count for no key: the engine's search drops them.
        LineCase{"SmallKaKeOnly", Sj("ヵヶ＠x\n"), "", 11}),
    [](const ::testing::TestParamInfo<LineCase> &i) {
        // The case name becomes the test's suffix, as in
        // Lines/TextCheckLines.ConvertsOrRejects/Kanji.
        return std::string(i.param.lpName);
    });

TEST_F(TextCheckTest, GoodAndBadLinesAreNumberedInTheReport)
{
    std::string sText = Sj("あ＠い\n漢＠x\n") + "\n" + Sj("う＠え\n");
    EXPECT_EQ(Check(sText), 9);
    EXPECT_EQ(Out(), Sj("あ＠い\nう＠え\n"));
    EXPECT_EQ(Err(), Report(2, 4, Sj("漢＠x")) + Report(3, 3, ""));
}

TEST_F(TextCheckTest, CtrlZLineBeforeTheEndIsARecord)
{
    EXPECT_EQ(Check(Sj("あ＠い\n") + "\x1A\n" + Sj("う＠え\n")), 9);
    EXPECT_EQ(Out(), Sj("あ＠い\nう＠え\n"));
    EXPECT_EQ(Err(), Report(2, 3, "\x1A"));
}

TEST_F(TextCheckTest, LongLineIsReadInPiecesAndNeverOverruns)
{
    // 4000 bytes: the first 3071 are one record, the rest another; the
    // line after it is number 3.
    std::string sLong = Sj("あ＠") + std::string(4000 - 4, 'a');
    std::string sText = sLong + "\n" + Sj("う＠え\n");
    EXPECT_EQ(Check(sText), 9);
    EXPECT_EQ(Out(), Sj("う＠え\n"));
    // "あ＠" is 4 bytes, so sLong is 4000 bytes. Its first 3071 bytes hold a meaning that is too
    // large (kind 6), and the other 929 bytes have no ＠ (kind 3).
    EXPECT_EQ(Err(), Report(1, 6, sLong.substr(0, 3071)) +
                         Report(2, 3, sLong.substr(3071)));
}

TEST_F(TextCheckTest, EmptyFileGivesAnEmptyOutput)
{
    // An empty input succeeds with an empty output file and creates no report.
    EXPECT_EQ(Check(""), 0);
    EXPECT_TRUE(Exists(Path("text.@@s")));
    EXPECT_EQ(Out(), "");
    EXPECT_FALSE(Exists(Path("errtext.err")));
}

TEST_F(TextCheckTest, LimitCountsTheDictionaryRecords)
{
    WriteFile(Path("dic.usr"), FakeDic(1990));
    std::string sText;
    for (int i = 0; i < 12; i++)
        sText += Sj("あ＠") + std::to_string(i) + "\n";
    sText += Sj("漢＠x\n"); // a bad line past the limit is copied as well
    EXPECT_EQ(Check(sText, "dic.usr"), 9);
    std::string sGood;
    for (int i = 0; i < 10; i++) // full-width digits are 0x824F + i
        sGood += Sj("あ＠") + "\x82" + static_cast<char>(0x4F + i) + "\n";
    std::string sOut = Out();
    EXPECT_EQ(sOut, sGood);
    // After the limit message the cut lines follow unconverted, with their half-width digits and
    // the kanji line included, each keeping its line break.
    EXPECT_EQ(Err(), Sj(kLimitMessage) + Sj("あ＠") + "10\n" + Sj("あ＠") +
                         "11\n" + Sj("漢＠x\n"));
}

TEST_F(TextCheckTest, Check2IgnoresTheDictionaryCount)
{
    WriteFile(Path("dic.usr"), FakeDic(1990));
    std::string sText;
    for (int i = 0; i < 12; i++)
        sText += Sj("あ＠い\n");
    WriteFile(Path("in.txt"), sText);
    // Check2 gets the same 1990-record dictionary yet accepts all twelve lines, so it does not add
    // the dictionary's count. The lines are already full-width and come out unchanged.
    EXPECT_EQ(Check2(Path("in.txt").c_str(), Path("dic.usr").c_str(),
                     Path("text.@@s").c_str(), Path("errtext.err").c_str()),
              0);
    EXPECT_EQ(Out(), sText);
}

TEST_F(TextCheckTest, Record2001IsCutWithoutADictionary)
{
    std::string sText;
    for (int i = 0; i < 2001; i++)
        sText += Sj("あ＠い\n");
    EXPECT_EQ(Check(sText), 9);
    // Each accepted line is 7 bytes (three two-byte characters and LF), so 2000 lines give 14000
    // bytes, and the 2001st line goes to the report after the limit message.
    EXPECT_EQ(Out().size(), 2000u * 7);
    EXPECT_EQ(Err(), Sj(kLimitMessage) + Sj("あ＠い\n"));
}

TEST_F(TextCheckTest, TargetThatIsNoDictionaryGives3)
{
    // Each of these is rejected with code 3 before any report is written: an empty file, plain
    // text, 200 bytes of x, and headers whose count is 2001 or 0xFFFFFFFF.
    for (const std::string &sDic :
         {std::string(""), std::string("not a dictionary\n"),
          std::string(200, 'x'), FakeDic(2001), FakeDic(0xFFFFFFFFu)}) {
        WriteFile(Path("bad.usr"), sDic);
        EXPECT_EQ(Check(Sj("あ＠い\n"), "bad.usr"), 3);
        EXPECT_FALSE(Exists(Path("errtext.err")));
    }
    // A dictionary that does not exist counts as empty.
    EXPECT_EQ(Check(Sj("あ＠い\n"), "missing.usr"), 0);
}

TEST_F(TextCheckTest, OpenFailures)
{
    // Code 1 means the input cannot be opened.
    EXPECT_EQ(TextCheck(Path("missing.txt").c_str(), "", Path("o").c_str(),
                        Path("e").c_str()),
              1);
    WriteFile(Path("in.txt"), Sj("あ＠い\n"));
    // Code 2 means the output cannot be created, here because its directory is missing.
    EXPECT_EQ(TextCheck(Path("in.txt").c_str(), "",
                        Path("nodir/o").c_str(), Path("e").c_str()),
              2);
    // A rejected line is needed so that the report is opened at all; failing to create it gives
    // code 5.
    WriteFile(Path("bad.txt"), "\t\n");
    EXPECT_EQ(TextCheck(Path("bad.txt").c_str(), "", Path("o").c_str(),
                        Path("nodir/e").c_str()),
              5);
    // Besides the two inputs only "o" remains, so no run leaves a report or a temporary file
    // behind.
    EXPECT_EQ(kemtest::ListDir(m_sDir),
              (std::vector<std::string>{"bad.txt", "in.txt", "o"}));
}

} // namespace
