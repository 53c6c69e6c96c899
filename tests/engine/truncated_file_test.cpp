// A dictionary file that another program cuts short while the engine has it
// mapped: the reads past the new end fail and the searches report errors;
// the process is never stopped by SIGBUS.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "file_layer.h"
#include "fixture.h"
#include "kokuwa_fixture.h"

using kemtest::TempDir;

namespace {

TEST(TruncatedFile, ReadsPastTheNewEndFailInsteadOfFaulting) {
    TempDir dir;
    const std::string path = dir.file("big");
    std::vector<unsigned char> bytes(64 * 1024);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    kemtest::WriteBytes(path, bytes);
    HFILE h = KemFileOpen(path.c_str());
    ASSERT_GE(h, 0);
    unsigned char b[16];
    ASSERT_EQ(KemFileReadAt(h, 40000, b, 16), 1);
    EXPECT_EQ(b[0], static_cast<unsigned char>(40000 * 7));

    ASSERT_EQ(truncate(path.c_str(), 100), 0);
    // Beyond the last page the file still has: no SIGBUS, a read error.
    EXPECT_EQ(KemFileReadAt(h, 40000, b, 16), -1);
    ASSERT_EQ(KemFileSeek(h, 50000, 0), 1);
    EXPECT_EQ(KemFileRead(h, b, 16), -1);
    // From then on the file reads as damaged, even where bytes remain.
    EXPECT_EQ(KemFileReadAt(h, 0, b, 16), -1);
    EXPECT_EQ(KemFileClose(h), 1);

}

// A SIGBUS of any other cause is not swallowed: the process ends as it
// would have without the engine's guard.
TEST(TruncatedFileDeathTest, OtherBusErrorsStillEndTheProcess) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("f"), std::vector<unsigned char>(8192, 1));
    EXPECT_DEATH(
        {
            HFILE h = KemFileOpen(dir.file("f").c_str()); // installs the guard
            unsigned char b;
            KemFileReadAt(h, 0, &b, 1);
            raise(SIGBUS);
        },
        "");
}

TEST(TruncatedFile, SearchesFailAfterTheIndexFileIsCut) {
    kemtest::KokuwaSet set;
    JDATA jd = set.Request(0, 0, 0, "がっこう");
    ASSERT_EQ(set.Search(jd), 1);
    // An installer rewriting the file in place: cut to nothing first.
    const std::string path = set.dir.file("dozure04");
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    for (const char *word : {"がっこう", "わ", "こう"}) {
        JDATA again = set.Request(0, 0, 0, word);
        EXPECT_LT(set.Search(again), 0) << word;
        again = set.Request(0, 1, 1, word);
        EXPECT_LT(set.Search(again), 0) << word;
    }
    jd.nModeFlg = 2;
    EXPECT_LT(set.Search(jd), 0);
}

} // namespace
