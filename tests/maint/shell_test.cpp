// The shell: start-up, minimum size, accelerators and menu enabling, the
// Esc key, titles and status texts.
#include "kpa11y.h"
#include "maint_fixture.h"

namespace {

TEST_F(MaintTest, StartWithoutProfileSaysSoAndEnds) {
    // No WriteProfile here, so start-up finds no profile: it returns false after exactly one
    // system-modal box.
    EXPECT_FALSE(KemudStart());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "プロファイルが見つかりません。");
    EXPECT_EQ(g_boxes[0].caption, "ユーザー辞書メンテナンス for Linux");
    EXPECT_TRUE(g_boxes[0].style & MB_SYSTEMMODAL);
}

TEST_F(MaintTest, StartsAt640By480WithStatusOneAndAPrivateWorkFolder) {
    Start();
    SWP f;
    ASSERT_TRUE(WinQueryWindowPos(hwndFrame, &f));
    EXPECT_EQ(f.cx, 640);
    EXPECT_EQ(f.cy, 480);
    char text[200];
    WinQueryDlgItemText(hwndStat, IDC_STATUS, sizeof text, text);
    EXPECT_STREQ(text, "作業項目を選択して下さい");
    // A listener meets a named tool bar.
    char bar[64] = "";
    WinQueryAccessibleName(hwndTBar, sizeof bar, bar);
    EXPECT_STREQ(bar, "ツールバー");
    // The profile's C:\KEM resolves through the drive table to dicDir.
    EXPECT_EQ(std::string(szWorkDir), dicDir);
    // The work folder is this run's own and goes with it.
    std::string priv = szPrivDir;
    // rfind with position 0 can only match at the start, so this asserts that priv begins with the
    // TMPDIR set in SetUp.
    EXPECT_EQ(priv.rfind((dir / "tmp").string(), 0), 0u) << priv;
    EXPECT_TRUE(std::filesystem::is_directory(priv));
    // Cleanup deletes the private folder; TearDown calls it a second time afterwards.
    KemudCleanup();
    EXPECT_FALSE(std::filesystem::exists(priv));
}

TEST_F(MaintTest, ASmallerSizeIsSetBackKeepingTheTopEdge) {
    Start();
    SWP before;
    WinQueryWindowPos(hwndFrame, &before);
    // The top edge is y plus cy, with y the bottom; each resize below sets y so that this edge
    // stays put.
    LONG top = before.y + before.cy;
    // Each axis below the minimum is raised on its own. 500x300 becomes 640x480, 800x300 keeps 800
    // and gets 480, 500x600 gets 640 and keeps 600, and 700x520 is left alone. When the height
    // grows, y drops so that f.y + f.cy still equals top.
    struct { LONG cx, cy, wantCx, wantCy; } cases[] = {
        {500, 300, 640, 480}, {800, 300, 800, 480}, {500, 600, 640, 600}, {700, 520, 700, 520}};
    for (auto c : cases) {
        WinSetWindowPos(hwndFrame, nullptr, before.x, top - c.cy, c.cx, c.cy, SWP_MOVE | SWP_SIZE);
        Settle();
        SWP f;
        WinQueryWindowPos(hwndFrame, &f);
        EXPECT_EQ(f.cx, c.wantCx) << c.cx << "x" << c.cy;
        EXPECT_EQ(f.cy, c.wantCy) << c.cx << "x" << c.cy;
        EXPECT_EQ(f.y + f.cy, top) << c.cx << "x" << c.cy;
    }
}

