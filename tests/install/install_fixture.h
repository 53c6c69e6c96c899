// The installer run headless in a scratch folder: a medium, a home (drive
// C:) and one more disk (drive D:) from a mounts file of its own; message
// boxes recorded and answered as each test wants.
#ifndef KEM_TESTS_INSTALL_FIXTURE_H
#define KEM_TESTS_INSTALL_FIXTURE_H

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "install.h"
#include "program_home.h"
#include "qt_env.h"

namespace fs = std::filesystem;

inline int g_answer = MBID_OK;
inline int RecordBox(HWND, const char *text, const char *caption, ULONG style) {
    g_boxes.push_back({text, caption, style});
    return g_answer;
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureWindowLayer();
        oldCwd = fs::current_path();
        dir = kemtest::MakeTestHome("install", fs::temp_directory_path());
        home = dir / "home";
        disk = dir / "disk";
        medium = dir / "medium";
        fs::create_directories(disk);
        fs::create_directories(medium);
        std::ofstream(dir / "mounts") << "proc /proc proc rw 0 0\n"
                                      << "/dev/sdz1 " << disk.string() << " ext4 rw 0 0\n"
                                      << "tmpfs " << (dir / "tmpfs").string() << " tmpfs rw 0 0\n";
        KpSetDriveSource((dir / "mounts").c_str(), home.c_str());
        unsetenv("XDG_DATA_HOME");
        fs::current_path(medium);
        g_boxes.clear();
        g_answer = MBID_OK;
        WinSetMessageBoxHook(RecordBox);
        nCopyTimerMs = 1;
        SetSpaceQuery(nullptr);
        SetCopyWrite(nullptr);
    }
    void TearDown() override {
        for (HWND &h : excctl.hwndDlg)
            if (h) WinDestroyWindow(h);
        if (excctl.hwndFrame) WinDestroyWindow(excctl.hwndFrame);
        WinDispatchPending();
        ResetInstallState();
        SetSpaceQuery(nullptr);
        SetCopyWrite(nullptr);
        WinSetMessageBoxHook(nullptr);
        KpSetDriveSource(nullptr, nullptr);
        fs::current_path(oldCwd);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // A medium file of n bytes.
    void MediumFile(const std::string &name, size_t n = 10) {
        std::ofstream(medium / name) << std::string(n, 'x');
    }
    void WriteList(const std::string &text) { std::ofstream(medium / "INSTALL.LST") << text; }

    // Runs the message loop until cond holds (or some 10 s pass).
    bool PumpUntil(const std::function<bool()> &cond) {
        for (int i = 0; i < 5000; ++i) {
            WinDispatchPending();
            if (cond()) return true;
            usleep(2000);
        }
        return false;
    }
    HWND Dlg(int id) { return excctl.hwndDlg[id - IDD_WELCOME]; }
    // Initialize and the frame with the welcome dialog, as main does.
    void Start() {
        ASSERT_EQ(Initialize(), nullptr);
        ASSERT_TRUE(CreateInstallFrame());
        WinDispatchPending();
    }
    // Start, then on to the directory dialog.
    void ToDirectoryDialog() {
        Start();
        WinPostMsg(Dlg(IDD_WELCOME), WM_COMMAND, IDB_201);
        WinDispatchPending();
        ASSERT_NE(Dlg(IDD_DIRECTORY), nullptr);
        ASSERT_EQ(Dlg(IDD_WELCOME), nullptr);
    }
    std::string Text(HWND dlg, int id) {
        char buf[300];
        WinQueryDlgItemText(dlg, id, sizeof buf, buf);
        return buf;
    }
    void Press(HWND dlg, int id) {
        WinPostMsg(dlg, WM_COMMAND, id, CMDSRC_PUSHBUTTON);
        WinDispatchPending();
    }

    fs::path oldCwd, dir, home, disk, medium;
};

#endif
