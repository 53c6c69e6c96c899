// Opening and closing the dictionary set: which files count, how headers are
// read, and what a missing, old, truncated or garbage file does.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "dic_layout.h"
#include "dic_set.h"
#include "fixture.h"
#include "kemwsub.h"

using kemtest::TempDir;

namespace {

// An empty but complete dictionary set in a fresh directory.
struct SetDir {
    // The set is written with the current stamp, so every fixed file starts out acceptable, and
    // each test then damages only what it examines.
    TempDir dir;
    SetDir() {
        std::string error;
        // A failed write is recorded but the test carries on, so the later checks still report
        // what the open made of the set.
        if (!kemc::WriteDicSet(dir.path(), kemc::EmptyDicSet(), kemc::kCurrentStamp, error))
            ADD_FAILURE() << error;
    }
};

// Opens on construction and closes on destruction, so each loop pass releases its handles even
// when an ASSERT returns early.
struct Opened {
    // The table is value-initialised, so every option name is empty and no option dictionary is
    // configured.
    KEMFHDL fh{};
    LONG result;
    explicit Opened(const std::string &path) { result = OpenKemdic(&fh, path.c_str()); }
    ~Opened() { CloseKemdic(&fh); }
};

} // namespace

TEST(OpenKemdic, CompleteSetOpensEveryFileAndArea) {
    SetDir set;
    Opened o(set.dir.path());
    ASSERT_EQ(o.result, 1);
    // Descriptors 0 to 2 are the standard streams, so any file really opened here gets 3 or more.
    for (HFILE h : {o.fh.hKemdic01, o.fh.hKemdic02, o.fh.hDozure04, o.fh.hKemdic05,
                    o.fh.hKemdic06, o.fh.hKemdicKP})
        EXPECT_GE(h, 3);
    for (HFILE h : o.fh.hKemOption)
        EXPECT_EQ(h, -1);
    // Area numbers run 4-49 in field order.
    EXPECT_EQ(o.fh.nWd1Hdl, 4);
    EXPECT_EQ(o.fh.nBhwdHdl, 13);
    EXPECT_EQ(o.fh.nImiHdl, 14);
    EXPECT_EQ(o.fh.nWaeiHdl, 15);
    EXPECT_EQ(o.fh.nEm1Hdl, 16);
    EXPECT_EQ(o.fh.nEkanHdl, 28);
    EXPECT_EQ(o.fh.nKwo1Hdl, 29);
    EXPECT_EQ(o.fh.nKwHdl, 46);
    EXPECT_EQ(o.fh.nKwkp1Hdl, 47);
    EXPECT_EQ(o.fh.nKwkbiHdl, 49);
    // First areas at the fixed offsets of each file.
    EXPECT_EQ(o.fh.lImiTopAddr, 44);
    EXPECT_EQ(o.fh.lWaeiTopAddr, 44);
    // Each first area follows a 40-byte header and one 4-byte size per area of that file: dozure04
    // has ten sizes, so 40 + 40 = 80.
    EXPECT_EQ(o.fh.lWdTopAddr, 80);
    EXPECT_EQ(o.fh.lEe3TopAddr, 92);
    EXPECT_EQ(o.fh.lKwo3TopAddr, 112);
    EXPECT_EQ(o.fh.lKwkp1TopAddr, 52);
}

