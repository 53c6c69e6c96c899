// Printing the clipboard, copy and paste, the application link, and the
// Linux-side mapping of places (home folder, off-screen window).
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "search_fixture.h"

namespace {

std::vector<std::string> g_printed;
bool RecordPrint(const char *sjis) {
    g_printed.push_back(sjis);
    return true;
}
int CancelBox(HWND, const char *text, const char *caption, ULONG style) {
    g_boxes.push_back({text, caption, style});
    return MBID_CANCEL;
}

std::string ReadFile(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A display window stand-in with the fields a copy reads and a button that
// can hold the focus.
const DLGITEM aKokuDspItems[] = {
    {WC_STATIC, 2207, "", 4, 80, 100, 8, WS_VISIBLE},
    {WC_STATIC, 2208, "", 4, 70, 100, 8, WS_VISIBLE},
    {WC_MLE, 2209, "", 4, 20, 150, 48, WS_VISIBLE | WS_TABSTOP},
    {WC_BUTTON, 2210, "一覧", 4, 4, 40, 12, WS_VISIBLE | WS_TABSTOP}};
const DLGTEMPLATE dlgKokuDsp = {2200, "国語", 0, 0, 160, 100, 0, aKokuDspItems, 4};

class ServicesTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        g_printed.clear();
        SetPrintSink(RecordPrint);
    }
    void TearDown() override {
        SetPrintSink(nullptr);
        SearchTest::TearDown();
    }
    void Print(const char *clip) {
        WinSetClipbrdText(clip);
        WinSendMsg(hwndClient, WM_COMMAND, IDM_PRINT);
    }
};

TEST_F(ServicesTest, PrintingTheClipboardWrapsAfterHundredColumns) {
    Start();
    Print("abc\r\n漢字");
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "クリップボードの内容を印刷します。");
    EXPECT_EQ(g_boxes[0].caption, "確認");
    ASSERT_EQ(g_printed.size(), 1u);
    EXPECT_EQ(g_printed[0], "KEM for Linux\n\nabc\n漢字\n\f");

    std::string x150(150, 'x');
    Print(x150.c_str());
    ASSERT_EQ(g_printed.size(), 2u);
    EXPECT_EQ(g_printed[1], "KEM for Linux\n\n" + std::string(101, 'x') + "\n" +
                                std::string(49, 'x') + "\n\f");
    // A double-byte character that would pass column 100 is never split.
    std::string mixed = std::string(99, 'x') + "漢字";
    EXPECT_EQ(PrintLayout(mixed), "KEM for Linux\n\n" + std::string(99, 'x') + "漢\n字\n\f");
    // A lone CR at the end, and a lead byte without its trail byte.
    EXPECT_EQ(PrintLayout("a\r"), "KEM for Linux\n\na\n\n\f");
    EXPECT_EQ(PrintLayout("a\x88"), "KEM for Linux\n\na\x88\n\f");

    // Cancelled: nothing printed.
    WinSetMessageBoxHook(CancelBox);
    Print("abc");
    EXPECT_EQ(g_printed.size(), 2u);
}

TEST_F(ServicesTest, ThePrinterGetsUtf8ThroughLpWithoutAShell) {
    // A stand-in spooler on PATH records what it was given.
    std::filesystem::create_directories(dir / "bin");
    {
        std::ofstream lp(dir / "bin" / "lp");
        lp << "#!/bin/sh\necho \"$@\" > \"" << (dir / "args").string() << "\"\ncat > \""
           << (dir / "printed").string() << "\"\n";
    }
    chmod((dir / "bin" / "lp").c_str(), 0755);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((dir / "bin").string() + ":" + oldPath).c_str(), 1);
    bool ok = WinPrintText("漢字 $(touch injected)\n\f");
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadFile(dir / "printed"), "\xE6\xBC\xA2\xE5\xAD\x97 $(touch injected)\n\f");
    EXPECT_EQ(ReadFile(dir / "args"), "-s\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
}

TEST_F(ServicesTest, CopyTakesTheSelectionOrTheNewestWindowsFields) {
    SetViewerDialog(2200, DisplayStandIn, &dlgKokuDsp);
    Start();
    WinSetClipbrdText("before");
    WinSendMsg(hwndClient, WM_COMMAND, IDM_COPY);  // no window: nothing
    std::string clip;
    ASSERT_TRUE(WinQueryClipbrdText(&clip));
    EXPECT_EQ(clip, "before");

    HWND dsp = Open(IDD_KOKUDSP);
    ASSERT_EQ(WindowCmdId(dsp), IDD_KOKUDSP);
    WinSetDlgItemText(dsp, 2207, "がっこう");
    WinSetDlgItemText(dsp, 2208, "学校");
    WinSetDlgItemText(dsp, 2209, "教育をする所。");
    // Focus on the button: the three fields, each ended by CR LF.
    WinSetFocus(Ctl(dsp, 2210));
    WinSendMsg(hwndClient, WM_COMMAND, IDM_COPY);
    ASSERT_TRUE(WinQueryClipbrdText(&clip));
    EXPECT_EQ(clip, "がっこう\r\n学校\r\n教育をする所。\r\n");
    // Focus on the text with a selection: only the selection.
    WinSetFocus(Ctl(dsp, 2209));
    WinSendMsg(Ctl(dsp, 2209), EM_SETSEL, MPFROM2SHORT(0, 2));
    WinSendMsg(hwndClient, WM_COMMAND, IDM_COPY);
    ASSERT_TRUE(WinQueryClipbrdText(&clip));
    EXPECT_EQ(clip, "教育");

    // More than the 2048-byte buffer holds: the part that fits, and no
    // double-byte character cut in two.
    std::string longText;
    for (int i = 0; i < 1100; ++i) longText += "字";
    WinSetDlgItemText(dsp, 2209, longText.c_str());
    std::string copied = CopyFieldsText(dsp, IDD_KOKUDSP);
    // 16 bytes of headword and notation, then 1015 characters: the 1016th
    // would need byte 2048.
    EXPECT_EQ(copied.size(), 2046u);
    EXPECT_TRUE(copied == "がっこう\r\n学校\r\n" + longText.substr(0, 2030));
    WinSetDlgItemText(dsp, 2209, ("x" + longText).c_str());
    EXPECT_EQ(CopyFieldsText(dsp, IDD_KOKUDSP).size(), 2047u);  // exactly full
    // Windows outside the table copy nothing.
    EXPECT_EQ(CopyFieldsText(dsp, IDD_LIST), "");
}

