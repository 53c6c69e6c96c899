// Dialogs from resource tables and their controls, driven by messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kpdlg.h"
#include "qt_env.h"

namespace {

// Positions and sizes are in dialog units. Item 22 lacks WS_VISIBLE and stays hidden; radio 15
// starts a group that 16 joins, and 17 starts another.
const DLGITEM kItems[] = {
    {WC_STATIC, 10, "検索語", 4, 60, 30, 8, WS_VISIBLE},
    {WC_ENTRYFIELD, 11, "", 40, 60, 100, 8, WS_VISIBLE | WS_TABSTOP},
    {WC_COMBOBOX, 12, "", 40, 20, 60, 36, WS_VISIBLE | CBS_DROPDOWNLIST},
    {WC_LISTBOX, 13, "", 110, 4, 40, 30, WS_VISIBLE},
    {WC_BUTTON, 14, "検索", 4, 4, 30, 12, WS_VISIBLE | BS_DEFAULT},
    {WC_RADIO, 15, "A", 4, 40, 20, 8, WS_VISIBLE | WS_GROUP},
    {WC_RADIO, 16, "B", 4, 32, 20, 8, WS_VISIBLE},
    {WC_RADIO, 17, "C", 4, 24, 20, 8, WS_VISIBLE | WS_GROUP},
    {WC_CHECKBOX, 18, "保存", 30, 40, 30, 8, WS_VISIBLE},
    {WC_MLE, 19, "", 160, 4, 40, 60, WS_VISIBLE | MLS_WORDWRAP},
    {WC_VALUESET, 20, "4,5", 210, 4, 50, 40, WS_VISIBLE},
    {WC_SCROLLBAR, 21, "", 210, 50, 50, 8, WS_VISIBLE},
    {WC_BUTTON, 22, "隠", 4, 16, 20, 8, 0},
};
// 13 is the number of entries in kItems.
const DLGTEMPLATE kDlg = {900, "テスト", 0, 0, 270, 80, 0, kItems, 13};

// Messages seen by Proc with one parameter each; SetUp clears it and Seen searches it.
std::vector<std::pair<ULONG, MPARAM>> g_msgs;

// Records only four message kinds. For WM_HSCROLL it keeps mp2 rather than mp1. Every message
// still goes on to WinDefDlgProc, so default handling is unchanged.
MRESULT Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND || msg == WM_CONTROL || msg == WM_HSCROLL || msg == WM_INITDLG)
        g_msgs.push_back({msg, msg == WM_HSCROLL ? mp2 : mp1});
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureWindowLayer();
        g_msgs.clear();
        // Loaded modeless with Proc, so the WM_INITDLG sent during loading is already in g_msgs
        // when a test starts.
        dlg = WinLoadDlg(HWND_DESKTOP, nullptr, Proc, &kDlg);
        ASSERT_NE(dlg, nullptr);
    }
    void TearDown() override { WinDestroyWindow(dlg); }
    HWND Item(int id) { return WinWindowFromID(dlg, id); }
    // Matches both the message and its recorded parameter exactly.
    bool Seen(ULONG msg, MPARAM mp1) {
        for (auto &m : g_msgs)
            if (m.first == msg && m.second == mp1) return true;
        return false;
    }
    HWND dlg = nullptr;
};

TEST_F(DialogTest, ControlsComeFromTheTableWithTextPositionAndVisibility) {
    EXPECT_TRUE(Seen(WM_INITDLG, 0));
    char buf[32];
    WinQueryDlgItemText(dlg, 14, sizeof buf, buf);
    EXPECT_STREQ(buf, "検索");
    WinQueryWindowText(dlg, sizeof buf, buf);
    EXPECT_STREQ(buf, "テスト");
    SWP swp;
    WinQueryWindowPos(Item(14), &swp);
    // Dialog units scale by DU_CX and DU_CY: button 14 at (4,4), size 30 by 12, gives x = 4*DU_CX
    // and cy = 12*DU_CY.
    EXPECT_EQ(swp.x, 4 * DU_CX);
    EXPECT_EQ(swp.y, 4 * DU_CY);
    EXPECT_EQ(swp.cx, 30 * DU_CX);
    EXPECT_EQ(swp.cy, 12 * DU_CY);
    EXPECT_FALSE(WinIsWindowVisible(Item(14)));  // its dialog is not shown yet
    WinShowWindow(dlg, true);
    EXPECT_TRUE(WinIsWindowVisible(Item(14)));
    EXPECT_FALSE(WinIsWindowVisible(Item(22)));
    EXPECT_EQ(WinSendMsg(Item(11), WM_QUERYDLGCODE), DLGC_ENTRYFIELD);
    EXPECT_EQ(WinSendMsg(Item(19), WM_QUERYDLGCODE), DLGC_MLE);
    EXPECT_EQ(WinSendMsg(Item(14), WM_QUERYDLGCODE), DLGC_BUTTON);
}

