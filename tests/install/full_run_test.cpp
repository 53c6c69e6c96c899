// A whole installation from a medium made by the medium target's script
// into folders of a scratch home, and the installed viewer started from
// what the installer wrote.
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "install_fixture.h"

namespace {

std::vector<std::string> ListSection(const fs::path &list, const std::string &section) {
    std::ifstream in(list);
    std::vector<std::string> names;
    std::string line, current;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') current = line;
        else if (!line.empty() && current == section) names.push_back(line);
    }
    return names;
}

std::string Slurp(const fs::path &p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

using FullRunTest = InstallTest;

TEST_F(FullRunTest, InstallsEveryListedFileProfileAndMenuAndTheViewerStarts) {
#ifndef KEM_MAKE_MEDIUM
    GTEST_SKIP() << "no viewer or compiler in this build";
#else
    ASSERT_EQ(std::system(KEM_MAKE_MEDIUM " >/dev/null"), 0);
    fs::path med = KEM_MEDIUM_DIR;
    std::vector<std::string> exe = ListSection(med / "INSTALL.LST", "[EXE]");
    std::vector<std::string> dic = ListSection(med / "INSTALL.LST", "[DIC]");
    ASSERT_FALSE(exe.empty());
    ASSERT_FALSE(dic.empty());
    // A file from a read-only medium arrives read-only.
    chmod((med / "KEMOS2.HLP").c_str(), 0444);
    fs::current_path(med);

    ToDirectoryDialog();
    WinSetDlgItemText(Dlg(IDD_DIRECTORY), IDF_302, "kemprog");
    WinSetDlgItemText(Dlg(IDD_DIRECTORY), IDF_304, "kemdic\\");
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_TRUE(PumpUntil([&] { return Dlg(IDD_GAIJI) != nullptr || Dlg(IDD_COPY) == nullptr; }));
    ASSERT_NE(Dlg(IDD_GAIJI), nullptr);
    ASSERT_EQ(g_boxes.size(), 1u);  // only the confirmation
    EXPECT_EQ(excctl.nSuccess, 1);
    EXPECT_EQ(Text(Dlg(IDD_GAIJI), IDF_301).substr(0, 8), std::string(gaiji).substr(0, 8));

    // Every listed file, whole, writable for the user; programs executable.
    for (const std::string &n : exe) {
        fs::path p = home / "kemprog" / n;
        ASSERT_TRUE(fs::exists(p)) << n;
        EXPECT_EQ(fs::file_size(p), fs::file_size(med / n)) << n;
        EXPECT_NE(fs::status(p).permissions() & fs::perms::owner_write, fs::perms::none) << n;
        if (n == "kemos2" || n == "kemlook") {
            EXPECT_NE(fs::status(p).permissions() & fs::perms::owner_exec, fs::perms::none) << n;
        }
    }
    for (const std::string &n : dic)
        EXPECT_EQ(fs::file_size(home / "kemdic" / n), fs::file_size(med / n)) << n;
    // The profile (a UTF-8 file) names the dictionary folder and nothing else.
    EXPECT_EQ(Slurp(home / ".config" / "kem" / "KEMOS2.INI"),
              reinterpret_cast<const char *>(u8"[辞書位置]\nPath=") + (home / "kemdic").string() + "\n");
    // The menu: viewer and help in a KEM folder.
    fs::path apps = home / ".local" / "share" / "applications";
    std::string viewer = Slurp(apps / "org.kem.kemos2.desktop");
    EXPECT_NE(viewer.find("Exec=\"" + (home / "kemprog" / "kemos2").string() + "\"\n"), std::string::npos);
    EXPECT_NE(viewer.find("Categories=Office;Dictionary;\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(apps / "org.kem.help.desktop"));
    std::string menu = Slurp(home / ".config" / "menus" / "applications-merged" / "org.kem.menu");
    EXPECT_NE(menu.find("<Filename>org.kem.help.desktop</Filename>"), std::string::npos);
    if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
        std::string cmd = "desktop-file-validate '" + (apps / "org.kem.kemos2.desktop").string() +
                          "' '" + (apps / "org.kem.help.desktop").string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }

    // OK on the guide ends the run.
    Press(Dlg(IDD_GAIJI), IDB_201);
    WinDispatchPending();
    EXPECT_EQ(Dlg(IDD_GAIJI), nullptr);

    // The installed viewer starts as its menu entry starts it, from the
    // program folder, and finds help, engine library, profile and dictionaries.
    // Under the sanitizer the installed viewer reports fontconfig's caches
    // as leaks, as the test programs would without their suppressions.
    std::ofstream(dir / "lsan.supp") << "leak:libfontconfig.so\n";
    setenv("LSAN_OPTIONS", ("suppressions=" + (dir / "lsan.supp").string()).c_str(), 1);
    std::string smoke = std::string("bash '") + KEM_SMOKE_VIEWER + "' '" +
                        (home / "kemprog" / "kemos2").string() + "' '" + home.string() + "' '" +
                        (home / "kemprog").string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(smoke.c_str()), 0);
    unsetenv("LSAN_OPTIONS");
    std::string after = Slurp(home / ".config" / "kem" / "KEMOS2.INI");
    EXPECT_NE(after.find("WinStyle="), std::string::npos);
    EXPECT_NE(after.find("Path=" + (home / "kemdic").string() + "\n"), std::string::npos);
#endif
}

// Installing again over a first installation replaces the menu entries of
// the same ids and keeps the user's other settings in the profile.
TEST_F(FullRunTest, SecondInstallationReplacesEntriesAndKeepsSettings) {
    MediumFile("kemos2", 100);
    MediumFile("kemdic01", 100);
    WriteList("[EXE]\nkemos2\n[DIC]\nkemdic01\n");
    fs::create_directories(home / ".config" / "kem");
    std::ofstream(home / ".config" / "kem" / "KEMOS2.INI")
        << "[辞書位置]\nPath=/old\n[ヒストリ]\nHisSave=TRUE\n";
    fs::path apps = home / ".local" / "share" / "applications";
    fs::create_directories(apps);
    std::ofstream(apps / "org.kem.kemos2.desktop") << "[Desktop Entry]\nName=old\n";
    ToDirectoryDialog();
    Press(Dlg(IDD_DIRECTORY), IDB_201);
    ASSERT_TRUE(PumpUntil([&] { return Dlg(IDD_GAIJI) != nullptr; }));
    std::string prf = Slurp(home / ".config" / "kem" / "KEMOS2.INI");
    EXPECT_NE(prf.find("Path=" + (home / "KEM").string() + "\n"), std::string::npos);
    EXPECT_NE(prf.find("HisSave=TRUE"), std::string::npos);
    std::string entry = Slurp(apps / "org.kem.kemos2.desktop");
    EXPECT_EQ(entry.find("Name=old"), std::string::npos);
    EXPECT_NE(entry.find("Name=KEM\n"), std::string::npos);
    // No maintenance program on this medium: no entry for it.
    EXPECT_FALSE(fs::exists(apps / "org.kem.kemud.desktop"));
}
