// The installer's dialogs driven by their messages: the directory dialog's
// space check, confirmations and earlier installations, the drive dialog,
// the choice dialog, the accelerators and the copy dialog's refusals.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "install_fixture.h"
#include "kpa11y.h"

namespace {

// Free space as a test sets it: the program folder and everything else.
std::string g_exePrefix;
SPACEINFO g_exeSpace, g_dicSpace;
SPACEINFO TestSpace(const std::string &path) {
    return path == g_exePrefix ? g_exeSpace : g_dicSpace;
}

ssize_t FullDisk(int, const void *, size_t) {
    errno = ENOSPC;
    return -1;
}

}  // namespace

class DialogTest : public InstallTest {
protected:
    void SetUp() override {
        InstallTest::SetUp();
        MediumFile("kemos2", 1000);
        MediumFile("kemdic01", 5000);
        WriteList("[EXE]\nkemos2\n[DIC]\nkemdic01\n");
    }
    void SetDirs(const char *exe, const char *dic) {
        WinSetDlgItemText(Dlg(IDD_DIRECTORY), IDF_302, exe);
        WinSetDlgItemText(Dlg(IDD_DIRECTORY), IDF_304, dic);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> t;
        for (const ShownBox &b : g_boxes) t.push_back(b.text);
        return t;
    }
};

TEST_F(DialogTest, SameDriveAndDirectoryCheckSpaceOnceAndConfirmOneDirectory) {
    ToDirectoryDialog();
    g_exePrefix = (home / "KEM").string();
    SetSpaceQuery(TestSpace);
    // One file system: room for each list alone is not room for both.
    g_exeSpace = g_dicSpace = {5500, 7, true};
    g_answer = MBID_CANCEL;
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "インストールに必要な空き容量がありません");
    EXPECT_EQ(g_boxes[0].caption, "確認");
    g_exeSpace = g_dicSpace = {6001, 7, true};
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[1].text, "KEM for Linuxを C:\\KEMディレクトリにインストールします。");
    EXPECT_EQ(g_boxes[1].caption, "インストール先の確認");
    EXPECT_TRUE(g_boxes[1].style & MB_OKCANCEL);
    // Cancelled: the dialog stays, nothing is copied.
    EXPECT_NE(Dlg(IDD_DIRECTORY), nullptr);
    EXPECT_EQ(Dlg(IDD_COPY), nullptr);
}

TEST_F(DialogTest, TwoFileSystemsAreCheckedEachForItsOwnList) {
    ToDirectoryDialog();
    SetDirs("KEM", "KEMDIC");
    g_exePrefix = (home / "KEM").string();
    SetSpaceQuery(TestSpace);
    g_answer = MBID_CANCEL;
    struct Case {
        unsigned long long exeFree, dicFree;
        bool enough;
    } const cases[] = {{1001, 5001, true}, {1000, 9999, false}, {9999, 5000, false}};
    for (const Case &c : cases) {
        g_boxes.clear();
        g_exeSpace = {c.exeFree, 1, true};
        g_dicSpace = {c.dicFree, 2, true};
        Press(Dlg(IDD_DIRECTORY), IDB_201);
        ASSERT_EQ(g_boxes.size(), 1u);
        if (c.enough)
            EXPECT_EQ(g_boxes[0].text,
                      "KEM for Linuxのプログラムファイルを C:\\KEMディレクトリ、辞書ファイルを "
                      "C:\\KEMDICディレクトリにインストールします。");
        else
            EXPECT_EQ(g_boxes[0].text, "インストールに必要な空き容量がありません");
    }
}

TEST_F(DialogTest, TrailingSeparatorIsDropped) {
    ToDirectoryDialog();
    SetDirs("KEM\\", "\\KEM\\\\");
    SetSpaceQuery(nullptr);
    g_answer = MBID_CANCEL;
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "KEM for Linuxを C:\\KEMディレクトリにインストールします。");
    EXPECT_STREQ(szExeDir, "KEM");
    EXPECT_STREQ(szDicDir, "KEM");
}

TEST_F(DialogTest, EarlierProfileWithoutTheKeyOffersTheDefault) {
    fs::create_directories(home / ".config" / "kem");
    std::ofstream(home / ".config" / "kem" / "KEMOS2.INI") << "[フォントの変更]\nFontName=14.MINCHO\n";
    // The Windows edition's file names its folder before the section: unused.
    std::ofstream(disk / "VEVIDI.INI") << "Path=D:\\WINKEM\n[辞書位置]\n";
    ToDirectoryDialog();
    HWND d = Dlg(IDD_DIRECTORY);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "既に KEM for Linux がインストールされていますので、辞書のインストール先のディレクトリを C:\\KEM に指定しました。");
    EXPECT_EQ(g_boxes[0].caption, "辞書のインストール先のディレクトリの確認");
    EXPECT_EQ(Text(d, IDF_303), "C:");
    EXPECT_EQ(Text(d, IDF_304), "KEM");
    EXPECT_STREQ(szWinDir, "");
    // Only the earlier installation is offered in the choice dialog.
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(d, IDB_206)));
    Press(d, IDB_206);
    HWND c = Dlg(IDD_CHOICE);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(c, IDF_301)));
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(c, IDF_302)));
}