TEST_F(DialogTest, ButtonsPostCommandsAndDisabledButtonsDoNot) {
    WinSendMsg(Item(14), BM_CLICK);
    // BM_CLICK posts WM_COMMAND, so it reaches Proc only after WinDispatchPending runs.
    EXPECT_FALSE(Seen(WM_COMMAND, 14));  // posted, not sent
    WinDispatchPending();
    EXPECT_TRUE(Seen(WM_COMMAND, 14));
    // Cleared so the command from the earlier click cannot satisfy the check below.
    g_msgs.clear();
    WinEnableControl(dlg, 14, false);
    EXPECT_FALSE(WinIsWindowEnabled(Item(14)));
    EXPECT_EQ(WinSendMsg(Item(14), BM_CLICK), 0);
    WinDispatchPending();
    EXPECT_FALSE(Seen(WM_COMMAND, 14));
}

TEST_F(DialogTest, EntryFieldLimitCountsShiftJisBytes) {
    HWND e = Item(11);
    WinSendMsg(e, EM_SETTEXTLIMIT, 5);
    // The limit counts bytes: each kana here is two bytes, so two fit in 5 and the third, which
    // would straddle the limit, is dropped whole.
    WinSetWindowText(e, "あいう");  // 6 bytes: the third character does not fit
    char buf[16];
    WinQueryWindowText(e, sizeof buf, buf);
    EXPECT_STREQ(buf, "あい");
    EXPECT_TRUE(Seen(WM_CONTROL, MPFROM2SHORT(11, EN_CHANGE)));
    WinSetWindowText(e, "abcdefg");
    WinQueryWindowText(e, sizeof buf, buf);
    EXPECT_STREQ(buf, "abcde");
    // A small buffer gets whole characters only.
    WinSendMsg(e, EM_SETTEXTLIMIT, 100);
    WinSetWindowText(e, "aあい");
    // A 5-byte buffer leaves four bytes for text. a plus あ take 3 bytes; adding い would need 5, so
    // the copy stops at 3 and no half character is written.
    EXPECT_EQ(WinQueryWindowText(e, 5, buf), 3);
    EXPECT_STREQ(buf, "aあ");
    WinSendMsg(e, EM_SETSEL, MPFROM2SHORT(1, 3));
    EXPECT_EQ(WinSendMsg(e, EM_QUERYSEL), MPFROM2SHORT(1, 3));
}

TEST_F(DialogTest, ListAndComboHoldItemsAndReportSelection) {
    for (int id : {12, 13}) {
        HWND c = Item(id);
        // LIT_END appends and 0 inserts at the front, giving 先頭, 順引き, 逆引き; that order makes index
        // 2 逆引き, and after index 0 is deleted 順引き is first.
        WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>("順引き"));
        WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>("逆引き"));
        WinSendMsg(c, LM_INSERTITEM, 0, reinterpret_cast<MPARAM>("先頭"));
        EXPECT_EQ(WinSendMsg(c, LM_QUERYITEMCOUNT), 3);
        EXPECT_EQ(WinSendMsg(c, LM_QUERYSELECTION), LIT_NONE) << id;
        // Cleared so the check below sees only the notification from this select.
        g_msgs.clear();
        WinSendMsg(c, LM_SELECTITEM, 2, 1);
        EXPECT_EQ(WinSendMsg(c, LM_QUERYSELECTION), 2);
        // The combo box notifies CBN_LBSELECT and the list box LN_SELECT. Both arrive without a
        // dispatch, so the notification is sent, not posted.
        int code = id == 12 ? CBN_LBSELECT : LN_SELECT;
        EXPECT_TRUE(Seen(WM_CONTROL, MPFROM2SHORT(id, code))) << id;
        char buf[16];
        WinSendMsg(c, LM_QUERYITEMTEXT, MPFROM2SHORT(2, sizeof buf), reinterpret_cast<MPARAM>(buf));
        EXPECT_STREQ(buf, "逆引き");
        WinSendMsg(c, LM_DELETEITEM, 0);
        WinSendMsg(c, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof buf), reinterpret_cast<MPARAM>(buf));
        EXPECT_STREQ(buf, "順引き");
        EXPECT_EQ(WinSendMsg(c, LM_QUERYITEMTEXT, MPFROM2SHORT(7, sizeof buf),
                             reinterpret_cast<MPARAM>(buf)), 0);
        WinSendMsg(c, LM_DELETEALL);
        EXPECT_EQ(WinSendMsg(c, LM_QUERYITEMCOUNT), 0);
    }
}

