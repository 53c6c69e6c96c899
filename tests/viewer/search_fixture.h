// The viewer on the sample dictionaries with its real input, list and
// candidate windows, and stand-ins for the display windows that record
// which one opened and what the working state held.
#ifndef KEM_TESTS_VIEWER_SEARCH_FIXTURE_H
#define KEM_TESTS_VIEWER_SEARCH_FIXTURE_H

#include <cstring>
#include <string>
#include <vector>

#include "viewer_fixture.h"

struct Opened {
    int id;
    int kind;
    SRCHSTATE state;
};
inline std::vector<Opened> g_opened;

inline MRESULT DisplayStandIn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        // What the window will show: its kind and state as registered.
        g_opened.push_back({WinQueryWindowId(hwnd), WindowKind(hwnd), SlotOf(hwnd)->State});
        return 0;
    case UM_PLACE: PlaceViewerWindow(hwnd, WinQueryWindowId(hwnd)); return 0;
    case WM_ACTIVATE: if (mp1) ActivateWindow(hwnd); return 0;
    case WM_CLOSE: CloseViewerWindow(hwnd); return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

#define DISPLAY_STAND_IN(name, id)                                                     \
    inline const DLGITEM name##Items[] = {{WC_STATIC, id + 1, "", 4, 4, 60, 8, WS_VISIBLE}}; \
    inline const DLGTEMPLATE name = {id, #name, 0, 0, 160, 100, 0, name##Items, 1};
DISPLAY_STAND_IN(dlgKokuDspStandIn, 2200)
DISPLAY_STAND_IN(dlgWaeiDspStandIn, 2300)
DISPLAY_STAND_IN(dlgEiwaDspStandIn, 2400)
DISPLAY_STAND_IN(dlgEijyDspStandIn, 2500)
DISPLAY_STAND_IN(dlgKanwDspStandIn, 2600)
DISPLAY_STAND_IN(dlgOptnDspStandIn, 2700)
#undef DISPLAY_STAND_IN

class SearchTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        g_opened.clear();
        const DLGTEMPLATE *dsp[] = {&dlgKokuDspStandIn, &dlgWaeiDspStandIn, &dlgEiwaDspStandIn,
                                    &dlgEijyDspStandIn, &dlgKanwDspStandIn, &dlgOptnDspStandIn};
        for (const DLGTEMPLATE *t : dsp) SetViewerDialog(t->id, DisplayStandIn, t);
        sampleSet = true;
        WinSetClipbrdText("");
    }
    void TearDown() override {
        // The viewer closes its dictionaries on the way out; the option
        // dictionaries hold their files in memory.
        if (started) CloseKemdic(&KemFH);
        std::memset(&KemFH, 0xFF, sizeof KemFH);
        ViewerTest::TearDown();
    }
    // Option dictionary 1 is the sample's, named "EDICT".
    void Start(const std::string &extra = "") {
        StartNormally("[オプション辞書]\nOptionFile1=sample.opt\nOptionName1=EDICT\n" + extra);
        started = true;
    }
    bool started = false;
    HWND Newest() { return WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr; }
    // Opens a window by command id as the tool bar does.
    HWND Open(int cmd) {
        OpenViewerWindow(cmd);
        WinDispatchPending();
        return Newest();
    }
    void Press(HWND hwnd, int id) {
        WinSendMsg(hwnd, WM_COMMAND, id, CMDSRC_PUSHBUTTON);
        WinDispatchPending();
    }
    // Types a word and presses the search button.
    void Search(HWND hwnd, int entry, const char *word, int button) {
        WinSetDlgItemText(hwnd, entry, word);
        Press(hwnd, button);
    }
    std::string Text(HWND hwnd, int id) {
        char buf[256];
        WinQueryDlgItemText(hwnd, id, sizeof buf, buf);
        return buf;
    }
    HWND Ctl(HWND hwnd, int id) { return WinWindowFromID(hwnd, id); }
    int Items(HWND hwnd, int id) {
        return static_cast<int>(WinSendMsg(Ctl(hwnd, id), LM_QUERYITEMCOUNT));
    }
    std::string Item(HWND hwnd, int id, int i) {
        char buf[100] = "";
        WinSendMsg(Ctl(hwnd, id), LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf),
                   reinterpret_cast<MPARAM>(buf));
        return buf;
    }
    int Selection(HWND hwnd, int id) {
        return static_cast<int>(WinSendMsg(Ctl(hwnd, id), LM_QUERYSELECTION));
    }
    std::string Title(HWND hwnd) {
        char buf[100] = "";
        WinQueryWindowText(hwnd, sizeof buf, buf);
        return buf;
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const ShownBox &b : g_boxes) out.push_back(b.text);
        return out;
    }
};

#endif
