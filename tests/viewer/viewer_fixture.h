// A viewer started headless in a directory of its own: dictionary set,
// profile and help file as each test wants them, message boxes recorded
// instead of shown.
#ifndef KEM_TESTS_VIEWER_FIXTURE_H
#define KEM_TESTS_VIEWER_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dic_set.h"
#include "dispatcher.h"
#include "kpsys.h"
#include "main_window.h"
#include "profile_settings.h"
#include "program_home.h"
#include "qt_env.h"
#include "sample_dics.h"
#include "startup.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

// Message box hook: each box's text, caption and style go into g_boxes, and every box is answered
// with OK, so code that asks a question carries on as if the user had confirmed.
inline int RecordBox(HWND, const char *text, const char *caption, ULONG style) {
    g_boxes.push_back({text, caption, style});
    return MBID_OK;
}

class ViewerTest : public ::testing::Test {
protected:
    // The window layer comes first, before any window call, and the old working directory is kept
    // so TearDown can return to it before removing the test home.
    void SetUp() override {
        EnsureWindowLayer();
        namespace fs = std::filesystem;
        oldCwd = fs::current_path();
        dir = kemtest::MakeTestHome("viewer", fs::temp_directory_path());
        fs::current_path(dir);
        dicDir = (dir / "dic").string();
        // Cleared here so each test sees only the boxes its own run raised.
        g_boxes.clear();
        WinSetMessageBoxHook(RecordBox);
        // Points the viewer at a placeholder engine file in the test home, which the next line
        // creates; "%s" with the buffer size truncates a path that is too long instead of
        // overrunning.
        std::snprintf(szEngineLibrary, sizeof szEngineLibrary, "%s", (dir / "KEMDLL").c_str());
        std::ofstream(dir / "KEMDLL") << "engine";
    }
    void TearDown() override {
        ViewerCleanup();
        WinDispatchPending();
        for (int id : {1100, 1200, 1300, 1400, 1500, 2100, 2200, 2300, 2400, 2500, 2600, 2700,
                       2800, 2900, 1600, 1601, 1602})
            SetViewerDialog(id, nullptr, nullptr);
        WinSetMessageBoxHook(nullptr);
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }

    // An ASSERT failure in this void helper only returns from the helper, and the caller goes on
    // to start the viewer. sampleSet chooses between the sample set and an empty one.
    void WriteDictionaries(const std::string &where) {
        std::filesystem::create_directories(where);
        if (sampleSet) {
            std::string error = WriteSampleDicSet(where);
            ASSERT_EQ(error, "");
            return;
        }
        std::string error;
        ASSERT_TRUE(kemc::WriteDicSet(where, kemc::EmptyDicSet(), kemc::kCurrentStamp, error))
            << error;
    }
    // extra is appended after the built-in sections, so a test can add whole sections, such as an
    // option dictionary name.
    void WriteProfile(const std::string &extra = "") {
        std::ofstream(dir / "KEMOS2.INI") << "[辞書位置]\nPath=" << dicDir
                                          << "\n[フォントの変更]\nFontName=14.MINCHO\n" << extra;
    }
    void WriteHelp() { std::ofstream(dir / "kemos2.hlp") << ":panel 1010 KEM\ntext\n"; }
    // Profile, help file and dictionaries all present.
    void StartNormally(const std::string &extra = "") {
        WriteDictionaries(dicDir);
        WriteProfile(extra);
        WriteHelp();
        ASSERT_TRUE(ViewerStart());
        // Handles the messages start-up posted, so the test begins from a settled viewer.
        WinDispatchPending();
    }
    // A value as the profile file holds it now ("<missing>" when absent).
    std::string ProfileValue(const char *app, const char *key) {
        // Each call reads the file as it is now; values longer than the 299 characters buf can
        // hold are cut.
        HINI h = PrfOpenProfile(ProfilePath().c_str());
        char buf[300];
        PrfQueryProfileString(h, app, key, "<missing>", buf, sizeof buf);
        PrfCloseProfile(h);
        return buf;
    }
    bool ToolBarButtonEnabled(int id) {
        return WinIsWindowEnabled(WinWindowFromID(hwndToolBar, id));
    }
    // WM_INITMENU goes first so the client refreshes the item's state as it would when the user
    // opens that menu.
    bool MenuItemEnabledAfterOpening(int submenu, int item) {
        WinSendMsg(hwndClient, WM_INITMENU, submenu);
        return WinIsMenuItemEnabled(WinQueryMenu(hwndFrame), item);
    }

    // Searches need the sample set; the empty one finds nothing.
    bool sampleSet = false;
    std::filesystem::path oldCwd, dir;
    std::string dicDir;
};

#endif
