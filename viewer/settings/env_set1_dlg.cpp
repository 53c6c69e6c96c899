// Settings page 1 (1600): the dictionary directory, the option dictionaries
// and the application link.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "profile_settings.h"
#include "settings_pages.h"
#include "viewer_ids.h"

namespace {

// Labels precede their fields: screen readers name a field by its label.
#define OPTION_ROW(n, y)                                                                        \
    {WC_STATIC, 1760 + n, "辞書" #n, 62, y, 22, 10, WS_VISIBLE},                                \
    {WC_COMBOBOX, 1701 + n, "辞書" #n, 86, y - 2, 104, 12,                                       \
     WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},                                               \
    {WC_STATIC, 1770 + n, "名前" #n, 194, y, 24, 10, WS_VISIBLE},                               \
    {WC_ENTRYFIELD, 1705 + n, "", 220, y, 100, 10, WS_VISIBLE | WS_TABSTOP}

// OPTION_ROW(n) gives row n label 1760+n, combo 1701+n, name label 1770+n and name field 1705+n;
// rows 1-4 thus give combos 1702-1705 and names 1706-1709, the ids FillEnvPage1 fills.
const DLGITEM aEnvSet1Items[] = {
    ENV_PAGE_BUTTONS,
    {WC_STATIC, 1750, "辞書ディレクトリ", 58, 156, 70, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, 1701, "", 130, 156, 190, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_GROUPBOX, 1751, "オプション辞書（ファイルと名前）", 56, 66, 270, 82, WS_VISIBLE},
    OPTION_ROW(1, 126), OPTION_ROW(2, 110), OPTION_ROW(3, 94), OPTION_ROW(4, 78),
    {WC_GROUPBOX, 1752, "アプリケーションリンク", 56, 6, 270, 54, WS_VISIBLE},
    {WC_STATIC, 1753, "プログラム", 62, 34, 50, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, 1710, "", 114, 34, 206, 10, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 1754, "ボタン名", 62, 16, 50, 10, WS_VISIBLE},
    {WC_ENTRYFIELD, 1711, "", 114, 16, 100, 10, WS_VISIBLE | WS_TABSTOP},
};
#undef OPTION_ROW

// The name must be longer than the extension, so a file named only ".USR" is not taken; the
// comparison ignores case.
bool HasExtension(const char *name, const char *ext) {
    size_t n = std::strlen(name), e = std::strlen(ext);
    return n > e && strcasecmp(name + n - e, ext) == 0;
}

// Upper case for the Latin letters only: a Shift-JIS trail byte may look
// like a lower-case letter.
std::string UpperName(const char *name) {
    std::string s(name);
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A lead byte skips its trail byte, so only single-byte Latin letters are changed.
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ++i;
        else if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// Index 0 is RELAY_NONE and file i sits at i+1, so the first file equal to the upper-cased current
// name is selected, and none (or an empty name) selects RELAY_NONE. Example: current "a.usr",
// files {"A.USR", "B.OPT"} gives select 1 and current becomes "A.USR". current must hold 260 bytes
// for the write back.
void FillOptionCombo(HWND hwnd, int combo, char *current, const std::vector<std::string> &files) {
    HWND c = WinWindowFromID(hwnd, combo);
    WinSendMsg(c, LM_DELETEALL);
    WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(RELAY_NONE));
    std::string want = UpperName(current);
    int select = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        WinSendMsg(c, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(files[i].c_str()));
        if (!select && !want.empty() && files[i] == want) select = static_cast<int>(i) + 1;
    }
    WinSendMsg(c, LM_SELECTITEM, select, 1);
    // The value in memory is kept upper-cased, as a save writes it.
    std::snprintf(current, 260, "%s", want.c_str());
}

}  // namespace

const DLGTEMPLATE dlgEnvSet1 = {IDD_ENVSET1, "環境設定［辞書設定］", 0, 0, ENV_CX, ENV_CY, 0,
                                aEnvSet1Items, static_cast<int>(std::size(aEnvSet1Items))};

// The directory is read once per extension, so every .USR file comes before any .OPT file, each
// group in readdir order. Entries that are not regular files, such as a directory named X.USR, are
// skipped. If the directory cannot be opened, the files found so far are returned.
std::vector<std::string> OptionFileList(const char *dir) {
    std::vector<std::string> files;
    for (const char *ext : {".USR", ".OPT"}) {
        DIR *d = opendir(dir);
        if (!d) return files;
        while (dirent *e = readdir(d)) {
            if (!HasExtension(e->d_name, ext)) continue;
            std::string path = std::string(dir) + "/" + e->d_name;
            struct stat st;
            if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            files.push_back(UpperName(e->d_name));
        }
        closedir(d);
    }
    return files;
}

void FillEnvPage1(HWND hwnd) {
    WinSendMsg(WinWindowFromID(hwnd, 1701), EM_SETTEXTLIMIT, 259);
    WinSetDlgItemText(hwnd, 1701, Prf.szPath);
    std::vector<std::string> files = OptionFileList(Prf.szPath);
    // n 0-3 matches OPTION_ROW rows 1-4: combo 1702+n, name field 1706+n, with Prf slot n behind
    // both.
    for (int n = 0; n < 4; ++n) {
        FillOptionCombo(hwnd, 1702 + n, Prf.szOptionFile[n], files);
        WinSendMsg(WinWindowFromID(hwnd, 1706 + n), EM_SETTEXTLIMIT, 63);
        WinSetDlgItemText(hwnd, 1706 + n, Prf.szOptionName[n]);
    }
    WinSendMsg(WinWindowFromID(hwnd, 1710), EM_SETTEXTLIMIT, 259);
    WinSetDlgItemText(hwnd, 1710, Prf.szAplFullPath);
    WinSendMsg(WinWindowFromID(hwnd, 1711), EM_SETTEXTLIMIT, 63);
    WinSetDlgItemText(hwnd, 1711, Prf.szAplName);
}

MRESULT EnvSet1DlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == UM_SETUP) {
        FillEnvPage1(hwnd);
        return 0;
    }
    // Every other message, OK and page switching among them, goes to the shared handler with help
    // panel 80.
    return EnvPageMsg(hwnd, IDD_ENVSET1, 80, msg, mp1, mp2);
}
