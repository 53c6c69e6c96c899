// The sample dictionary set (scripts/sample-set.sh), when it has been built:
// the folder in KEM_BENCH_DIC, else out/dic of the source tree. Tests on it
// are skipped where it is absent (a fresh clone).
#ifndef KEM_TESTS_SAMPLE_SET_H
#define KEM_TESTS_SAMPLE_SET_H

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "kemdll.h"
#include "record_index.h"

namespace kemtest {

inline std::filesystem::path SampleDicDir() {
    const char *env = std::getenv("KEM_BENCH_DIC");
    return env ? std::filesystem::path(env)
               : std::filesystem::path(KEM_TEST_DATA) / ".." / ".." / "out" / "dic";
}

inline bool HasSampleSet(const std::filesystem::path &dir) {
    return std::filesystem::exists(dir / "dozure04") && std::filesystem::exists(dir / "kemdic05");
}

// A test on the opened sample set, skipped without it; plain scans are off
// again after it, whichever way it ended.
class SampleSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path dir = SampleDicDir();
        if (!HasSampleSet(dir))
            GTEST_SKIP() << "no sample set in " << dir;
        ASSERT_EQ(OpenKemdic(&fh, dir.c_str()), 1) << dir;
        bOpen = true;
    }
    void TearDown() override {
        bKemLinearScans = false;
        if (bOpen)
            CloseKemdic(&fh);
    }
    KEMFHDL fh{};
    bool bOpen = false;
};

} // namespace kemtest

#endif
