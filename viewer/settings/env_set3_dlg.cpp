// Settings page 3 (1602): letter width, the kanji code shown first and the
// history.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "profile_settings.h"
#include "settings_pages.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// Three radio groups begin at 1901, 1903 and 1908 by WS_GROUP; the check box and count field sit
// between them.
const DLGITEM aEnvSet3Items[] = {
    ENV_PAGE_BUTTONS,
    {WC_GROUPBOX, 1950, "貼り付けた英字", 56, 130, 270, 40, WS_VISIBLE},
    {WC_RADIO, 1901, "半角(ASCII)", 62, 146, 90, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, 1902, "全角", 160, 146, 90, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_GROUPBOX, 1951, "最初に表示する漢字コード", 56, 84, 270, 40, WS_VISIBLE},
    {WC_RADIO, 1903, "ＪＩＳ", 62, 100, 70, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, 1904, "ｼﾌﾄJIS", 140, 100, 70, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_RADIO, 1905, "区  点", 218, 100, 70, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_GROUPBOX, 1952, "ヒストリ", 56, 6, 270, 72, WS_VISIBLE},
    {WC_CHECKBOX, 1907, "終了しても残す", 62, 54, 120, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1953, "件数(1～50)", 190, 54, 56, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, 1906, "", 248, 54, 30, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_RADIO, 1908, "新しいWindowで開く", 62, 34, 150, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP},
    {WC_RADIO, 1909, "今のWindowで開く", 62, 18, 150, 10, WS_VISIBLE | WS_TABSTOP},
};

void Check(HWND hwnd, int id) { WinSendMsg(WinWindowFromID(hwnd, id), BM_SETCHECK, 1); }

}  // namespace

const DLGTEMPLATE dlgEnvSet3 = {IDD_ENVSET3, "環境設定［表示］", 0, 0, ENV_CX, ENV_CY, 0,
                                aEnvSet3Items, static_cast<int>(std::size(aEnvSet3Items))};

void FillEnvPage3(HWND hwnd) {
    // Any value but "ASCII" checks full width (1902).
    Check(hwnd, std::strcmp(Prf.szDspChar, "ASCII") == 0 ? 1901 : 1902);
    bool kanwa = KanwaAvailable();
    // Without 漢和 the code radios are disabled and none is checked.
    for (int id = 1903; id <= 1905; ++id) WinEnableControl(hwnd, id, kanwa);
    if (kanwa) {
        const char *codes[] = {"ＪＩＳ", "ｼﾌﾄJIS", "区  点"};
        int id = 0;
        // An exact string match picks the radio; a value matching none gets a message and falls
        // back to JIS (1903).
        for (int i = 0; i < 3; ++i)
            if (std::strcmp(Prf.szCode, codes[i]) == 0) id = 1903 + i;
        if (!id) {
            ViewerMessage("指定された漢字コードは認識できません。", "環境設定(表示)", MB_INFORMATION);
            id = 1903;
        }
        Check(hwnd, id);
    }
    // Only the exact text "TRUE" checks the box; otherwise it stays as the dialog created it.
    if (std::strcmp(Prf.szHisSave, "TRUE") == 0) Check(hwnd, 1907);
    char num[16];
    // The field shows HisNoTime as stored, not capped to 1-50 as HistoryCount caps it, so 80 shows
    // as 80.
    std::snprintf(num, sizeof num, "%d", static_cast<int>(Prf.iHisNoTime));
    WinSendMsg(WinWindowFromID(hwnd, 1906), EM_SETTEXTLIMIT, 11);
    WinSetDlgItemText(hwnd, 1906, num);
    // Any value but "NEW" checks 1909.
    Check(hwnd, std::strcmp(Prf.szHisOpenWindow, "NEW") == 0 ? 1908 : 1909);
}

MRESULT EnvSet3DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == UM_SETUP) {
        FillEnvPage3(hwnd);
        return 0;
    }
    // Help panel 100 for this page.
    return EnvPageMsg(hwnd, IDD_ENVSET3, 100, msg, mp1, mp2);
}
