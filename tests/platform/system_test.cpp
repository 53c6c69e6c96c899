// Single instance, paths, clipboard, message boxes and help panels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kpsys.h"
#include "qt_env.h"

namespace {

namespace fs = std::filesystem;

// WinRegisterInstance returns how many registrations the title now has. Each title counts on its
// own, and after WinReleaseInstance the same title registers as 1 again.
TEST(SingleInstance, ASecondRegistrationOfTheSameTitleIsCounted) {
    EnsureWindowLayer();
    // The process id keeps the title apart from other runs of the test.
    std::string title = "KEM test " + std::to_string(getpid());
    EXPECT_EQ(WinRegisterInstance(title.c_str()), 1);
    EXPECT_EQ(WinRegisterInstance(title.c_str()), 2);  // as a second program would see it
    EXPECT_EQ(WinRegisterInstance((title + "x").c_str()), 1);  // other title: own lock
    WinReleaseInstance();
    EXPECT_EQ(WinRegisterInstance(title.c_str()), 1);  // free again once released
    WinReleaseInstance();
}

TEST(Paths, DriveLettersAndBackslashesMapInOnePlace) {
    EnsureWindowLayer();
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // C: maps to HOME with any trailing separator dropped, backslashes become slashes, and a drive
    // letter with no mapping stays as written.
    struct { const char *in; std::string out; } cases[] = {
        {"C:\\KEM", home + "/KEM"}, {"c:\\kem\\", home + "/kem"}, {"C:", home},
        {"/usr/share/kem/", "/usr/share/kem"}, {"dic\\sub", "dic/sub"}, {"Q:\\X", "Q:/X"},
    };
    for (auto &c : cases) EXPECT_EQ(KpMapPath(c.in), c.out) << c.in;
}

// A mount table as the kernel writes it: local disks become drives D:, E:, ...
// (root first, then by name); network, pseudo and system mounts do not.
TEST(Drives, LocalDiskFileSystemsBecomeLetteredDrives) {
    fs::path dir = fs::temp_directory_path() / ("kem-drives-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The \040 in the stick's mount point is the table's escape for a space. The proc, nfs4,
    // tmpfs, /boot/efi and garbage lines and the repeated root are all left out.
    std::ofstream(dir / "mounts")
        << "proc /proc proc rw 0 0\n"
           "/dev/sdb1 /mnt/data ext4 rw 0 0\n"
           "server:/export /mnt/net nfs4 rw 0 0\n"
           "tmpfs /tmp tmpfs rw 0 0\n"
           "/dev/sda1 / ext4 rw 0 0\n"
           "/dev/sda2 /boot/efi vfat rw 0 0\n"
           "/dev/sdc1 /media/u/My\\040Stick vfat rw 0 0\n"
           "garbage\n"
           "/dev/sda1 / ext4 rw 0 0\n";
    KpSetDriveSource((dir / "mounts").c_str(), "/home/u");
    std::vector<KPDRIVE> d = KpQueryDrives();
    // C is the home directory given to KpSetDriveSource and D is root. E and F follow in name
    // order of their roots.
    ASSERT_EQ(d.size(), 4u);
    struct { char letter; const char *root; } want[] = {
        {'C', "/home/u"}, {'D', "/"}, {'E', "/media/u/My Stick"}, {'F', "/mnt/data"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d[i].chLetter, want[i].letter);
        EXPECT_EQ(d[i].strRoot, want[i].root);
    }
    EXPECT_EQ(KpMapPath("d:\\usr\\share"), "/usr/share");
    EXPECT_EQ(KpMapPath("F:\\dic\\"), "/mnt/data/dic");
    EXPECT_EQ(KpMapPath("C:\\KEM"), "/home/u/KEM");
    EXPECT_EQ(KpMapPath("G:\\KEM"), "G:/KEM");  // no such drive

    std::string rest;
    // The longer matching root wins, and rest is the remainder below that root, joined with
    // backslashes. A root matches only at a path-component boundary, so /mnt/database falls to D.
    EXPECT_EQ(KpDriveOfPath("/home/u/KEM/dic", &rest), 'C');  // home before root
    EXPECT_EQ(rest, "KEM\\dic");
    EXPECT_EQ(KpDriveOfPath("/mnt/data", &rest), 'F');
    EXPECT_EQ(rest, "");
    EXPECT_EQ(KpDriveOfPath("/mnt/database/x", &rest), 'D');  // not under /mnt/data
    EXPECT_EQ(rest, "mnt\\database\\x");
    // A relative path belongs to no drive and gives 0.
    EXPECT_EQ(KpDriveOfPath("relative", &rest), 0);

    unsigned long long freeBytes = 0, total = 0;
    // Space can be queried only for a known drive whose root exists on this machine.
    EXPECT_TRUE(KpDriveSpace('D', &freeBytes, &total));
    EXPECT_GT(total, 0u);
    EXPECT_FALSE(KpDriveSpace('F', &freeBytes, &total));  // root not there to query
    EXPECT_FALSE(KpDriveSpace('Z', &freeBytes, &total));

    KpSetDriveSource("/nonexistent/mounts", nullptr);
    d = KpQueryDrives();
    // Without a readable mount table only C remains.
    ASSERT_EQ(d.size(), 1u);  // the home directory is always there
    EXPECT_EQ(d[0].chLetter, 'C');
    KpSetDriveSource(nullptr, nullptr);
    fs::remove_all(dir);
}

TEST(Paths, FilesAreFoundRegardlessOfCase) {
    fs::path dir = fs::temp_directory_path() / ("kem-case-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "kemos2.hlp") << "x";
    std::ofstream(dir / "USER.USR") << "x";
    // The name on disk is returned in its own case. A missing file or directory gives an empty
    // string.
    EXPECT_EQ(KpFindFileNoCase(dir.string(), "KEMOS2.HLP"), (dir / "kemos2.hlp").string());
    EXPECT_EQ(KpFindFileNoCase(dir.string(), "user.usr"), (dir / "USER.USR").string());
    EXPECT_EQ(KpFindFileNoCase(dir.string(), "KEMOS2.INI"), "");
    EXPECT_EQ(KpFindFileNoCase((dir / "none").string(), "x"), "");
    fs::remove_all(dir);
}

TEST(Clipboard, JapaneseTextRoundTripsWithTheProgramsLineEnds) {
    EnsureWindowLayer();
    // The CR LF line end survives the round trip through the system clipboard.
    ASSERT_TRUE(WinSetClipbrdText("国語\r\nabc"));
    std::string s;
    ASSERT_TRUE(WinQueryClipbrdText(&s));
    EXPECT_EQ(s, "国語\r\nabc");
}

struct Box { std::string text, caption; ULONG style; };
std::vector<Box> g_boxes;
// Records each call and answers MBID_CANCEL.
int Hook(HWND, const char *text, const char *caption, ULONG style) {
    g_boxes.push_back({text, caption, style});
    return MBID_CANCEL;
}

TEST(MessageBox, TheHookSeesTextCaptionAndStyleAndAnswers) {
    EnsureWindowLayer();
    WinSetMessageBoxHook(Hook);
    // With a hook set, WinMessageBox returns the hook's answer.
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, nullptr, "本文", "題", 0, MB_OKCANCEL | MB_QUERY),
              MBID_CANCEL);
    WinSetMessageBoxHook(nullptr);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "本文");
    EXPECT_EQ(g_boxes[0].caption, "題");
    EXPECT_EQ(g_boxes[0].style, static_cast<ULONG>(MB_OKCANCEL | MB_QUERY));
}