TEST(OpenKemdic, AreasArePlacedInSizeTableOrder) {
    TempDir dir;
    // Sizes in size-table order: Wd, Wdh, Bwdm, Bhwd, Wd2, Bwd2, Wd1, Bwd1,
    // Hwdi, Bhwdi.
    kemtest::WriteBytes(dir.file("dozure04"),
                        kemtest::HandHeader("v.3.00    ", {0x100, 0x200, 0x10, 0x20, 0x30,
                                                           0x40, 0x50, 0x60, 0x70, 0x80}));
    KEMFHDL fh{};
    ASSERT_EQ(OpenKokuWaIdx(&fh, dir.path().c_str()), 1);
    EXPECT_EQ(fh.lWdTopAddr, 80);
    // The areas follow each other with no gap: 336 is 80 plus Wd's 0x100, and 848 is 336 plus
    // Wdh's 0x200.
    EXPECT_EQ(fh.lWdhTopAddr, 336);
    EXPECT_EQ(fh.lBwdmTopAddr, 848);
    EXPECT_EQ(fh.lBhwdTopAddr, 848 + 0x10);
    EXPECT_EQ(fh.lWd2TopAddr, 848 + 0x30);
    // Bhwdi begins after the seven areas from Bwdm to Hwdi, so their sizes are added to 848.
    EXPECT_EQ(fh.lBhwdiTopAddr, 848 + 0x10 + 0x20 + 0x30 + 0x40 + 0x50 + 0x60 + 0x70);
    EXPECT_EQ(fh.lWdSize, 0x100);
    EXPECT_EQ(fh.lBhwdiSize, 0x80);
    EXPECT_EQ(CloseKokuWaIdx(&fh), 1);
}

TEST(OpenKemdic, TrailingSeparatorGivesTheSameNames) {
    struct Case { const char *dir; const char *expected; };
    const Case cases[] = {
        {"/d/kem", "/d/kem/kemdic01"},
        {"/d/kem/", "/d/kem/kemdic01"},
        {"/d/kem\\", "/d/kem/kemdic01"},
        {"/", "/kemdic01"},
        {"", "kemdic01"},
        {"rel", "rel/kemdic01"},
    };
    for (const Case &c : cases) {
        char out[64];
        ASSERT_TRUE(BuildDicPath(out, sizeof out, c.dir, "kemdic01")) << c.dir;
        EXPECT_STREQ(out, c.expected) << c.dir;
    }
    char small[10];
    // The path "/d/kem/kemdic01" needs 16 bytes with its terminator, so a 10-byte buffer makes
    // BuildDicPath return false.
    EXPECT_FALSE(BuildDicPath(small, sizeof small, "/d/kem", "kemdic01"));

    SetDir set;
    for (const std::string suffix : {"", "/", "\\"}) {
        Opened o(set.dir.path() + suffix);
        EXPECT_EQ(o.result, 1) << "suffix '" << suffix << "'";
    }
}

TEST(OpenKemdic, VersionStampIsComparedAsAString) {
    struct Case { const char *stamp; bool accepted; };
    // The 10 stamp bytes are compared in order, so v.3.10 and v.4.00 pass; a NUL in the last byte
    // sorts below the space in v.3.00, so that stamp fails.
    const Case cases[] = {
        {"v.3.00    ", true},  {"v.3.10    ", true}, {"v.4.00    ", true},
        {"v.2.99    ", false}, {"v.3.00   \0", false}, {"\0\0\0\0\0\0\0\0\0\0", false},
    };
    for (const Case &c : cases) {
        SetDir set;
        // Patch the stamp of kemdic05 in place.
        auto bytes = kemtest::ReadBytes(set.dir.file("kemdic05"));
        // Bytes 30 to 39 of the header hold the stamp, and the rest of the file stays as it was
        // written.
        std::memcpy(bytes.data() + 30, c.stamp, 10);
        kemtest::WriteBytes(set.dir.file("kemdic05"), bytes);
        Opened o(set.dir.path());
        // A rejected stamp makes the whole open return -1, but only kemdic05's handle is set to
        // -1.
        EXPECT_EQ(o.result, c.accepted ? 1 : -1) << c.stamp;
        EXPECT_EQ(o.fh.hKemdic05 != -1, c.accepted) << c.stamp;
        EXPECT_NE(o.fh.hKemdic02, -1); // the others stay usable
    }
}

