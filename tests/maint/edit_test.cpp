// Entry editing: a new dictionary, the list and its marks, find, correct,
// add and delete, each read back from the rebuilt file.
#include "maint_fixture.h"

namespace {

namespace fs = std::filesystem;

// Choosing a missing name asks whether to create it. With no queued answer the creation goes
// ahead, and the add dialog replaces the selection dialog.
TEST_F(MaintTest, ANewDictionaryFromTwoAddedEntries) {
    Start();
    Choose("mydic.usr");
    EXPECT_EQ(g_boxes.back().text, "入力されたファイル名が見つかりません。新規作成しますか。");
    ASSERT_NE(hwndJadd, nullptr);
    EXPECT_EQ(hwndFile, nullptr);
    // Register needs both fields filled and Execute needs a registered entry, so both start
    // disabled.
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(hwndJadd, IDC_JADD_REG)));
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(hwndJadd, IDC_JADD_EXEC)));
    Type(hwndJadd, IDC_JADD_MIDASI, "ねこ");
    Type(hwndJadd, IDC_JADD_IMI, "猫のこと");
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(hwndJadd, IDC_JADD_REG)));
    Press(hwndJadd, IDC_JADD_REG);
    EXPECT_EQ(LastBox(), "データを[登録]しました");
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(hwndJadd, IDC_JADD_REG)));
    EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(hwndJadd, IDC_JADD_EXEC)));
    Type(hwndJadd, IDC_JADD_MIDASI, "いぬ");
    Type(hwndJadd, IDC_JADD_IMI, "犬");
    Press(hwndJadd, IDC_JADD_REG);
    // Registered entries are held until Execute; only then is the file written.
    EXPECT_FALSE(fs::exists(Dic("mydic.usr")));  // nothing written before 実行
    Press(hwndJadd, IDC_JADD_EXEC);
    EXPECT_EQ(g_boxes.back().text, "[登録]したデータを書き込みます。");
    EXPECT_EQ(hwndJadd, nullptr);
    EXPECT_NE(hwndFile, nullptr);  // back to the selection, the name remembered
    char typed[200];
    WinQueryDlgItemText(hwndFile, IDC_FILE_NAME, sizeof typed, typed);
    EXPECT_STREQ(typed, "mydic.usr");
    // The file is written sorted: いぬ precedes ねこ though it was entered second, and the meaning
    // keeps its kanji.
    EXPECT_EQ(DicLines("mydic.usr"), (std::vector<std::string>{"いぬ＠犬", "ねこ＠猫のこと"}));
    EXPECT_EQ(EngineFinds("mydic.usr", "ねこ"), "ねこ");
    // No work file stays behind, none lies beside the dictionary.
    EXPECT_TRUE(fs::is_empty(szPrivDir));
    // The dictionary directory holds the new dictionary alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dicDir), fs::directory_iterator()), 1);
}

TEST_F(MaintTest, RefusedNamesAndFiles) {
    BuildDic("used.usr", {"あ＠a"});
    WriteAll(Dic("bad.usr"), std::string(200, 'x'));
    WriteAll(Dic("notes.txt"), "あ＠a\n");
    Start();
    // The wildcard and the non-.usr new name are refused with the short message. notes.txt and
    // bad.usr, which is 200 bytes that are not a dictionary, both exist and get the longer message
    // about the file's content.
    struct { const char *name; const char *msg; } cases[] = {
        {"*.usr", "正しいユーザー辞書ファイル名を入力してください。"},
        {"new.txt", "正しいユーザー辞書ファイル名を入力してください。"},
        {"notes.txt", "正しいユーザー辞書ファイル名を入力してください。指定されたファイルはユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイルです。"},
        {"bad.usr", "正しいユーザー辞書ファイル名を入力してください。指定されたファイルはユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイルです。"},
    };
    for (auto c : cases) {
        g_boxes.clear();
        Choose(c.name);
        ASSERT_FALSE(g_boxes.empty()) << c.name;
        EXPECT_EQ(g_boxes.back().text, c.msg) << c.name;
        EXPECT_EQ(g_boxes.back().caption, "ファイル名選択エラー");
        EXPECT_NE(hwndFile, nullptr) << c.name;  // the dialog stays
    }
    // Refusing to create a new one keeps the dialog too.
    g_answers = {MBID_CANCEL};
    Choose("other.usr");
    EXPECT_NE(hwndFile, nullptr);
    EXPECT_EQ(hwndJadd, nullptr);
}