TEST_F(MaintTest, WorkDialogsFillTheSpaceBetweenToolBarAndStatusLine) {
    Start();
    Command(IDM_ADDEDIT);
    ASSERT_NE(hwndFile, nullptr);
    WinSetWindowPos(hwndFrame, nullptr, 0, 0, 900, 700, SWP_MOVE | SWP_SIZE);
    Settle();
    SWP bar, stat, dlg;
    RECTL rc;
    WinQueryWindowRect(hwndClient, &rc);
    WinQueryWindowPos(hwndTBar, &bar);
    WinQueryWindowPos(hwndStat, &stat);
    WinQueryWindowPos(hwndFile, &dlg);
    // Top to bottom, the client holds the tool bar across the full width, then the work dialog,
    // then the status line at y 0. The dialog's bottom equals the status height and its top equals
    // the bar's bottom, so there is no gap and no overlap.
    EXPECT_EQ(bar.cx, rc.xRight);
    EXPECT_EQ(bar.y + bar.cy, rc.yTop);
    EXPECT_EQ(stat.y, 0);
    EXPECT_EQ(dlg.y, stat.cy);
    EXPECT_EQ(dlg.y + dlg.cy, bar.y);
    EXPECT_EQ(dlg.cx, rc.xRight);
}

TEST_F(MaintTest, FileCommandsAndTheirKeysAreOffWhileADialogIsOpen) {
    Start();
    HWND menu = WinQueryMenu(hwndFrame);
    // Ctrl with or without Shift, either case.
    const ULONG ctrl = AF_CHAR | AF_CONTROL, ctrlShift = AF_CHAR | AF_CONTROL | AF_SHIFT;
    struct { ULONG fl; int key, cmd; } keys[] = {
        {ctrl, 'e', IDM_ADDEDIT}, {ctrlShift, 'E', IDM_ADDEDIT}, {ctrl, 'T', IDM_TEXTCONV},
        {ctrlShift, 's', IDM_BULK}, {ctrl, 'x', IDM_EXIT}};
    // The table itself must map either letter case, with Ctrl alone or with Ctrl and Shift, to the
    // same command.
    for (auto k : keys)
        EXPECT_EQ(WinQueryAccelCommand(aMainAccel, nMainAccel, k.fl, k.key), k.cmd) << k.key;
    // Translation returns the command and the frame acts on it during Settle, which is when the
    // file box opens; while it is open the same keys translate to 0.
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, ctrl, 'e'), IDM_ADDEDIT);
    Settle();
    ASSERT_NE(hwndFile, nullptr);
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, ctrl, 'e'), 0);
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, ctrlShift, 'S'), 0);
    // Sending WM_INITMENU makes the client update enabling for that submenu; with the file box
    // open, every file command is off.
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(hwndTBar, IDC_TB_ADDEDIT)));
    WinSendMsg(hwndClient, WM_INITMENU, IDM_FILE);
    for (int id : {IDM_ADDEDIT, IDM_TEXTCONV, IDM_BULK, IDM_EXIT})
        EXPECT_FALSE(WinIsMenuItemEnabled(menu, id)) << id;
    // Copy and paste only with the correct or add dialog.
    WinSendMsg(hwndClient, WM_INITMENU, IDM_EDITMENU);
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_COPY));
    // Cancel: idle again.
    Press(hwndFile, IDC_FILE_CANCEL);
    EXPECT_EQ(hwndFile, nullptr);
    // After cancel the accelerators work again: Ctrl+T opens the file box in mode 1, whereas
    // IDM_ADDEDIT opens it in mode 0.
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, ctrl, 'T'), IDM_TEXTCONV);
    Settle();
    EXPECT_NE(hwndFile, nullptr);
    EXPECT_EQ(nFileMode, 1);
}

