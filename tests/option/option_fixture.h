// Option dictionary test fixtures: user dictionaries built by the builder
// (check, sort, build), packaged dictionaries built by the compiler, and
// helpers to open them and run searches.
#ifndef KEM_TESTS_OPTION_OPTION_FIXTURE_H
#define KEM_TESTS_OPTION_OPTION_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kemdll.h"
#include "kemwsub.h"
#include "kemmask.h"
#include "kemudos2.h"
#include "option_writer.h"
#include "files.h"
#include "sjis_literal.h"
#include "temp_dir_test.h"

namespace opttest {

using kemtest::ReadFile;
using kemtest::Sj;
using kemtest::WriteFile;

// A private directory per test, also its current directory (the builder's
// sort writes work files there).
class OptionTest : public kemtest::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        dir_ = m_sDir;
    }
    void TearDown() override {
        if (opened_)
            CloseKemdic(&fh_);
        TempDirTest::TearDown();
    }

    // Builds a user dictionary from UTF-8 lines "headword＠meaning" through
    // the builder's own steps.
    void BuildUsr(const std::string &name, const std::vector<std::string> &lines) {
        std::string text;
        for (const std::string &l : lines)
            text += Sj(l) + "\n";
        WriteFile(Path("in.txt"), text);
        ASSERT_EQ(TextCheck(Path("in.txt").c_str(), "", Path("text.@@s").c_str(),
                            Path("errtext.err").c_str()), 0);
        ASSERT_EQ(TextSort(Path("text.@@s").c_str(), Path("sin.@@s").c_str()), 0);
        ASSERT_EQ(UserMake(Path("sin.@@s").c_str(), Path("no1.@@s").c_str(),
                           Path("midasi.@@s").c_str(), Path("imi.@@s").c_str(),
                           Path(name).c_str()), 0);
    }

    // Builds a packaged dictionary from source lines (UTF-8).
    void BuildOpt(const std::string &name, const std::vector<std::string> &lines) {
        std::string text;
        for (const std::string &l : lines)
            text += l + "\n";
        kemc::OptReport report;
        std::string error;
        ASSERT_TRUE(kemc::CompileOption(text, Path(name), report, error)) << error;
        ASSERT_EQ(report.iEntries, lines.size());
    }

    // Opens option dictionaries by file name in slots 1-4 ("" = none) with
    // OpenOption, as OpenKemdic does for each configured name.
    void Open(const std::vector<std::string> &names) {
        std::memset(&fh_, 0, sizeof fh_);
        char *slots[] = {fh_.szOpt1Name, fh_.szOpt2Name, fh_.szOpt3Name, fh_.szOpt4Name};
        for (size_t i = 0; i < 4; ++i) {
            fh_.hKemOption[i] = -1;
            if (i < names.size() && !names[i].empty()) {
                std::strcpy(slots[i], names[i].c_str());
                ASSERT_EQ(OpenOption(&fh_, Path(names[i]).c_str(), static_cast<LONG>(i + 1)), 1)
                    << names[i];
            }
        }
        opened_ = true;
    }

    // Runs mode 0 on dictionary n with a UTF-8 word.
    LONG Search(ODATA &od, LONG n, const std::string &word, LONG dir = 0, LONG eng = 0) {
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = n;
        od.nDirectFlg = dir;
        od.nEngSizeFlg = eng;
        std::string s = Sj(word);
        std::memcpy(od.szSrchBuf, s.data(), std::min(s.size(), sizeof od.szSrchBuf - 1));
        return SrchOption(&od, &fh_);
    }
    LONG Step(ODATA &od, LONG mode) {
        od.nModeFlg = mode;
        return SrchOption(&od, &fh_);
    }

    KEMFHDL fh_{};
    bool opened_ = false;
    std::string dir_;
};

} // namespace opttest

#endif