TEST_F(MaintTest, ListShowsMarksAndFindSelects) {
    BuildDic("a.usr", {"あい＠ア", "Ａｂｃ＠x", "かき＠イ", "ａｚ＠y"});
    Start();
    Choose("a.usr");
    ASSERT_NE(hwndAded, nullptr);
    // Full-width Latin sorts before hiragana, and Ａｂｃ before ａｚ. Each item starts with a
    // full-width space, which is replaced by ◎ when the item is marked.
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"　Ａｂｃ", "　ａｚ", "　あい", "　かき"}));
    EXPECT_EQ(iSelect, -1);
    // Mark toggles the mark on an item; iSelect follows the last marked item and starts at -1.
    Mark(2);
    EXPECT_EQ(ListItems()[2], "◎あい");
    EXPECT_EQ(iSelect, 2);
    Mark(2);
    EXPECT_EQ(ListItems()[2], "　あい");

    // Find: ａ matches Ａ and ａ alike; かきくけ is one character too many.
    struct { const char *typed; int result; } checks[] = {
        {"a", 0}, {"ab", 0}, {"かきく", 0}, {"かきくけ", 2}, {"abcd", 2}, {"\t", 1}};
    // FindCharCheck returns 0 for acceptable input, 2 for more than three characters and 1 for a
    // tab.
    for (auto c : checks) EXPECT_EQ(FindCharCheck(c.typed), c.result) << c.typed;
    Press(hwndAded, IDC_ADED_FIND);
    ASSERT_NE(hwndFind, nullptr);
    Type(hwndFind, IDC_FIND_TEXT, "abcd");
    Press(hwndFind, IDC_FIND_OK);
    EXPECT_EQ(g_boxes.back().text, "入力できる有効文字数は３文字までです。");
    EXPECT_EQ(g_boxes.back().caption, "見出し語検索エラー");
    EXPECT_NE(hwndFind, nullptr);
    // Half-width AZ matches ａｚ, so index 1 is selected rather than Ａｂｃ at 0, and the find dialog
    // closes.
    Type(hwndFind, IDC_FIND_TEXT, "AZ");
    Press(hwndFind, IDC_FIND_OK);
    EXPECT_EQ(hwndFind, nullptr);
    EXPECT_EQ(WinSendMsg(WinWindowFromID(hwndAded, IDC_ADED_LIST), LM_QUERYSELECTION), 1);
    EXPECT_EQ(iSelect, 1);
    Press(hwndAded, IDC_ADED_FIND);
    // A prefix is enough: か selects かき.
    Type(hwndFind, IDC_FIND_TEXT, "か");
    Press(hwndFind, IDC_FIND_OK);
    EXPECT_EQ(iSelect, 3);
    Press(hwndAded, IDC_ADED_FIND);
    Type(hwndFind, IDC_FIND_TEXT, "ん");
    Press(hwndFind, IDC_FIND_OK);
    EXPECT_EQ(iSelect, 0);  // none: the first
}

TEST_F(MaintTest, DeleteWithoutMarkTheLastEntryAndAllMarked) {
    BuildDic("one.usr", {"あ＠a"});
    BuildDic("three.usr", {"あ＠a", "い＠b", "う＠c"});
    Start();
    Choose("three.usr");
    Press(hwndAded, IDC_ADED_DELETE);
    // Delete with nothing marked only asks for a mark, and the dialog stays.
    EXPECT_EQ(LastBox(), "削除する見出し語をダブルクリック\r（◎マーク）してください。");
    EXPECT_NE(hwndAded, nullptr);

    // All three marked: the question, then the file goes.
    for (int i = 0; i < 3; ++i) Mark(i);
    // The first press is answered CANCEL at the question and deletes nothing; the second, with no
    // queued answer, deletes.
    g_answers = {MBID_CANCEL};
    Press(hwndAded, IDC_ADED_DELETE);
    EXPECT_EQ(LastBox(), "データを削除します");
    EXPECT_TRUE(fs::exists(Dic("three.usr")));
    g_boxes.clear();
    Press(hwndAded, IDC_ADED_DELETE);
    // With every entry deleted, the file itself is removed and the selection dialog returns.
    EXPECT_FALSE(fs::exists(Dic("three.usr")));
    ASSERT_FALSE(g_boxes.empty());
    EXPECT_EQ(g_boxes.back().caption, "ﾕｰｻﾞｰ辞書");
    EXPECT_NE(g_boxes.back().text.find("で利用可能なデータがなくなりましたので"), std::string::npos);
    EXPECT_EQ(hwndAded, nullptr);
    EXPECT_NE(hwndFile, nullptr);

    // The last entry: only after the user agreed.
    Choose("one.usr");
    Mark(0);
    g_answers = {MBID_CANCEL};
    Press(hwndAded, IDC_ADED_DELETE);
    EXPECT_NE(g_boxes.back().text.find("最後の１件です"), std::string::npos);
    EXPECT_TRUE(fs::exists(Dic("one.usr")));
    EXPECT_NE(hwndAded, nullptr);
    // The second press, with no queued answer, removes the file.
    Press(hwndAded, IDC_ADED_DELETE);
    EXPECT_FALSE(fs::exists(Dic("one.usr")));
    EXPECT_NE(hwndFile, nullptr);
}

