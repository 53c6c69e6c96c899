// The help key. F1 keeps its meaning "国語辞書" in every viewer window
// where a dictionary can be opened from; Shift+F1 shows the help panel of
// the window it is pressed in; the settings pages show theirs for both.
#include <fstream>
#include <functional>

#include "qt_keys.h"
#include "viewer_fixture.h"

namespace {

class HelpKeyTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        sampleSet = true;
        WriteDictionaries(dicDir);
        WriteProfile("[オプション辞書]\nOptionFile1=sample.opt\nOptionName1=EDICT\n");
        ASSERT_TRUE(ViewerStart());
        WinDispatchPending();
        // A help file that has every panel the windows ask for.
        std::ofstream help(dir / "panels.hlp");
        for (int panel : {1010, 1040, 1370, 1130, 1080, 40, 80, 90, 100, 2100})
            help << ":panel " << panel << " KEM\ntext\n";
    }
    void TearDown() override {
        CloseKemdic(&KemFH);
        ViewerTest::TearDown();
    }
    // A help window that shows nothing yet.
    void FreshHelp() {
        if (hHelp) WinDestroyHelpInstance(hHelp);
        hHelp = WinCreateHelpInstance((dir / "panels.hlp").c_str(), "help");
    }
    int Shown() {
        int panel = 0;
        return WinQueryHelpPanelShown(hHelp, &panel) ? panel : 0;
    }
    HWND Open(int cmd) {
        OpenViewerWindow(cmd);
        WinDispatchPending();
        return WinTbl.ahwnd[WinTbl.iCount - 1];
    }
    HWND Search(int cmd, int entry, const char *word) {
        HWND in = Open(cmd);
        WinSetDlgItemText(in, entry, word);
        WinSendMsg(in, WM_COMMAND, entry + 2, CMDSRC_PUSHBUTTON);
        WinDispatchPending();
        return WinTbl.ahwnd[WinTbl.iCount - 1];
    }
    void Press(HWND ctl, bool shift) {
        PressKey(ctl, KEY_F1, false, shift);
        WinDispatchPending();
    }
};

TEST_F(HelpKeyTest, ShiftF1ShowsEachWindowsPanelAndF1StillOpensKokugo) {
    struct Case {
        const char *what;
        std::function<HWND()> open;  // the window the key is pressed in
        int control;
        int panel;
        bool f1IsKokugo;  // else F1 shows the panel too
    };
    const Case cases[] = {
        {"tool bar", [] { return hwndToolBar; }, 1003, 1010, true},
        {"Kokugo input", [&] { return Open(1001); }, 1101, 1040, true},
        {"Waei input", [&] { return Open(1003); }, 1201, 1370, true},
        {"Eiwa input", [&] { return Open(1005); }, 1301, 1130, true},
        {"Kanwa input", [&] { return Open(1008); }, 1405, 1080, true},
        {"option input", [&] { return Open(1009); }, 1501, 40, true},
        {"Kokugo display", [&] { return Search(1001, 1101, "がっこう"); }, 2209, 1040, true},
        {"Eiwa display", [&] { return Search(1005, 1301, "station"); }, 2409, 1130, true},
        {"list window", [&] { return Search(1001, 1101, "こう"); }, 2801, 1040, true},
        {"history", [&] { return Open(IDD_HISTORY); }, 2101, 2100, true},
        {"about box", [&] { return Open(IDD_ABOUT); }, 2001, 1010, true},
        {"settings page 1", [&] {
             Open(IDD_ENVSET1);
             return WinTbl.ahwnd[0];
         }, 1600, 80, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = c.open();
        ASSERT_TRUE(WinIsWindow(w));
        const int count = WinTbl.iCount;
        FreshHelp();
        Press(WinWindowFromID(w, c.control), true);
        EXPECT_EQ(Shown(), c.panel);
        EXPECT_EQ(WinTbl.iCount, count) << "Shift+F1 opened or closed a window";
        FreshHelp();
        Press(WinWindowFromID(w, c.control), false);
        if (c.f1IsKokugo) {
            EXPECT_EQ(Shown(), 0);
            ASSERT_GT(WinTbl.iCount, 0);
            EXPECT_EQ(WindowCmdId(WinTbl.ahwnd[WinTbl.iCount - 1]), IDT_KOKUGO);
        } else {
            EXPECT_EQ(Shown(), c.panel);
            EXPECT_EQ(WinTbl.iCount, count);
        }
        CloseAllWindows();
        WinDispatchPending();
    }
}

TEST_F(HelpKeyTest, ShiftF1OnTheMainWindowShowsTheMainPanel) {
    FreshHelp();
    WinSendMsg(hwndClient, WM_HELP, HELP_SHIFT);
    EXPECT_EQ(Shown(), 1010);
    // F1 there is the Kokugo accelerator, never a help request.
    FreshHelp();
    WinSendMsg(hwndClient, WM_HELP, HELP_KEY);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
