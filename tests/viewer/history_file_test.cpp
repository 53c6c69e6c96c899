// The history file: short, long and hostile files load what they hold, and
// a save survives every injected fault with the previous file intact.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "fault_inject.h"
#include "history_file.h"
#include "viewer_fixture.h"

namespace {

// Each test gets a fresh profile directory under dicDir, and the history is cleared, so loads and
// saves only see the KEMHIS.DAT written by the test itself.
class HistoryFileTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        std::filesystem::create_directories(dicDir);
        // Prf.szPath is where the history file is read from and written to; snprintf cuts a
        // directory name that is too long instead of overrunning the buffer.
        std::snprintf(Prf.szPath, sizeof Prf.szPath, "%s", dicDir.c_str());
        std::memset(aHistoryList, 0, sizeof aHistoryList);
    }
    std::string File() const { return dicDir + "/KEMHIS.DAT"; }
};

// Builds one fixed-size history record: byte 0 holds the dictionary, the text starts at byte 1 and
// is cut to fit, and every byte after it holds fill.
std::string Record(unsigned char dic, const std::string &text, unsigned char fill = 0) {
    std::string r(HISTORY_RECORD, static_cast<char>(fill));
    r[0] = static_cast<char>(dic);
    std::memcpy(r.data() + 1, text.data(), std::min(text.size(), r.size() - 1));
    return r;
}

// Each case writes raw bytes as the file, loads it, and checks that the first `whole` records
// match the file byte for byte and that the slots after them stay zeroed; in "sixty records" only
// 50 of 60 load even with HisNoTime 99.
TEST_F(HistoryFileTest, ShortLongAndHostileFilesLoadWhatTheyHold) {
    struct Case {
        const char *what;
        std::string file;
        LONG count;         // HisNoTime
        int whole;          // records expected whole from the file
    };
    const std::string a = Record(0, "あい【愛】"), b = Record(2, "school");
    // Every byte is 0xFF, so the load cannot lean on a terminator or on a dictionary byte in
    // range.
    const std::string hostile = Record(0xFF, std::string(255, '\xFF'), 0xFF);
    std::string many;
    for (int i = 0; i < 60; ++i) many += Record(static_cast<unsigned char>(i), "x");
    const Case cases[] = {
        {"empty", "", 10, 0},
        {"one and a half", a + b.substr(0, 100), 10, 1},
        {"more than HisNoTime", a + b + a, 2, 2},
        {"sixty records, HisNoTime 99", many, 99, 50},
        {"no NUL anywhere", hostile + hostile, 10, 2},
    };
    for (const Case &c : cases) {
        // The list is cleared again for each case, so records from the case before cannot pass for
        // loaded ones.
        std::memset(aHistoryList, 0, sizeof aHistoryList);
        kemfault::Put(File(), c.file);
        Prf.iHisNoTime = c.count;
        LoadHistory();
        for (int i = 0; i < c.whole; ++i)
            EXPECT_EQ(std::memcmp(aHistoryList[i], c.file.data() + i * HISTORY_RECORD,
                                  HISTORY_RECORD), 0) << c.what << " record " << i;
        // Nothing past what HisNoTime and the file allow.
        for (int i = c.whole + 1; i < HISTORY_MAX; ++i)
            EXPECT_EQ(aHistoryList[i][0], 0) << c.what << " record " << i;
    }
}

TEST_F(HistoryFileTest, ASaveKeepsThePreviousFileOnEveryFault) {
    Prf.iHisNoTime = 3;
    const std::string old = Record(0, "あい【愛】") + Record(1, "がっこう【学校】") +
                            Record(2, "school");
    // The second lambda puts three new records in the list for SaveHistory to write; the old three
    // records are what each faulted save must leave on disk.
    kemfault::Writer w{File(), old, [] { return SaveHistory(); }, [] {
        for (int i = 0; i < 3; ++i) {
            std::memset(aHistoryList[i], 0, HISTORY_RECORD);
            aHistoryList[i][0] = static_cast<unsigned char>(4);
            aHistoryList[i][1] = static_cast<unsigned char>(0x88 + i);
            aHistoryList[i][2] = 0x9F;
        }
    }};
    // EveryFault runs the save against each injected fault in turn, and the test needs at least
    // five of them to have been tried.
    EXPECT_GE(kemfault::EveryFault(w), 5);
    // The saved file holds exactly HisNoTime records.
    EXPECT_EQ(std::filesystem::file_size(File()), 3u * HISTORY_RECORD);
}

}  // namespace
