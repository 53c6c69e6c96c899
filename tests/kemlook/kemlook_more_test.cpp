// kemlook on the English-Japanese, idiom and kanji fixture sets.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "eiwa_fixture.h"
#include "kanwa_fixture.h"
#include "run_tool.h"

namespace {

using Outcome = kemtest::ToolRun;

// Appends the case's arguments unquoted after the fixture's directory, so each case string is the
// command-line text a user would type after --dir.
kemtest::ToolRun Look(const std::string &dir, const std::string &args) {
    return kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir " + dir + " " + args);
}

// status is the expected exit status, and every string in shown must occur somewhere in the
// output; an empty shown list checks the status alone.
struct Case {
    std::string args;
    int status;
    std::vector<std::string> shown;
};

// Uses EXPECT rather than ASSERT so one failing case does not hide the rest; each failure message
// carries the arguments and the whole output.
void Check(const std::string &dir, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        Outcome r = Look(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        for (const std::string &s : c.shown)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.args << " lacks " << s << "\n" << r.out;
    }
}

} // namespace

TEST(Kemlook, EnglishAndIdioms) {
    kemtest::EiwaSet set;
    // The fixture set owns its directory, which lives as long as set, so the path stays valid for
    // every case.
    Check(set.dir.path(), {
        {"--dic eiwa school", 0, {"school", "学校"}},
        {"--dic eiwa schools", 0, {"school", "学校"}},   // through its derived form
        {"--dic eiwa --reverse tion", 0, {"tion"}},
        {"--dic eiwa xyzzy", 1, {}},
        {"--dic idiom take care", 0, {"take care", "気をつける"}},
        {"--dic idiom qqq", 1, {}},
    });
}

TEST(Kemlook, Kanji) {
    kemtest::KanwaSet set;
    // Statuses here are 0 for a hit, 1 when nothing matches, and 2 when the options themselves are
    // refused.
    Check(set.dir.path(), {
        {"--dic kanji --reading まな.ぶ --entry 1", 0, {"学", "子（こ）部", "ガク"}},
        {"--dic kanji --reading コウ --strokes 10", 0, {"校"}},
        {"--dic kanji 国 --variants", 0, {"國"}},
        {"--dic kanji --strokes 999", 1, {}},
        // Each condition option is a condition of its own: two components
        // (人 alone lists 会 and 休), and up to four conditions.
        {"--dic kanji --part 人 --part 木", 0, {"1 kanji: 休"}},
        {"--dic kanji --part 子 --part 宀 --strokes 6", 0, {"1 kanji: 字"}},
        {"--dic kanji --part 子 --part 宀", 0, {"2 kanji: 学字"}},
        {"--dic kanji --part 人 --part 子", 1, {"not found"}},
        {"--dic kanji --part 子 --part 宀 --strokes 6 --reading ジ --part 木", 2,
         {"at most four conditions"}},
    });
}