TEST_F(DialogTest, WindowsEditionIsOfferedAndChosenBack) {
    fs::create_directories(disk / "WIN");
    std::ofstream(disk / "WIN" / "VEVIDI.INI") << "[辞書位置]\r\nPath=D:\\WINKEM\r\n";
    ToDirectoryDialog();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "既に KEM for Windows がインストールされていますので、辞書のインストール先のディレクトリを D:\\WINKEM に指定しました。");
    HWND d = Dlg(IDD_DIRECTORY);
    EXPECT_EQ(Text(d, IDF_303), "D:");
    EXPECT_EQ(Text(d, IDF_304), "WINKEM");
    // The user moves the dictionaries away, then picks the Windows folder again.
    SetDirs("KEM", "OTHER");
    Press(d, IDB_206);
    HWND c = Dlg(IDD_CHOICE);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(c, IDF_301)));
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(c, IDF_302)));
    WinSendMsg(WinWindowFromID(c, IDF_301), BM_SETCHECK, 1);
    Press(c, IDB_201);
    d = Dlg(IDD_DIRECTORY);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Dlg(IDD_CHOICE), nullptr);
    EXPECT_EQ(Text(d, IDF_304), "WINKEM");
    EXPECT_EQ(g_boxes.size(), 1u);  // chosen, not announced again
}

TEST_F(DialogTest, NoEarlierInstallationDisablesTheChoice) {
    ToDirectoryDialog();
    HWND d = Dlg(IDD_DIRECTORY);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(d, IDB_206)));
    EXPECT_EQ(Text(d, IDF_301), "C:");
    EXPECT_EQ(Text(d, IDF_302), "KEM");
    // Back to the welcome page and forward again.
    Press(d, IDB_203);
    ASSERT_NE(Dlg(IDD_WELCOME), nullptr);
    EXPECT_EQ(Dlg(IDD_DIRECTORY), nullptr);
}

TEST_F(DialogTest, DriveDialogListsFixedDisksAndRefusesAFullOne) {
    ToDirectoryDialog();
    Press(Dlg(IDD_DIRECTORY), IDB_205);
    HWND v = Dlg(IDD_DRIVE);
    ASSERT_NE(v, nullptr);
    HWND combo = WinWindowFromID(v, IDF_301);
    ASSERT_EQ(WinSendMsg(combo, LM_QUERYITEMCOUNT), 2);
    char item[100];
    WinSendMsg(combo, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof item), reinterpret_cast<MPARAM>(item));
    EXPECT_STREQ(item, "D: [disk]");
    EXPECT_EQ(WinSendMsg(combo, LM_QUERYSELECTION), 0);  // C:, the drive being changed
    EXPECT_EQ(Text(v, IDF_302), "4");                    // 5000 bytes
    // A list larger than any disk: D: is refused, C: stays selected.
    lsttbl.lDicTotal = ~0ull / 2;
    WinSendMsg(combo, LM_SELECTITEM, 1, 1);
    WinDispatchPending();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Dドライブにはインストールできません。");
    EXPECT_EQ(WinSendMsg(combo, LM_QUERYSELECTION), 0);
    // A list that fits: D: is taken for the dictionaries.
    lsttbl.lDicTotal = 5000;
    WinSendMsg(combo, LM_SELECTITEM, 1, 1);
    WinDispatchPending();
    EXPECT_EQ(g_boxes.size(), 1u);
    Press(v, IDB_201);
    EXPECT_EQ(chDicDrive, 'D');
    EXPECT_EQ(chExeDrive, 'C');
    ASSERT_NE(Dlg(IDD_DIRECTORY), nullptr);
    EXPECT_EQ(Text(Dlg(IDD_DIRECTORY), IDF_303), "D:");
}

TEST_F(DialogTest, AcceleratorsReachTheOpenDialog) {
    Start();
    // Alt+C on the welcome page continues; Alt+D then changes the program drive.
    EXPECT_EQ(WinTranslateAccelKey(excctl.hwndFrame, AF_CHAR | AF_ALT, 'c'), IDA_C);
    WinDispatchPending();
    ASSERT_NE(Dlg(IDD_DIRECTORY), nullptr);
    WinTranslateAccelKey(excctl.hwndFrame, AF_CHAR | AF_ALT, 'D');
    WinDispatchPending();
    ASSERT_NE(Dlg(IDD_DRIVE), nullptr);
    EXPECT_EQ(nDriveBtn, IDB_204);
    // Alt+R belongs to the directory dialog only: nothing happens here.
    WinTranslateAccelKey(excctl.hwndFrame, AF_CHAR | AF_ALT, 'r');
    WinDispatchPending();
    ASSERT_NE(Dlg(IDD_DRIVE), nullptr);
    // Alt+X leaves the drive dialog.
    WinTranslateAccelKey(excctl.hwndFrame, AF_CHAR | AF_ALT, 'x');
    WinDispatchPending();
    EXPECT_EQ(Dlg(IDD_DRIVE), nullptr);
    ASSERT_NE(Dlg(IDD_DIRECTORY), nullptr);
    // Alt+X in the directory dialog asks before it ends the set-up.
    g_answer = MBID_CANCEL;
    WinTranslateAccelKey(excctl.hwndFrame, AF_CHAR | AF_ALT, 'x');
    WinDispatchPending();
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "セットアップを中止します");
    EXPECT_NE(Dlg(IDD_DIRECTORY), nullptr);
}

