// The drive table, the whole-drive search and the earlier installations it
// finds.
#include <sys/stat.h>

#include <cstring>

#include "install_fixture.h"

using DriveTest = InstallTest;

// Drives are indexed by letter minus 'A'; C: is the home folder and D: the test disk, whose label
// is "disk".
TEST_F(DriveTest, OnlyHomeAndLocalDisksAreFixedDisks) {
    GetDriveMAP();
    EXPECT_EQ(devices['C' - 'A'].nType, DEV_FIXED);
    EXPECT_STREQ(devices['C' - 'A'].szRoot, home.c_str());
    EXPECT_EQ(devices['D' - 'A'].nType, DEV_FIXED);
    EXPECT_STREQ(devices['D' - 'A'].szRoot, disk.c_str());
    EXPECT_STREQ(devices['D' - 'A'].szLabel, "disk");
    // proc and tmpfs are no drives.
    EXPECT_EQ(devices['E' - 'A'].nType, DEV_NONE);
    EXPECT_EQ(devices['A' - 'A'].nType, DEV_NONE);
}

TEST_F(DriveTest, SearchOrderRootDirectoryAndFirstHit) {
    // The preset text shows that a search that finds nothing leaves the buffer untouched.
    char found[260] = "unchanged";
    EXPECT_EQ(FindFile('D', "TARGET.INI", found, sizeof found), 0);
    EXPECT_STREQ(found, "unchanged");
    // A copy in X is found before the one in X\Y.
    fs::create_directories(disk / "X" / "Y");
    std::ofstream(disk / "X" / "Y" / "TARGET.INI") << "y";
    ASSERT_EQ(FindFile('D', "TARGET.INI", found, sizeof found), 1);
    EXPECT_STREQ(found, "X\\Y");
    std::ofstream(disk / "X" / "target.ini") << "x";  // letter case does not matter
    ASSERT_EQ(FindFile('d', "TARGET.INI", found, sizeof found), 1);
    EXPECT_STREQ(found, "X");
    // In the root: an empty directory.
    std::ofstream(disk / "TARGET.INI") << "r";
    ASSERT_EQ(FindFile('D', "TARGET.INI", found, sizeof found), 1);
    EXPECT_STREQ(found, "");
    // The search must leave the process in the folder it started from.
    EXPECT_EQ(fs::current_path(), medium);
}

TEST_F(DriveTest, SearchNeverFollowsLinksAndKeepsTheCurrentDirectory) {
    // A link loop and a link to a folder holding the file: neither is walked.
    fs::create_directories(disk / "a" / "b");
    // A loop back to a, a link to a folder outside the disk, and a linked file in the root: a
    // result of 0 shows that none of them is walked or counted.
    fs::create_directory_symlink(disk / "a", disk / "a" / "b" / "loop");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "TARGET.INI") << "x";
    fs::create_directory_symlink(dir / "elsewhere", disk / "a" / "link");
    fs::create_symlink(dir / "elsewhere" / "TARGET.INI", disk / "TARGET.INI");
    char found[260];
    EXPECT_EQ(FindFile('D', "TARGET.INI", found, sizeof found), 0);
    EXPECT_EQ(fs::current_path(), medium);
    // Root ignores permissions, so this part is skipped when running as root.
    if (geteuid() != 0) {
        // An unreadable folder is skipped, the search goes on.
        fs::create_directories(disk / "closed");
        std::ofstream(disk / "closed" / "TARGET.INI") << "c";
        fs::create_directories(disk / "open");
        std::ofstream(disk / "open" / "TARGET.INI") << "o";
        chmod((disk / "closed").c_str(), 0);
        EXPECT_EQ(FindFile('D', "TARGET.INI", found, sizeof found), 1);
        EXPECT_STREQ(found, "open");
        // Rights are restored so the fixture can remove the folder.
        chmod((disk / "closed").c_str(), 0755);
    }
}

// Path counts only inside [辞書位置], and the first one there wins (D:\DIC, not E:\LATER); a Path in
// an earlier section or before any section gives false.
TEST_F(DriveTest, WindowsProfilePathCountsOnlyAfterItsSection) {
    struct Case {
        const char *text;
        const char *dir;  // null: not used
    } const cases[] = {
        {"[辞書位置]\r\nPath=C:\\VEVIDI\r\n", "C:\\VEVIDI"},
        {"[他]\nPath=C:\\WRONG\n[辞書位置]\nName=x\nPath=D:\\DIC\nPath=E:\\LATER\n", "D:\\DIC"},
        {"Path=C:\\BEFORE\n[辞書位置]\n", nullptr},
        {"Path=C:\\BEFORE\n", nullptr},
    };
    for (const Case &c : cases) {
        // Binary mode writes \r\n as it stands, so CRLF lines are tested.
        std::ofstream(dir / "VEVIDI.INI", std::ios::binary) << c.text;
        char got[260] = "";
        bool ok = ReadWinProfile((dir / "VEVIDI.INI").c_str(), got, sizeof got);
        EXPECT_EQ(ok, c.dir != nullptr) << c.text;
        if (c.dir) {
            EXPECT_STREQ(got, c.dir);
        }
    }
}

// The drive is upper-cased, and C: is used when none is given; a leading backslash is dropped,
// host paths under home or disk become C: or D:, and / becomes \.
TEST_F(DriveTest, PathSplitsIntoDriveAndDirectory) {
    struct Case {
        std::string path;
        char drive;
        const char *dir;
    } const cases[] = {
        {"C:\\KEM", 'C', "KEM"},
        {"e:\\dic\\kem", 'E', "dic\\kem"},
        {"\\KEM\\DIC", 'C', "KEM\\DIC"},
        {"KEM", 'C', "KEM"},
        {home.string() + "/dic/kem", 'C', "dic\\kem"},
        {disk.string() + "/kem", 'D', "kem"},
    };
    for (const Case &c : cases) {
        char drive = 0, got[260];
        pathSet(c.path.c_str(), &drive, got, sizeof got);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_STREQ(got, c.dir) << c.path;
    }
}

// szWinDir comes from VEVIDI.INI found on D:; this system's profile lacks Path, so szOs2Dir
// becomes C:\KEM.
TEST_F(DriveTest, EarlierInstallationsFromTheirProfiles) {
    // The Windows edition's file on drive D:, this system's profile in the
    // user's configuration folder without the key.
    fs::create_directories(disk / "WINDOWS");
    std::ofstream(disk / "WINDOWS" / "VEVIDI.INI") << "[辞書位置]\nPath=D:\\WINKEM\n";
    fs::create_directories(home / ".config" / "kem");
    std::ofstream(home / ".config" / "kem" / "KEMOS2.INI") << "[フォントの変更]\nFontName=14.MINCHO\n";
    GetDriveMAP();
    dicSearch();
    EXPECT_STREQ(szWinDir, "D:\\WINKEM");
    EXPECT_STREQ(szOs2Dir, "C:\\KEM");
}

// With no configured profile, a lower-case kemos2.ini on a disk is found, and its Path is taken as
// written, a host path.
TEST_F(DriveTest, EarlierProfileFoundOnADiskWhenNoneIsConfigured) {
    fs::create_directories(disk / "old" / "kem");
    std::ofstream(disk / "old" / "kem" / "kemos2.ini") << "[辞書位置]\nPath=" << disk.string()
                                                       << "/old/dic\n";
    GetDriveMAP();
    dicSearch();
    EXPECT_STREQ(szWinDir, "");
    EXPECT_EQ(std::string(szOs2Dir), disk.string() + "/old/dic");
}
