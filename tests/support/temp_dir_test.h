// A test fixture that runs each test in a fresh temporary directory which
// is also its current directory (the builder's sort writes its work files
// there), so that test programs can run side by side.
#ifndef KEM_TESTS_SUPPORT_TEMP_DIR_TEST_H
#define KEM_TESTS_SUPPORT_TEMP_DIR_TEST_H

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "temp_dir.h"

namespace kemtest {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char szOld[PATH_MAX];
        ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
        m_sOldDir = szOld;
        m_tmp = std::make_unique<TempDir>();
        ASSERT_FALSE(m_tmp->path().empty());
        m_sDir = m_tmp->path();
        ASSERT_EQ(chdir(m_sDir.c_str()), 0);
    }
    void TearDown() override {
        if (!m_sOldDir.empty()) {
            EXPECT_EQ(chdir(m_sOldDir.c_str()), 0);
        }
        m_tmp.reset();
    }
    std::string Path(const std::string &sName) const { return m_sDir + "/" + sName; }

    std::string m_sOldDir;
    std::string m_sDir;

private:
    std::unique_ptr<TempDir> m_tmp;
};

} // namespace kemtest

#endif