TEST(StartProgram, StartsAProgramAndReportsOneThatCannotStart) {
    EnsureWindowLayer();
    // 0 means the program started. A missing path or an empty one gives a nonzero result.
    EXPECT_EQ(WinStartProgram("/bin/true"), 0);
    EXPECT_NE(WinStartProgram("/nonexistent/program"), 0);
    EXPECT_NE(WinStartProgram(""), 0);
    // The path is the program, never a command line for a shell.
    EXPECT_NE(WinStartProgram("/bin/true; touch /tmp/kem-injected"), 0);
    // The file was not created, so no part of the string after the semicolon ran.
    EXPECT_FALSE(fs::exists("/tmp/kem-injected"));
}

TEST(Help, PanelsComeFromTheHelpFile) {
    EnsureWindowLayer();
    fs::path file = fs::temp_directory_path() / ("kem-help-" + std::to_string(getpid()));
    // Each :panel line starts a panel with its number and title. The lines up to the next :panel
    // are its text.
    std::ofstream(file) << ":panel 1040 Kokugo\nline\n:panel 80 Settings\n";
    // A help file that does not exist gives no instance.
    EXPECT_EQ(WinCreateHelpInstance((file.string() + "-none").c_str(), "h"), nullptr);
    HHELP h = WinCreateHelpInstance(file.c_str(), "h");
    ASSERT_NE(h, nullptr);
    int shown = -1;
    // Before any panel is displayed there is nothing to report.
    EXPECT_FALSE(WinQueryHelpPanelShown(h, &shown));
    EXPECT_TRUE(WinDisplayHelpPanel(h, 1040));
    EXPECT_TRUE(WinQueryHelpPanelShown(h, &shown));
    EXPECT_EQ(shown, 1040);
    // 1370 has no panel in the file, so it fails, while 0, the contents, succeeds.
    EXPECT_FALSE(WinDisplayHelpPanel(h, 1370));
    EXPECT_TRUE(WinDisplayHelpPanel(h, 0));
    WinDestroyHelpInstance(h);
    fs::remove(file);
}

}  // namespace
