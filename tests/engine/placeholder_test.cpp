// A one-byte meaning code without a character keeps its place in Kokugo and
// Waei texts as the pair 0xFF 0xFF, and kemlook shows that pair as 〓.
#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "run_tool.h"

using kemtest::Sjis;

namespace {

// \x80 and \x7F have no character in the meaning code; \1 ends a Kokugo
// sentence and has none either.
const char kSource[] =
    "あか\t赤\t\t赤い\\x80色\\1とても\tred\\x80ish\\1\n"
    "あお\t青\t\t空の\\x7F色。\tblue\n";

struct PlaceholderSet : kemtest::KokuwaSet {
    PlaceholderSet() : KokuwaSet(kSource) {}
};

const std::string kPair = "\xFF\xFF";

} // namespace

TEST(Placeholder, KokugoAndWaeiTextsKeepIt) {
    PlaceholderSet set;
    struct Case {
        LONG dic;
        const char *reading;
        std::string text;
    } const cases[] = {
        // Kokugo: start glyph; \1 ends the sentence and leaves its pair.
        {0, "あか", "\xF9\x4F" + Sjis("赤い") + kPair + Sjis("色。") + kPair + Sjis("とても。")},
        {0, "あお", "\xF9\x4F" + Sjis("空の") + kPair + Sjis("色。")},
        // Waei (English half width): code 1 is a code without a character.
        {1, "あか", "\xF9\x5E" "red" + kPair + "ish" + kPair},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.reading) + (c.dic ? " waei" : " kokugo"));
        JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        jd.nDicFlg = c.dic;
        jd.nEngSizeFlg = 1;
        std::string w = Sjis(c.reading);
        std::memcpy(jd.szSrchBuf, w.data(), w.size());
        ASSERT_EQ(SrchKokuWa(&jd, &set.fh), KEM_OK);
        EXPECT_EQ(std::string(jd.szIBuf), c.text);
    }
}

#ifdef KEMLOOK_PATH
TEST(Placeholder, KemlookShowsItThroughTheSharedMapping) {
    PlaceholderSet set;
    kemtest::ToolRun r = kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir " +
                                          set.dir.path() + " --dic koku あか");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("赤い〓色。〓とても。"), std::string::npos) << r.out;
    r = kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir " + set.dir.path() +
                         " --dic waei あか");
    EXPECT_NE(r.out.find("red〓ish〓"), std::string::npos) << r.out;
}
#endif