TEST_F(ServicesTest, PasteGoesToTheFocusedField) {
    Start();
    WinSetClipbrdText("ねこ");
    WinSendMsg(hwndClient, WM_COMMAND, IDM_PASTE);  // no window: nothing happens
    HWND in = Open(IDT_KOKUGO);
    WinSetFocus(Ctl(in, 1101));
    WinSendMsg(hwndClient, WM_COMMAND, IDM_PASTE);
    EXPECT_EQ(Text(in, 1101), "ねこ");
}

TEST_F(ServicesTest, TheApplicationLinkStartsAProgramWithoutAShell) {
    // Empty: the button is hidden.
    Start();
    EXPECT_FALSE(WinIsWindowVisible(Ctl(hwndToolBar, IDT_APPLINK)));

    // "~/" is the home folder; the program runs.
    std::filesystem::path home = dir / "home";
    {
        std::ofstream prog(home / "link.sh");
        prog << "#!/bin/sh\ntouch \"" << (dir / "ran").string() << "\"\n";
    }
    chmod((home / "link.sh").c_str(), 0755);
    std::snprintf(Prf.szAplFullPath, sizeof Prf.szAplFullPath, "%s", "~/link.sh");
    std::snprintf(Prf.szAplName, sizeof Prf.szAplName, "%s", "リンク");
    UpdateToolBar();
    EXPECT_TRUE(WinIsWindowVisible(Ctl(hwndToolBar, IDT_APPLINK)));
    EXPECT_EQ(Text(hwndToolBar, IDT_APPLINK), "リンク");
    WinSendMsg(hwndToolBar, WM_COMMAND, IDT_APPLINK, CMDSRC_PUSHBUTTON);
    for (int i = 0; i < 100 && !std::filesystem::exists(dir / "ran"); ++i)
        usleep(20000);
    EXPECT_TRUE(std::filesystem::exists(dir / "ran"));
    EXPECT_TRUE(g_boxes.empty());

    // A path with shell syntax is a program name, not a command line.
    std::snprintf(Prf.szAplFullPath, sizeof Prf.szAplFullPath, "/bin/true; touch %s",
                  (dir / "injected").c_str());
    WinSendMsg(hwndToolBar, WM_COMMAND, IDT_APPLINK, CMDSRC_PUSHBUTTON);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "起動できません。");
    EXPECT_EQ(g_boxes[0].caption, "KEM");
    usleep(100000);
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
}

TEST_F(ServicesTest, ATildePathIsTheHomeFolder) {
    EXPECT_EQ(KpMapPath("~/kem/dic"), (dir / "home").string() + "/kem/dic");
    EXPECT_EQ(KpMapPath("~"), (dir / "home").string());
    EXPECT_EQ(KpMapPath("/x/~/y"), "/x/~/y");
    EXPECT_EQ(KpMapPath("~other/x"), "~other/x");
    // The dictionary directory of the profile may be given so.
    std::filesystem::create_directories(dir / "home" / "dic");
    dicDir = "~/dic";
    WriteDictionaries((dir / "home" / "dic").string());
    WriteProfile("");
    WriteHelp();
    ASSERT_TRUE(ViewerStart());
    started = true;
    EXPECT_EQ(std::string(Prf.szPath), (dir / "home" / "dic").string());
    EXPECT_TRUE(KokugoAvailable());
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ServicesTest, AWindowPlaceOffTheScreenIsBroughtBack) {
    RECTL area;
    ASSERT_TRUE(WinQueryWorkArea(&area));
    struct Case { int left, bottom, width, height; };
    const Case cases[] = {{5000, 100, 600, 400}, {-900, -700, 600, 400}, {10, 20, 600, 99999}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        std::ostringstream prf;
        prf << "[ウィンドウ位置]\nWinLeft=" << c.left << "\nWinBottom=" << c.bottom
            << "\nWinRight=" << c.width << "\nWinTop=" << c.height << "\n";
        StartNormally(prf.str());
        SWP swp;
        ASSERT_TRUE(WinQueryWindowPos(hwndFrame, &swp));
        EXPECT_GE(swp.x, area.xLeft);
        EXPECT_GE(swp.y, area.yBottom);
        EXPECT_LE(swp.x + swp.cx, area.xRight);
        EXPECT_LE(swp.y + swp.cy, area.yTop);
        ViewerCleanup();
    }
    // A place on the screen stays as it was.
    StartNormally("[ウィンドウ位置]\nWinLeft=10\nWinBottom=20\nWinRight=600\nWinTop=400\n");
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(hwndFrame, &swp));
    EXPECT_EQ(swp.x, 10);
    EXPECT_EQ(swp.y, 20);
}

}  // namespace
