// The history dialog: its lines, HisNoTime and HisSave at start and exit,
// and reopening every dictionary's entries through the engine.
#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fault_inject.h"
#include "history_dialog.h"
#include "history_file.h"
#include "history_list.h"
#include "kemudos2.h"
#include "qt_keys.h"
#include "search_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Byte 0 is the dictionary kind and the text follows, cut to fit, with zeros after. For example,
// Record(4, "一") is 4, the bytes of 一, then zeros. A text of HISTORY_RECORD - 1 bytes or more
// leaves no terminator.
std::string Record(unsigned char dic, const std::string &text) {
    std::string r(HISTORY_RECORD, '\0');
    r[0] = static_cast<char>(dic);
    std::memcpy(r.data() + 1, text.data(), std::min(text.size(), r.size() - 1));
    return r;
}

// The record is pushed the way a display does, as newest.
void Push(const std::string &record) {
    PushHistory(reinterpret_cast<const unsigned char *>(record.data()));
}

// Reads the whole file in binary. A missing file gives an empty string.
std::string ReadFile(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The history dialog on the sample dictionaries, with the packaged option
// dictionary in slot 1 and a user dictionary the builder made in slot 2.
class HistoryDialogTest : public SearchTest {
protected:
    // The user dictionary is built from three lines by the check, sort and make steps in order,
    // each feeding the next. It is registered as option 2, and the history is cleared so each test
    // starts with an empty list.
    void Start(const std::string &extra = "") {
        std::filesystem::create_directories(dicDir);
        std::ofstream(dir / "user.txt") << "いぬ＠犬\nねこ＠猫｜二行目\nとり＠鳥\n";
        ASSERT_EQ(TextCheck("user.txt", "", "user.@@c", "user.err"), 0);
        ASSERT_EQ(TextSort("user.@@c", "user.@@s"), 0);
        ASSERT_EQ(UserMake("user.@@s", "a.@@s", "b.@@s", "c.@@s", (dicDir + "/user.usr").c_str()),
                  0);
        SearchTest::Start("OptionFile2=user.usr\nOptionName2=USER\n" + extra);
        ClearHistory();
    }
    HWND OpenHistory() {
        HWND h = Open(IDD_HISTORY);
        EXPECT_EQ(WinQueryWindowId(h), IDD_HISTORY);
        return h;
    }
    Strings Lines(HWND h) {
        Strings out;
        for (int i = 0; i < Items(h, IDC_HIS_LIST); ++i) out.push_back(Item(h, IDC_HIS_LIST, i));
        return out;
    }
    // The line is selected first, then ＯＫ reopens it.
    void Choose(HWND h, int line) {
        WinSendMsg(Ctl(h, IDC_HIS_LIST), LM_SELECTITEM, line, 1);
        Press(h, IDC_HIS_OK);
    }
    // The history record of an entry the engine found.
    std::string KokuWaRecord(LONG dic, const char *word, int steps) {
        JDATA jd{};
        jd.nDicFlg = dic;
        std::strcpy(jd.szSrchBuf, word);
        EXPECT_GE(SrchKokuWa(&jd, &KemFH), 0);
        for (int i = 0; i < steps; ++i) {
            jd.nModeFlg = 2;
            EXPECT_GE(SrchKokuWa(&jd, &KemFH), 0);
        }
        found.JData = jd;
        return std::string(reinterpret_cast<char *>(jd.aHistory), HISTORY_RECORD);
    }
    std::string EiwaRecord(const char *word) {
        EDATA ed{};
        ed.nEngSizeFlg = 1;  // as DspChar "ASCII" asks
        std::strcpy(ed.szSrchBuf, word);
        EXPECT_GE(SrchEiwa(&ed, &KemFH), 0);
        found.EData = ed;
        return std::string(reinterpret_cast<char *>(ed.aHistory), HISTORY_RECORD);
    }
    std::string OptionRecord(LONG n, const char *word) {
        ODATA od{};
        od.nOptionNo = n;
        std::strcpy(od.szSrchBuf, word);
        // Searches the given option dictionary and keeps its record in found.
        EXPECT_GE(SrchOption(&od, &KemFH), 0);
        found.OData = od;
        return std::string(reinterpret_cast<char *>(od.aHistory), HISTORY_RECORD);
    }
    // Holds the engine records that the last helper calls produced, so reopened states can be
    // compared with them.
    SRCHSTATE found{};
};

TEST_F(HistoryDialogTest, ReopeningEachDictionaryKindOpensItsDisplayOnTheSameEntry) {
    Start();
    struct Case {
        const char *what;
        std::function<std::string()> record;
        const char *line;
        int window, kind;
        std::function<void(const SRCHSTATE &)> check;
    };
    const Case cases[] = {
        // The third of three homonyms: the whole record finds that one again.
        {"Kokugo", [&] { return KokuWaRecord(0, "こう", 2); }, "国語:こう【功】", IDD_KOKUDSP,
         KIND_KOKUGO,
         [&](const SRCHSTATE &s) {
             EXPECT_EQ(+s.JData.lPresent, +found.JData.lPresent);
             EXPECT_STREQ(s.JData.szHBuf, found.JData.szHBuf);
             EXPECT_EQ(+s.nKokuMode, 0);
         }},
        {"Waei", [&] { return KokuWaRecord(1, "がっこう", 0); }, "和英:がっこう【学校】",
         IDD_WAEIDSP, KIND_WAEI,
         [&](const SRCHSTATE &s) {
             EXPECT_EQ(+s.JData.nDicFlg, 1);
             EXPECT_STREQ(s.JData.szMBuf, found.JData.szMBuf);
             EXPECT_EQ(+s.nWaeiMode, 0);
         }},
        {"Eiwa", [&] { return EiwaRecord("station"); }, "英和:station", IDD_EIWADSP, KIND_EIWA,
         [&](const SRCHSTATE &s) {
             EXPECT_EQ(+s.EData.lPresent, +found.EData.lPresent);
             EXPECT_STREQ(s.EData.szMBuf, "station");
             EXPECT_EQ(+s.nEiwaMode, 0);
         }},
        {"idiom", [] { return Record(3, "take care"); }, "英熟語:take care", IDD_EIJYDSP,
         KIND_EIWA,
         [](const SRCHSTATE &s) {
             EXPECT_NE(std::strstr(s.EIData.szIdiomBuf, "take care"), nullptr);
             EXPECT_EQ(+s.nEiwaMode, 2);
         }},
        {"Kanwa", [] { return Record(4, "一"); }, "漢和:一", IDD_KANWDSP, KIND_KANWA,
         [](const SRCHSTATE &s) {
             // The engine sets condition 1 to the reopened kanji.
             EXPECT_STREQ(s.Joken.szBuf1, "一");
             EXPECT_EQ(+s.Joken.nJoken1, 5);
             EXPECT_EQ(+s.nKohoState, 0);
         }},
        {"packaged option", [&] { return OptionRecord(1, "ねこ"); }, "EDICT:ねこ", IDD_OPTNDSP,
         KIND_OPTION1,
         [](const SRCHSTATE &s) {
             EXPECT_STREQ(s.OData.szMBuf, "ねこ");
             EXPECT_EQ(+s.OData.nOptionNo, 1);
         }},
        {"user dictionary", [&] { return OptionRecord(2, "ねこ"); }, "USER:ねこ", IDD_OPTNDSP,
         KIND_OPTION1 + 1,
         [](const SRCHSTATE &s) {
             EXPECT_STREQ(s.OData.szMBuf, "ねこ");
             EXPECT_EQ(+s.OData.nOptionNo, 2);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_opened.clear();
        g_boxes.clear();
        const std::string record = c.record();
        if (c.window == IDD_OPTNDSP) {  // 15 packaged, 26 user dictionary
            EXPECT_EQ(static_cast<unsigned char>(record[0]), c.kind == KIND_OPTION1 ? 15 : 26);
        }
        Push(Record(1, "がく【学】"));
        Push(record);
        HWND h = OpenHistory();
        ASSERT_GE(Items(h, IDC_HIS_LIST), 1);
        EXPECT_EQ(Item(h, IDC_HIS_LIST, 0), c.line);
        EXPECT_EQ(Selection(h, IDC_HIS_LIST), 0);
        Choose(h, 0);
        // Reopening must show no message box, close the dialog and open exactly one display, with
        // the id, kind and state the case expects.
        EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes[0].text);
        EXPECT_FALSE(WinIsWindow(h));
        ASSERT_EQ(g_opened.size(), 1u);
        EXPECT_EQ(g_opened[0].id, c.window);
        EXPECT_EQ(g_opened[0].kind, c.kind);
        c.check(g_opened[0].state);
        CloseAllWindows();
    }
}

TEST_F(HistoryDialogTest, EnterOnALineReopensItAndHiddenRecordsDoNotShiftTheLines) {
    Start();
    Push(EiwaRecord("station"));
    Push(Record(0, ""));              // an empty Kokugo record: not listed
    Push(Record(77, "unknown"));      // no dictionary: not listed
    Push(Record(4, "一"));
    HWND h = OpenHistory();
    EXPECT_EQ(Lines(h), (Strings{"漢和:一", "英和:station"}));
    WinSendMsg(Ctl(h, IDC_HIS_LIST), LM_SELECTITEM, 1, 1);
    // LN_ENTER on the list acts like ＯＫ for the selected line.
    WinSendMsg(h, WM_CONTROL, MPFROM2SHORT(IDC_HIS_LIST, LN_ENTER));
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_EIWADSP);
}

TEST_F(HistoryDialogTest, AnEntryThatCannotBeShownLeavesTheDialogAndTheStateAsTheyWere) {
    Start();
    struct Case {
        const char *what;
        std::string record;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"Kanwa became unavailable", Record(4, "一"), [] { SrchState.nKanwaMode = -1; }},
        {"Kokugo became unavailable", KokuWaRecord(0, "あい", 0), [] { SrchState.nKokuMode = -1; }},
        {"Eiwa unavailable for an idiom", Record(3, "take care"),
         [] { SrchState.nEiwaMode = -1; }},
        {"option dictionary 3 is not configured", Record(36, "いぬ"), [] {}},
        {"option dictionary 1 failed its check", OptionRecord(1, "いぬ"),
         [] { anOptCheck[0] = 0; }},
        {"a headword the dictionary lacks", Record(0, "ぬぬぬ【無】"), [] {}},
        {"an English word the dictionary lacks", Record(2, "zzzz"), [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The state and the check flag are saved so each case can be undone at the end of its
        // loop.
        const SRCHSTATE saved = SrchState;
        const int savedCheck = anOptCheck[0];
        g_boxes.clear();
        g_opened.clear();
        ClearHistory();
        Push(c.record);
        HWND h = OpenHistory();
        // The breakage happens after the dialog is built, so the list shows the line and the
        // failure comes only when it is reopened.
        c.before();
        const SRCHSTATE before = SrchState;
        Choose(h, 0);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, "ヒストリが表示できません。");
        EXPECT_EQ(g_boxes[0].caption, "検索エラー");
        EXPECT_TRUE(g_boxes[0].style & MB_INFORMATION);
        EXPECT_TRUE(WinIsWindow(h));
        EXPECT_TRUE(g_opened.empty());
        // A failed reopen must leave SrchState byte for byte unchanged and fFromHistory at 0, with
        // only the information box shown.
        EXPECT_EQ(std::memcmp(&before, &SrchState, sizeof before), 0);
        EXPECT_EQ(fFromHistory, 0);
        CloseAllWindows();
        SrchState = saved;
        anOptCheck[0] = savedCheck;
    }
}

TEST_F(HistoryDialogTest, LinesNameTheirDictionaryAndADamagedRecordStaysWithinItsBytes) {
    Start();
    // A kind-2 record with no terminator anywhere checks that the line stops at the record's end.
    std::string noNul(HISTORY_RECORD, 'x');
    noNul[0] = 2;
    const struct { std::string record; const char *line; } cases[] = {
        {Record(0, "あい【愛】"), "国語:あい【愛】"},
        {Record(0, ""), ""},
        {Record(1, ""), "和英:"},
        {Record(3, "take care"), "英熟語:take care"},
        {Record(25, "いぬ"), "OPT2:いぬ"},
        {Record(26, "いぬ"), "USER:いぬ"},
        {Record(46, "ねこ"), "OPT4:ねこ"},
        {Record(5, "x"), ""},
        {Record(47, "x"), ""},
        {Record(255, "x"), ""},
    };
    // Renames option dictionary 2, so the case expecting OPT2 is checked against USER instead.
    std::snprintf(Prf.szOptionName[1], sizeof Prf.szOptionName[1], "%s", "USER");
    for (const auto &c : cases) {
        std::string line =
            HistoryLine(reinterpret_cast<const unsigned char *>(c.record.data()));
        EXPECT_EQ(line, c.line == std::string("OPT2:いぬ") ? "USER:いぬ" : c.line);
    }
    // The line is 英和: followed by exactly the record's text bytes and nothing read past them.
    EXPECT_EQ(HistoryLine(reinterpret_cast<const unsigned char *>(noNul.data())),
              "英和:" + std::string(HISTORY_RECORD - 1, 'x'));
}

// A history file full of damaged records: every line reopens or is refused
// with the message, nothing worse.
TEST_F(HistoryDialogTest, HostileHistoryFileLoadsAndEveryLineIsRefusedOrReopened) {
    std::string file;
    // Uses a fixed linear congruential sequence so every run writes the same bytes. Byte 0 of each
    // record is then overwritten to cycle through nine kinds.
    unsigned seed = 12345;
    for (int i = 0; i < HISTORY_MAX; ++i) {
        std::string r(HISTORY_RECORD, '\0');
        for (char &b : r) b = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
        const unsigned char kinds[] = {0, 1, 2, 3, 4, 15, 16, 26, 45};
        r[0] = static_cast<char>(kinds[i % std::size(kinds)]);
        file += r;
    }
    std::filesystem::create_directories(dicDir);
    // The "tail" leaves the file with a trailing piece shorter than a record.
    kemfault::Put(dicDir + "/KEMHIS.DAT", file + "tail");
    Start("[ヒストリ]\nHisSave=TRUE\nHisNoTime=50\n");
    // The file is loaded again here, since start-up cleared the history.
    LoadHistory();  // the start-up cleared it for the other tests
    HWND h = OpenHistory();
    int lines = Items(h, IDC_HIS_LIST);
    EXPECT_GE(lines, 40);
    for (int i = 0; i < lines; ++i) {
        g_boxes.clear();
        g_opened.clear();
        // A reopen that succeeded closed the dialog, so it is opened again before the next line is
        // tried.
        h = WinIsWindow(h) ? h : OpenHistory();
        Choose(h, i);
        // Each line must end in exactly one result: a message box or an opened window.
        EXPECT_EQ(g_boxes.size() + g_opened.size(), 1u) << "line " << i;
    }
}

// HisNoTime and HisSave at start-up and exit, on the empty dictionary set.
class HistorySaveTest : public ViewerTest {
protected:
    std::string File() const { return dicDir + "/KEMHIS.DAT"; }
    // Builds count Waei records w0, w1 and so on, in file order.
    std::string Many(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += Record(1, "w" + std::to_string(i));
        return out;
    }
};

TEST_F(HistorySaveTest, HisNoTimeLimitsWhatIsShownLoadedAndSaved) {
    std::filesystem::create_directories(dicDir);
    kemfault::Put(File(), Many(50));
    // With HisNoTime 10, only the first ten of the fifty records are loaded.
    StartNormally("[ヒストリ]\nHisSave=TRUE\nHisNoTime=10\n");
    // Loaded: ten records; the rest stays empty.
    EXPECT_EQ(std::memcmp(aHistoryList[9], Many(10).data() + 9 * HISTORY_RECORD, HISTORY_RECORD),
              0);
    EXPECT_EQ(aHistoryList[10][0], 0);
    EXPECT_EQ(aHistoryList[10][1], 0);
    for (int i = 0; i < 5; ++i) Push(Record(1, "new" + std::to_string(i)));
    InstallHistoryDialog();
    OpenViewerWindow(IDD_HISTORY);
    WinDispatchPending();
    HWND h = WinTbl.ahwnd[WinTbl.iCount - 1];
    ASSERT_EQ(WinQueryWindowId(h), IDD_HISTORY);
    HWND list = WinWindowFromID(h, IDC_HIS_LIST);
    // Five new records plus w0 to w9 are in memory, but only ten are shown: new4 first down to w4.
    ASSERT_EQ(WinSendMsg(list, LM_QUERYITEMCOUNT), 10);
    char first[64], last[64];
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof first), reinterpret_cast<MPARAM>(first));
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(9, sizeof last), reinterpret_cast<MPARAM>(last));
    EXPECT_STREQ(first, "和英:new4");
    EXPECT_STREQ(last, "和英:w4");
    // Raising the limit shows more of the records memory kept.
    Prf.iHisNoTime = 12;
    // UM_SETUP rebuilds the list under the raised limit from what memory still holds.
    WinSendMsg(h, UM_SETUP, IDD_HISTORY);
    EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMCOUNT), 12);
    CloseAllWindows();
    // The first exit saves twelve records. The second, under limit 10, writes the file again with
    // new4 first.
    ViewerTerminate();
    const std::string saved = ReadFile(File());
    ASSERT_EQ(saved.size(), 12u * HISTORY_RECORD);
    Prf.iHisNoTime = 10;
    ViewerTerminate();
    EXPECT_EQ(std::filesystem::file_size(File()), 2560u);
    EXPECT_EQ(ReadFile(File()).substr(0, HISTORY_RECORD), Record(1, "new4"));
}

