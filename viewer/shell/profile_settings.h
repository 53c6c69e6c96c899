// The viewer's settings profile KEMOS2.INI: every application and key, the
// values in memory, and when they are read and written.
#ifndef KEM_VIEWER_PROFILE_SETTINGS_H
#define KEM_VIEWER_PROFILE_SETTINGS_H

#include <string>

#include "kpprf.h"
#include "kpwin.h"

// Applications (Shift-JIS at run time) and file name.
#define PRF_FILE "KEMOS2.INI"
#define APP_PATH "辞書位置"
#define APP_FONT "フォントの変更"
#define APP_WINPOS "ウィンドウ位置"
#define APP_DSPCHAR "ペースト英字"
#define APP_CODE "漢字コード"
#define APP_APLLINK "アプリケーションリンク"
#define APP_HISTORY "ヒストリ"
#define APP_AUTOSRCH "自動検索"
#define APP_STARTDIC "起動辞書選択"
#define APP_OPTION "オプション辞書"
#define APP_RELAY "リレー検索"
#define RELAY_NONE "<なし>"

// The in-memory values; buffer sizes as the profile allows them.
struct VIEWERPROFILE {
    LONG lWinLeft, lWinBottom, lWinRight, lWinTop, lWinStyle;
    char szPath[260];          // dictionary directory, already a Linux path
    char szDspChar[64];
    char szFontName[64];
    char szCode[64];
    char szAplFullPath[260];
    char szAplName[64];
    char szHisSave[64];
    LONG iHisNoTime;
    char szHisOpenWindow[64];
    char szAutoSearch[64];
    char szSrchOpenWindow[64];
    char szHiragana[64], szKatakana[64], szKanji[64], szAlphabet[64];
    char szOptionFile[4][260];
    char szOptionName[4][64];
    char szRelayKokugo[64], szRelayWaei[64], szRelayEiwa[64];
};
extern VIEWERPROFILE Prf;

// The dictionary directory when the profile names none: "C:\KEM" of the
// original installation, mapped to Linux (see KpMapPath).
const char *DefaultDicPath();

// The profile file in the current directory (found regardless of case).
std::string ProfilePath();
// Creates the missing profile with only the dictionary directory and font.
bool CreateMissingProfile(const char *path);

// Start-up reading, first part: window keys (placing hwndFrame at once when
// it is given), then directory, display, search, history and option keys.
void ReadStartupProfile(HINI hini, HWND hwndFrame);
// Start-up reading, last part: the relay keys, cleaned.
void ReadRelayProfile(HINI hini);
// A relay naming an option dictionary that is not open is "<なし>" in
// memory; the profile keeps what the user chose.
void CleanRelay();
// Termination: the frame's state, and its rectangle only when restored.
void WriteWindowPos(HINI hini, HWND hwndFrame);

#endif
