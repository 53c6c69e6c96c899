// kemlook as a user runs it: exit statuses and what it prints, on the
// small Japanese fixture set.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "run_tool.h"

namespace {

using Outcome = kemtest::ToolRun;

// Adds no --dir, so each case brings its own; the last case leaves it out to reach the usage
// error.
kemtest::ToolRun Kemlook(const std::string &args) {
    return kemtest::RunTool(std::string(KEMLOOK_PATH) + " " + args);
}

// A function-local static builds the fixture set once, on the first call, and both tests share it
// until the program ends.
kemtest::KokuwaSet &Set() {
    static kemtest::KokuwaSet set;
    return set;
}

} // namespace

TEST(Kemlook, LooksWordsUp) {
    const std::string dir = "--dir " + Set().dir.path();
    struct Case { std::string args; int status; std::vector<std::string> shown; };
    // Status 0 is a hit; 1 is a miss that may still print neighbouring headwords (がっき shows
    // がっこう【学校】); 2 is a refused command line.
    const Case cases[] = {
        {dir + " --dic waei 学校", 0, {"[和英] がっこう【学校】", "school"}},
        {dir + " --dic koku がっこう --link", 0, {"学ぶところ。", "link: found", "school"}},
        {dir + " --dic koku がっき", 1, {"not found", "がっこう【学校】"}},
        {dir + " --dic koku --reverse こう --list 10", 0, {"こう【校】", "がっこう【学校】"}},
        {dir + " --dic koku --notation 読み込む", 1, {"not found"}},
        {dir + " --dic waei こう --next 2", 0, {"港", "功", "こうこう"}},
        {dir + " --dic nosuch word", 2, {"unknown dictionary"}},
        {dir + " --dic koku", 2, {"give one word"}},
        {"--dic koku word", 2, {"usage"}},
    };
    for (const Case &c : cases) {
        Outcome r = Kemlook(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        for (const std::string &s : c.shown)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.args << " lacks " << s << "\n" << r.out;
    }
}

// --status exits 0 when the dictionaries open and 1 when the directory is missing, and names the
// cause in the output.
TEST(Kemlook, StatusNamesWhatIsMissing) {
    Outcome ok = Kemlook("--dir " + Set().dir.path() + " --status");
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_NE(ok.out.find("dozure04  opened"), std::string::npos) << ok.out;
    Outcome missing = Kemlook("--dir /nonexistent/dir --status");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("missing (no such file)"), std::string::npos) << missing.out;
}
