// A new user's session from start to end: a dictionary made from nothing
// with the add dialog, one entry corrected, one deleted, the whole exported
// as a text, a UTF-8 text of a few hundred lines registered into it, and the
// words then found by the look-up tool as option dictionary 1.
#include <cstdio>

#include "maint_fixture.h"
#include "run_tool.h"

#ifdef KEMLOOK_PATH
namespace {

std::string U8(const char8_t *s) { return reinterpret_cast<const char *>(s); }

// Two hiragana (UTF-8) per line, "＠", a meaning.
std::string Utf8Text(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) {
        char32_t a = U'ぁ' + static_cast<char32_t>(i / 80), b = U'ぁ' + static_cast<char32_t>(i % 80);
        for (char32_t c : {a, b}) {
            t += static_cast<char>(0xE0 | (c >> 12));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (c & 0x3F));
        }
        t += U8(u8"＠一括で登録した言葉") + std::to_string(i) + "\n";
    }
    return t;
}

std::string Look(const std::string &dicDir, const std::string &word) {
    return kemtest::RunTool(std::string(KEMLOOK_PATH) + " --dir '" + dicDir +
                            "' --opt1 mydic.usr --dic opt1 '" + word + "'")
        .out;
}

TEST_F(MaintTest, ANewUsersSessionEndsInTheLookUpTool) {
    Start();
    Choose("mydic.usr");
    ASSERT_NE(hwndJadd, nullptr);
    struct { const char *midasi, *imi; } add[] = {
        {"ねこ", "家で飼われる小さな動物"}, {"いぬ", "犬"}, {"うさぎ", "耳の長い動物\r\n跳ねて走る"}};
    for (auto a : add) {
        Type(hwndJadd, IDC_JADD_MIDASI, a.midasi);
        Type(hwndJadd, IDC_JADD_IMI, a.imi);
        Press(hwndJadd, IDC_JADD_REG);
    }
    Press(hwndJadd, IDC_JADD_EXEC);
    ASSERT_NE(hwndFile, nullptr);

    Press(hwndFile, IDC_FILE_OK);  // the remembered name
    ASSERT_NE(hwndAded, nullptr);
    ASSERT_EQ(ListItems(), (std::vector<std::string>{"　いぬ", "　うさぎ", "　ねこ"}));
    Pick(0);
    Press(hwndAded, IDC_ADED_EDIT);
    Type(hwndEdit, IDC_EDIT_IMI, "人に飼われる忠実な動物");
    Press(hwndEdit, IDC_EDIT_EXEC);
    ASSERT_NE(hwndAded, nullptr);
    Mark(1);
    Press(hwndAded, IDC_ADED_DELETE);
    EXPECT_EQ(DicLines("mydic.usr"),
              (std::vector<std::string>{"いぬ＠人に飼われる忠実な動物", "ねこ＠家で飼われる小さな動物"}));
    Press(hwndAded, IDC_ADED_CANCEL);
    Press(hwndFile, IDC_FILE_CANCEL);

    Command(IDM_TEXTCONV);
    Type(hwndFile, IDC_FILE_NAME, "mydic.usr");
    Press(hwndFile, IDC_FILE_OK);
    EXPECT_EQ(ReadAll(Dic("kemtext.txt")),
              "いぬ＠人に飼われる忠実な動物\nねこ＠家で飼われる小さな動物\n");
    Press(hwndFile, IDC_FILE_CANCEL);

    WriteAll(Dic("words.txt"), Utf8Text(300));
    Command(IDM_BULK);
    Type(hwndConv, IDC_CONV_NAME, "words.txt");
    Type(hwndConv, IDC_CONV_DICNAME, "mydic.usr");
    g_answers = {MBID_YES};
    Press(hwndConv, IDC_CONV_OK);
    EXPECT_EQ(LastBox(), "一括登録をしました。");
    EXPECT_EQ(DicLines("mydic.usr").size(), 302u);
    Press(hwndConv, IDC_CONV_CANCEL);

    std::string cat = Look(dicDir, U8(u8"ねこ"));
    EXPECT_NE(cat.find(U8(u8"家で飼われる小さな動物")), std::string::npos) << cat;
    std::string dog = Look(dicDir, U8(u8"いぬ"));
    EXPECT_NE(dog.find(U8(u8"忠実な動物")), std::string::npos) << dog;
    std::string bulk = Look(dicDir, U8(u8"ぃぃ"));  // line 163 of the text: ぃ, ぃ
    EXPECT_NE(bulk.find(U8(u8"一括で登録した言葉162")), std::string::npos) << bulk;
    EXPECT_EQ(Look(dicDir, U8(u8"うさぎ")).find(U8(u8"跳ねて")), std::string::npos);
}

}  // namespace
#endif
