// A rebuild interrupted anywhere leaves the previous dictionary as it was:
// byte for byte, and still searchable by the engine. The rebuild runs in a
// forked child that is killed before each step, killed at a random moment,
// or whose writes start failing after a given number of bytes (a full disk).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include "maint_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Headword(int i) {
    char w[5] = {'\x82', static_cast<char>(0x9F + i / 80), '\x82', static_cast<char>(0x9F + i % 80), 0};
    return w;
}

std::vector<std::string> Lines(int n, int from) {
    std::vector<std::string> v;
    for (int i = from; i < from + n; ++i) v.push_back(Headword(i) + "＠いみ｜二行目");
    return v;
}

int g_killAt;
void KillAtStep(int step) {
    if (step == g_killAt) raise(SIGKILL);
}

class FaultTest : public MaintTest {
protected:
    void SetUp() override {
        MaintTest::SetUp();
        BuildDic("f.usr", Lines(400, 0));
        original = ReadAll(Dic("f.usr"));
        std::string text;
        for (const std::string &l : Lines(300, 400)) text += l + "\n";
        WriteAll(Dic("add.txt"), text);
        Start();
    }
    // Runs one rebuild of the given kind in a child set up by prepare;
    // returns the child's wait status.
    int RebuildInChild(int kind, void (*prepare)(long), long arg,
                       const std::string &name = "f.usr") {
        pid_t pid = fork();
        if (pid == 0) {
            prepare(arg);
            std::string text = kind == MAKE_EDIT ? WorkText() : Dic("add.txt");
            _exit(MakeDic(text.c_str(), Dic(name).c_str(), kind) == 0 ? 0 : 3);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    // The table of a correction: every entry, one meaning changed.
    std::string WorkText() {
        std::string path = std::string(szPrivDir) + "/worktext.@@s";
        std::string text;
        for (const std::string &l : Lines(400, 0)) text += l + "\n";
        text.replace(text.find("いみ"), 4, "直した");
        WriteAll(path, text);
        return path;
    }
    void ExpectUntouched(const std::string &what) {
        EXPECT_TRUE(ReadAll(Dic("f.usr")) == original) << what;
        EXPECT_EQ(EngineFinds("f.usr", Headword(7)), Headword(7)) << what;
        EXPECT_EQ(EngineFinds("f.usr", Headword(399)), Headword(399)) << what;
    }
    std::string original;
};

TEST_F(FaultTest, KilledBeforeEachStep) {
    for (int kind : {MAKE_EDIT, MAKE_ADD, MAKE_NEW}) {
        for (int step = 1; step <= 5; ++step) {
            if (kind != MAKE_ADD && (step == 3 || step == 4)) continue;  // no merge
            int status = RebuildInChild(kind, [](long s) {
                g_killAt = static_cast<int>(s);
                pfnMakeDicStep = KillAtStep;
            }, step);
            ASSERT_TRUE(WIFSIGNALED(status)) << kind << "/" << step;
            ExpectUntouched("kind " + std::to_string(kind) + " step " + std::to_string(step));
        }
    }
}

TEST_F(FaultTest, KilledAtRandomMoments) {
    // First how long a whole rebuild takes, then kills spread over it.
    timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    ASSERT_EQ(RebuildInChild(MAKE_ADD, [](long) {}, 0), 0);
    clock_gettime(CLOCK_MONOTONIC, &b);
    long total = (b.tv_sec - a.tv_sec) * 1000000L + (b.tv_nsec - a.tv_nsec) / 1000;
    std::string rebuilt = ReadAll(Dic("f.usr"));
    ASSERT_NE(rebuilt, original);
    WriteAll(Dic("f.usr"), original);
    for (int i = 0; i < 12; ++i) {
        long delay = total * i / 12;
        pid_t pid = fork();
        if (pid == 0) {
            _exit(MakeDic(Dic("add.txt").c_str(), Dic("f.usr").c_str(), MAKE_ADD) == 0 ? 0 : 3);
        }
        timespec d{delay / 1000000L, (delay % 1000000L) * 1000};
        nanosleep(&d, nullptr);
        kill(pid, SIGKILL);
        int status;
        waitpid(pid, &status, 0);
        // Either the old dictionary whole, or the new one whole.
        std::string now = ReadAll(Dic("f.usr"));
        EXPECT_TRUE(now == original || now == rebuilt) << "after " << delay << " us";
        EXPECT_EQ(EngineFinds("f.usr", Headword(7)), Headword(7));
        WriteAll(Dic("f.usr"), original);
    }
}

TEST_F(FaultTest, WritesFailingPartWay) {
    // A file size limit makes every write past it fail, as a full disk does:
    // in the checked text, the sort's runs, the merge, the work areas or the
    // new dictionary itself.
    for (int kind : {MAKE_EDIT, MAKE_ADD, MAKE_NEW}) {
        // The size of the dictionary this rebuild makes, on a copy.
        WriteAll(Dic("probe.usr"), original);
        ASSERT_EQ(RebuildInChild(kind, [](long) {}, 0, "probe.usr"), 0);
        long size = static_cast<long>(fs::file_size(Dic("probe.usr")));
        fs::remove(Dic("probe.usr"));
        for (long limit : {0L, 512L, 4096L, size / 2, size - 200, size - 1}) {
            int status = RebuildInChild(kind, [](long l) {
                signal(SIGXFSZ, SIG_IGN);
                rlimit r{static_cast<rlim_t>(l), static_cast<rlim_t>(l)};
                setrlimit(RLIMIT_FSIZE, &r);
            }, limit);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3) << "limit " << limit << " kind " << kind;
            ExpectUntouched("limit " + std::to_string(limit) + " kind " + std::to_string(kind));
        }
    }
    // Nothing of the failed builds is left beside the dictionary.
    for (const auto &e : fs::directory_iterator(dicDir)) {
        std::string n = e.path().filename().string();
        EXPECT_TRUE(n == "f.usr" || n == "add.txt" || n == "errtext.err") << n;
    }
}

}  // namespace
