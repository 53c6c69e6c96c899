// The automatic clipboard search: what counts as new text, the class and
// decision table, the activation rule, the secret mark, and the selection
// capture before a tool-bar command.
#include <cstring>

#include "auto_search.h"
#include "qt_clipboard.h"
#include "search_fixture.h"

namespace {

class AutoSearchTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        std::memset(szLastClip, 0, sizeof szLastClip);
    }
    // One timer check with the clipboard holding `text`.
    void CheckWith(const char *text) {
        WinSetClipbrdText(text);
        AutoSearchCheck();
        WinDispatchPending();
    }
};

TEST_F(AutoSearchTest, TheSameTextIsSearchedOnceAndACaseChangeIsNotNew) {
    Start("[自動検索]\nAutoSearch=DEACTIVATE\n");
    CheckWith("school");
    // The Eiwa dialog took the text and searched it (its list window shows
    // the several "school" entries).
    HWND in = NewestInputWindow();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(WindowCmdId(in), IDT_EIWA);
    EXPECT_EQ(Text(in, 1301), "school");
    EXPECT_EQ(WindowCmdId(Newest()), IDD_LIST);
    EXPECT_EQ(fAutoPending, 0);
    CloseAllWindows();
    WinDispatchPending();
    CheckWith("school");   // copied again unchanged
    CheckWith("SCHOOL");   // only the case changed
    AutoSearchCheck();     // left on the clipboard
    WinDispatchPending();
    EXPECT_EQ(WinTbl.iCount, 0);
    EXPECT_STREQ(szLastClip, "school");
    // Something new is searched again.
    CheckWith("がっこう");
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    EXPECT_STREQ(g_opened[0].state.JData.szMBuf, "がっこう");
}

TEST_F(AutoSearchTest, OnlyTheFirstHundredBytesCount) {
    Start();
    std::string a(120, 'a'), b = std::string(100, 'a') + "bbbb";
    WinSetClipbrdText(a.c_str());
    EXPECT_EQ(ClassifyClipboard(), IDT_EIWA);
    EXPECT_EQ(std::strlen(szLastClip), 100u);
    WinSetClipbrdText(b.c_str());
    EXPECT_EQ(ClassifyClipboard(), 0);
    EXPECT_EQ(fAutoPending, 0);
}

