// Private profiles: readable text, defaults for bad data, atomic writes.
#include <dirent.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kpprf.h"
#include "fault_inject.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kem-prf-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "KEMOS2.INI").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteFile(const std::string &bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadFile() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Query(HINI h, const char *app, const char *key, int size = 260) {
        std::vector<char> buf(static_cast<size_t>(size) + 8, 'X');
        PrfQueryProfileString(h, app, key, "DEF", buf.data(), size);
        return buf.data();
    }
    fs::path dir;
    std::string path;
};

TEST_F(ProfileTest, WrittenValuesReadBackAndFileIsUtf8Text) {
    HINI h = PrfOpenProfile(path.c_str());
    ASSERT_TRUE(PrfWriteProfileString(h, "辞書位置", "Path", "/home/u/KEM"));
    ASSERT_TRUE(PrfWriteProfileString(h, "漢字コード", "Code", "区  点"));
    ASSERT_TRUE(PrfWriteProfileString(h, "辞書位置", "Extra", "1"));
    PrfCloseProfile(h);
    std::string text = ReadFile();
    EXPECT_NE(text.find("[\xE8\xBE\x9E\xE6\x9B\xB8\xE4\xBD\x8D\xE7\xBD\xAE]\nPath=/home/u/KEM\nExtra=1\n"),
              std::string::npos) << text;  // "[辞書位置]" in UTF-8, new key in its section
    h = PrfOpenProfile(path.c_str());
    EXPECT_EQ(Query(h, "辞書位置", "Path"), "/home/u/KEM");
    EXPECT_EQ(Query(h, "漢字コード", "Code"), "区  点");
    EXPECT_EQ(Query(h, "漢字コード", "code"), "DEF");  // names are case-sensitive
    PrfCloseProfile(h);
    // Nothing but the profile is left in the directory.
    int files = 0;
    for (auto &e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileTest, CommentsAndUnknownKeysSurviveAWrite) {
    WriteFile("# mine\n[win]\nWinLeft=5\nUnknown=x\n; also mine\n");
    HINI h = PrfOpenProfile(path.c_str());
    ASSERT_TRUE(PrfWriteProfileString(h, "win", "WinLeft", "7"));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), "# mine\n[win]\nWinLeft=7\nUnknown=x\n; also mine\n");
}

TEST_F(ProfileTest, MissingEmptyAndGarbageFilesGiveDefaults) {
    const std::string contents[] = {"", "\n\n", "no sections at all\n=x\n",
                                    std::string("\0\0\xFF[", 4), "[辞書位置"};
    HINI h = PrfOpenProfile(path.c_str());  // missing file
    EXPECT_EQ(Query(h, "辞書位置", "Path"), "DEF");
    PrfCloseProfile(h);
    for (const std::string &c : contents) {
        WriteFile(c);
        h = PrfOpenProfile(path.c_str());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(Query(h, "辞書位置", "Path"), "DEF") << c;
        EXPECT_EQ(PrfQueryProfileInt(h, "ウィンドウ位置", "WinLeft", 42), 42);
        PrfCloseProfile(h);
    }
}

TEST_F(ProfileTest, IntegersOutsideTheRangeOrNotNumbersGiveTheDefault) {
    struct { const char *text; LONG want; } cases[] = {
        {"0", 0}, {"796", 796}, {"-20", -20}, {" 12 ", 12}, {"+3", 3},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", -1}, {"99999999999999999999", -1}, {"12abc", -1},
        {"abc", -1}, {"", -1}, {"-", -1}, {"1.5", -1},
    };
    std::string text = "[a]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].text + "\n";
    WriteFile(text);
    HINI h = PrfOpenProfile(path.c_str());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(PrfQueryProfileInt(h, "a", ("k" + std::to_string(i)).c_str(), -1),
                  cases[i].want) << cases[i].text;
    PrfCloseProfile(h);
}

