// Positioned reading: area lookup, the three seek origins, unmasking, short
// reads, and the two buffer helpers.
#include <cstring>

#include <gtest/gtest.h>

#include "fixture.h"
#include "kemwsub.h"

using kemtest::TempDir;

namespace {

// A dozure04 whose Wd area holds 300 bytes 0,1,2,... and whose Wdh area
// holds the 4 bytes "WDH!" at the very end of the file.
struct AreaFile {
    TempDir dir;
    KEMFHDL fh{};
    AreaFile() {
        auto bytes = kemtest::HandHeader("v.3.00    ", {300, 4, 0, 0, 0, 0, 0, 0, 0, 0});
        std::vector<uint8_t> wd(300);
        for (size_t i = 0; i < wd.size(); ++i)
            wd[i] = static_cast<uint8_t>(i);
        kemtest::AppendMasked(bytes, wd);
        kemtest::AppendMasked(bytes, {'W', 'D', 'H', '!'});
        kemtest::WriteBytes(dir.file("dozure04"), bytes);
        if (OpenKokuWaIdx(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << "open failed";
    }
    ~AreaFile() { CloseKokuWaIdx(&fh); }
    int ReadByte(LONG area) {
        unsigned char b = 0;
        if (ReadKemdic(area, reinterpret_cast<char *>(&b), 1, &fh) != 1)
            return -1;
        return b;
    }
};

} // namespace

TEST(SeekKemdic, OriginsOfTheThreeModes) {
    AreaFile f;
    ASSERT_EQ(SeekKemdic(AREA_WD, 5, 0, &f.fh), 1);
    EXPECT_EQ(f.ReadByte(AREA_WD), 5);
    // From the end of an area of size 300.
    ASSERT_EQ(SeekKemdic(AREA_WD, -3, 2, &f.fh), 1);
    EXPECT_EQ(f.ReadByte(AREA_WD), 297 & 0xFF); // bytes count modulo 256
    // From the current position: back two bytes from where the read ended.
    ASSERT_EQ(SeekKemdic(AREA_WD, 10, 0, &f.fh), 1);
    char buf[4];
    ASSERT_EQ(ReadKemdic(AREA_WD, buf, 4, &f.fh), 1);
    ASSERT_EQ(SeekKemdic(AREA_WD, -2, 1, &f.fh), 1);
    EXPECT_EQ(f.ReadByte(AREA_WD), 12);
    // The current position is the file's, shared by every area of it.
    ASSERT_EQ(SeekKemdic(AREA_WD, 299, 0, &f.fh), 1);
    ASSERT_EQ(SeekKemdic(AREA_WDH, 0, 1, &f.fh), 1);
    EXPECT_EQ(f.ReadByte(AREA_WDH), 299 & 0xFF);
    EXPECT_EQ(f.ReadByte(AREA_WDH), 'W');
}

TEST(SeekKemdic, ShortReadAtTheEndLeavesTheRestOfTheBuffer) {
    AreaFile f;
    char buf[10];
    std::memset(buf, '#', sizeof buf);
    ASSERT_EQ(SeekKemdic(AREA_WDH, 0, 0, &f.fh), 1);
    EXPECT_EQ(ReadKemdic(AREA_WDH, buf, 10, &f.fh), 1);
    EXPECT_EQ(std::string(buf, 10), "WDH!######");
    // At the very end nothing is read and nothing is an error.
    EXPECT_EQ(ReadKemdic(AREA_WDH, buf, 3, &f.fh), 1);
    EXPECT_EQ(std::string(buf, 3), "WDH");
}

TEST(SeekKemdic, InvalidRequestsFail) {
    AreaFile f;
    char buf[4];
    for (LONG area : {0, 3, 50, 99, 100, -5}) {
        EXPECT_EQ(SeekKemdic(area, 0, 0, &f.fh), -1) << area;
        EXPECT_EQ(ReadKemdic(area, buf, 1, &f.fh), -1) << area;
    }
    // A position before the start of the file.
    EXPECT_EQ(SeekKemdic(AREA_WD, -81, 0, &f.fh), -1);
    // Areas of files that are not open.
    f.fh.hKemdic05 = -1;
    EXPECT_EQ(SeekKemdic(AREA_EM1, 0, 0, &f.fh), -1);
    EXPECT_EQ(ReadKemdic(AREA_EM1, buf, 1, &f.fh), -1);
    EXPECT_EQ(ReadKemdic(AREA_WD, buf, -1, &f.fh), -1);
    EXPECT_EQ(ReadKemdic(AREA_WD, nullptr, 1, &f.fh), -1);
}

TEST(MoveRev, ReversesByByteOrByPair) {
    char out[16];
    std::memset(out, 'x', sizeof out);
    MoveRev(out, "\x8A\xBF\x8E\x9A", 2); // 漢字 -> 字漢
    EXPECT_EQ(std::memcmp(out, "\x8E\x9A\x8A\xBF\0\0", 6), 0);

    std::memset(out, 'x', sizeof out);
    MoveRev(out, "", 1);
    EXPECT_EQ(out[0], '\0');

    std::memset(out, 'x', sizeof out);
    MoveRev(out, "\x34\x35\x36", 1);
    EXPECT_STREQ(out, "\x36\x35\x34");
    EXPECT_EQ(out[4], 'x'); // one terminator only in byte mode
}
