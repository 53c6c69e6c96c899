// The programs (viewer, maintenance program, installer) run headless in
// the tests: a folder of their own per test, and the message boxes they
// show recorded instead of shown.
#ifndef KEM_TESTS_SUPPORT_PROGRAM_HOME_H
#define KEM_TESTS_SUPPORT_PROGRAM_HOME_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kpwin.h"

// A message box as the program asked for it.
struct ShownBox {
    std::string text, caption;
    ULONG style;
};
inline std::vector<ShownBox> g_boxes;

namespace kemtest {

// <base>/kem-<program>-<pid>-<test name>, made afresh with a home folder in
// it. HOME and XDG_RUNTIME_DIR point there and XDG_CONFIG_HOME is dropped,
// so that tests running side by side keep their profiles and lock files
// apart.
inline std::filesystem::path MakeTestHome(const std::string &program,
                                          const std::filesystem::path &base) {
    namespace fs = std::filesystem;
    fs::path dir = base / ("kem-" + program + "-" + std::to_string(getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("HOME", (dir / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    return dir;
}

} // namespace kemtest

#endif
