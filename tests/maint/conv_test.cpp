// Bulk registration into new and existing dictionaries, the record limit,
// rejected lines, text conversion, and the check that the viewer is not
// using the dictionary.
#include <signal.h>
#include <sys/wait.h>

#include "maint_fixture.h"

namespace {

namespace fs = std::filesystem;

// n distinct hiragana headwords of two characters, with meanings.
std::vector<std::string> Lines(int n, int from = 0, const char *meaning = "ｍ") {
    std::vector<std::string> v;
    for (int i = from; i < from + n; ++i) {
        // Every headword is two two-byte characters with lead 0x82 and trail bytes 0x9F + i / 80
        // and 0x9F + i % 80. For example, i = 85 gives trails 0xA0 and 0xA4, and distinct i give
        // distinct headwords.
        char w[8] = {'\x82', static_cast<char>(0x9F + i / 80), '\x82',
                     static_cast<char>(0x9F + i % 80), 0};
        v.push_back(std::string(w) + "＠" + meaning);
    }
    return v;
}

// Ends every line, the last included, with a newline.
std::string Text(const std::vector<std::string> &lines) {
    std::string t;
    for (const std::string &l : lines) t += l + "\n";
    return t;
}

// Register opens the bulk dialog only when it is not already open, since it stays open after a
// successful registration. g_boxes is cleared just before OK, so it holds only the boxes of this
// press.
class BulkTest : public MaintTest {
protected:
    void Register(const std::string &input, const std::string &dic) {
        if (!hwndConv) Command(IDM_BULK);
        ASSERT_NE(hwndConv, nullptr);
        Type(hwndConv, IDC_CONV_NAME, input);
        Type(hwndConv, IDC_CONV_DICNAME, dic);
        g_boxes.clear();
        Press(hwndConv, IDC_CONV_OK);
    }
};

TEST_F(BulkTest, NewAddReplaceAndCancel) {
    WriteAll(Dic("ten.txt"), Text(Lines(10)));
    // The half-width meanings come out full-width in the dictionary (ｙ, ｚ and so on).
    WriteAll(Dic("five.txt"), Text({"あ＠新", "ん＠x", "い＠y", "う＠z", "え＠w"}));
    Start();
    Register("ten.txt", "b.usr");
    EXPECT_EQ(LastBox(), "一括登録をしました。");
    EXPECT_EQ(DicLines("b.usr").size(), 10u);
    EXPECT_NE(hwndConv, nullptr);  // stays for further registrations

    BuildDic("three.usr", {"あ＠古", "か＠k", "さ＠s"});
    // g_answers queues replies to the question boxes: YES adds to the existing dictionary, NO
    // replaces it, and CANCEL stops with the file untouched.
    g_answers = {MBID_YES};
    Register("five.txt", "three.usr");
    EXPECT_EQ(g_boxes[0].text,
              "同名のユーザー辞書があります。\r追加しますか。\rはい［追加］いいえ［置換］ｷｬﾝｾﾙ［ｷｬﾝｾﾙ］");
    // Equal keys: the dictionary's entry before the text's.
    EXPECT_EQ(DicLines("three.usr"),
              (std::vector<std::string>{"あ＠古", "あ＠新", "い＠ｙ", "う＠ｚ", "え＠ｗ", "か＠ｋ",
                                        "さ＠ｓ", "ん＠ｘ"}));

    std::string before = ReadAll(Dic("three.usr"));
    g_answers = {MBID_CANCEL};
    Register("ten.txt", "three.usr");
    EXPECT_EQ(ReadAll(Dic("three.usr")), before);

    // Replacing leaves only the ten lines of ten.txt.
    g_answers = {MBID_NO};
    Register("ten.txt", "three.usr");
    EXPECT_EQ(DicLines("three.usr").size(), 10u);
    // szPrivDir holds the work files, and it must be empty once all the registrations are done.
    EXPECT_TRUE(fs::is_empty(szPrivDir));
}

TEST_F(BulkTest, TheLimitOf2000AndRejectedLines) {
    // With 1500 present and 600 added, the dictionary stops at 2000 and the cut is reported in
    // errtext.err.
    BuildDic("big.usr", Lines(1500));
    WriteAll(Dic("more.txt"), Text(Lines(600, 1500)));
    std::vector<std::string> mixed = Lines(10, 3000);
    mixed[2] = "漢字＠x";
    mixed[5] = "no separator";
    mixed[8] = "あ\t＠x";
    WriteAll(Dic("mixed.txt"), Text(mixed));
    Start();
    Register("more.txt", "big.usr");
    ASSERT_GE(g_boxes.size(), 3u);
    EXPECT_NE(g_boxes[1].text.find("処理は続行します"), std::string::npos);
    // The box names C:\KEM\ERRTEXT.ERR, while the report itself is written as errtext.err in the
    // dictionary directory.
    EXPECT_NE(g_boxes[1].text.find("C:\\KEM\\ERRTEXT.ERR"), std::string::npos) << g_boxes[1].text;
    EXPECT_EQ(DicLines("big.usr").size(), 2000u);
    std::string report = ReadAll(Dic("errtext.err"));
    EXPECT_NE(report.find("★ データが２０００件を越えました。"), std::string::npos);

    // seven.usr does not exist yet, so no add-or-replace question comes first and exactly two
    // boxes appear.
    Register("mixed.txt", "seven.usr");
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[0].text,
              "テキストファイルにエラーがありました。エラー内容は｢ C:\\KEM\\ERRTEXT.ERR ｣をご覧ください。\r処理は続行します");
    EXPECT_EQ(g_boxes[0].caption, "一括登録エラー");
    EXPECT_EQ(g_boxes[1].text, "一括登録をしました。");
    EXPECT_EQ(DicLines("seven.usr").size(), 7u);
    report = ReadAll(Dic("errtext.err"));
    EXPECT_NE(report.find("3件目"), std::string::npos);
    EXPECT_NE(report.find("6件目"), std::string::npos);
    EXPECT_NE(report.find("9件目"), std::string::npos);
}

