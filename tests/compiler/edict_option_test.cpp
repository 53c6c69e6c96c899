// EDICT lines in the packaged option dictionary source format.
#include <gtest/gtest.h>
#include <iconv.h>

#include "edict_import.h"
#include "edict_line.h"
#include "option_source.h"

// Each EDICT line is turned into an option source line, and that line must parse back with no
// rejection, so the writer and the option parser are checked against each other.
TEST(EdictOption, SourceLines) {
    struct Case {
        const char *edict, *want;
    };
    // Tags such as (P) and EntL are dropped, several glosses are joined with "; ", and a '|' in a
    // gloss becomes the full-width ／.
    const Case cases[] = {
        {"犬 [いぬ] /(n) dog/(P)/EntL1234/", "いぬ\t犬\t(n) dog"},
        {"いぬ /(v5n) to go home/to leave/", "いぬ\t\t(v5n) to go home; to leave"},
        {"犬 [いぬ] /a|b/", "いぬ\t犬\ta／b"},
    };
    for (const Case &c : cases) {
        kemedict::EdictEntry e;
        ASSERT_TRUE(kemedict::ParseEdictLine(c.edict, e)) << c.edict;
        const std::string line = kemedict::OptSourceLine(e);
        EXPECT_EQ(line, c.want);
        kemc::OptEntry parsed;
        EXPECT_EQ(kemc::ParseOptLine(line, parsed), kemc::OptReject::None) << line;
    }
}

TEST(EdictOption, ImportKeepsOnlyStorableLines) {
    // Header line, two entries, one whose reading has nothing searchable.
    const std::string utf8 = "header /x/\n犬 [いぬ] /dog/\n猫 [ねこ] /cat/\n〇 [〇] /zero/\n";
    // EUC-JP of the text above.
    std::string euc;
    {
        iconv_t cd = iconv_open("EUC-JP", "UTF-8");
        // The input is copied because iconv advances the pointers it is given and needs writable
        // input.
        std::string in = utf8, out(in.size() * 2, '\0');
        char *pi = in.data(), *po = out.data();
        size_t ni = in.size(), no = out.size();
        ASSERT_NE(iconv(cd, &pi, &ni, &po, &no), static_cast<size_t>(-1));
        iconv_close(cd);
        // After the call, iconv leaves in no the buffer space still unused, so subtracting it
        // keeps only the converted bytes.
        out.resize(out.size() - no);
        euc = out;
    }
    std::string source;
    kemedict::EdictReport report;
    // The final true selects the option source format, whose rejections are counted in
    // optRejected.
    kemedict::ImportEdict(euc, source, report, true);
    // The header line is not counted, so three lines remain; 〇 is rejected as BadHeadword, leaving
    // two written.
    EXPECT_EQ(report.iLines, 3u);
    EXPECT_EQ(report.iWritten, 2u);
    EXPECT_EQ(report.optRejected[static_cast<size_t>(kemc::OptReject::BadHeadword)], 1u);
    EXPECT_NE(source.find("いぬ\t犬\tdog\n"), std::string::npos);
    EXPECT_NE(source.find("ねこ\t猫\tcat\n"), std::string::npos);
}