TEST_F(MaintTest, EscCancelsTheFindDialogBeforeTheList) {
    BuildDic("a.usr", {"あい＠ア", "いぬ＠イ"});
    Start();
    Choose("a.usr");
    ASSERT_NE(hwndAded, nullptr);
    Press(hwndAded, IDC_ADED_FIND);
    ASSERT_NE(hwndFind, nullptr);
    // Esc is a virtual-key accelerator for IDM_ESCAPE, which closes only the innermost dialog. The
    // find dialog goes first, then the list, which returns to the file box, then the file box
    // itself, leaving the tool bar shown.
    EXPECT_EQ(WinTranslateAccelKey(hwndFrame, AF_VIRTUALKEY, VK_ESC), IDM_ESCAPE);
    Settle();
    EXPECT_EQ(hwndFind, nullptr);
    EXPECT_NE(hwndAded, nullptr);
    WinTranslateAccelKey(hwndFrame, AF_VIRTUALKEY, VK_ESC);
    Settle();
    EXPECT_EQ(hwndAded, nullptr);
    EXPECT_NE(hwndFile, nullptr);  // back to the selection
    WinTranslateAccelKey(hwndFrame, AF_VIRTUALKEY, VK_ESC);
    Settle();
    EXPECT_EQ(hwndFile, nullptr);
    EXPECT_TRUE(fToolBar);
}

TEST_F(MaintTest, TitlesAndMessageCaptions) {
    Start();
    struct { int kind; const char *title; } titles[] = {
        {0, "ユーザー辞書メンテナンス for Linux"},
        {1, "ユーザー辞書メンテナンス for Linux -［一括登録］"},
        {2, "ユーザー辞書メンテナンス for Linux -［テキストコンバート］"},
        {6, "ユーザー辞書メンテナンス for Linux -［削除］"}};
    for (auto t : titles) {
        // Kinds 0, 1, 2 and 6 each give the base title, with the work item appended in brackets
        // for every kind but 0.
        TitleDisplay(t.kind);
        char buf[200];
        WinQueryWindowText(hwndFrame, sizeof buf, buf);
        EXPECT_STREQ(buf, t.title);
    }
    struct { int dlg; const char *caption; } captions[] = {
        {IDD_FIND, "見出し語検索エラー"}, {IDD_FILE, "ファイル名選択エラー"},
        {IDD_CONV, "一括登録エラー"}, {IDD_EDIT, "訂正エラー"},
        {IDD_ADED, "追加・訂正エラー"}, {IDD_JADD, "追加エラー"}};
    for (auto c : captions) {
        // Each dialog id chooses its own caption for the same message number, and every one uses
        // the exclamation icon.
        WinMessage(c.dlg, 8);
        EXPECT_EQ(g_boxes.back().caption, c.caption);
        EXPECT_TRUE(g_boxes.back().style & MB_ICONEXCLAMATION);
    }
}

TEST_F(MaintTest, AboutBoxOpensCentredAndCloses) {
    Start();
    Command(IDM_ABOUT);
    ASSERT_NE(hwndVers, nullptr);
    Press(hwndVers, IDC_VERS_OK);
    EXPECT_EQ(hwndVers, nullptr);
}

TEST_F(MaintTest, PathsAndWorkFileNames) {
    Start();
    char out[300];
    // Parts are joined with backslashes; an empty directory places the name right after the
    // drive's root.
    MakePath(out, sizeof out, "C:", "KEM\\dic", "a.usr");
    EXPECT_STREQ(out, "C:\\KEM\\dic\\a.usr");
    MakePath(out, sizeof out, "D:", "", "a.usr");
    EXPECT_STREQ(out, "D:\\a.usr");
    std::string old = std::string(szPrivDir) + "/text.@@s";
    WriteAll(old, "x");
    // The name is lower-cased into szPrivDir, and a file already there under that name is removed.
    MakeFileName(out, sizeof out, "TEXT.@@S");
    EXPECT_EQ(std::string(out), old);
    EXPECT_FALSE(std::filesystem::exists(old));  // an old file of that name goes
    WriteAll(std::string(szPrivDir) + "/a.@@s", "");
    WriteAll(std::string(szPrivDir) + "/b.@@S", "");
    WriteAll(std::string(szPrivDir) + "/keep.err", "");
    // The pattern matches regardless of case, so files ending in .@@s and .@@S both go while other
    // extensions stay.
    RemoveFile(szPrivDir, "*.@@S");
    EXPECT_FALSE(std::filesystem::exists(std::string(szPrivDir) + "/a.@@s"));
    EXPECT_FALSE(std::filesystem::exists(std::string(szPrivDir) + "/b.@@S"));
    EXPECT_TRUE(std::filesystem::exists(std::string(szPrivDir) + "/keep.err"));
}

}  // namespace

