// The display section of the screenshot program: each window on a word of
// the sample set, searched the way the input dialogs search.
#include "shots_display.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dispatcher.h"
#include "shots_common.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// The newest window-table entry is grabbed only if it carries dlgId, so a different window that
// opened instead (such as the list) counts as a failure. All windows are closed afterwards whether
// or not the grab worked.
bool Shoot(int dlgId, const std::string &file) {
    OpenViewerWindow(dlgId);
    Settle();
    HWND w = WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr;
    bool ok = w && WinTbl.anCmdId[WinTbl.iCount - 1] == dlgId && WinGrabWindow(w, file.c_str());
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    CloseAllWindows();
    Settle();
    return ok;
}

// The whole JData is zeroed first, so nothing from an earlier search survives. snprintf truncates
// the word to szSrchBuf. nCurDicKind is set to Kokugo or Waei, never Kanwa, so the display opens
// with 戻り disabled.
void Japanese(LONG dic, const char *word) {
    JDATA &jd = SrchState.JData;
    std::memset(&jd, 0, sizeof jd);
    jd.nDicFlg = dic;
    jd.nEngSizeFlg = 1;
    std::snprintf(jd.szSrchBuf, sizeof jd.szSrchBuf, "%s", word);
    SrchKokuWa(&jd, &KemFH);
    nCurDicKind = dic == 0 ? KIND_KOKUGO : KIND_WAEI;
}

// pfnDisplay holds the display's previous window procedure. PaintWatch forwards every message to
// it after noting a WM_PAINT.
PFNWP pfnDisplay;
bool fPainted;

MRESULT PaintWatch(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) fPainted = true;
    return pfnDisplay(hwnd, msg, mp1, mp2);
}

long NowUs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // This reads monotonic time in µs; for example, 2 s plus 500000 ns gives 2000500.
    return static_cast<long>(ts.tv_sec) * 1000000L + ts.tv_nsec / 1000;
}

// The Kokugo input dialog with a word typed, 検索 pressed: the µs from the
// press to the display's first paint; 0 when the word has homonyms (the list
// window opens instead), -1 when nothing opened.
long TimeOne(const char *word) {
    // Closing everything first makes the newest table entry the input dialog that was just opened.
    CloseAllWindows();
    OpenViewerWindow(IDT_KOKUGO);
    Settle();
    HWND in = WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr;
    if (!in || WinTbl.anCmdId[WinTbl.iCount - 1] != IDT_KOKUGO) return -1;
    WinSetDlgItemText(in, 1101, word);
    long t0 = NowUs();
    // WinSendMsg returns only after the command has been handled, so the window table can be
    // checked straight away.
    WinSendMsg(in, WM_COMMAND, 1103, CMDSRC_PUSHBUTTON);
    HWND w = WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr;
    if (w && WinTbl.anCmdId[WinTbl.iCount - 1] == IDD_LIST) return 0;
    if (!w || WinTbl.anCmdId[WinTbl.iCount - 1] != IDD_KOKUDSP) return -1;
    fPainted = false;
    // The display is subclassed only after it is found. fPainted is cleared just before, so only a
    // paint of this window counts.
    pfnDisplay = WinSubclassWindow(w, PaintWatch);
    // At most 1000 dispatch rounds are made; if none of them paints the display, the result is -1.
    for (int i = 0; i < 1000 && !fPainted; ++i) WinDispatchPending();
    long t = NowUs() - t0;
    return fPainted ? t : -1;
}

}  // namespace

long MeasureDisplayOpen(int runs) {
    const char *words[] = {"じてんしゃ", "しんぶん", "でんしゃ", "ひこうき", "としょかん",
                           "おんがく", "たまご", "さかな", "くるま", "つくえ", "えんぴつ",
                           "かばん", "とけい", "めがね", "がっこう", "じしょ"};
    const int nWords = static_cast<int>(sizeof words / sizeof words[0]);
    // Words with homonyms open the list window instead: left out.
    std::vector<const char *> usable;
    for (const char *w : words)
        if (TimeOne(w) > 0) usable.push_back(w);
    if (usable.empty()) return -1;
    std::vector<long> times;
    for (int i = 0; i < runs; ++i) {
        // The usable words are taken in turn; with 3 usable words and 5 runs, the indices are 0,
        // 1, 2, 0, 1.
        long t = TimeOne(usable[static_cast<size_t>(i) % usable.size()]);
        // A single failed run abandons the whole measurement.
        if (t <= 0) return -1;
        std::printf("%ld\n", t);
        times.push_back(t);
    }
    std::fprintf(stderr, "%zu of %d words open a display directly\n", usable.size(), nWords);
    CloseAllWindows();
    // runs of 0 or less leaves times empty.
    if (times.empty()) return -1;
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle: with 4 times, index 2, the third smallest.
    return times[times.size() / 2];
}

bool ShotDisplayWindows(const std::string &out) {
    bool ok = true;
    Japanese(0, "がっこう");
    // ok is placed after the call, so every shot is still taken after an earlier one failed.
    ok = Shoot(IDD_KOKUDSP, out + "/display-kokugo.png") && ok;
    Japanese(1, "がっこう");
    ok = Shoot(IDD_WAEIDSP, out + "/display-waei.png") && ok;

    EDATA &ed = SrchState.EData;
    std::memset(&ed, 0, sizeof ed);
    ed.nEngSizeFlg = 1;
    std::strcpy(ed.szSrchBuf, "school");
    SrchEiwa(&ed, &KemFH);
    SrchState.nEiwaMode = 0;
    nCurDicKind = KIND_EIWA;
    ok = Shoot(IDD_EIWADSP, out + "/display-eiwa.png") && ok;

    EIDATA &eid = SrchState.EIData;
    std::memset(&eid, 0, sizeof eid);
    eid.nEngSizeFlg = 1;
    std::strcpy(eid.szSrchBuf, "take care");
    SrchEijukugo(&eid, &KemFH);
    SrchState.nEiwaMode = 2;
    ok = Shoot(IDD_EIJYDSP, out + "/display-idioms.png") && ok;

    KDATA &kd = SrchState.KData;
    std::memset(&kd, 0, sizeof kd);
    // Two bytes of the kanji are copied, and the memset above leaves the rest of aOyaji zero.
    std::memcpy(kd.aOyaji, "学", 2);
    kd.nModeFlg = 2;
    SrchKanwa(&kd, &SrchState.Joken, &KemFH);
    SrchState.nKanwaMode = 0;
    nCurDicKind = KIND_KANWA;
    ok = Shoot(IDD_KANWDSP, out + "/display-kanwa.png") && ok;

    ODATA &od = SrchState.OData;
    std::memset(&od, 0, sizeof od);
    od.nOptionNo = 1;
    od.nEngSizeFlg = 1;
    std::strcpy(od.szSrchBuf, "いぬ");
    SrchOption(&od, &KemFH);
    nCurDicKind = KIND_OPTION1;
    ok = Shoot(IDD_OPTNDSP, out + "/display-option.png") && ok;
    return ok;
}
