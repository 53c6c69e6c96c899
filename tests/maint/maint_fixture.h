// The maintenance program started headless in a directory of its own: a
// profile naming a dictionary directory, message boxes answered from a
// script and recorded, dictionaries built and read back for the checks.
#ifndef KEM_TESTS_MAINT_FIXTURE_H
#define KEM_TESTS_MAINT_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kemdll.h"
#include "kemud.h"
#include "kemudos2.h"
#include "kemut.h"
#include "program_home.h"
#include "qt_env.h"

inline std::deque<int> g_answers;  // answers to the next boxes; OK when empty
// Every box is recorded in g_boxes with its text, caption and style before it is answered, so
// BoxShown and LastBox also see boxes the test never scripted. Scripted answers are used front
// first, one per box. Once they run out, a box whose low four style bits equal MB_YESNOCANCEL gets
// MBID_YES and any other box gets MBID_OK, so a test that queues one answer gets default answers
// for every later box.
inline int AnswerBox(HWND, const char *text, const char *caption, ULONG style) {
    g_boxes.push_back({text, caption, style});
    if (g_answers.empty()) return (style & 0xF) == MB_YESNOCANCEL ? MBID_YES : MBID_OK;
    int a = g_answers.front();
    g_answers.pop_front();
    return a;
}