TEST_F(HistorySaveTest, OnlyExactlyTrueReadsOrWritesTheFile) {
    for (const char *value : {"FALSE", "true", "TRUEX", ""}) {
        SCOPED_TRACE(value);
        std::filesystem::create_directories(dicDir);
        const std::string old = Many(3);
        kemfault::Put(File(), old);
        // An old time that any write would replace.
        struct utimbuf t{1000000000, 1000000000};
        ASSERT_EQ(utime(File().c_str(), &t), 0);
        // Only the exact value TRUE turns saving on. For these values nothing is loaded, and after
        // the exit both the content and the time are unchanged.
        StartNormally(std::string("[ヒストリ]\nHisSave=") + value + "\nHisNoTime=10\n");
        EXPECT_EQ(aHistoryList[0][0], 0) << "nothing loaded";
        EXPECT_EQ(aHistoryList[0][1], 0);
        Push(Record(1, "new"));
        ViewerTerminate();
        EXPECT_TRUE(ReadFile(File()) == old) << "the file changed";
        struct stat st{};
        ASSERT_EQ(stat(File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mtime, 1000000000);
        // Cleans up so the next value starts from a fresh viewer.
        ViewerCleanup();
    }
}

}  // namespace

namespace {

// From the keyboard alone: Tab walks list, ＯＫ, ｷｬﾝｾﾙ; Enter reopens the
// chosen line; Escape closes; every control has a spoken name and its id.
TEST_F(HistoryDialogTest, WorksFromTheKeyboardAndEveryControlIsSpoken) {
    Start();
    Push(EiwaRecord("station"));
    Push(Record(4, "一"));
    HWND h = OpenHistory();
    for (int id : {IDC_HIS_LIST, IDC_HIS_OK, IDC_HIS_CANCEL})
        EXPECT_TRUE(SpokenAndFindable(Ctl(h, id), id)) << id;
    std::vector<int> order;
    HWND at = Ctl(h, IDC_HIS_LIST);
    for (int i = 0; i < 3; ++i) {
        // Tab goes from the list to ＯＫ to ｷｬﾝｾﾙ and then wraps back to the list.
        PressKey(at, KEY_TAB);
        at = FocusedControl();
        order.push_back(WinQueryWindowId(at));
    }
    EXPECT_EQ(order, (std::vector<int>{IDC_HIS_OK, IDC_HIS_CANCEL, IDC_HIS_LIST}));
    // Escape closes the dialog without reopening anything, so the window table is empty.
    PressKey(Ctl(h, IDC_HIS_LIST), KEY_ESCAPE);
    WinDispatchPending();
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(WinTbl.iCount, 0);

    h = OpenHistory();
    WinSendMsg(Ctl(h, IDC_HIS_LIST), LM_SELECTITEM, 1, 1);
    PressKey(Ctl(h, IDC_HIS_LIST), KEY_RETURN);
    WinDispatchPending();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0].id, IDD_EIWADSP);
}

}  // namespace