TEST_F(MaintTest, DeleteOfSomeRebuildsWithoutThem) {
    BuildDic("d.usr", {"あ＠a", "い＠b", "う＠c", "え＠d"});
    Start();
    Choose("d.usr");
    Mark(1);
    Mark(3);
    Press(hwndAded, IDC_ADED_DELETE);
    // The file is rebuilt from the unmarked entries, and the meanings read back full-width.
    EXPECT_EQ(DicLines("d.usr"), (std::vector<std::string>{"あ＠ａ", "う＠ｃ"}));
    // The list is rebuilt too, with no marks left.
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"　あ", "　う"}));
    EXPECT_NE(hwndAded, nullptr);
}

TEST_F(MaintTest, CorrectingWhileTwoAreMarkedRemovesThem) {
    BuildDic("c.usr", {"あ＠a", "い＠b", "う＠c", "え＠d"});
    Start();
    Choose("c.usr");
    Press(hwndAded, IDC_ADED_EDIT);
    // Edit without a selected entry only asks for one.
    EXPECT_EQ(LastBox(), "訂正する見出し語を選択してください。");
    Mark(0);
    Mark(3);
    // Pick selects entry 1 for editing without marking it; entries 0 and 3 stay marked.
    Pick(1);
    Press(hwndAded, IDC_ADED_EDIT);
    ASSERT_NE(hwndEdit, nullptr);
    char buf[200];
    WinQueryDlgItemText(hwndEdit, IDC_EDIT_MIDASI, sizeof buf, buf);
    EXPECT_STREQ(buf, "い");
    Type(hwndEdit, IDC_EDIT_IMI, "胃");
    Press(hwndEdit, IDC_EDIT_EXEC);
    EXPECT_EQ(g_boxes.back().text, "[訂正]したデータを書き込みます。");
    EXPECT_EQ(hwndEdit, nullptr);
    ASSERT_NE(hwndAded, nullptr);
    // Executing the correction writes い with its new meaning and drops both marked entries,
    // leaving two.
    EXPECT_EQ(DicLines("c.usr"), (std::vector<std::string>{"い＠胃", "う＠ｃ"}));
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"　い", "　う"}));
}

TEST_F(MaintTest, HeadwordsAreStoredFullWidthAndMeaningLinesWithBars) {
    BuildDic("h.usr", {"あ＠a"});
    Start();
    Choose("h.usr");
    Press(hwndAded, IDC_ADED_ADD);
    ASSERT_NE(hwndJadd, nullptr);
    // Refused entries: the message, the focus field, nothing registered.
    struct { const char *midasi, *imi, *msg; } bad[] = {
        {"０１", "x", "見出し語データにエラーがありました。見直してください。"},
        {"漢字", "x", "見出し語データにエラーがありました。見直してください。"},
        {"", "x", "見出し語データにエラーがありました。見直してください。"},
        {"あ", "", "意味のデータがありません"},
        {"あ", "a\tb", "意味のデータが長すぎます"},
    };
    // A headword of digits alone, one with kanji and an empty one are refused with the same
    // message; a tab in the meaning is reported as too long.
    for (auto b : bad) {
        Type(hwndJadd, IDC_JADD_MIDASI, b.midasi);
        Type(hwndJadd, IDC_JADD_IMI, b.imi);
        Press(hwndJadd, IDC_JADD_REG);
        EXPECT_EQ(LastBox(), b.msg) << b.midasi;
        EXPECT_EQ(g_boxes.back().caption, "追加エラー");
    }
    // No refused entry reached the work file addtemp.@@s in szPrivDir.
    EXPECT_FALSE(fs::exists(std::string(szPrivDir) + "/addtemp.@@s"));
    Type(hwndJadd, IDC_JADD_MIDASI, "ABC");
    // The CRLF between meaning lines is stored as ｜.
    Type(hwndJadd, IDC_JADD_IMI, "first\r\nsecond");
    Press(hwndJadd, IDC_JADD_REG);
    // A digit followed by half-width katakana is accepted and stored full-width as １カ, unlike the
    // digits-only ０１.
    Type(hwndJadd, IDC_JADD_MIDASI, "1ｶ");
    Type(hwndJadd, IDC_JADD_IMI, "x");
    Press(hwndJadd, IDC_JADD_REG);
    Press(hwndJadd, IDC_JADD_EXEC);
    EXPECT_NE(hwndAded, nullptr);
    // Entries are sorted with the digit first, then Latin, then kana.
    EXPECT_EQ(DicLines("h.usr"),
              (std::vector<std::string>{"１カ＠ｘ", "ＡＢＣ＠ｆｉｒｓｔ｜ｓｅｃｏｎｄ", "あ＠ａ"}));
    EXPECT_EQ(EngineFinds("h.usr", "ＡＢＣ"), "ＡＢＣ");
}