// Reads in binary mode, so the fault tests compare dictionaries byte for byte; a file that cannot
// be opened yields an empty string rather than an error.
inline std::string ReadAll(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
inline void WriteAll(const std::string &path, const std::string &data) {
    // Truncating binary write: afterwards the file holds exactly data, with no newline
    // translation, which is how the fault tests put the original dictionary back between runs.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << data;
}

class MaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureWindowLayer();
        namespace fs = std::filesystem;
        // The old working directory is kept so TearDown can step out of dir before removing it.
        oldCwd = fs::current_path();
        // Below /tmp itself: the fixture points TMPDIR into the folder.
        dir = kemtest::MakeTestHome("maint", "/tmp");
        fs::create_directories(dir / "tmp");
        fs::current_path(dir);
        // The program's private work folder is made under TMPDIR, so pointing TMPDIR into dir
        // keeps that folder inside this run's tree, where the shell test expects szPrivDir to
        // begin.
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        // Drives: C: the home directory, D: the root file system.
        WriteAll((dir / "mounts").string(), "/dev/sda1 / ext4 rw 0 0\n");
        KpSetDriveSource((dir / "mounts").c_str(), nullptr);
        // With C: as the home directory, the Path=C:\KEM that WriteProfile writes resolves to this
        // folder, which is where Dic places every dictionary.
        dicDir = (dir / "home" / "KEM").string();
        fs::create_directories(dicDir);
        // Boxes and answers are globals, so each test starts with both empty; the hook is
        // installed only after the state it writes to is cleared.
        g_boxes.clear();
        g_answers.clear();
        WinSetMessageBoxHook(AnswerBox);
    }
    void TearDown() override {
        // Cleanup runs before the hooks are removed and the tree deleted. pfnMakeDicStep is reset
        // because a test may have set it. The working directory is restored before remove_all
        // deletes the tree it pointed into.
        KemudCleanup();
        WinDispatchPending();
        pfnMakeDicStep = nullptr;
        WinSetMessageBoxHook(nullptr);
        KpSetDriveSource(nullptr, nullptr);
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }

    void WriteProfile(const std::string &extra = "") {
        WriteAll((dir / "KEMOS2.INI").string(),
                 "[辞書位置]\nPath=C:\\KEM\n" + extra);
    }
    // The profile is written first because KemudStart fails with a box when it is missing; Settle
    // then delivers the messages start-up posted.
    void Start() {
        WriteProfile();
        ASSERT_TRUE(KemudStart());
        Settle();
    }
    // Four rounds, so messages posted while an earlier round was being handled are delivered as
    // well before a check runs.
    static void Settle() {
        for (int i = 0; i < 4; ++i) WinDispatchPending();
    }
    std::string Dic(const std::string &name) const { return dicDir + "/" + name; }

    // A user dictionary built by the builder from Shift-JIS lines.
    void BuildDic(const std::string &name, const std::vector<std::string> &lines) {
        std::string text;
        for (const std::string &l : lines) text += l + "\n";
        // The intermediates go to dir, not dicDir, so only the finished dictionary appears in the
        // dictionary folder and its file box. Each stage must return 0: TextCheck, then TextSort
        // on its output, then UserMake with three work paths.
        std::string t = (dir / "src.txt").string(), c = (dir / "c.txt").string(),
                    s = (dir / "s.txt").string();
        WriteAll(t, text);
        ASSERT_EQ(TextCheck(t.c_str(), "", c.c_str(), (dir / "err.txt").c_str()), 0);
        ASSERT_EQ(TextSort(c.c_str(), s.c_str()), 0);
        ASSERT_EQ(UserMake(s.c_str(), (dir / "a").c_str(), (dir / "b").c_str(), (dir / "c").c_str(),
                           Dic(name).c_str()), 0);
    }
    // The dictionary written back as its text lines.
    std::vector<std::string> DicLines(const std::string &name) {
        std::string out = (dir / "back.txt").string();
        std::vector<std::string> lines;
        // A failed conversion gives an empty vector; getline drops each newline, so lines compare
        // without terminators.
        if (TextConv(Dic(name).c_str(), (dir / "m").c_str(), (dir / "i").c_str(), out.c_str()) != 0)
            return lines;
        std::ifstream f(out, std::ios::binary);
        for (std::string l; std::getline(f, l);) lines.push_back(l);
        return lines;
    }
    // The engine's search of option dictionary 1: the headword found, or "".
    std::string EngineFinds(const std::string &name, const std::string &word) {
        KEMFHDL fh;
        std::memset(&fh, 0, sizeof fh);
        std::snprintf(fh.szOpt1Name, sizeof fh.szOpt1Name, "%s", name.c_str());
        OpenKemdic(&fh, dicDir.c_str());
        std::string found;
        // A handle of -1 or 0 means the option dictionary did not open, leaving found empty;
        // CloseKemdic runs either way.
        if (fh.hKemOption[0] != -1 && fh.hKemOption[0] != 0) {
            ODATA od;
            std::memset(&od, 0, sizeof od);
            od.nOptionNo = 1;
            std::snprintf(od.szSrchBuf, sizeof od.szSrchBuf, "%s", word.c_str());
            // Only a return of 1 counts as found, and the result is the headword the engine put in
            // szMBuf, not the word searched for.
            if (SrchOption(&od, &fh) == 1) found = od.szMBuf;
        }
        CloseKemdic(&fh);
        return found;
    }

    // Driving the windows.
    void Command(int cmd) {
        // Sent as if from the menu and then settled, so any dialog the command opens exists when
        // this returns.
        WinSendMsg(hwndClient, WM_COMMAND, cmd, CMDSRC_MENU);
        Settle();
    }
    static void Press(HWND dlg, int id) {
        ASSERT_NE(dlg, nullptr);
        WinSendMsg(dlg, WM_COMMAND, id, CMDSRC_OTHER);
        Settle();
    }
    static void Type(HWND dlg, int id, const std::string &text) {
        ASSERT_NE(dlg, nullptr);
        WinSetDlgItemText(dlg, id, text.c_str());
        Settle();
    }
    // Dialog 105 in mode 0 with a typed name confirmed.
    void Choose(const std::string &name) {
        // The file box is opened only when none is open, so Choose reuses whatever file box is
        // already showing.
        if (!hwndFile) Command(IDM_ADDEDIT);
        Type(hwndFile, IDC_FILE_NAME, name);
        Press(hwndFile, IDC_FILE_OK);
    }
    // The list dialog's items.
    static std::vector<std::string> ListItems() {
        std::vector<std::string> items;
        HWND list = WinWindowFromID(hwndAded, IDC_ADED_LIST);
        int n = static_cast<int>(WinSendMsg(list, LM_QUERYITEMCOUNT));
        for (int i = 0; i < n; ++i) {
            char buf[300];
            WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), reinterpret_cast<MPARAM>(buf));
            items.push_back(buf);
        }
        return items;
    }
    // A double click on a list item: flips its deletion mark.
    static void Mark(int idx) {
        HWND list = WinWindowFromID(hwndAded, IDC_ADED_LIST);
        WinSendMsg(list, LM_SELECTITEM, idx, 1);
        // The item is selected first and then LN_ENTER is sent; the selection tells the dialog
        // which item to flip.
        WinSendMsg(hwndAded, WM_CONTROL, MPFROM2SHORT(IDC_ADED_LIST, LN_ENTER));
        Settle();
    }
    static void Pick(int idx) {
        WinSendMsg(WinWindowFromID(hwndAded, IDC_ADED_LIST), LM_SELECTITEM, idx, 1);
        Settle();
    }
    bool BoxShown(const std::string &text) const {
        for (const ShownBox &b : g_boxes)
            if (b.text == text) return true;
        return false;
    }
    // Empty string when no box has been shown.
    std::string LastBox() const { return g_boxes.empty() ? "" : g_boxes.back().text; }

    std::filesystem::path oldCwd, dir;
    std::string dicDir;
};

#endif
