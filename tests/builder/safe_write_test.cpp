// The file-writing helper itself: links, permissions, and the temporary
// files a killed write leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fault_inject.h"
#include "temp_dir_test.h"
#include "safe_write.h"

using kemfault::Slurp;
using kemfault::Temps;

namespace {

class SafeWriteTest : public kemtest::TempDirTest {};

TEST_F(SafeWriteTest, ReplacesWhereALinkPointsAndKeepsPermissions)
{
    kemfault::Put(Path("real"), "old");
    ASSERT_EQ(chmod(Path("real").c_str(), 0640), 0);
    ASSERT_EQ(symlink("real", Path("link").c_str()), 0);
    ASSERT_TRUE(SafeWriteFile(Path("link").c_str(), "new", 3));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
    EXPECT_EQ(Slurp(Path("real")), "new");
    struct stat st;
    ASSERT_EQ(stat(Path("real").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A new file: what the umask allows.
    mode_t old = umask(027);
    ASSERT_TRUE(SafeWriteFile(Path("fresh").c_str(), "", 0));
    umask(old);
    ASSERT_EQ(stat(Path("fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Temps(m_sDir), "");
    EXPECT_FALSE(SafeWriteFile("", "x", 1));
    EXPECT_FALSE(SafeWriteFile(Path("no/such/dir/f").c_str(), "x", 1));
}

// A killed write's temporary file goes with the next write of the same
// file; one that belongs to a running process is left to it.
TEST_F(SafeWriteTest, StaleTemporaryFilesOfDeadProcessesAreSwept)
{
    kemfault::Put(Path("f"), "old");
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = Path(".f." + std::to_string(child) + ".kemtmp");
    const std::string alive = Path(".f." + std::to_string(getppid()) + ".kemtmp");
    const std::string other = Path(".g." + std::to_string(child) + ".kemtmp");
    for (const std::string &p : {dead, alive, other})
        kemfault::Put(p, "half");
    ASSERT_TRUE(SafeWriteFile(Path("f").c_str(), "new", 3));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(alive));
    EXPECT_TRUE(std::filesystem::exists(other)); // another file's
    EXPECT_EQ(Slurp(Path("f")), "new");
}

// Streams: seeking back to patch a field, and a failed write poisons the
// commit even when a later flush would succeed.
TEST_F(SafeWriteTest, StreamsSeekAndAFailedWriteIsNeverCommitted)
{
    SAFEFILE *s = SafeOpen(Path("d").c_str());
    ASSERT_NE(s, nullptr);
    FILE *fp = SafeStream(s);
    ASSERT_GE(fputs("0000tail", fp), 0);
    ASSERT_EQ(fseek(fp, 0, SEEK_SET), 0);
    ASSERT_GE(fputs("head", fp), 0);
    ASSERT_TRUE(SafeCommit(s));
    EXPECT_EQ(Slurp(Path("d")), "headtail");

    SafeInjectFault(2, SAFE_FAULT_NOSPACE); // the first write
    s = SafeOpen(Path("d").c_str());
    ASSERT_NE(s, nullptr);
    fp = SafeStream(s);
    fputs("lost", fp);
    fflush(fp);
    fputs("more", fp);
    SafeInjectFault(0, SAFE_FAULT_NONE);
    EXPECT_FALSE(SafeCommit(s));
    EXPECT_EQ(Slurp(Path("d")), "headtail");
    EXPECT_EQ(Temps(m_sDir), "");
}

} // namespace
