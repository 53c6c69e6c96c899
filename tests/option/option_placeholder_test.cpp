// A one-byte meaning code without a character keeps its place in a
// packaged dictionary's meaning, in the entry and in the list excerpt, as
// the pair 0xFF 0xFF; kemlook shows it as 〓.
#include "hand_opt.h"
#include "option_fixture.h"
#include "run_tool.h"

using opttest::OptionTest;
using opttest::Sj;

namespace {

// いぬ: "d", a code without a character, "og", a line break, "x".
opttest::ByteVec PlaceholderImage() {
    opttest::HandAreas a = opttest::HandInu();
    a.imi = {0x00, 0x08, 'd', 0x80, 'o', 'g', 0x81, 0x62, 'x', 0x7F};
    return opttest::HandImage(a);
}

} // namespace

TEST_F(OptionTest, PackagedMeaningKeepsThePlaceholder) {
    opttest::ByteVec image = PlaceholderImage();
    opttest::WriteFile(Path("h.opt"), std::string(image.begin(), image.end()));
    Open({"h.opt"});
    const std::string pair = "\xFF\xFF";
    struct Case {
        LONG eng;
        std::string entry;
        std::string line;
    } const cases[] = {
        {1, "d" + pair + "og\r\nx" + pair, Sj("いぬ") + "\x81\x40" "d" + pair + "ogx" + pair},
        {0, Sj("ｄ") + pair + Sj("ｏｇ") + "\r\n" + Sj("ｘ") + pair,
         Sj("いぬ　ｄ") + pair + Sj("ｏｇｘ") + pair},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eng);
        ODATA od;
        ASSERT_EQ(Search(od, 1, "いぬ", 0, c.eng), KEM_OK);
        EXPECT_EQ(std::string(od.szIBuf), c.entry);
        LISTDATA list{};
        list.nModeFlg = KEM_LIST_FIRST;
        list.nDispFlg = 1;
        list.iMaxLine = 1;
        ASSERT_EQ(ListOption(&od, &list, &fh_), KEM_OK);
        EXPECT_EQ(std::string(list.aszBuf[0]), c.line);
    }
}

#ifdef KEMLOOK_PATH
TEST_F(OptionTest, KemlookShowsThePlaceholder) {
    opttest::ByteVec image = PlaceholderImage();
    opttest::WriteFile(Path("h.opt"), std::string(image.begin(), image.end()));
    kemtest::ToolRun r = kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir " + dir_ +
                                          " --opt1 h.opt --dic opt1 いぬ");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("d〓og"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("x〓"), std::string::npos) << r.out;
}
#endif