TEST_F(BulkTest, BadInputGivesItsMessageAndChangesNothing) {
    BuildDic("keep.usr", {"あ＠a"});
    WriteAll(Dic("empty.txt"), "");
    WriteAll(Dic("ok.txt"), "い＠b\n");
    // 300 bytes of z make a .usr name whose content is not a dictionary.
    WriteAll(Dic("notdic.usr"), std::string(300, 'z'));
    std::string before = ReadAll(Dic("keep.usr"));
    Start();
    struct { const char *in, *dic, *msg; } cases[] = {
        {"missing.txt", "keep.usr", "正しい入力ファイル名を入力してください。"},
        {"empty.txt", "keep.usr", "指定された入力ファイルにはデータがありません。"},
        {"ok.txt", "keep.txt", "正しいユーザー辞書ファイル名を入力してください。"},
        {"ok.txt", "pack.opt", "正しいユーザー辞書ファイル名を入力してください。"},
        {"ok.txt", "*.usr", "正しいユーザー辞書ファイル名を入力してください。"},
        {"ok.txt", "notdic.usr", "正しいユーザー辞書ファイル名を入力してください。指定されたファイルはユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイルです。"},
    };
    // Register reuses the open dialog, so every case runs in it, and each case produces one error
    // box and nothing else.
    for (auto c : cases) {
        Register(c.in, c.dic);
        ASSERT_EQ(g_boxes.size(), 1u) << c.in << " " << c.dic;
        EXPECT_EQ(g_boxes[0].text, c.msg) << c.in << " " << c.dic;
        EXPECT_EQ(g_boxes[0].caption, "一括登録エラー");
    }
    EXPECT_EQ(ReadAll(Dic("keep.usr")), before);
    // keep.txt is refused by name before anything is written.
    EXPECT_FALSE(fs::exists(Dic("keep.txt")));
}

TEST_F(BulkTest, AUtf8TextIsRegisteredLikeShiftJis) {
    // "ねこ＠猫" and "いぬ＠犬" in UTF-8.
    WriteAll(Dic("utf8.txt"),
             "\xE3\x81\xAD\xE3\x81\x93\xEF\xBC\xA0\xE7\x8C\xAB\n"
             "\xE3\x81\x84\xE3\x81\xAC\xEF\xBC\xA0\xE7\x8A\xAC\n");
    Start();
    Register("utf8.txt", "u.usr");
    // The UTF-8 text is stored in the same sorted form as Shift-JIS input, and the lookup engine
    // finds the headword.
    EXPECT_EQ(DicLines("u.usr"), (std::vector<std::string>{"いぬ＠犬", "ねこ＠猫"}));
    EXPECT_EQ(EngineFinds("u.usr", "いぬ"), "いぬ");
}