TEST_F(AutoSearchTest, EveryClassAndSettingOfTheDecisionTable) {
    Start("[自動検索]\nSrchOpenWindow=NEW\n");
    struct Case {
        const char *text;
        char *setting;
        const char *value;
        int id;
        const char *message;  // "" when none
    };
    const Case cases[] = {
        {"dog", Prf.szAlphabet, "国語", IDT_KOKUGO, "ｱﾙﾌｧﾍﾞｯﾄで国語辞書は検索できません。"},
        {"ｄｏｇ", Prf.szAlphabet, "和英", IDT_WAEI, "ｱﾙﾌｧﾍﾞｯﾄで和英辞書は検索できません。"},
        {"Ｄｏｇ", Prf.szAlphabet, "英和", IDT_EIWA, ""},
        {"Dog", Prf.szAlphabet, "漢和", IDT_KANWA, "ｱﾙﾌｧﾍﾞｯﾄで漢和辞書は検索できません。"},
        {"dogs", Prf.szAlphabet, "辞書", 0, "ｱﾙﾌｧﾍﾞｯﾄの辞書設定は正しくありません。"},
        {"カメラ", Prf.szKatakana, "国語", IDT_KOKUGO, ""},
        {"\xB6\xD2\xD7", Prf.szKatakana, "和英", IDT_WAEI, ""},  // half-width ｶﾒﾗ
        {"ヶ月", Prf.szKatakana, "英和", IDT_EIWA, "カタカナで英和辞書は検索できません。"},
        {"ァ", Prf.szKatakana, "漢和", IDT_KANWA, "カタカナで漢和辞書は検索できません。"},
        {"ｰ", Prf.szKatakana, "", 0, "カタカナの辞書設定は正しくありません。"},
        {"いぬ", Prf.szHiragana, "国語", IDT_KOKUGO, ""},
        {"ぁ", Prf.szHiragana, "和英", IDT_WAEI, ""},
        {"ん", Prf.szHiragana, "英和", IDT_EIWA, "ひらがなで英和辞書は検索できません。"},
        {"ねこ", Prf.szHiragana, "漢和", IDT_KANWA, "ひらがなで漢和辞書は検索できません。"},
        {"ねこだ", Prf.szHiragana, "英熟語", 0, "ひらがなの辞書設定は正しくありません。"},
        {"亜", Prf.szKanji, "国語", IDT_KOKUGO, ""},
        {"滌", Prf.szKanji, "和英", IDT_WAEI, ""},
        {"漾", Prf.szKanji, "英和", IDT_EIWA, "漢字で英和辞書は検索できません。"},
        {"熙", Prf.szKanji, "漢和", IDT_KANWA, ""},
        {"校舎", Prf.szKanji, "OPT1", 0, "漢字の辞書設定は正しくありません。"},
        // No class: small half-width ｧ, digits, symbols.
        {"\xA7", Prf.szKatakana, "和英", 0, ""},
        {"123", Prf.szAlphabet, "英和", 0, ""},
        {"「", Prf.szKanji, "漢和", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        g_boxes.clear();
        std::snprintf(c.setting, 64, "%s", c.value);
        WinSetClipbrdText(c.text);
        EXPECT_EQ(ClassifyClipboard(), c.id);
        EXPECT_EQ(fAutoPending, c.id ? 1 : 0);
        EXPECT_EQ(fForceNew, c.id ? 1 : 0);
        if (*c.message) {
            ASSERT_EQ(g_boxes.size(), 1u);
            EXPECT_EQ(g_boxes[0].text, c.message);
            EXPECT_EQ(g_boxes[0].caption, "自動検索");
        } else {
            EXPECT_TRUE(g_boxes.empty());
        }
        fForceNew = fAutoPending = 0;
    }
}

TEST_F(AutoSearchTest, TheSettingDecidesWhenTheClipboardIsLookedAt) {
    Start();
    const struct { const char *mode; bool frameActive, dragOrSettings; bool searched; } cases[] = {
        {"DEACTIVATE", false, false, true}, {"ACTIVATE", true, false, true},
        {"ACTIVATE", false, false, false}, {"CONFIRM", true, false, false},
        {"", true, false, false}, {"DEACTIVATE", true, true, false}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n);
        std::snprintf(Prf.szAutoSearch, sizeof Prf.szAutoSearch, "%s", c.mode);
        if (c.frameActive) WinSetActiveWindow(hwndFrame);
        else {
            OpenViewerWindow(IDD_ABOUT);  // another top-level window takes the activation
            WinDispatchPending();
            WinSetActiveWindow(WinTbl.ahwnd[WinTbl.iCount - 1]);
        }
        WinDispatchPending();
        if (c.dragOrSettings) fEnvOpen = 1;
        std::string word = "school" + std::string(static_cast<size_t>(++n), 's');
        WinSetClipbrdText(word.c_str());
        ASSERT_EQ(WinQueryActiveWindow() == hwndFrame, c.frameActive);
        AutoSearchCheck();
        EXPECT_EQ(std::string(szLastClip) == word, c.searched);
        fEnvOpen = 0;
        fAutoPending = 0;
        CloseAllWindows();
        WinDispatchPending();
    }
    // With ACTIVATE, text that came while another window was active is
    // searched once the viewer is active again.
    std::snprintf(Prf.szAutoSearch, sizeof Prf.szAutoSearch, "%s", "ACTIVATE");
    OpenViewerWindow(IDD_ABOUT);
    WinDispatchPending();
    WinSetActiveWindow(WinTbl.ahwnd[WinTbl.iCount - 1]);
    WinSetClipbrdText("がっこう");
    AutoSearchCheck();
    EXPECT_STRNE(szLastClip, "がっこう");
    CloseAllWindows();
    WinSetActiveWindow(hwndFrame);
    WinDispatchPending();
    g_opened.clear();
    AutoSearchCheck();
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
}

TEST_F(AutoSearchTest, ASecretClipboardIsNeitherSearchedNorKept) {
    Start("[自動検索]\nAutoSearch=DEACTIVATE\n");
    SetSecretClipboardUtf8("hunter");
    AutoSearchCheck();
    WinDispatchPending();
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(szLastClip[0], '\0');
    EXPECT_EQ(fAutoPending, 0);
    // The same text without the mark is an ordinary word.
    CheckWith("hunter");
    EXPECT_STREQ(szLastClip, "hunter");
}

TEST_F(AutoSearchTest, ASelectionIsSearchedInTheClickedDictionary) {
    Start("[自動検索]\nAutoSearch=DEACTIVATE\n");
    // A word selected in the Waei input dialog, then the Kokugo button.
    HWND in = Open(IDT_WAEI);
    WinSetDlgItemText(in, 1201, "ああがっこういい");
    HWND entry = Ctl(in, 1201);
    WinSetFocus(entry);
    WinSendMsg(in, WM_ACTIVATE, 1);
    WinSendMsg(entry, EM_SETSEL, MPFROM2SHORT(2, 6));
    WinSendMsg(hwndToolBar, WM_COMMAND, IDT_KOKUGO, CMDSRC_PUSHBUTTON);
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_KOKUDSP);
    EXPECT_STREQ(g_opened[0].state.JData.szMBuf, "がっこう");
    // The timer does not take the captured text again.
    EXPECT_STREQ(szLastClip, "がっこう");
    AutoSearchCheck();
    WinDispatchPending();
    EXPECT_EQ(g_opened.size(), 1u);
}

}  // namespace