TEST_F(DialogTest, RadioGroupsStartAtWsGroupAndCheckBoxesToggle) {
    WinSendMsg(Item(15), BM_SETCHECK, 1);
    WinSendMsg(Item(17), BM_SETCHECK, 1);  // another group: 15 stays
    EXPECT_EQ(WinSendMsg(Item(15), BM_QUERYCHECK), 1);
    // Clicking 16 unchecks 15 in its own group, leaves 17 in the other group checked, and sends
    // BN_CLICKED.
    WinSendMsg(Item(16), BM_CLICK);
    EXPECT_EQ(WinSendMsg(Item(15), BM_QUERYCHECK), 0);
    EXPECT_EQ(WinSendMsg(Item(16), BM_QUERYCHECK), 1);
    EXPECT_EQ(WinSendMsg(Item(17), BM_QUERYCHECK), 1);
    EXPECT_TRUE(Seen(WM_CONTROL, MPFROM2SHORT(16, BN_CLICKED)));
    WinSendMsg(Item(18), BM_CLICK);
    EXPECT_EQ(WinSendMsg(Item(18), BM_QUERYCHECK), 1);
}

TEST_F(DialogTest, MultiLineFieldKeepsTheProgramsLineEnds) {
    WinSetWindowText(Item(19), "一行目\r\n二行目");
    char buf[64];
    WinQueryWindowText(Item(19), sizeof buf, buf);
    EXPECT_STREQ(buf, "一行目\r\n二行目");
}

TEST_F(DialogTest, ValueSetCellsAndScrollBarCommands) {
    HWND vs = Item(20);
    // With the item text 4,5, cell (4,5) is accepted and returns 1, while (5,1) is refused with 0.
    EXPECT_EQ(WinSendMsg(vs, VM_SETITEM, MPFROM2SHORT(4, 5), reinterpret_cast<MPARAM>("漢")), 1);
    EXPECT_EQ(WinSendMsg(vs, VM_SETITEM, MPFROM2SHORT(5, 1), reinterpret_cast<MPARAM>("x")), 0);
    WinSendMsg(vs, VM_SELECTITEM, MPFROM2SHORT(4, 5));
    EXPECT_EQ(WinSendMsg(vs, VM_QUERYSELECTEDITEM), MPFROM2SHORT(4, 5));
    EXPECT_TRUE(Seen(WM_CONTROL, MPFROM2SHORT(20, VN_SELECT)));
    HWND sb = Item(21);
    // Sets position 1 in the range 0 to 2; the later SBM_SETPOS 9 is clamped to the top of that
    // range, 2.
    WinSendMsg(sb, SBM_SETSCROLLBAR, 1, MPFROM2SHORT(0, 2));
    EXPECT_EQ(WinSendMsg(sb, SBM_QUERYPOS), 1);
    WinSendMsg(sb, SBM_SETPOS, 9);  // outside the range: kept inside
    EXPECT_EQ(WinSendMsg(sb, SBM_QUERYPOS), 2);
}

// Posting the command from WM_INITDLG lets WinDlgBox end on its own: the modal loop delivers it,
// and default handling ends the dialog with 14 as its result.
MRESULT ModalProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) WinPostMsg(hwnd, WM_COMMAND, 14, CMDSRC_PUSHBUTTON);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(DialogTest, ModalDialogReturnsTheButtonThatEndedIt) {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, nullptr, ModalProc, &kDlg), 14);
}

}  // namespace
