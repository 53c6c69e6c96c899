// The EDICT importer on a small EUC-JP sample (tests/data/edict, written
// with iconv from edict_sample.utf8 plus one line of broken EUC-JP), and the
// line parser on its own.
#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "edict_import.h"
#include "edict_line.h"
#include "kemwsub.h"
#include "kokuwa_compiler.h"

using kemc::Reject;

TEST(EdictLine, Layouts) {
    struct Case {
        const char *line;
        bool ok;
        const char *word, *reading;
        std::vector<std::string> glosses;
    };
    const Case cases[] = {
        {"猫 [ねこ] /(n) cat/(P)/", true, "猫", "ねこ", {"(n) cat"}},
        {"ねこ /(n) cat/ /EntL1X/", true, "ねこ", "", {"(n) cat"}},
        {"猫 [ねこ] /(n) cat/\r", true, "猫", "ねこ", {"(n) cat"}},
        {"猫 [ねこ] /(n) cat", false, "", "", {}},        // no closing slash
        {"猫 [ねこ /(n) cat/", false, "", "", {}},         // unclosed bracket
        {"猫 [] /(n) cat/", false, "", "", {}},
        {"猫;ネコ [ねこ] /(n) cat/", false, "", "", {}},   // ';' separates notations
        {" /(n) nothing/", false, "", "", {}},
        {"/", false, "", "", {}},
        {"", false, "", "", {}},
    };
    for (const Case &c : cases) {
        kemedict::EdictEntry e;
        ASSERT_EQ(kemedict::ParseEdictLine(c.line, e), c.ok) << c.line;
        if (!c.ok)
            continue;
        EXPECT_EQ(e.word, c.word);
        EXPECT_EQ(e.reading, c.reading);
        EXPECT_EQ(e.glosses, c.glosses) << c.line;
    }
}

TEST(EdictImport, SampleFile) {
    std::string euc;
    ASSERT_TRUE(kemc::ReadWholeFile(KEM_TEST_DATA "/edict/edict_sample", euc));
    std::string source;
    kemedict::EdictReport r;
    kemedict::ImportEdict(euc, source, r);
    EXPECT_EQ(source,
              "# Converted from EDICT (EUC-JP) by edict2kks.\n"
              "ねこ\t猫\t\t(n) cat\t(n) cat\n"
              "いぬ\t犬\t\t(n) dog\t(n) dog\n"
              "ありがとう\t\t\t(int) thank you; thanks\t(int) thank you; thanks\n"
              "コーヒー\t\t\t(n) coffee\t(n) coffee\n"
              "なま\t生\t\t(adj-no) raw; draft ［beer］ ｛on tap｝｜cask\t"
              "(adj-no) raw; draft ［beer］ ｛on tap｝｜cask\n"
              "えん\t円\t\t(n) yen; \\\\ sign\t(n) yen; \\\\ sign\n"
              "ながなが\t長々\t\t(adv) at great length\t(adv) at great length\n");
    EXPECT_EQ(r.iLines, 14u);  // the header entry is not counted
    EXPECT_EQ(r.iWritten, 7u);
    EXPECT_EQ(r.iBadEncoding, 1u);
    EXPECT_EQ(r.iMalformed, 1u);
    EXPECT_EQ(r.iNoGloss, 1u);
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::BadReading)], 1u);      // ゐる
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::ReadingTooLong)], 1u);
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::NotShiftJis)], 1u);     // 丂
    EXPECT_EQ(r.rejected[static_cast<size_t>(Reject::KokugoTooLong)], 1u);

    // Everything written compiles, and no gloss bracket became a line break.
    kemc::DicSet set;
    kemc::KokuWaReport report;
    std::string error;
    ASSERT_TRUE(kemc::CompileKokuWa(source, set, report, error)) << error;
    EXPECT_EQ(report.counts.iHeadwords, 7u);
    EXPECT_EQ(report.counts.iWaei, 7u);
    EXPECT_EQ(report.iRepeatForms, 1u);  // 長々 also as 長長
    size_t skipped = 0;
    for (size_t n : report.rejected)
        skipped += n;
    EXPECT_EQ(skipped, 0u);
    const kemc::Bytes &waei = set.areas.at(AREA_WAEI);
    for (uint8_t b : {uint8_t{'['}, uint8_t{'{'}, uint8_t{'|'}})
        EXPECT_EQ(std::count(waei.begin(), waei.end(), b), 0) << b;
}

TEST(EdictImport, CorruptInputIsCountedNotFatal) {
    // Bytes that matter to EDICT lines and to EUC-JP (lead bytes without
    // partners, the 3-byte and half-width prefixes), in random order.
    const char pieces[] = {' ', '/', '[', ']', '(', 'P', ')', ';', 'a', '\\', '\t', '\r',
                           '\n', '\xA4', '\xA2', '\xAB', '\x8F', '\x8E', '\xB0', '\xFF'};
    std::mt19937 rng(11);
    std::string text;
    for (int i = 0; i < 60000; ++i)
        text += pieces[rng() % sizeof pieces];
    std::string source;
    kemedict::EdictReport r;
    kemedict::ImportEdict(text, source, r);
    size_t skipped = r.iBadEncoding + r.iMalformed + r.iNoGloss;
    for (size_t n : r.rejected)
        skipped += n;
    EXPECT_EQ(r.iWritten + skipped, r.iLines);
    kemc::KokuWaReport report;
    const auto entries = kemc::ParseSource(source, report);
    EXPECT_EQ(entries.size(), r.iWritten);
}
