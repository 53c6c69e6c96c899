// Settings page 2 (1601): the automatic search and the start and relay
// dictionaries.
#include <cstring>
#include <iterator>

#include "profile_settings.h"
#include "settings_pages.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// A label and its combo on one line; the combo starts 38 units right of the label and sits 2
// lower, and both carry the same text.
#define DIC_COMBO(label, lid, id, x, y)                                                         \
    {WC_STATIC, lid, label, x, y, 36, 10, WS_VISIBLE},                                          \
    {WC_COMBOBOX, id, label, x + 38, y - 2, 60, 12, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST}

// WS_GROUP on 1801 and on 1804 begins two radio groups: how the automatic search starts
// (1801-1803) and which window it searches in (1804-1805).
const DLGITEM aEnvSet2Items[] = {
    ENV_PAGE_BUTTONS,
    {WC_GROUPBOX, 1850, "自動検索", 56, 110, 270, 60, WS_VISIBLE},
    {WC_RADIO, 1801, "非ｱｸﾃｨﾌﾞで起動", 62, 146, 96, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, 1802, "ｱｸﾃｨﾌﾞで起動", 62, 132, 96, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_RADIO, 1803, "起動しない", 62, 118, 96, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_RADIO, 1804, "新しいWindowで検索", 166, 146, 150, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, 1805, "今のWindowで検索", 166, 132, 150, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_GROUPBOX, 1851, "起動辞書（最初の文字で選ぶ辞書）", 56, 58, 270, 48, WS_VISIBLE},
    DIC_COMBO("ひらがな", 1852, 1806, 62, 84), DIC_COMBO("カタカナ", 1853, 1807, 194, 84),
    DIC_COMBO("漢字", 1854, 1808, 62, 66), DIC_COMBO("英字", 1855, 1809, 194, 66),
    {WC_GROUPBOX, 1856, "リレー検索（見つからないとき）", 56, 6, 270, 48, WS_VISIBLE},
    DIC_COMBO("国語", 1857, 1810, 62, 32), DIC_COMBO("和英", 1858, 1811, 194, 32),
    DIC_COMBO("英和", 1859, 1812, 62, 14),
};
#undef DIC_COMBO

void Check(HWND hwnd, int id) { WinSendMsg(WinWindowFromID(hwnd, id), BM_SETCHECK, 1); }

// The window choice only matters when the search starts, so "起動しない" (1803) disables it.
void EnableWindowChoice(HWND hwnd, bool on) {
    WinEnableControl(hwnd, 1804, on);
    WinEnableControl(hwnd, 1805, on);
}

// Fills a dictionary choice combo; it stays empty and disabled when `when`
// is false.
void FillChoice(HWND hwnd, int id, bool when, std::initializer_list<const char *> items,
                const char *current) {
    // The combo is emptied and disabled before the test, so a false `when` leaves it empty and
    // greyed.
    HWND c = WinWindowFromID(hwnd, id);
    WinSendMsg(c, LM_DELETEALL);
    WinEnableWindow(c, false);
    if (!when) return;
    int select = -1, i = 0;
    for (const char *item : items) {
        // A null item, a dictionary not available, is neither inserted nor counted, so `select`
        // indexes the list as shown. Example: with no 国語, {null, "和英"} puts 和英 at 0.
        if (!item) continue;
        WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(item));
        if (select < 0 && std::strcmp(item, current) == 0) select = i;
        ++i;
    }
    WinEnableWindow(c, true);
    // No item equal to `current` selects the first item.
    WinSendMsg(c, LM_SELECTITEM, select < 0 ? 0 : select, 1);
}

// The relay list is RELAY_NONE followed by the four option dictionary names, whatever they hold.
void FillRelay(HWND hwnd, int id, bool when, const char *current) {
    FillChoice(hwnd, id, when,
               {RELAY_NONE, Prf.szOptionName[0], Prf.szOptionName[1], Prf.szOptionName[2],
                Prf.szOptionName[3]},
               current);
}

}  // namespace

const DLGTEMPLATE dlgEnvSet2 = {IDD_ENVSET2, "環境設定［辞書検索］", 0, 0, ENV_CX, ENV_CY, 0,
                                aEnvSet2Items, static_cast<int>(std::size(aEnvSet2Items))};

void FillEnvPage2(HWND hwnd) {
    const char *mode = Prf.szAutoSearch;
    // "DEACTIVATE" checks 1801 and "ACTIVATE" 1802; any other value, "CONFIRM" included, checks
    // 1803 and disables the window choice.
    bool known = std::strcmp(mode, "DEACTIVATE") == 0 || std::strcmp(mode, "ACTIVATE") == 0;
    if (known) {
        Check(hwnd, mode[0] == 'D' ? 1801 : 1802);
    } else {
        Check(hwnd, 1803);
        EnableWindowChoice(hwnd, false);
    }
    // "CONFIRM" still gets a window radio checked; a value that is neither known nor "CONFIRM"
    // gets a message and no window radio at all. Anything but "NEW" checks 1805.
    if (known || std::strcmp(mode, "CONFIRM") == 0)
        Check(hwnd, std::strcmp(Prf.szSrchOpenWindow, "NEW") == 0 ? 1804 : 1805);
    else
        ViewerMessage("指定された自動検索方法はありません。", "環境設定(辞書検索)", MB_INFORMATION);
    const char *kokugo = KokugoAvailable() ? "国語" : nullptr;
    const char *waei = WaeiAvailable() ? "和英" : nullptr;
    const char *kanwa = KanwaAvailable() ? "漢和" : nullptr;
    // Hiragana and katakana take 国語 or 和英, kanji also 漢和, the alphabet only 英和; each combo is
    // enabled when one of its dictionaries is there.
    bool kokuWa = KokugoAvailable() || WaeiAvailable();
    FillChoice(hwnd, 1806, kokuWa, {kokugo, waei}, Prf.szHiragana);
    FillChoice(hwnd, 1807, kokuWa, {kokugo, waei}, Prf.szKatakana);
    FillChoice(hwnd, 1808, kokuWa || KanwaAvailable(), {kokugo, waei, kanwa}, Prf.szKanji);
    FillChoice(hwnd, 1809, EiwaAvailable(), {"英和"}, Prf.szAlphabet);
    // A relay combo is enabled only when the dictionary it relays from is available.
    FillRelay(hwnd, 1810, KokugoAvailable(), Prf.szRelayKokugo);
    FillRelay(hwnd, 1811, WaeiAvailable(), Prf.szRelayWaei);
    FillRelay(hwnd, 1812, EiwaAvailable(), Prf.szRelayEiwa);
}

MRESULT EnvSet2DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case UM_SETUP:
        FillEnvPage2(hwnd);
        return 0;
    case WM_CONTROL: {
        int id = SHORT1FROMMP(mp1);
        // Clicking 1801 or 1802 enables the window choice again, 1803 disables it; the other
        // controls only notify and are answered with 0.
        if (SHORT2FROMMP(mp1) == BN_CLICKED && id >= 1801 && id <= 1803)
            EnableWindowChoice(hwnd, id != 1803);
        return 0;
    }
    }
    // Messages not taken above go to the shared handler with help panel 90.
    return EnvPageMsg(hwnd, IDD_ENVSET2, 90, msg, mp1, mp2);
}
