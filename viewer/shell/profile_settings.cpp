// Reading and writing the viewer's settings profile.
#include "profile_settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kpsys.h"
#include "viewer_state.h"

// Filled at start-up by ReadStartupProfile and ReadRelayProfile and rewritten by SaveSettings.
VIEWERPROFILE Prf;

namespace {

void Str(HINI h, const char *app, const char *key, const char *def, char *buf, int size) {
    PrfQueryProfileString(h, app, key, def, buf, size);
}

// Takes the size from the array type, so each Prf field is read with its own length.
template <size_t N>
void Str(HINI h, const char *app, const char *key, const char *def, char (&buf)[N]) {
    Str(h, app, key, def, buf, static_cast<int>(N));
}

// Window numbers from a hand-edited profile: a size that could never be a
// window's gives the default, as a missing key would.
LONG IntInRange(HINI h, const char *key, LONG def, LONG lo, LONG hi) {
    LONG v = PrfQueryProfileInt(h, APP_WINPOS, key, def);
    // A value outside lo to hi is replaced by the default: a WinRight of 0 gives 796.
    return v < lo || v > hi ? def : v;
}

void CleanOne(char *relay) {
    // "OPTION1" ... "OPTION4"
    if (std::strncmp(relay, "OPTION", 6) != 0 || relay[6] < '1' || relay[6] > '4' ||
        relay[7] != '\0')
        return;
    // relay[6] - '1' maps "OPTION1" to slot 0 and "OPTION4" to slot 3.
    if (KemFH.hKemOption[relay[6] - '1'] == -1) std::strcpy(relay, RELAY_NONE);
}

}  // namespace

const char *DefaultDicPath() {
    // Static, so the returned pointer stays valid after return; each call rewrites it.
    static char path[260];
    std::string dic = KpMapPath("C:\\KEM");
    // An installed system may bring its dictionary set along; the user's own
    // folder still wins when it exists.
    std::string shipped = KpProgramDir() + "/../share/kem/dic";
    struct stat st;
    // The shipped folder is used only when the user's folder is missing and the shipped one holds
    // kemdic01.
    if (stat(dic.c_str(), &st) != 0 && stat((shipped + "/kemdic01").c_str(), &st) == 0) dic = shipped;
    // Cut to 259 bytes so it fits szPath.
    std::snprintf(path, sizeof path, "%s", dic.c_str());
    return path;
}

std::string ProfilePath() {
    // A profile in the folder the viewer starts in is the one the user
    // pointed it to (the build tree keeps one there); otherwise it lives in
    // the user's configuration folder.
    std::string found = KpFindFileNoCase(".", PRF_FILE);
    if (!found.empty()) return found;
    std::string dir = KpUserConfigDir() + "/kem";
    found = KpFindFileNoCase(dir, PRF_FILE);
    // When neither folder holds the file, the path where it would be created is returned.
    return found.empty() ? dir + "/" + PRF_FILE : found;
}