TEST_F(ProfileTest, OverlongValuesAreCutAtACharacterBoundary) {
    std::string longValue(5000, 'x');
    WriteFile("[a]\nlong=" + longValue + "\nkana=ああああ\n");
    HINI h = PrfOpenProfile(path.c_str());
    EXPECT_EQ(Query(h, "a", "long", 64), std::string(63, 'x'));
    // 5 bytes of room: two whole characters, never half of the third.
    EXPECT_EQ(Query(h, "a", "kana", 6), "ああ");
    PrfCloseProfile(h);
}

TEST_F(ProfileTest, ShiftJisProfilesFromOlderToolsAreRead) {
    WriteFile("[辞書位置]\r\nPath=C:\\KEM\r\n");  // this file's literals are Shift-JIS
    HINI h = PrfOpenProfile(path.c_str());
    EXPECT_EQ(Query(h, "辞書位置", "Path"), "C:\\KEM");
    // and written back as UTF-8 from then on
    ASSERT_TRUE(PrfWriteProfileString(h, "a", "k", "v"));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), "[\xE8\xBE\x9E\xE6\x9B\xB8\xE4\xBD\x8D\xE7\xBD\xAE]\nPath=C:\\KEM\n[a]\nk=v\n");
}

TEST_F(ProfileTest, ValuesStayOnOneLineAndDeletingRemovesTheKey) {
    HINI h = PrfOpenProfile(path.c_str());
    ASSERT_TRUE(PrfWriteProfileString(h, "a", "k", "one\ntwo"));
    ASSERT_TRUE(PrfWriteProfileString(h, "a", "gone", "1"));
    ASSERT_TRUE(PrfWriteProfileString(h, "a", "gone", nullptr));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), "[a]\nk=one two\n");
}

TEST_F(ProfileTest, AWriteThatCannotHappenIsReported) {
    WriteFile("[a]\nk=old\n");
    HINI h = PrfOpenProfile(path.c_str());
    fs::remove_all(dir);  // nowhere to put the temporary file
    EXPECT_FALSE(PrfWriteProfileString(h, "a", "k", "new"));
    PrfCloseProfile(h);
    fs::create_directories(dir);
    // Bad arguments are refused rather than written.
    h = PrfOpenProfile(path.c_str());
    EXPECT_FALSE(PrfWriteProfileString(h, "", "k", "v"));
    EXPECT_FALSE(PrfWriteProfileString(h, "a", nullptr, "v"));
    PrfCloseProfile(h);
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace

namespace {

// "[辞書位置]" and "[漢字コード]" in UTF-8.
const std::string kJishoU8 = "[\xE8\xBE\x9E\xE6\x9B\xB8\xE4\xBD\x8D\xE7\xBD\xAE]";
const std::string kKanjiU8 = "[\xE6\xBC\xA2\xE5\xAD\x97\xE3\x82\xB3\xE3\x83\xBC\xE3\x83\x89]";

// One stray byte that is not UTF-8 costs at most its own line: the rest of
// the UTF-8 profile reads, and a write changes only the line it sets.
TEST_F(ProfileTest, AStrayByteCostsOnlyItsLine) {
    struct Case {
        const char *what;
        std::string stray;     // a line that is not valid UTF-8
        const char *aplName;   // what AplName then reads
    };
    const Case cases[] = {
        {"Latin-1 comment", "# caf\xE9 au lait", "DEF"},
        {"Latin-1 value", "AplName=Caf\xE9", "DEF"},
        {"lone continuation", "AplName=\x80\x80", "DEF"},
        // Bytes that happen to be Shift-JIS: read as such, still kept.
        {"Shift-JIS value", "AplName=\x83\x65\x83\x58\x83\x67", "テスト"},
    };
    for (const Case &c : cases) {
        const std::string before = kJishoU8 + "\nPath=/home/u/KEM\n" + c.stray + "\n" +
                                   kKanjiU8 + "\nCode=\xEF\xBC\xAA\xEF\xBC\xA9\xEF\xBC\xB3\n";
        WriteFile(before);
        HINI h = PrfOpenProfile(path.c_str());
        EXPECT_EQ(Query(h, "辞書位置", "Path"), "/home/u/KEM") << c.what;
        EXPECT_EQ(Query(h, "辞書位置", "AplName"), c.aplName) << c.what;
        EXPECT_EQ(Query(h, "漢字コード", "Code"), "ＪＩＳ") << c.what;
        ASSERT_TRUE(PrfWriteProfileString(h, "漢字コード", "Code", "区  点")) << c.what;
        PrfCloseProfile(h);
        // Only the line written changed; the stray bytes are untouched.
        EXPECT_EQ(ReadFile(), kJishoU8 + "\nPath=/home/u/KEM\n" + c.stray + "\n" + kKanjiU8 +
                                  "\nCode=\xE5\x8C\xBA  \xE7\x82\xB9\n") << c.what;
    }
}

// A section header that decodes in neither encoding ends the section before
// it: its keys are not taken for those of the section above.
TEST_F(ProfileTest, KeysUnderAnUnreadableSectionBelongToNone) {
    WriteFile(kJishoU8 + "\nPath=/a\n[\xFF\xFE]\nPath=/b\n");
    HINI h = PrfOpenProfile(path.c_str());
    EXPECT_EQ(Query(h, "辞書位置", "Path"), "/a");
    PrfCloseProfile(h);
}

// Writing back the value a line already holds keeps the line as the user
// wrote it, even where Shift-JIS cannot hold it (é reads as a substitute).
TEST_F(ProfileTest, RewritingTheSameValueKeepsTheLine) {
    const std::string before = "[a]\nname=Caf\xC3\xA9\n";
    WriteFile(before);
    HINI h = PrfOpenProfile(path.c_str());
    std::string read = Query(h, "a", "name");
    EXPECT_TRUE(PrfWriteProfileString(h, "a", "name", read.c_str()));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), before);
}