TEST_F(MaintTest, LengthLimitsOfHeadwordAndMeaning) {
    std::string fifty, fiftyOne, m325, m326;
    for (int i = 0; i < 50; ++i) fifty += "あ";
    fiftyOne = fifty + "い";
    for (int i = 0; i < 325; ++i) m325 += "x";
    m326 = m325 + "y";
    std::string h = fiftyOne, hm = fifty, m = m325;
    // IndexCheck refuses a 51-character headword and leaves it as given; 50 characters pass
    // unchanged.
    EXPECT_EQ(IndexCheck(&h), 1);  // refused, not cut
    EXPECT_EQ(h, fiftyOne);
    EXPECT_EQ(IndexCheck(&hm), 0);
    EXPECT_EQ(hm, fifty);
    std::string half = "abc";
    EXPECT_EQ(IndexCheck(&half), 0);
    // Half-width input is widened in place.
    EXPECT_EQ(half, "ａｂｃ");
    // MeanConv accepts 325 characters and refuses 326, and turns CRLF into ｜ in place.
    EXPECT_EQ(MeanConv(&m), 0);
    m = m326;
    EXPECT_EQ(MeanConv(&m), 1);
    std::string lines = "a\r\nb";
    EXPECT_EQ(MeanConv(&lines), 0);
    EXPECT_EQ(lines, "a｜b");
    std::string mid = "ABC";
    std::string imi = std::string(651, 'x');
    // A 651-character meaning with a valid headword makes EntryCheck return 3.
    EXPECT_EQ(EntryCheck(&mid, &imi), 3);
}

TEST_F(MaintTest, AddCancelWithPendingEntriesAsksFirst) {
    BuildDic("p.usr", {"あ＠a"});
    Start();
    Choose("p.usr");
    Press(hwndAded, IDC_ADED_ADD);
    Type(hwndJadd, IDC_JADD_MIDASI, "い");
    Type(hwndJadd, IDC_JADD_IMI, "b");
    Press(hwndJadd, IDC_JADD_REG);
    // The first Cancel, answered CANCEL, keeps the dialog and its pending entry. The second, with
    // no queued answer, closes it and discards the entry, so the file is unchanged.
    g_answers = {MBID_CANCEL};
    Press(hwndJadd, IDC_JADD_CANCEL);
    EXPECT_EQ(LastBox(), "[実行]されていない[登録]済みの\rデータがあります。\rデータをクリアします。");
    EXPECT_NE(hwndJadd, nullptr);
    Press(hwndJadd, IDC_JADD_CANCEL);
    EXPECT_EQ(hwndJadd, nullptr);
    EXPECT_NE(hwndAded, nullptr);
    EXPECT_EQ(DicLines("p.usr"), (std::vector<std::string>{"あ＠ａ"}));
}

TEST_F(MaintTest, AFileThatVanishedBeforeLoadingReturnsToTheSelection) {
    BuildDic("v.usr", {"あ＠a"});
    Start();
    Command(IDM_ADDEDIT);
    Type(hwndFile, IDC_FILE_NAME, "v.usr");
    // Gone between the check and the load: the list cannot open it.
    fs::remove(Dic("v.usr"));
    // Setting szDicPath by hand and opening the list dialog directly bypasses the existence check
    // Choose makes, so the loader meets a missing file.
    strcpy(szDicPath, Dic("v.usr").c_str());
    CloseWorkDialog(&hwndFile);
    OpenWorkDialog(IDD_ADED);
    Settle();
    EXPECT_EQ(LastBox(), "指定辞書ファイルを読み込めません。または指定辞書ファイルが壊れています。");
    // The list dialog does not open, and the selection dialog comes back.
    EXPECT_EQ(hwndAded, nullptr);
    EXPECT_NE(hwndFile, nullptr);
}

}  // namespace
