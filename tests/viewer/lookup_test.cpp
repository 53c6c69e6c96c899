// Words handed to the viewer from the desktop: the command line, the
// channel to a running viewer (in this process, and between two viewer
// processes), hostile data on that channel, and the selection.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "auto_search.h"
#include "command_line.h"
#include "history_file.h"
#include "lookup.h"
#include "qt_channel.h"
#include "qt_clipboard.h"
#include "search_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// <chrono> cannot be built for code page 932.
long NowMs() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}
void SleepMs(long ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

// UTF-8 words as a terminal hands them over (this file is built for code
// page 932, so they are spelled in bytes).
const char kGakkouUtf8[] = "\xE3\x81\x8C\xE3\x81\xA3\xE3\x81\x93\xE3\x81\x86";  // がっこう

TEST(ViewerArgs, OptionsAreParsedAndAnythingElseIsRefused) {
    struct Case {
        Strings argv;
        bool ok;
        VIEWERMODE mode;
        std::string word;  // Shift-JIS
    };
    const Case cases[] = {
        {{}, true, VIEWER_RUN, ""},
        {{"--lookup", "school"}, true, VIEWER_LOOKUP, "school"},
        {{"--lookup", kGakkouUtf8}, true, VIEWER_LOOKUP, "がっこう"},
        {{"--lookup=  take care \n second line"}, true, VIEWER_LOOKUP, "take care"},
        {{"--lookup-selection"}, true, VIEWER_LOOKUP_SELECTION, ""},
        {{"--help"}, true, VIEWER_USAGE, ""},
        {{"--lookup"}, false, VIEWER_RUN, ""},                      // no word
        {{"--lookup", ""}, false, VIEWER_RUN, ""},                  // empty word
        {{"--lookup", "\xFF\xFE"}, false, VIEWER_RUN, ""},          // not UTF-8
        {{"--lookup", "\xF0\x9F\x98\x80"}, false, VIEWER_RUN, ""},  // no Shift-JIS code
        {{"--lookup", "a\x1B[2J"}, false, VIEWER_RUN, ""},          // control character
        {{"--lookups", "x"}, false, VIEWER_RUN, ""},
        {{"-l"}, false, VIEWER_RUN, ""},
        {{"word"}, false, VIEWER_RUN, ""},
        {{"--lookup", "a", "--lookup-selection"}, false, VIEWER_RUN, ""},
    };
    for (const Case &c : cases) {
        std::vector<char *> argv{const_cast<char *>("kemos2")};
        for (const std::string &a : c.argv) argv.push_back(const_cast<char *>(a.c_str()));
        VIEWERARGS args;
        SCOPED_TRACE(c.argv.empty() ? "(none)" : c.argv[0]);
        EXPECT_EQ(ParseViewerArgs(static_cast<int>(argv.size()), argv.data(), &args), c.ok);
        if (c.ok) {
            EXPECT_EQ(args.mode, c.mode);
            EXPECT_EQ(args.word, c.word);
        } else {
            EXPECT_FALSE(args.error.empty());
        }
    }
}

TEST(ViewerArgs, TheLookupWordIsTheFirstLineWithinOneHundredBytes) {
    EXPECT_EQ(LookupText("\x81\x40 がっこう \r\nschool"), "がっこう");
    std::string kanji;
    for (int i = 0; i < 60; ++i) kanji += "学";
    EXPECT_EQ(LookupText(kanji), kanji.substr(0, 100));
    EXPECT_EQ(LookupText("a" + kanji), "a" + kanji.substr(0, 98));  // never half a character
    // A trail byte equal to '\\' or '@' is no line end or blank.
    EXPECT_EQ(LookupText("表示"), "表示");
    EXPECT_EQ(LookupText(" \t\r\n"), "");
}

class LookupTest : public SearchTest {
protected:
    // Pumps events until a display window opened or the time is up.
    void WaitForDisplay(int ms = 3000) {
        long end = NowMs() + ms;
        while (g_opened.empty() && NowMs() < end) {
            WinDispatchPending();
            SleepMs(10);
        }
    }
    void Pump(int ms) {
        long end = NowMs() + ms;
        while (NowMs() < end) {
            WinDispatchPending();
            SleepMs(10);
        }
    }
    std::string Channel() { return WinInstanceChannelPath(ViewerInstanceName()); }
};

TEST_F(LookupTest, WordsGoToTheirStartDictionary) {
    struct Case {
        const char *word;
        const char *settings;  // start-dictionary settings
        int window;
        Strings boxes;
        const char *searched;  // as the engine holds it
    };
    const Case cases[] = {
        {"がっこう", "", IDD_KOKUDSP, {}, "がっこう"},
        {"station", "", IDD_EIWADSP, {}, "station"},
        // The automatic search's rules, warnings included.
        {"がっこう", "[起動辞書選択]\nHiragana=和英\n", IDD_WAEIDSP, {}, "がっこう"},
        {"school", "[起動辞書選択]\nAlphabet=和英\n", IDD_WAEIDSP,
         {"ｱﾙﾌｧﾍﾞｯﾄで和英辞書は検索できません。"}, "ｓｃｈｏｏｌ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        Start(c.settings);
        WinSetClipbrdText("clipboard text");  // the lookup never uses it
        ASSERT_TRUE(WinSendInstanceText(ViewerInstanceName(), c.word));
        WaitForDisplay();
        ASSERT_EQ(g_opened.size(), 1u);
        EXPECT_EQ(g_opened[0].id, c.window);
        EXPECT_EQ(Boxes(), c.boxes);
        const SRCHSTATE &s = g_opened[0].state;
        const char *shown = c.window == IDD_EIWADSP ? s.EData.szMBuf : s.JData.szSrchBuf;
        EXPECT_NE(std::string(shown).find(c.searched), std::string::npos) << shown;
        std::string clip;
        EXPECT_TRUE(WinQueryClipbrdText(&clip));
        EXPECT_EQ(clip, "clipboard text");
        // The automatic search does not take the word again.
        EXPECT_STREQ(szLastClip, c.word);
        g_opened.clear();
        g_boxes.clear();
        CloseAllWindows();
        CloseKemdic(&KemFH);
        ViewerCleanup();
        started = false;
    }
}

TEST_F(LookupTest, HostileDataIsDropped) {
    Start();
    ASSERT_FALSE(Channel().empty());
    const struct { const char *what; std::string bytes; int holdMs; } cases[] = {
        {"not UTF-8", "\xFF\xFE\x82\xA0", 0},
        {"Shift-JIS instead of UTF-8", "がっこう", 0},
        {"too long", std::string(INSTANCE_TEXT_MAX + 1, 'a'), 0},
        {"far too long", std::string(64 * 1024, 'a'), 0},
        {"a NUL inside", std::string("sta\0tion", 8), 0},
        {"escape sequence", "\x1B]0;title\x07station", 0},
        {"no Shift-JIS code", "\xF0\x9F\x98\x80", 0},
        {"Hangul", "\xED\x95\x9C", 0},
        {"blanks only", " \t\r\n", 0},
        {"empty", "", 0},
        {"a sender that never finishes", "station", 2600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SendRawToChannel(Channel(), c.bytes, c.holdMs));
        Pump(200);
        EXPECT_TRUE(g_opened.empty());
        EXPECT_TRUE(g_boxes.empty());
        EXPECT_EQ(WinTbl.iCount, 0);
    }
    // Good text after all that still arrives.
    ASSERT_TRUE(SendRawToChannel(Channel(), "station\n"));
    WaitForDisplay();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_EIWADSP);
}

TEST_F(LookupTest, PrivateFolder) {
    Start();
    std::string path = Channel();
    ASSERT_FALSE(path.empty());
    struct stat st {};
    ASSERT_EQ(stat(path.substr(0, path.rfind('/')).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    // A folder of that name made open to others is closed again.
    ViewerCleanup();
    chmod(path.substr(0, path.rfind('/')).c_str(), 0777);
    EXPECT_FALSE(WinInstanceChannelPath(ViewerInstanceName()).empty());
    ASSERT_EQ(stat(path.substr(0, path.rfind('/')).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(LookupTest, SelectionButNoSecret) {
    Start();
    std::string text;
    WinSetClipbrdText("school");
    if (SetPrimarySelectionUtf8("station")) {
        ASSERT_TRUE(WinQuerySelectionText(&text));
        EXPECT_EQ(text, "station");
    } else {  // no primary selection here: the clipboard stands in
        ASSERT_TRUE(WinQuerySelectionText(&text));
        EXPECT_EQ(text, "school");
        SetSecretClipboardUtf8("hunter2");
        text.clear();
        EXPECT_FALSE(WinQuerySelectionText(&text));
        EXPECT_EQ(text, "");
    }
}

// The viewer program itself, in a folder of its own: a fresh viewer started
// by --lookup, and --lookup into that running viewer from a second process.
// What each one searched shows in the history file it saves at exit.
class LookupProcessTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        sampleSet = true;
        WriteDictionaries(dicDir);
        WriteProfile("[ヒストリ]\nHisSave=TRUE\nHisNoTime=10\n");
    }
    void TearDown() override {
        for (pid_t p : children) {
            kill(p, SIGKILL);
            waitpid(p, nullptr, 0);
        }
        ViewerTest::TearDown();
    }
    pid_t Spawn(const Strings &args) {
        pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            std::vector<char *> argv{const_cast<char *>(KEMOS2_PATH)};
            for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execv(KEMOS2_PATH, argv.data());
            _exit(127);
        }
        children.push_back(pid);
        return pid;
    }
    // The exit code, or -1 when it did not end in time (it is then killed).
    int Wait(pid_t pid, int ms) {
        long end = NowMs() + ms;
        int status = 0;
        while (NowMs() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(children, pid);
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            }
            SleepMs(20);
        }
        return -1;
    }
    bool WaitForChannel(int ms) {
        long end = NowMs() + ms;
        while (NowMs() < end) {
            if (std::filesystem::exists(WinInstanceChannelPath(ViewerInstanceName()))) return true;
            SleepMs(20);
        }
        return false;
    }
    // Ends the viewer as the desktop does at logout; it saves its history.
    std::string HistoryAfterExit(pid_t viewer) {
        SleepMs(1500);
        kill(viewer, SIGTERM);
        EXPECT_EQ(Wait(viewer, 10000), 0);
        std::ifstream f(dicDir + "/KEMHIS.DAT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<pid_t> children;
};

TEST_F(LookupProcessTest, FreshThenRunning) {
    pid_t viewer = Spawn({"--lookup", kGakkouUtf8});
    ASSERT_TRUE(WaitForChannel(20000));
    // A second start hands its word over and ends at once.
    pid_t second = Spawn({"--lookup", "station"});
    EXPECT_EQ(Wait(second, 15000), 0);
    std::string history = HistoryAfterExit(viewer);
    ASSERT_EQ(history.size(), 10u * HISTORY_RECORD);
    // Newest first: the handed-over word, then the fresh viewer's own.
    EXPECT_EQ(history[0], 2);
    EXPECT_STREQ(history.c_str() + 1, "station");
    EXPECT_EQ(history[HISTORY_RECORD], 0);
    EXPECT_STREQ(history.c_str() + HISTORY_RECORD + 1, "がっこう【学校】");
}

TEST_F(LookupProcessTest, UnknownOptions) {
    EXPECT_EQ(Wait(Spawn({"--bogus"}), 15000), 2);
    EXPECT_EQ(Wait(Spawn({"--lookup"}), 15000), 2);
    EXPECT_FALSE(std::filesystem::exists(WinInstanceChannelPath(ViewerInstanceName())));
}

}  // namespace