// A profile that could not be read in full is never written: the write
// would lose what was not read.
TEST_F(ProfileTest, AProfileNotReadInFullIsNeverWritten) {
    std::string big = "[a]\nk=v\n# " + std::string((1 << 20) + 10, 'x') + "\n";
    WriteFile(big);
    HINI h = PrfOpenProfile(path.c_str());
    EXPECT_EQ(Query(h, "a", "k"), "v");
    EXPECT_FALSE(PrfWriteProfileString(h, "a", "k", "w"));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), big);

    if (geteuid() != 0) {  // root reads everything
        WriteFile("[a]\nk=v\n");
        fs::permissions(path, fs::perms::owner_write);
        h = PrfOpenProfile(path.c_str());
        EXPECT_FALSE(PrfWriteProfileString(h, "a", "k", "w"));
        PrfCloseProfile(h);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(), "[a]\nk=v\n");
    }
    // A directory where the profile should be cannot be read either.
    fs::remove(path);
    fs::create_directories(path);
    h = PrfOpenProfile(path.c_str());
    EXPECT_FALSE(PrfWriteProfileString(h, "a", "k", "w"));
    PrfCloseProfile(h);
    EXPECT_TRUE(fs::is_directory(path));
}

// Every step of a profile write survives a failing write, a short write, a
// full disk and a kill.
TEST_F(ProfileTest, EveryInjectedFaultKeepsThePreviousProfile) {
    kemfault::Writer w{path, kJishoU8 + "\nPath=/home/u/KEM\n# caf\xE9\n", [&] {
        HINI h = PrfOpenProfile(path.c_str());
        bool ok = PrfWriteProfileString(h, "辞書位置", "Path", "/srv/kem");
        PrfCloseProfile(h);
        return ok;
    }};
    EXPECT_GE(kemfault::EveryFault(w), 5);
}

}  // namespace

namespace {

// Unchanged lines keep their line ends, a stray CR included, so that only
// the line written differs (found by fuzzing: one CR of "\r\r\n" was lost).
TEST_F(ProfileTest, UnchangedLinesKeepTheirLineEnds) {
    WriteFile("[a]\r\nk=v\r\nodd=x\r\r\n");
    HINI h = PrfOpenProfile(path.c_str());
    ASSERT_TRUE(PrfWriteProfileString(h, "a", "k", "w"));
    PrfCloseProfile(h);
    EXPECT_EQ(ReadFile(), "[a]\r\nk=w\nodd=x\r\r\n");
}

}  // namespace
