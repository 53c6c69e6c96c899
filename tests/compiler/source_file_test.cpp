// The compilers read a source file line by line instead of whole: the
// files they write must be the ones the same text compiles to in memory,
// whatever the text's line ends, byte order mark and last line.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "eiwa_areas.h"
#include "kokuwa_compiler.h"
#include "option_writer.h"
#include "temp_dir.h"

namespace {

std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The same lines with the ends a source may have: LF, CRLF, a byte order
// mark first, no line end after the last line, blank lines between.
std::string Variant(const std::string &lines, int kind) {
    std::string out = kind == 2 ? "\xEF\xBB\xBF" : "";
    for (size_t at = 0; at < lines.size();) {
        size_t end = lines.find('\n', at);
        out.append(lines, at, end - at);
        out += kind == 1 ? "\r\n" : kind == 4 ? "\n\n" : "\n";
        at = end + 1;
    }
    if (kind == 3)
        out.pop_back();
    return out;
}

const char kKokuWa[] = "がっこう\t学校\t\t学ぶ所。\tschool\n"
                       "ひとびと\t人々\t\t多くの人。\tpeople\n"
                       "#comment\n"
                       "bad line\n"
                       "かみ\t紙\t\tpaper\tpaper\n";

const char kOption[] = "いぬ\t犬\tdog\n"
                       "ねこ\t猫;ネコ\tcat|pet\n"
                       "#comment\n"
                       "broken\n";

// Only the Japanese source skips a byte order mark; the others take it as
// part of their first line, which here is a comment.
const char kEiwa[] = "# English\n"
                     "E\tschool\t{pos 1}学校\n"
                     "D\tschools\tschool\n"
                     "I\ttake care\t気をつける\n"
                     "X\tnothing\n";

} // namespace

TEST(SourceFile, EachCompilerWritesWhatTheTextCompilesTo) {
    kemtest::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        std::string error;

        const std::string koku = Variant(kKokuWa, kind);
        Write(dir.file("k.kks"), koku);
        kemc::DicSet fromText, fromFile;
        kemc::KokuWaReport textReport, fileReport;
        ASSERT_TRUE(kemc::CompileKokuWa(koku, fromText, textReport, error)) << error;
        ASSERT_TRUE(kemc::CompileKokuWaFile(dir.file("k.kks"), fromFile, fileReport, error)) << error;
        EXPECT_EQ(fromText.areas, fromFile.areas);
        EXPECT_EQ(textReport.iLines, fileReport.iLines);
        EXPECT_EQ(textReport.counts.iHeadwords, 3u);
        EXPECT_EQ(textReport.rejected, fileReport.rejected);

        const std::string opt = Variant(kOption, kind);
        Write(dir.file("o.txt"), opt);
        kemc::OptReport optText, optFile;
        ASSERT_TRUE(kemc::CompileOption(opt, dir.file("text.opt"), optText, error)) << error;
        ASSERT_TRUE(kemc::CompileOptionFile(dir.file("o.txt"), dir.file("file.opt"), optFile, error))
            << error;
        EXPECT_EQ(Slurp(dir.file("text.opt")), Slurp(dir.file("file.opt")));
        EXPECT_EQ(optText.iEntries, optFile.iEntries);
        EXPECT_EQ(optText.iLines, optFile.iLines);

        const std::string eiwa = Variant(kEiwa, kind);
        Write(dir.file("e.src"), eiwa);
        std::filesystem::create_directories(dir.file("text"));
        std::filesystem::create_directories(dir.file("file"));
        kemc::EiwaSource srcText, srcFile;
        kemc::EiwaCounts countsText, countsFile;
        ASSERT_TRUE(kemc::CompileEiwa(eiwa, dir.file("text"), srcText, countsText, error)) << error;
        ASSERT_TRUE(kemc::CompileEiwaFile(dir.file("e.src"), dir.file("file"), srcFile, countsFile, error))
            << error;
        EXPECT_EQ(Slurp(dir.file("text/kemdic05")), Slurp(dir.file("file/kemdic05")));
        EXPECT_EQ(srcText.iLines, srcFile.iLines);
        EXPECT_EQ(srcText.rejected, srcFile.rejected);
        EXPECT_EQ(countsText.iEntries, 1u);
    }
}

TEST(SourceFile, AMissingSourceIsAnErrorAndWritesNothing) {
    kemtest::TempDir dir;
    std::string error;
    kemc::DicSet set;
    kemc::KokuWaReport kr;
    EXPECT_FALSE(kemc::CompileKokuWaFile(dir.file("none"), set, kr, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    kemc::OptReport orep;
    error.clear();
    EXPECT_FALSE(kemc::CompileOptionFile(dir.file("none"), dir.file("x.opt"), orep, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.opt")));
    kemc::EiwaSource src;
    kemc::EiwaCounts counts;
    error.clear();
    EXPECT_FALSE(kemc::CompileEiwaFile(dir.file("none"), dir.path(), src, counts, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("kemdic05")));
}
