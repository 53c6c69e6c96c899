// The tool bar as a listener meets it: a named tool bar whose "逆" buttons
// say which dictionary they search in reverse, option buttons included.
#include "kpa11y.h"
#include "viewer_fixture.h"

namespace {

std::string NameOf(int id) {
    char buf[128];
    WinQueryAccessibleName(WinWindowFromID(hwndToolBar, id), sizeof buf, buf);
    return buf;
}

TEST_F(ViewerTest, EveryReverseButtonNamesTheDictionaryItReverses) {
    StartNormally("[オプション辞書]\nOptionName2=英辞郎\n");
    char bar[64];
    WinQueryAccessibleName(hwndToolBar, sizeof bar, bar);
    EXPECT_STREQ(bar, "辞書ツールバー");
    const struct { int id; const char *name; } cases[] = {
        {1002, "国語 逆引き"}, {1004, "和英 逆引き"}, {1006, "英和 逆引き"},
        {1007, "英熟語"},      {1010, "OPT1 逆引き"}, {1011, "英辞郎"},
        {1012, "英辞郎 逆引き"}, {1016, "OPT4 逆引き"}, {1001, "国語"},
    };
    for (const auto &c : cases) EXPECT_EQ(NameOf(c.id), c.name) << c.id;
}

}  // namespace
