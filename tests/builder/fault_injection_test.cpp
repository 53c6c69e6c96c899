// Every file the builder writes survives a failing write, a short write, a
// full disk and a kill between any two steps: the previous file stays
// byte-identical (or the new one is complete) and no temporary file stays.
#include <gtest/gtest.h>

#include <string>

#include "fault_inject.h"
#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"
#include "kembuilder.h"

using kemfault::EveryFault;
using kemfault::Writer;
using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

namespace {

class BuilderFaults : public kemtest::TempDirTest {
protected:
    // A checked and sorted text of three entries, and an older dictionary.
    void MakeInputs()
    {
        WriteFile(Path("in.txt"), Sj("かめ＠亀\nいぬ＠犬\nねこ＠猫\n"));
        WriteFile(Path("old.txt"), Sj("うし＠牛\n"));
        ASSERT_EQ(TextCheck(Path("in.txt").c_str(), "", Path("text.@@s").c_str(),
                            Path("err.err").c_str()), 0);
        ASSERT_EQ(TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str()), 0);
        ASSERT_EQ(TextCheck(Path("old.txt").c_str(), "", Path("old.@@s").c_str(),
                            Path("err.err").c_str()), 0);
        ASSERT_EQ(UserMake(Path("old.@@s").c_str(), Path("a.@@s").c_str(),
                           Path("b.@@s").c_str(), Path("c.@@s").c_str(),
                           Path("old.usr").c_str()), 0);
        ASSERT_EQ(UserMake(Path("sin.@@s").c_str(), Path("a.@@s").c_str(),
                           Path("b.@@s").c_str(), Path("c.@@s").c_str(),
                           Path("new.usr").c_str()), 0);
    }
};

TEST_F(BuilderFaults, EveryWriterKeepsThePreviousFile)
{
    MakeInputs();
    const std::string sOldDic = ReadFile(Path("old.usr"));
    const std::string sOldText = Sj("うし＠牛\n");
    ASSERT_FALSE(sOldDic.empty());
    struct Case {
        const char *name;
        std::string target, old;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"UserMake", Path("user.usr"), sOldDic,
         [&] {
             return UserMake(Path("sin.@@s").c_str(), Path("no1.@@s").c_str(),
                             Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                             Path("user.usr").c_str()) == 0;
         }},
        {"TextCheck", Path("out.@@s"), sOldText,
         [&] {
             return TextCheck(Path("in.txt").c_str(), "", Path("out.@@s").c_str(),
                              Path("e.err").c_str()) == 0;
         }},
        {"TextSort", Path("sorted.@@s"), sOldText,
         [&] { return TextSort(Path("text.@@s").c_str(), Path("sorted.@@s").c_str()) == 0; }},
        {"TextMerge", Path("merged.@@s"), sOldText,
         [&] {
             return TextMerge(Path("sin.@@s").c_str(), Path("old.@@s").c_str(),
                              Path("merged.@@s").c_str()) == 0;
         }},
        {"TextConv", Path("back.txt"), sOldText,
         [&] {
             return TextConv(Path("new.usr").c_str(), Path("m.@@s").c_str(),
                             Path("i.@@s").c_str(), Path("back.txt").c_str()) == 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Writer w{c.target, c.old, c.write};
        EXPECT_GE(EveryFault(w), 5);
    }
}

// The sort may write its result over its own input: the input is read to
// the end before the new file replaces it.
TEST_F(BuilderFaults, SortInPlace)
{
    MakeInputs();
    const std::string sSorted = ReadFile(Path("sin.@@s"));
    ASSERT_EQ(TextSort(Path("text.@@s").c_str(), Path("text.@@s").c_str()), 0);
    EXPECT_EQ(ReadFile(Path("text.@@s")), sSorted);
}

} // namespace