TEST(OpenKemdic, MissingOrBrokenFilesAreMarkedUnusable) {
    // Each case damages one file of a complete set.
    struct Case {
        const char *file;
        enum { Remove, Truncate, Directory } how;
        size_t keep; // bytes kept by Truncate
    };
    const Case cases[] = {
        {"kemdic01", Case::Remove, 0},    {"kemdic02", Case::Remove, 0},
        {"dozure04", Case::Truncate, 0},  {"dozure04", Case::Truncate, 35},
        {"dozure04", Case::Truncate, 40}, {"kemdic05", Case::Truncate, 90},
        {"kemdic06", Case::Truncate, 39}, {"kemdic02", Case::Directory, 0},
    };
    for (const Case &c : cases) {
        SetDir set;
        std::string path = set.dir.file(c.file);
        if (c.how == Case::Truncate) {
            ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.keep)), 0);
        } else {
            // Directory puts a directory in place of the file, so the name exists but the open
            // still marks that file unusable.
            std::remove(path.c_str());
            if (c.how == Case::Directory)
                std::filesystem::create_directory(path);
        }
        Opened o(set.dir.path());
        EXPECT_EQ(o.result, -1) << c.file << " " << c.keep;
        int broken = 0;
        for (int f = 0; f < DIC_COUNT; ++f) {
            HFILE h;
            // kDicFiles gives each file's handle field as a byte offset into the table, and
            // copying 4 bytes reads that HFILE without naming the field.
            std::memcpy(&h, reinterpret_cast<char *>(&o.fh) + kDicFiles[f].nHandleField, 4);
            if (h == -1)
                ++broken;
            // The handle is -1 only for the damaged file; every other file still opens.
            EXPECT_EQ(h == -1, std::strcmp(kDicFiles[f].lpszName, c.file) == 0)
                << c.file << " " << kDicFiles[f].lpszName;
        }
        EXPECT_EQ(broken, 1);
    }
}

TEST(OpenKemdic, ComponentDataIsOptional) {
    for (bool truncated : {false, true}) {
        SetDir set;
        if (truncated)
            ASSERT_EQ(truncate(set.dir.file("kemdickp").c_str(), 44), 0);
        else
            std::remove(set.dir.file("kemdickp").c_str());
        Opened o(set.dir.path());
        // Unlike the fixed files, a missing or short kemdickp does not fail the open; its handle
        // and its three area numbers are simply -1.
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.fh.hKemdicKP, -1);
        EXPECT_EQ(o.fh.nKwkp1Hdl, -1);
        EXPECT_EQ(o.fh.nKwkp2Hdl, -1);
        EXPECT_EQ(o.fh.nKwkbiHdl, -1);
    }
}

TEST(OpenKemdic, SizeTableBeyondAddressableOffsetsIsRejected) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("dozure04"),
                        kemtest::HandHeader("v.3.00    ", {0x7FFFFFF0u, 0x100, 0, 0, 0, 0, 0, 0, 0, 0}));
    KEMFHDL fh{};
    EXPECT_EQ(OpenKokuWaIdx(&fh, dir.path().c_str()), -2);
    CloseKokuWaIdx(&fh);
}

TEST(OpenKemdic, AreasPastTheEndOfTheFileReadShort) {
    TempDir dir;
    kemtest::WriteBytes(dir.file("dozure04"),
                        kemtest::HandHeader("v.3.00    ", {0x1000, 0x1000, 0, 0, 0, 0, 0, 0, 0, 0}));
    KEMFHDL fh{};
    ASSERT_EQ(OpenKokuWaIdx(&fh, dir.path().c_str()), 1);
    char buf[8];
    // Filling buf with 'x' shows that a read beyond the data returns 1 but leaves the buffer
    // unchanged.
    std::memset(buf, 'x', sizeof buf);
    // 0x800 lies inside Wdh by its declared size, so the seek is accepted even though the file
    // holds no such bytes.
    EXPECT_EQ(SeekKemdic(AREA_WDH, 0x800, 0, &fh), 1);
    EXPECT_EQ(ReadKemdic(AREA_WDH, buf, 8, &fh), 1);
    EXPECT_EQ(std::string(buf, 8), "xxxxxxxx");
    EXPECT_EQ(CloseKokuWaIdx(&fh), 1);
}