bool CreateMissingProfile(const char *path) {
    std::string dir(path);
    // Drops the last '/' and what follows: "a/b/KEMOS2.INI" gives "a/b", and a name without '/'
    // gives an empty folder, so no folders are made.
    dir.erase(dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
    if (!dir.empty()) KpMakeDirs(dir);
    HINI h = PrfOpenProfile(path);
    // The font key is written only when the path key succeeded, and ok is false when either write
    // fails.
    bool ok = PrfWriteProfileString(h, APP_PATH, "Path", DefaultDicPath()) &&
              PrfWriteProfileString(h, APP_FONT, "FontName", "14.MINCHO");
    PrfCloseProfile(h);
    return ok;
}

void ReadStartupProfile(HINI h, HWND frame) {
    // The left and bottom may be any 16-bit value, but the right and top must be at least 1.
    Prf.lWinLeft = IntInRange(h, "WinLeft", 0, -32768, 32767);
    Prf.lWinBottom = IntInRange(h, "WinBottom", 0, -32768, 32767);
    Prf.lWinRight = IntInRange(h, "WinRight", 796, 1, 32767);
    Prf.lWinTop = IntInRange(h, "WinTop", 512, 1, 32767);
    Prf.lWinStyle = PrfQueryProfileInt(h, APP_WINPOS, "WinStyle", 0);
    if (frame) {
        ULONG fl = SWP_MOVE | SWP_SIZE | SWP_ACTIVATE | SWP_SHOW;
        // Style 0 restores, 1 minimises and any other value maximises.
        fl |= Prf.lWinStyle == 0 ? SWP_RESTORE : Prf.lWinStyle == 1 ? SWP_MINIMIZE : SWP_MAXIMIZE;
        // lWinRight and lWinTop go in as width and height, as WriteWindowPos stores cx and cy
        // under those keys.
        WinSetWindowPos(frame, nullptr, Prf.lWinLeft, Prf.lWinBottom, Prf.lWinRight,
                        Prf.lWinTop, fl);
    }
    char path[260];
    Str(h, APP_PATH, "Path", DefaultDicPath(), path);
    std::string mapped = KpMapPath(path);
    // Memory holds the mapped folder while the profile keeps the text as it was read.
    std::snprintf(Prf.szPath, sizeof Prf.szPath, "%s", mapped.c_str());
    Str(h, APP_DSPCHAR, "DspChar", "ASCII", Prf.szDspChar);
    Str(h, APP_FONT, "FontName", "24.MINCHO HeiseiMincho-W3-H-90", Prf.szFontName);
    Str(h, APP_CODE, "Code", "ＪＩＳ", Prf.szCode);
    Str(h, APP_APLLINK, "AplFullPath", "", Prf.szAplFullPath);
    Str(h, APP_APLLINK, "AplName", "", Prf.szAplName);
    Str(h, APP_HISTORY, "HisSave", "", Prf.szHisSave);
    Prf.iHisNoTime = PrfQueryProfileInt(h, APP_HISTORY, "HisNoTime", 10);
    Str(h, APP_HISTORY, "HisOpenWindow", "", Prf.szHisOpenWindow);
    Str(h, APP_AUTOSRCH, "AutoSearch", "", Prf.szAutoSearch);
    Str(h, APP_AUTOSRCH, "SrchOpenWindow", "", Prf.szSrchOpenWindow);
    Str(h, APP_STARTDIC, "Hiragana", "国語", Prf.szHiragana);
    Str(h, APP_STARTDIC, "Katakana", "和英", Prf.szKatakana);
    Str(h, APP_STARTDIC, "Kanji", "漢和", Prf.szKanji);
    Str(h, APP_STARTDIC, "Alphabet", "英和", Prf.szAlphabet);
    for (int n = 0; n < 4; ++n) {
        // def holds "OPT1" to "OPT4", the same names SaveSettings writes for an empty field.
        char key[16], def[8];
        std::snprintf(key, sizeof key, "OptionFile%d", n + 1);
        Str(h, APP_OPTION, key, "", Prf.szOptionFile[n]);
        std::snprintf(key, sizeof key, "OptionName%d", n + 1);
        std::snprintf(def, sizeof def, "OPT%d", n + 1);
        Str(h, APP_OPTION, key, def, Prf.szOptionName[n]);
    }
}

void ReadRelayProfile(HINI h) {
    Str(h, APP_RELAY, "Kokugo", RELAY_NONE, Prf.szRelayKokugo);
    Str(h, APP_RELAY, "Waei", RELAY_NONE, Prf.szRelayWaei);
    Str(h, APP_RELAY, "Eiwa", RELAY_NONE, Prf.szRelayEiwa);
    // Cleaned at once, so a relay to an option dictionary that is not open already reads
    // RELAY_NONE in memory.
    CleanRelay();
}

void CleanRelay() {
    CleanOne(Prf.szRelayKokugo);
    CleanOne(Prf.szRelayWaei);
    CleanOne(Prf.szRelayEiwa);
}

void WriteWindowPos(HINI h, HWND frame) {
    SWP swp;
    if (!WinQueryWindowPos(frame, &swp)) return;
    // Minimised gives 1, maximised 2, otherwise 0, the same codes ReadStartupProfile reads back.
    int style = (swp.fl & SWP_MINIMIZE) ? 1 : (swp.fl & SWP_MAXIMIZE) ? 2 : 0;
    char num[16];
    std::snprintf(num, sizeof num, "%d", style);
    PrfWriteProfileString(h, APP_WINPOS, "WinStyle", num);
    if (style != 0) return;  // the last normal position stays
    const struct { const char *key; LONG v; } keys[] = {
        {"WinLeft", swp.x}, {"WinBottom", swp.y}, {"WinRight", swp.cx}, {"WinTop", swp.cy}};
    for (auto &k : keys) {
        std::snprintf(num, sizeof num, "%d", static_cast<int>(k.v));
        PrfWriteProfileString(h, APP_WINPOS, k.key, num);
    }
}
