// Helpers of the builder tests: Shift-JIS literals, files, and a private
// temporary directory per test so that test programs can run in parallel.
#ifndef KEM_TESTS_BUILDER_TEST_UTIL_H
#define KEM_TESTS_BUILDER_TEST_UTIL_H

#include <gtest/gtest.h>
#include <iconv.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kemtest {

// The Shift-JIS (CP932) bytes of a UTF-8 literal, converted independently
// of the code under test.
inline std::string Sj(const std::string &sUtf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string sIn = sUtf8;
    std::string sOut(sIn.size() * 2 + 4, '\0');
    char *pIn = sIn.data();
    char *pOut = sOut.data();
    size_t nIn = sIn.size(), nOut = sOut.size();
    size_t r = iconv(cd, &pIn, &nIn, &pOut, &nOut);
    EXPECT_NE(r, static_cast<size_t>(-1)) << "not convertible: " << sUtf8;
    iconv_close(cd);
    sOut.resize(sOut.size() - nOut);
    return sOut;
}

inline std::string ReadFile(const std::string &sPath)
{
    std::ifstream f(sPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void WriteFile(const std::string &sPath, const std::string &sData)
{
    std::ofstream f(sPath, std::ios::binary | std::ios::trunc);
    f.write(sData.data(), static_cast<std::streamsize>(sData.size()));
    ASSERT_TRUE(f.good()) << sPath;
}

inline bool Exists(const std::string &sPath)
{
    return std::filesystem::exists(sPath);
}

// Names of the files in a directory, sorted.
inline std::vector<std::string> ListDir(const std::string &sDir)
{
    std::vector<std::string> v;
    for (const auto &e : std::filesystem::directory_iterator(sDir))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// Each test runs in a fresh directory of its own, which is also its current
// directory (the sort writes its work files there).
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char szOld[PATH_MAX];
        ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
        m_sOldDir = szOld;
        const char *lpTmp = getenv("TMPDIR");
        std::string sTemplate =
            std::string(lpTmp && *lpTmp ? lpTmp : "/tmp") + "/kemudXXXXXX";
        ASSERT_NE(mkdtemp(sTemplate.data()), nullptr);
        m_sDir = sTemplate;
        ASSERT_EQ(chdir(m_sDir.c_str()), 0);
    }
    void TearDown() override
    {
        if (!m_sOldDir.empty()) {
            EXPECT_EQ(chdir(m_sOldDir.c_str()), 0);
        }
        if (!m_sDir.empty())
            std::filesystem::remove_all(m_sDir);
    }
    std::string Path(const std::string &sName) const
    {
        return m_sDir + "/" + sName;
    }

    std::string m_sOldDir;
    std::string m_sDir;
};

} // namespace kemtest

#endif
