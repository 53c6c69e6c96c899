// Programs run without anyone at the screen: SIGTERM ends the message loop
// (so the program still saves what it saves at exit), and on the offscreen
// platform a message box without a hook is answered instead of waiting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "kpsys.h"
#include "qt_env.h"

TEST(Unattended, SigtermEndsTheMessageLoop) {
    EnsureWindowLayer();
    ASSERT_TRUE(WinQuitOnTerminate());
    alarm(20);  // a loop that never ends fails the test instead of hanging it
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(WinRunMessageLoop(), 0);
    alarm(0);
}

TEST(Unattended, OffscreenBoxIsWrittenOutAndAnsweredWithItsFirstButton) {
    EnsureWindowLayer();
    WinSetMessageBoxHook(nullptr);
    ::testing::internal::CaptureStderr();
    int ok = WinMessageBox(HWND_DESKTOP, nullptr, "辞書ファイルが見つかりません。", "KEM", 0,
                           MB_OK | MB_ICONEXCLAMATION);
    int yes = WinMessageBox(HWND_DESKTOP, nullptr, "保存しますか", "KEM", 0, MB_YESNO);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, MBID_OK);
    EXPECT_EQ(yes, MBID_YES);
    EXPECT_NE(err.find("KEM: \xE8\xBE\x9E\xE6\x9B\xB8"), std::string::npos) << err;  // UTF-8 辞書
}