TEST(OpenKemdic, GarbageFilesNeverCrashReads) {
    // A fixed seed makes the random files the same on every run.
    std::mt19937 rng(1234);
    for (int round = 0; round < 20; ++round) {
        SetDir set;
        for (int f = 0; f < DIC_COUNT; ++f) {
            std::vector<uint8_t> junk(rng() % 300);
            for (auto &b : junk)
                b = static_cast<uint8_t>(rng());
            // On even rounds, files longer than 40 bytes get a stamp that sorts after v.3.00, so
            // some pass the stamp check with a garbage size table.
            if (round % 2 == 0 && junk.size() > 40)
                std::memcpy(junk.data() + 30, "v.9.99    ", 10);
            kemtest::WriteBytes(set.dir.file(kDicFiles[f].lpszName), junk);
        }
        Opened o(set.dir.path());
        // A file is only accepted with a whole header and a current stamp.
        for (int f = 0; f < DIC_COUNT; ++f) {
            HFILE h;
            std::memcpy(&h, reinterpret_cast<char *>(&o.fh) + kDicFiles[f].nHandleField, 4);
            if (h == -1)
                continue;
            auto bytes = kemtest::ReadBytes(set.dir.file(kDicFiles[f].lpszName));
            // An accepted file must hold at least the 40-byte header and four bytes for each of
            // its sizes.
            EXPECT_GE(bytes.size(), 40u + 4u * static_cast<size_t>(kDicFiles[f].iSizes));
            if (kDicFiles[f].bStamped) {
                EXPECT_GE(std::string(reinterpret_cast<char *>(bytes.data()) + 30, 10),
                          std::string("v.3.00    "));
            }
        }
        // Reads anywhere in any area stay inside the file (ASan watches).
        for (LONG a = AREA_FIXED_FIRST; a <= AREA_FIXED_LAST; ++a) {
            char buf[64];
            // Reads are tried only after a seek that returned 1.
            for (LONG pos : {0, 2}) {
                if (SeekKemdic(a, 0, pos, &o.fh) == 1) {
                    EXPECT_EQ(ReadKemdic(a, buf, sizeof buf, &o.fh), 1);
                }
            }
        }
    }
}

TEST(CloseKemdic, HandlesThatWereNeverOpenedAreLeftAlone) {
    KEMFHDL fh;
    // Only the handle block before nWd1Hdl is filled, and 0xFF bytes make each 4-byte handle -1.
    std::memset(&fh, 0xFF, offsetof(KEMFHDL, nWd1Hdl)); // every handle -1
    EXPECT_EQ(CloseKemdic(&fh), 1);

    // A zero-filled table names descriptor 0; it is not the engine's to close.
    KEMFHDL zero{};
    // Handle 0 is refused with -1 instead of being closed, and the fcntl check confirms that
    // descriptor 0 is still open.
    EXPECT_EQ(CloseKemdic(&zero), -1);
    EXPECT_NE(fcntl(0, F_GETFD), -1);
}

TEST(CloseKemdic, ClosesEverythingOpened) {
    SetDir set;
    KEMFHDL fh{};
    ASSERT_EQ(OpenKemdic(&fh, set.dir.path().c_str()), 1);
    HFILE h = fh.hDozure04;
    EXPECT_EQ(CloseKemdic(&fh), 1);
    EXPECT_EQ(fh.hDozure04, h); // handles are not reset
    // The kept handle now names a closed file, so a seek through it returns -1.
    EXPECT_EQ(SeekKemdic(AREA_WD, 0, 0, &fh), -1);
    EXPECT_EQ(CloseKemdic(&fh), -1); // already closed
}