TEST_F(BulkTest, TextConversionWritesKemtextAndNamesItInCapitals) {
    BuildDic("t.usr", {"あい＠ア", "いぬ＠イ"});
    BuildDic("pack.opt", {"あ＠a"});  // a user dictionary under a packaged name
    Start();
    Command(IDM_TEXTCONV);
    ASSERT_NE(hwndFile, nullptr);
    Type(hwndFile, IDC_FILE_NAME, "t.usr");
    g_boxes.clear();
    Press(hwndFile, IDC_FILE_OK);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text,
              "テキストコンバートをおこないました。テキストファイル「C:\\KEM\\KEMTEXT.TXT」を作りました。");
    EXPECT_EQ(g_boxes[0].caption, "テキストコンバート");
    // The output is written as kemtext.txt in the dictionary directory, though the box shows the
    // name in capitals.
    EXPECT_EQ(ReadAll(Dic("kemtext.txt")), "あい＠ア\nいぬ＠イ\n");
    // The dialog stays open for further conversions, which the loop below uses.
    EXPECT_NE(hwndFile, nullptr);
    EXPECT_TRUE(fs::is_empty(szPrivDir));
    // pack.opt holds user-dictionary data yet is refused with the not-a-dictionary message.
    struct { const char *name, *msg; } bad[] = {
        {"none.usr", "正しいユーザー辞書ファイル名を入力してください。"},
        {"pack.opt", "正しいユーザー辞書ファイル名を入力してください。指定されたファイルはユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイルです。"}};
    for (auto b : bad) {
        g_boxes.clear();
        Type(hwndFile, IDC_FILE_NAME, b.name);
        Press(hwndFile, IDC_FILE_OK);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, b.msg);
    }
}

// A viewer running in another process: it holds its registration until the
// pipe closes.
struct RunningViewer {
    // pid is the child's process ID and fd the parent's write end of the pipe the child waits on;
    // -1 means not set.
    pid_t pid = -1;
    int fd = -1;
    // Uses two pipes. The child writes one byte on ready after registering, so the constructor
    // returns only once the registration exists. The child then blocks reading toChild until the
    // parent's end closes. Any pipe, fork or handshake failure leaves pid at -1, which the tests
    // assert against.
    RunningViewer() {
        int toChild[2], ready[2];
        if (pipe(toChild) != 0 || pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(toChild[1]);
            close(ready[0]);
            WinRegisterInstance("KEM for Linux");
            char c = 1;
            // _exit ends the child without running the parent's atexit handlers or flushing its
            // copied stdio buffers.
            if (write(ready[1], &c, 1) != 1) _exit(1);
            while (read(toChild[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        close(toChild[0]);
        close(ready[1]);
        char c;
        if (read(ready[0], &c, 1) != 1) pid = -1;
        close(ready[0]);
        fd = toChild[1];
    }
    // The close must come before waitpid: the child exits only on end of file, so waiting first
    // would block forever.
    ~RunningViewer() {
        if (fd >= 0) close(fd);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
};

TEST_F(BulkTest, ADictionaryTheRunningViewerUsesIsLeftAlone) {
    BuildDic("mydic.usr", {"あ＠a"});
    BuildDic("other.usr", {"あ＠a"});
    WriteAll(Dic("in.txt"), "い＠b\n");
    WriteProfile("[オプション辞書]\nOptionFile1=MYDIC.USR\n");
    ASSERT_TRUE(KemudStart());
    // KEMcheck is 1 only while a viewer runs and the dictionary is one of its configured option
    // files. OptionFile1 names MYDIC.USR in capitals and still matches mydic.usr.
    EXPECT_EQ(KEMcheck(Dic("mydic.usr").c_str()), 0);  // no viewer yet
    {
        RunningViewer viewer;
        ASSERT_GT(viewer.pid, 0);
        EXPECT_EQ(KEMcheck(Dic("mydic.usr").c_str()), 1);
        EXPECT_EQ(KEMcheck(Dic("other.usr").c_str()), 0);
        std::string before = ReadAll(Dic("mydic.usr"));
        Choose("mydic.usr");
        EXPECT_EQ(LastBox(), "KEMが起動中です");
        EXPECT_EQ(hwndAded, nullptr);
        // Choose was refused, so the selection dialog is still open and is cancelled before the
        // bulk registration.
        Press(hwndFile, IDC_FILE_CANCEL);
        Register("in.txt", "mydic.usr");
        EXPECT_EQ(LastBox(), "KEMが起動中です");
        EXPECT_EQ(ReadAll(Dic("mydic.usr")), before);
        // Another dictionary is free to change.
        g_answers = {MBID_YES};
        Register("in.txt", "other.usr");
        EXPECT_EQ(DicLines("other.usr").size(), 2u);
    }
    // Leaving the block destroyed the viewer, closing its pipe and reaping it, so the registration
    // is gone.
    EXPECT_EQ(KEMcheck(Dic("mydic.usr").c_str()), 0);  // the viewer ended
}

// A running viewer alone does not lock a dictionary it was not configured with.
TEST_F(BulkTest, TheViewerRunningWithoutTheDictionaryConfigured) {
    BuildDic("mydic.usr", {"あ＠a"});
    WriteProfile("[オプション辞書]\nOptionFile1=OTHER.USR\n");
    ASSERT_TRUE(KemudStart());
    RunningViewer viewer;
    ASSERT_GT(viewer.pid, 0);
    EXPECT_EQ(KEMcheck(Dic("mydic.usr").c_str()), 0);
    Choose("mydic.usr");
    EXPECT_NE(hwndAded, nullptr);
}

}  // namespace