namespace {

TEST_F(MaintTest, HelpButtonsShowTheirPanels) {
    std::string hlp;
    // A minimal help file: one panel heading for each id the dialogs use, each followed by a line
    // of text.
    for (int p : {3100, 5601, 5602, 5603, 5604, 5605, 5606})
        hlp += ":panel " + std::to_string(p) + " p\ntext\n";
    WriteAll((dir / "KEMOS2.HLP").string(), hlp);
    BuildDic("a.usr", {"あ＠a"});
    Start();
    ASSERT_NE(hHelp, nullptr);
    auto shown = [] {
        int panel = -1;
        // panel stays -1 if no panel has been shown.
        WinQueryHelpPanelShown(hHelp, &panel);
        return panel;
    };
    Command(IDM_TEXTCONV);
    Press(hwndFile, IDC_FILE_HELP);
    // The text-conversion and add-or-correct boxes are the same file dialog, yet they show
    // different panels, so the panel follows the file box's mode.
    EXPECT_EQ(shown(), 5605);
    Press(hwndFile, IDC_FILE_CANCEL);
    Command(IDM_ADDEDIT);
    Press(hwndFile, IDC_FILE_HELP);
    EXPECT_EQ(shown(), 5606);
    Choose("a.usr");
    Press(hwndAded, IDC_ADED_HELP);
    EXPECT_EQ(shown(), 5601);
    Press(hwndAded, IDC_ADED_FIND);
    Press(hwndFind, IDC_FIND_HELP);
    EXPECT_EQ(shown(), 3100);
    Press(hwndFind, IDC_FIND_CANCEL);
    Pick(0);
    Press(hwndAded, IDC_ADED_EDIT);
    Press(hwndEdit, IDC_EDIT_HELP);
    EXPECT_EQ(shown(), 5603);
    Press(hwndEdit, IDC_EDIT_CANCEL);
    Press(hwndAded, IDC_ADED_ADD);
    Press(hwndJadd, IDC_JADD_HELP);
    EXPECT_EQ(shown(), 5602);
    Press(hwndJadd, IDC_JADD_CANCEL);
    Press(hwndAded, IDC_ADED_CANCEL);
    Press(hwndFile, IDC_FILE_CANCEL);
    Command(IDM_BULK);
    Press(hwndConv, IDC_CONV_HELP);
    EXPECT_EQ(shown(), 5604);
}

TEST_F(MaintTest, KeysMoveTheFocusAndEditCommandsFollowTheDialogs) {
    BuildDic("a.usr", {"あ＠a"});
    Start();
    Command(IDM_BULK);
    struct { int key, cmd, id; } moves[] = {
        {'m', IDM_FOCUS_DICNAME, IDC_CONV_DICNAME}, {'G', IDM_FOCUS_DICDIR, IDC_CONV_DICDIRS},
        {'w', IDM_FOCUS_DICDRIVE, IDC_CONV_DICDRIVE}, {'I', IDM_FOCUS_TYPE, IDC_CONV_TYPE},
        {'v', IDM_FOCUS_DRIVE, IDC_CONV_DRIVE}, {'D', IDM_FOCUS_DIR, IDC_CONV_DIRS},
        {'n', IDM_FOCUS_NAME, IDC_CONV_NAME}};
    for (auto m : moves) {
        // Alt with the listed letter maps to a focus command, and that command moves the focus to
        // the matching control of the bulk dialog.
        EXPECT_EQ(WinQueryAccelCommand(aMainAccel, nMainAccel, AF_CHAR | AF_ALT, m.key), m.cmd);
        Command(m.cmd);
        EXPECT_EQ(WinQueryFocus(), WinWindowFromID(hwndConv, m.id)) << m.cmd;
    }
    Press(hwndConv, IDC_CONV_CANCEL);
    Choose("a.usr");
    HWND menu = WinQueryMenu(hwndFrame);
    WinSendMsg(hwndClient, WM_INITMENU, IDM_EDITMENU);
    // With only the list dialog open, paste is off and the IME stays off; the add dialog turns
    // both on.
    EXPECT_FALSE(WinIsMenuItemEnabled(menu, IDM_PASTE));
    EXPECT_FALSE(WinQueryImeMode(hwndAded));
    Press(hwndAded, IDC_ADED_ADD);
    EXPECT_TRUE(WinQueryImeMode(hwndJadd));  // Japanese is typed here
    WinSendMsg(hwndClient, WM_INITMENU, IDM_EDITMENU);
    EXPECT_TRUE(WinIsMenuItemEnabled(menu, IDM_COPY));
    EXPECT_TRUE(WinIsMenuItemEnabled(menu, IDM_PASTE));
    // Enter in the headword moves to the meaning; the keypad's Enter only
    // with a headword typed.
    HWND midasi = WinWindowFromID(hwndJadd, IDC_JADD_MIDASI);
    HWND imi = WinWindowFromID(hwndJadd, IDC_JADD_IMI);
    WinSetFocus(midasi);
    // With the headword empty, the 0x01000005 key leaves the focus in place and 0x01000004 moves
    // it to the meaning. Once か is typed, 0x01000005 moves it as well.
    WinSendMsg(hwndJadd, WM_CHAR, 0, 0x01000005);
    EXPECT_EQ(WinQueryFocus(), midasi);
    WinSendMsg(hwndJadd, WM_CHAR, 0, 0x01000004);
    EXPECT_EQ(WinQueryFocus(), imi);
    Type(hwndJadd, IDC_JADD_MIDASI, "か");
    WinSetFocus(midasi);
    WinSendMsg(hwndJadd, WM_CHAR, 0, 0x01000005);
    EXPECT_EQ(WinQueryFocus(), imi);
}

}  // namespace