// Targets that cannot take the files send the user back to the directory
// dialog, and nothing is written.
TEST_F(DialogTest, UnusableTargetsLeadBackToTheDirectoryDialog) {
    std::ofstream(home / "AFILE") << "user's file";
    struct Case {
        const char *exe;
        const char *text;
    } const cases[] = {
        {"NEW\\NESTED", "ディレクトリが作成できません。"},
        {"AFILE", "ディレクトリが作成できません。"},
        {"KEM\\..\\..\\escape", "ディレクトリが作成できません。"},
    };
    for (const Case &c : cases) {
        ToDirectoryDialog();
        SetDirs(c.exe, "KEM");
        g_boxes.clear();
        Press(Dlg(IDD_DIRECTORY), IDB_201);
        WinDispatchPending();
        ASSERT_EQ(g_boxes.size(), 2u) << c.exe;
        EXPECT_EQ(g_boxes[1].text, c.text) << c.exe;
        EXPECT_NE(Dlg(IDD_DIRECTORY), nullptr) << c.exe;
        EXPECT_EQ(Dlg(IDD_COPY), nullptr) << c.exe;
        EXPECT_FALSE(fs::exists(home / "NEW")) << c.exe;
        EXPECT_FALSE(fs::exists(dir / "escape")) << c.exe;
        TearDown();
        SetUp();
        std::ofstream(home / "AFILE") << "user's file";
    }
    if (geteuid() != 0) {
        fs::create_directories(home / "LOCKED");
        chmod((home / "LOCKED").c_str(), 0555);
        ToDirectoryDialog();
        SetDirs("LOCKED", "LOCKED");
        Press(Dlg(IDD_DIRECTORY), IDB_201);
        WinDispatchPending();
        ASSERT_EQ(g_boxes.size(), 2u);
        EXPECT_EQ(g_boxes[1].text, "ディレクトリに書き込む権限がありません。");
        EXPECT_NE(Dlg(IDD_DIRECTORY), nullptr);
    }
}

TEST_F(DialogTest, FullDiskDuringTheCopyIsReportedAndNothingHalfWritten) {
    // An earlier program in the target stays whole.
    fs::create_directories(home / "KEM");
    std::ofstream(home / "KEM" / "kemdic01") << "old dictionary";
    ToDirectoryDialog();
    SetCopyWrite(FullDisk);
    bool quit = false;
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_TRUE(PumpUntil([&] {
        quit = Dlg(IDD_COPY) == nullptr;
        return quit;
    }));
    ASSERT_EQ(g_boxes.size(), 2u);
    EXPECT_EQ(g_boxes[1].text, "kemos2 をコピーできませんでした（No space left on device）。");
    EXPECT_EQ(excctl.nSuccess, 0);
    EXPECT_EQ(Dlg(IDD_GAIJI), nullptr);
    // No temporary file left, the old file untouched, no profile, no menu.
    for (const auto &e : fs::directory_iterator(home / "KEM"))
        EXPECT_EQ(e.path().filename(), "kemdic01");
    std::ifstream in(home / "KEM" / "kemdic01");
    std::string old((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(old, "old dictionary");
    EXPECT_FALSE(fs::exists(home / ".config" / "kem" / "KEMOS2.INI"));
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "applications"));
}

// The progress bar is only drawn: a listener learns the progress from its
// name, which grows with the copy. The copy is paced by hand, one file a tick.
TEST_F(DialogTest, ProgressBarTellsAListenerHowFarTheCopyHasCome) {
    nCopyTimerMs = 600000;
    ToDirectoryDialog();
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_TRUE(PumpUntil([&] { return Dlg(IDD_COPY) != nullptr; }));
    std::vector<int> seen;
    for (int tick = 0; tick < 200 && Dlg(IDD_COPY); ++tick) {
        HWND d = Dlg(IDD_COPY);
        WinSendMsg(d, WM_TIMER, 1);
        char name[64] = "";
        WinQueryAccessibleName(WinWindowFromID(d, IDF_303), sizeof name, name);
        const char prefix[] = "コピーの進行状況 ";
        ASSERT_EQ(std::strncmp(name, prefix, sizeof prefix - 1), 0) << name;
        seen.push_back(std::atoi(name + sizeof prefix - 1));
        WinDispatchPending();  // the copy of the next file
    }
    EXPECT_EQ(Dlg(IDD_COPY), nullptr);  // every file copied
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen.back(), 0);
    EXPECT_LE(seen.back(), 100);
}
