// Runs a file writer once for every fault the safe-write seam can inject at
// every step it takes, and checks that nothing the user had is lost: a
// write that reports failure leaves the previous file byte-identical, one
// that reports success leaves the complete new file, a write killed half
// way leaves one of the two and its temporary file is gone after the next
// write, and no temporary file is left otherwise.
#ifndef KEM_TESTS_SUPPORT_FAULT_INJECT_H
#define KEM_TESTS_SUPPORT_FAULT_INJECT_H

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "safe_write.h"

namespace kemfault {

inline std::string Slurp(const std::string &sPath)
{
    std::ifstream f(sPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void Put(const std::string &sPath, const std::string &sData)
{
    std::ofstream f(sPath, std::ios::binary | std::ios::trunc);
    f.write(sData.data(), static_cast<std::streamsize>(sData.size()));
}

// Names of temporary files in a directory.
inline std::string Temps(const std::string &sDir)
{
    std::string s;
    for (const auto &e : std::filesystem::directory_iterator(sDir)) {
        std::string n = e.path().filename().string();
        if (n.size() > 7 && n.compare(n.size() - 7, 7, ".kemtmp") == 0)
            s += n + " ";
    }
    return s;
}

// sTarget holds sOld before each run; write() replaces it and reports
// success; a clean run must produce sNew.
struct Writer {
    std::string sTarget;
    std::string sOld;
    std::function<bool()> write;
    // Called before each run after sTarget was reset (inputs, state).
    std::function<void()> prepare = [] {};
};

inline const char *KindName(int nKind)
{
    switch (nKind) {
    case SAFE_FAULT_FAIL: return "fail";
    case SAFE_FAULT_SHORT: return "short";
    case SAFE_FAULT_NOSPACE: return "nospace";
    default: return "kill";
    }
}

// Returns the number of steps of a clean write (0 when the clean run
// failed: a test error).
inline int EveryFault(const Writer &w)
{
    const std::string sDir = std::filesystem::path(w.sTarget).parent_path().string();
    auto reset = [&] {
        Put(w.sTarget, w.sOld);
        w.prepare();
    };
    reset();
    SafeInjectFault(0, SAFE_FAULT_NONE);
    EXPECT_TRUE(w.write()) << "clean write";
    const int nSteps = SafeSteps();
    const std::string sNew = Slurp(w.sTarget);
    EXPECT_NE(sNew, w.sOld) << "the write must change the file";
    EXPECT_GE(nSteps, 5);
    if (nSteps < 5)
        return 0;

    for (int n = 1; n <= nSteps; ++n) {
        for (int k : {SAFE_FAULT_FAIL, SAFE_FAULT_SHORT, SAFE_FAULT_NOSPACE}) {
            reset();
            SafeInjectFault(n, k);
            bool bOk = w.write();
            SafeInjectFault(0, SAFE_FAULT_NONE);
            std::string sNow = Slurp(w.sTarget);
            EXPECT_EQ(sNow, bOk ? sNew : w.sOld) << "step " << n << " " << KindName(k);
            EXPECT_EQ(Temps(sDir), "") << "step " << n << " " << KindName(k);
        }
        // Killed before the step.
        reset();
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            SafeInjectFault(n, SAFE_FAULT_KILL);
            w.write();
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 137) << "step " << n;
        std::string sNow = Slurp(w.sTarget);
        EXPECT_TRUE(sNow == w.sOld || sNow == sNew) << "step " << n << " kill";
        if (n < nSteps) { // the rename comes before the last step
            EXPECT_EQ(sNow, w.sOld) << "step " << n << " kill";
        }
        // The next write clears what the killed one left.
        w.prepare();
        EXPECT_TRUE(w.write()) << "after kill at step " << n;
        EXPECT_EQ(Slurp(w.sTarget), sNew) << "after kill at step " << n;
        EXPECT_EQ(Temps(sDir), "") << "after kill at step " << n;
    }
    return nSteps;
}

} // namespace kemfault

#endif
