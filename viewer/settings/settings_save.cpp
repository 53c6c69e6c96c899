// Saving the three settings pages into the profile, in a fixed order, and
// re-opening the dictionary set with the new values.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dispatcher.h"
#include "kpsys.h"
#include "main_window.h"
#include "profile_settings.h"
#include "settings_pages.h"
#include "startup.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// A missing page counts as unchecked, so each radio chain below falls through to its last choice
// when its page is absent.
bool Checked(HWND page, int id) {
    return page && WinSendMsg(WinWindowFromID(page, id), BM_QUERYCHECK) != 0;
}

// The text of a control into a buffer of `size` bytes (empty when the page
// is missing).
void Text(HWND page, int id, char *buf, int size) {
    buf[0] = '\0';
    if (page) WinQueryDlgItemText(page, id, size, buf);
}

// Returns LIT_NONE for a missing page, which every caller below treats as no selection.
int Selected(HWND page, int id) {
    if (!page) return LIT_NONE;
    return static_cast<int>(WinSendMsg(WinWindowFromID(page, id), LM_QUERYSELECTION));
}

// Writes a key and keeps the value in memory as written.
void Put(HINI h, const char *app, const char *key, char *mem, size_t size, const char *value) {
    // When the caller passes the memory buffer itself as the value, the self-copy is skipped
    // because snprintf may not read from the buffer it writes. A value longer than size is cut
    // short, and the cut text is what reaches the profile, so file and memory always agree.
    if (mem != value) std::snprintf(mem, size, "%s", value);
    PrfWriteProfileString(h, app, key, mem);
}
// Takes the size from the array type so a named Prf field cannot get a wrong length; table entries
// that hold only a pointer use the explicit-size overload with 64.
template <size_t N>
void Put(HINI h, const char *app, const char *key, char (&mem)[N], const char *value) {
    Put(h, app, key, mem, N, value);
}

}  // namespace

int HisNoTimeOf(const char *text) {
    // strtol sets ERANGE on overflow but never clears errno, so a stale ERANGE would wrongly
    // reject a good number.
    errno = 0;
    char *end = nullptr;
    // strtol skips leading blanks but the end check rejects trailing ones: " 12" gives 12, "12 "
    // gives 30.
    long v = std::strtol(text, &end, 10);
    // Only a whole number 1-50 counts; anything else is the usual 30.
    if (end == text || *end != '\0' || errno == ERANGE || v <= 0 || v > 50) return 30;
    return static_cast<int>(v);
}