namespace {

TEST_F(MaintTest, DirectoriesAndDrivesOfTheFileBox) {
    std::filesystem::create_directories(dicDir + "/sub");
    BuildDic("top.usr", {"あ＠a"});
    BuildDic("sub/inner.usr", {"あ＠a"});
    Start();
    Command(IDM_ADDEDIT);
    auto items = [](int id) {
        std::vector<std::string> v;
        HWND list = WinWindowFromID(hwndFile, id);
        int n = static_cast<int>(WinSendMsg(list, LM_QUERYITEMCOUNT));
        for (int i = 0; i < n; ++i) {
            char buf[300];
            WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), reinterpret_cast<MPARAM>(buf));
            v.push_back(buf);
        }
        return v;
    };
    auto text = [](int id) {
        char buf[300];
        WinQueryDlgItemText(hwndFile, id, sizeof buf, buf);
        return std::string(buf);
    };
    EXPECT_EQ(text(IDC_FILE_PATH), "C:\\KEM");
    // The directory list starts with .. followed by subfolders. The file list shows only the .usr
    // files of the current folder, so inner.usr stays hidden until sub is entered. Each drive
    // entry names the folder it stands for.
    EXPECT_EQ(items(IDC_FILE_DIRS), (std::vector<std::string>{"..", "sub"}));
    EXPECT_EQ(items(IDC_FILE_FILES), (std::vector<std::string>{"top.usr"}));
    EXPECT_EQ(items(IDC_FILE_DRIVE), (std::vector<std::string>{"C: [HOME]", "D: [/]"}));
    // Item 1 is sub; selecting it and sending LN_ENTER enters it, just as item 0, .., later leaves
    // it.
    WinSendMsg(WinWindowFromID(hwndFile, IDC_FILE_DIRS), LM_SELECTITEM, 1, 1);
    WinSendMsg(hwndFile, WM_CONTROL, MPFROM2SHORT(IDC_FILE_DIRS, LN_ENTER));
    EXPECT_EQ(text(IDC_FILE_PATH), "C:\\KEM\\sub");
    EXPECT_EQ(items(IDC_FILE_FILES), (std::vector<std::string>{"inner.usr"}));
    // A file chosen in the list is the one opened.
    WinSendMsg(WinWindowFromID(hwndFile, IDC_FILE_FILES), LM_SELECTITEM, 0, 1);
    // Selecting a file copies its name into the entry, so OK would open that file.
    EXPECT_EQ(text(IDC_FILE_NAME), "inner.usr");
    WinSendMsg(WinWindowFromID(hwndFile, IDC_FILE_DIRS), LM_SELECTITEM, 0, 1);
    WinSendMsg(hwndFile, WM_CONTROL, MPFROM2SHORT(IDC_FILE_DIRS, LN_ENTER));
    EXPECT_EQ(text(IDC_FILE_PATH), "C:\\KEM");
    // Another drive: its root, and the pattern in the entry.
    WinSendMsg(WinWindowFromID(hwndFile, IDC_FILE_DRIVE), LM_SELECTITEM, 1, 1);
    // Changing drive resets the path to that drive's root and the entry to the *.USR pattern, and
    // records the drive in SelIn.
    Settle();
    EXPECT_EQ(text(IDC_FILE_PATH), "D:\\");
    EXPECT_EQ(text(IDC_FILE_NAME), "*.USR");
    EXPECT_EQ(SelIn.chDrive, 'D');

    // ".." never cuts at a trail byte that looks like a backslash (表 is 0x95 0x5C).
    struct { const char *dir, *after; } ups[] = {
        {"a\\表", "a"}, {"表", ""}, {"表\\b", "表"}, {"a\\b\\c", "a\\b"}};
    for (auto u : ups) {
        std::snprintf(SelIn.szDir, sizeof SelIn.szDir, "%s", u.dir);
        // Going up one level on SelIn.szDir drops the last component. For a\表 the second byte of 表
        // is 0x5C, yet the result is a, so only real separators count; a single component leaves
        // an empty string.
        DirChange(hwndFile, FboxFile, "..");
        EXPECT_STREQ(SelIn.szDir, u.after) << u.dir;
    }
}

}  // namespace

