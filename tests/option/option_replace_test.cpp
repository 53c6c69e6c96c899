// An open option dictionary is mapped, not copied. The builders replace a
// dictionary by renaming a new file over it: the open one goes on reading
// the file it opened, whole and unchanged, until it is reopened. A file cut
// short in place by another program gives read errors, never a crash.
#include <unistd.h>

#include <cstdio>

#include "option_fixture.h"

using opttest::OptionTest;
using opttest::Sj;

namespace {

const std::vector<std::string> kOld = {"いぬ\t犬\t古い犬", "かな\t仮名\t古い仮名",
                                       "ひらがな\t平仮名\t古い平仮名"};
const std::vector<std::string> kNew = {"いぬ\t犬\t新しい犬", "ねこ\t猫\t新しい猫"};

} // namespace

TEST_F(OptionTest, OpenDictionaryReadsTheFileItOpenedUntilReopened) {
    BuildOpt("p.opt", kOld);
    BuildOpt("new.opt", kNew);
    Open({"p.opt"});
    struct Case {
        const char *word;
        const char *oldMeaning, *newMeaning; // nullptr: not in that file
    };
    const Case cases[] = {
        {"いぬ", "古い犬", "新しい犬"},
        {"かな", "古い仮名", nullptr},
        {"ねこ", nullptr, "新しい猫"},
    };
    auto check = [&](bool bReopened) {
        for (const Case &c : cases) {
            ODATA od;
            LONG r = Search(od, 1, c.word);
            const char *meaning = bReopened ? c.newMeaning : c.oldMeaning;
            if (!meaning) {
                EXPECT_TRUE(r == -2 || r == -3) << c.word << " reopened " << bReopened << ": " << r;
                continue;
            }
            ASSERT_EQ(r, 1) << c.word << " reopened " << bReopened;
            EXPECT_NE(std::string(od.szIBuf).find(Sj(meaning)), std::string::npos) << c.word;
        }
        // Stepping through the whole file it has open.
        ODATA od;
        ASSERT_EQ(Search(od, 1, "いぬ"), 1);
        size_t n = 1;
        while (Step(od, 2) == 1)
            ++n;
        EXPECT_EQ(n, (bReopened ? kNew : kOld).size());
    };
    check(false);
    // The builder's replacement: a complete new file renamed over the old.
    ASSERT_EQ(std::rename(Path("new.opt").c_str(), Path("p.opt").c_str()), 0);
    check(false);
    ASSERT_EQ(CloseOption(&fh_, 1), 1);
    opened_ = false;
    Open({"p.opt"});
    check(true);
}

TEST_F(OptionTest, DictionaryCutShortInPlaceGivesReadErrors) {
    std::vector<std::string> lines = kOld;
    for (int i = 0; i < 3000; ++i) // several pages of data
        lines.push_back("か" + std::to_string(i) + "\t\tmeaning " + std::to_string(i));
    BuildOpt("p.opt", lines);
    Open({"p.opt"});
    ODATA od;
    ASSERT_EQ(Search(od, 1, "いぬ"), 1);
    // Another program rewriting the file in place: cut to nothing first.
    ASSERT_EQ(truncate(Path("p.opt").c_str(), 0), 0);
    for (const char *word : {"いぬ", "かな", "ねこ"}) {
        ODATA again;
        EXPECT_EQ(Search(again, 1, word), KEM_ERROR) << word;
        EXPECT_EQ(Search(again, 1, word, 1), KEM_ERROR) << word;
    }
    EXPECT_EQ(Step(od, 2), KEM_ERROR);
}
