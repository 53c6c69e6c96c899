// A viewer started on a small real dictionary set (Kokugo, Waei, Eiwa with
// idioms, Kanwa and a packaged option dictionary in slot 3), compiled by our
// own compiler, with helpers that search the way an input dialog does and
// open a display window through the dispatcher.
#ifndef KEM_TESTS_VIEWER_DISPLAY_FIXTURE_H
#define KEM_TESTS_VIEWER_DISPLAY_FIXTURE_H

#include <cstring>
#include <string>

#include "display_windows.h"
#include "eiwa_areas.h"
#include "history_list.h"
#include "kanwa_compiler.h"
#include "kokuwa_compiler.h"
#include "option_writer.h"
#include "viewer_fixture.h"

namespace disptest {

// Lets the UTF-8 sources below, written as u8 literals of type char8_t, be handed to the compilers
// that take plain char strings.
inline const char *U8(const char8_t *s) { return reinterpret_cast<const char *>(s); }

// Several rows share leading kana (がく, がっか, がくせい, がっこう; こう, こうこう), so a search on a prefix can
// reach more than one entry.
inline const char8_t kKokuwa[] =
    u8"あい\t愛\t\t愛すること。\tlove\n"
    u8"がく\t学\t\t学問。\tlearning\n"
    u8"がっか\t学科\t\t学問の科目。\tsubject\n"
    u8"がくせい\t学生\t\t学ぶ人。\tstudent\n"
    u8"がっこう\t学校\t\t学ぶところ。\tschool\n"
    u8"こう\t校\t\t学校のこと。\t\n"
    u8"こうこう\t高校\t\t高等学校。\thigh school\n"
    u8"しょうこう\t商工\t\t商業と工業。\tcommerce\n"
    u8"わ\t輪\t\tまるいもの。\tring\n";

// Kanji rows name their radical by the number given in a radical row (39, 75, 2); the radical in
// row 2 is written as #7621 and is named the same way by 中.
inline const char8_t kKanwa[] =
    u8"radical\t2\t#7621\t1\tぼう\n"
    u8"radical\t39\t子\t3\tこ\n"
    u8"radical\t75\t木\t4\tき きへん\n"
    u8"kanji\t学\t39\t8\t教\tガク まな.ぶ\t\tlearning; study\t學\t子\n"
    u8"kanji\t字\t39\t6\t教\tジ あざ\t\tcharacter\t\t子\n"
    u8"kanji\t校\t75\t10\t教\tコウ\t\tschool\t\t木\n"
    u8"kanji\t中\t2\t4\t教\tチュウ なか\t\tmiddle\t\t#7621\n"
    u8"component\t子\tこ\n";

inline const char8_t kEiwa[] =
    u8"E\tapple\t{pos 1}りんご\n"
    u8"E\tcare\t{pos 1}世話{n}注意\tI take care.＼私は気をつける。\t{infl 1}cares\n"
    u8"E\tnation\t{pos 1}国家\n"
    u8"E\tschool\t{pos 1}学校{n}授業\tHe goes to school.＼彼は学校に行く。\t{infl 1}schools\n"
    u8"E\tstation\t{pos 1}駅\n"
    u8"E\ttake\t{pos 2}取る\n"
    u8"I\ttake care\t気をつける\n"
    u8"I\ttake care of\t世話をする\n"
    u8"I\tcare for\t好む\n";

// こねこ ends in ねこ, so the option dictionary has a word contained in another.
inline const char8_t kOption[] = u8"いぬ\t犬\tdog\nこねこ\t子猫\tkitten\nねこ\t猫\tcat\n";

class DisplayTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        // The compilers write into dicDir, so it has to exist first.
        std::filesystem::create_directories(dicDir);
        kemc::DicSet set;
        kemc::KokuWaReport kr;
        kemc::KanwaReport wr;
        std::string error;
        ASSERT_TRUE(kemc::CompileKokuWa(U8(kKokuwa), set, kr, error)) << error;
        ASSERT_TRUE(kemc::CompileKanwa(U8(kKanwa), set, wr, error)) << error;
        ASSERT_TRUE(kemc::WriteDicSet(dicDir, set, kemc::kCurrentStamp, error)) << error;
        kemc::EiwaSource src;
        kemc::EiwaCounts counts;
        // The English-Japanese part is compiled into the folder the set was just written to.
        ASSERT_TRUE(kemc::CompileEiwa(U8(kEiwa), dicDir, src, counts, error)) << error;
        kemc::OptReport report;
        ASSERT_TRUE(kemc::CompileOption(U8(kOption), dicDir + "/t.opt", report, error)) << error;
        // The profile names t.opt in slot 3, which the check below reads as anOptCheck[2].
        WriteProfile("[オプション辞書]\nOptionFile3=t.opt\nOptionName3=テスト辞書\n");
        WriteHelp();
        ASSERT_TRUE(ViewerStart());
        // Set only once ViewerStart succeeded, so TearDown closes KemFH only when the viewer
        // opened it.
        opened = true;
        WinDispatchPending();
        ASSERT_GT(anOptCheck[2], 0);
    }
    void TearDown() override {
        // The dictionary set stays open from the start to the end of a run.
        if (opened) CloseKemdic(&KemFH);
        ViewerTest::TearDown();
    }
    bool opened = false;

    // The searches an input dialog makes before it opens a display.
    void SearchKokuWa(LONG dic, const char *word, LONG direct = 0) {
        // An ASSERT in this void helper returns only from the helper, so the calling test goes on
        // after a failed search.
        JDATA &jd = SrchState.JData;
        std::memset(&jd, 0, sizeof jd);
        jd.nDicFlg = dic;
        jd.nDirectFlg = direct;
        jd.nEngSizeFlg = 1;
        std::strcpy(jd.szSrchBuf, word);
        ASSERT_EQ(SrchKokuWa(&jd, &KemFH), 1) << word;
        // dic 0 is taken as Kokugo and any other value as Waei.
        nCurDicKind = dic == 0 ? KIND_KOKUGO : KIND_WAEI;
    }
    void SearchEiwa(const char *word) {
        EDATA &ed = SrchState.EData;
        std::memset(&ed, 0, sizeof ed);
        ed.nEngSizeFlg = 1;
        std::strcpy(ed.szSrchBuf, word);
        ASSERT_EQ(SrchEiwa(&ed, &KemFH), 1) << word;
        SrchState.nEiwaMode = 0;
        nCurDicKind = KIND_EIWA;
    }
    void ShowKanji(const char *kanji) {
        KDATA &kd = SrchState.KData;
        std::memset(&kd, 0, sizeof kd);
        // Exactly two bytes are copied, so `kanji` must hold one double-byte character.
        std::memcpy(kd.aOyaji, kanji, 2);
        kd.nModeFlg = 2;
        ASSERT_EQ(SrchKanwa(&kd, &SrchState.Joken, &KemFH), 1) << kanji;
        SrchState.nKanwaMode = 0;
        nCurDicKind = KIND_KANWA;
    }
    void SearchOption(LONG n, const char *word) {
        ODATA &od = SrchState.OData;
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = n;
        od.nEngSizeFlg = 1;
        std::strcpy(od.szSrchBuf, word);
        ASSERT_GE(SrchOption(&od, &KemFH), 0) << word;
        // Option slots follow the four built-in kinds: slot 3 gives kind 7.
        nCurDicKind = 4 + static_cast<int>(n);
    }

    // Opens a window through the dispatcher and lets it set itself up.
    HWND Open(int id) {
        OpenViewerWindow(id);
        WinDispatchPending();
        return Newest();
    }
    // nullptr when no window is in the table.
    HWND Newest() { return WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr; }
    int NewestId() { return WinTbl.iCount ? WinTbl.anCmdId[WinTbl.iCount - 1] : 0; }
    void Press(HWND hwnd, int id) {
        WinSendMsg(hwnd, WM_COMMAND, id, CMDSRC_PUSHBUTTON);
        WinDispatchPending();
    }
    static std::string Text(HWND hwnd, int id) {
        char buf[20000];
        // The text is taken as the window layer returns it into a 20000-byte buffer.
        WinQueryDlgItemText(hwnd, id, sizeof buf, buf);
        return buf;
    }
    static bool Enabled(HWND hwnd, int id) {
        return WinIsWindowEnabled(WinWindowFromID(hwnd, id));
    }
    static SWP Pos(HWND hwnd, int id = 0) {
        SWP swp{};
        WinQueryWindowPos(id ? WinWindowFromID(hwnd, id) : hwnd, &swp);
        return swp;
    }
    // The record text as the display shows it: cut at its NUL.
    template <size_t N>
    static std::string Field(const char (&buf)[N]) {
        // strnlen stops at N, so a field filled to the end with no NUL still yields all N bytes.
        return std::string(buf, strnlen(buf, N));
    }
};

}  // namespace disptest

#endif
