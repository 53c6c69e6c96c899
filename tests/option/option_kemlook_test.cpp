// kemlook on a set with one user and one packaged option dictionary.
#ifdef KEMLOOK_PATH
#include <sys/wait.h>

#include <cstdio>

#include "option_fixture.h"
#include "run_tool.h"

using opttest::OptionTest;

namespace {

// Runs kemlook in dir with the arguments; returns its output and status.
int RunKemlook(const std::string &dir, const std::string &args, std::string &out) {
    // kemlook runs in the test's own directory with u.usr as option 1 and p.opt as option 2; args
    // is appended after these.
    kemtest::ToolRun r = kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir " + dir +
                                          " --opt1 u.usr --opt2 p.opt " + args);
    out = r.out;
    return r.status;
}

} // namespace

// Both dictionaries are built in dir_ first, since kemlook opens them from there by name.
TEST_F(OptionTest, KemlookFindsWordsInBothKinds) {
    BuildUsr("u.usr", {"うみ＠海｜ocean", "やま＠山"});
    BuildOpt("p.opt", {"いぬ\t犬\tdog", "ねこ\t猫\tcat", "こねこ\t子猫\tkitten"});
    struct Case {
        std::string args;
        int status;
        std::vector<std::string> expect;
    };
    const std::vector<Case> cases = {
        {"--dic opt1 うみ", 0, {"[option 1] うみ", "  海", "  ocean"}},
        {"--dic opt1 やま --prev 1", 0, {"[option 1] やま", "[option 1] うみ"}},
        {"--dic opt1 --list 5 うみ", 0, {" 0  うみ　海ocean", " 1  やま　山"}},
        {"--dic opt1 そら", 1, {"not found (-2)"}},
        {"--dic opt1 --reverse み", 2, {"(-1)"}},  // no reverse index
        {"--dic opt2 いぬ", 0, {"[option 2] いぬ", "  dog"}},
        {"--dic opt2 --reverse ねこ --next 1", 0, {"search (reading, reverse): found", "  kitten", "  cat"}},
        {"--dic opt2 猫", 0, {"search (notation): found", "[option 2] ねこ"}},
        {"--dic opt2 --reverse 猫 --list 3", 0, {"search (notation, reverse)", " 0  cat", " 1  kitten"}},
        {"--dic opt2 --history こねこ", 0, {"history: found"}},
        {"--dic opt3 いぬ", 2, {"not available"}},
    };
    // Each case checks the exit status and that every expected text appears somewhere in the
    // output: 0 when found, 1 for a miss (-2), 2 for an error such as a reverse search on the user
    // dictionary or the unconfigured opt3.
    for (const Case &c : cases) {
        std::string out;
        EXPECT_EQ(RunKemlook(dir_, c.args, out), c.status) << c.args << "\n" << out;
        for (const std::string &e : c.expect)
            EXPECT_NE(out.find(e), std::string::npos) << c.args << ": " << e << "\n" << out;
    }
}
#endif