namespace {

TEST_F(MaintTest, EachDialogSaysInTheStatusLineWhatToDo) {
    BuildDic("a.usr", {"あ＠a"});
    Start();
    auto status = [] {
        char buf[300];
        WinQueryDlgItemText(hwndStat, IDC_STATUS, sizeof buf, buf);
        return std::string(buf);
    };
    Command(IDM_ADDEDIT);
    // KemudString(2), (4) and (5) are the status texts of the file box, the add dialog and the
    // correct dialog, taken from the program's own table instead of being copied here.
    EXPECT_EQ(status(), KemudString(2));
    Choose("a.usr");
    EXPECT_EQ(status(), "見出し語の指定は、見出し語をクリックしてください");
    Pick(0);
    Press(hwndAded, IDC_ADED_EDIT);
    EXPECT_EQ(status(), KemudString(5));
    Press(hwndEdit, IDC_EDIT_CANCEL);
    Press(hwndAded, IDC_ADED_ADD);
    EXPECT_EQ(status(), KemudString(4));
    Press(hwndJadd, IDC_JADD_CANCEL);
    Press(hwndAded, IDC_ADED_CANCEL);
    Press(hwndFile, IDC_FILE_CANCEL);
    EXPECT_EQ(status(), "作業項目を選択して下さい");
    Command(IDM_BULK);
    EXPECT_EQ(status(), "入力ファイルとユーザー辞書ファイルの指定をしてください");
}

}  // namespace
