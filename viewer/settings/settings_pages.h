// The three settings pages (1600 dictionaries, 1601 searching, 1602 display):
// filling, page switching, saving and re-opening the dictionary set.
#ifndef KEM_VIEWER_SETTINGS_PAGES_H
#define KEM_VIEWER_SETTINGS_PAGES_H

#include <string>
#include <vector>

#include "kpdlg.h"

MRESULT EnvSet1DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EnvSet2DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EnvSet3DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
extern const DLGTEMPLATE dlgEnvSet1, dlgEnvSet2, dlgEnvSet3;

// Installs the three pages in the dispatcher's table where nothing else (a
// test's stand-in) was installed.
void InstallSettingsPages();

// Buttons every page carries, and the page size.
enum : int { IDC_ENV_PAGE1 = 1600, IDC_ENV_PAGE2 = 1601, IDC_ENV_PAGE3 = 1602,
             IDC_ENV_HELP = 1603, IDC_ENV_OK = 1604, IDC_ENV_CANCEL = 1605 };
enum : int { ENV_CX = 330, ENV_CY = 176 };
#define ENV_PAGE_BUTTONS                                                                        \
    {WC_BUTTON, 1600, "辞書設定", 4, 156, 48, 14, WS_VISIBLE | WS_TABSTOP},                     \
    {WC_BUTTON, 1601, "辞書検索", 4, 138, 48, 14, WS_VISIBLE | WS_TABSTOP},                     \
    {WC_BUTTON, 1602, "表示", 4, 120, 48, 14, WS_VISIBLE | WS_TABSTOP},                         \
    {WC_BUTTON, 1603, "ヘルプ", 4, 96, 48, 14, WS_VISIBLE | WS_TABSTOP},                        \
    {WC_BUTTON, 1604, "ＯＫ", 4, 24, 48, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},             \
    {WC_BUTTON, 1605, "ｷｬﾝｾﾙ", 4, 6, 48, 14, WS_VISIBLE | WS_TABSTOP}

// What every page does with the messages its own filling does not take:
// placing, switching, help, OK, cancel and close. `panel` is its help panel.
MRESULT EnvPageMsg(HWND hwnd, int page, int panel, ULONG msg, MPARAM mp1, MPARAM mp2);
// The open page of a dialog id (null when it is not open).
HWND EnvPage(int dlgId);

// The option dictionary files of a directory as page 1 lists them: "*.USR"
// then "*.OPT" (extensions in any case), upper-cased.
std::vector<std::string> OptionFileList(const char *dir);
// The page fillings.
void FillEnvPage1(HWND hwnd);
void FillEnvPage2(HWND hwnd);
void FillEnvPage3(HWND hwnd);
// 1604: writes every key of the three pages, then re-opens the dictionaries.
void SaveSettings();
// Closes the dictionary set and opens it again with the profile's values.
void ReopenDictionaries();
// The HisNoTime a typed text stands for: 1-50, anything else 30.
int HisNoTimeOf(const char *text);

#endif