void SaveSettings() {
    // Any page may be null; Checked, Text and Selected all accept that and yield the unchecked,
    // empty or no-selection answer.
    HWND p1 = EnvPage(IDD_ENVSET1), p2 = EnvPage(IDD_ENVSET2), p3 = EnvPage(IDD_ENVSET3);
    HINI h = PrfOpenProfile(ProfilePath().c_str());
    char buf[261];

    // Reads at most the size of szPath, one byte short of buf, so the path can never outgrow its
    // field.
    Text(p1, 1701, buf, sizeof Prf.szPath);
    Put(h, APP_PATH, "Path", Prf.szPath, buf);
    // The profile keeps what was typed; memory holds the folder it names.
    std::snprintf(Prf.szPath, sizeof Prf.szPath, "%s", KpMapPath(buf).c_str());
    for (int n = 0; n < 4; ++n) {
        char key[16];
        int sel = Selected(p1, 1702 + n);
        buf[0] = '\0';
        // Only a selection above the first list item is copied; the first item or no selection
        // leaves buf empty and writes an empty option file key.
        if (sel > 0)
            WinSendMsg(WinWindowFromID(p1, 1702 + n), LM_QUERYITEMTEXT,
                       MPFROM2SHORT(sel, sizeof Prf.szOptionFile[n]), reinterpret_cast<MPARAM>(buf));
        std::snprintf(key, sizeof key, "OptionFile%d", n + 1);
        Put(h, APP_OPTION, key, Prf.szOptionFile[n], buf);
        Text(p1, 1706 + n, buf, sizeof Prf.szOptionName[n]);
        // An empty name becomes OPT1 to OPT4, the same default ReadStartupProfile uses for a
        // missing key.
        if (!buf[0]) std::snprintf(buf, sizeof buf, "OPT%d", n + 1);
        std::snprintf(key, sizeof key, "OptionName%d", n + 1);
        Put(h, APP_OPTION, key, Prf.szOptionName[n], buf);
    }
    Text(p1, 1710, buf, sizeof Prf.szAplFullPath);
    Put(h, APP_APLLINK, "AplFullPath", Prf.szAplFullPath, buf);
    Text(p1, 1711, buf, sizeof Prf.szAplName);
    Put(h, APP_APLLINK, "AplName", Prf.szAplName, buf);

    // 1801 wins over 1802; with neither checked, or page two missing, the value is CONFIRM.
    Put(h, APP_AUTOSRCH, "AutoSearch", Prf.szAutoSearch,
        Checked(p2, 1801) ? "DEACTIVATE" : Checked(p2, 1802) ? "ACTIVATE" : "CONFIRM");
    Put(h, APP_AUTOSRCH, "SrchOpenWindow", Prf.szSrchOpenWindow, Checked(p2, 1804) ? "NEW" : "OLD");
    // Each entry pairs a control with its key, its field and the default written when the field is
    // left empty, matching the defaults ReadStartupProfile reads.
    const struct { int id; const char *key, *def; char *mem; } start[] = {
        {1806, "Hiragana", "国語", Prf.szHiragana}, {1807, "Katakana", "和英", Prf.szKatakana},
        {1808, "Kanji", "漢和", Prf.szKanji}, {1809, "Alphabet", "英和", Prf.szAlphabet}};
    for (const auto &s : start) {
        Text(p2, s.id, buf, 64);
        Put(h, APP_STARTDIC, s.key, s.mem, 64, buf[0] ? buf : s.def);
    }
    const struct { int id; const char *key; char *mem; } relay[] = {
        {1810, "Kokugo", Prf.szRelayKokugo}, {1811, "Waei", Prf.szRelayWaei},
        {1812, "Eiwa", Prf.szRelayEiwa}};
    for (const auto &r : relay) {
        int sel = Selected(p2, r.id);
        // A selection of 1 to 4 names that option dictionary, for example 2 gives "OPTION2"; 0 or
        // no selection gives RELAY_NONE.
        if (sel >= 1 && sel <= 4) std::snprintf(buf, sizeof buf, "OPTION%d", sel);
        else std::snprintf(buf, sizeof buf, "%s", RELAY_NONE);
        Put(h, APP_RELAY, r.key, r.mem, 64, buf);
    }

    Put(h, APP_DSPCHAR, "DspChar", Prf.szDspChar, Checked(p3, 1901) ? "ASCII" : "全角");
    Put(h, APP_CODE, "Code", Prf.szCode,
        Checked(p3, 1904) ? "ｼﾌﾄJIS" : Checked(p3, 1905) ? "区  点" : "ＪＩＳ");
    Put(h, APP_HISTORY, "HisSave", Prf.szHisSave, Checked(p3, 1907) ? "TRUE" : "FALSE");
    // The typed text is normalised before writing: "7" stores 7, while "0", "51" or "abc" store
    // 30, so the profile never holds a value HisNoTimeOf would reject.
    Text(p3, 1906, buf, 64);
    Prf.iHisNoTime = HisNoTimeOf(buf);
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(Prf.iHisNoTime));
    // Written directly because iHisNoTime is a number and has no text buffer for Put to mirror.
    PrfWriteProfileString(h, APP_HISTORY, "HisNoTime", buf);
    Put(h, APP_HISTORY, "HisOpenWindow", Prf.szHisOpenWindow, Checked(p3, 1908) ? "NEW" : "OLD");
    // The profile is closed before the dictionaries are reopened, so it is never held open while
    // they are.
    PrfCloseProfile(h);
    ReopenDictionaries();
}

void ReopenDictionaries() {
    // The old set is closed before the search modes are reset and the new set opened.
    CloseKemdic(&KemFH);
    // Remembered search directions go with the old set.
    SrchState.nKokuMode = SrchState.nWaeiMode = SrchState.nEiwaMode = SrchState.nKanwaMode = 0;
    SrchState.nOptDirect = 0;
    OpenDictionarySet(true);
    UpdateToolBar();
    // CleanRelay reads KemFH.hKemOption, so it runs last, after the set is reopened; a relay
    // naming an option that did not open becomes RELAY_NONE in memory while the profile keeps the
    // user's choice.
    CleanRelay();
}
