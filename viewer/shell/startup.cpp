// Start-up and termination of the viewer.
#include "startup.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "display_windows.h"
#include "history_dialog.h"
#include "history_file.h"
#include "history_list.h"
#include "input_dialogs.h"
#include "kanwa_conditions.h"
#include "main_window.h"
#include "profile_settings.h"
#include "settings_pages.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_table.h"

namespace {

const char kHelpFile[] = "KEMOS2.HLP";
// The name the maintenance program looks the running viewer up by
// (maint/kemut/kemcheck.cpp holds the same name).
const char kInstanceName[] = "KEM for Linux";
const char kEngineName[] = "KEMDLL.DLL";

bool FileExists(const std::string &path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void FileMessage(const char *text, const char *file, ULONG icon) {
    char caption[80];
    std::snprintf(caption, sizeof caption, "KEM(%s)", file);
    ViewerMessage(text, caption, icon);
}

// The help file: in the folder the viewer starts in, beside the program (the
// build tree), or in the installed system's data folder.
std::string HelpFilePath() {
    std::string exe = KpProgramDir();
    for (const std::string &dir : {std::string("."), exe, exe + "/../share/kem"}) {
        std::string found = KpFindFileNoCase(dir, kHelpFile);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

// Which dictionaries the open left usable.
void ApplyAvailability() {
    if (KemFH.hKemdic01 == -1) SrchState.nKokuMode = -1;
    if (KemFH.hKemdic02 == -1) SrchState.nKanwaMode = -1;
    if (KemFH.hDozure04 == -1) SrchState.nKokuMode = SrchState.nWaeiMode = -1;
    if (KemFH.hKemdic05 == -1) SrchState.nEiwaMode = -1;
    if (KemFH.hKemdic06 == -1) SrchState.nWaeiMode = -1;
    if (!KokugoAvailable() && !KanwaAvailable() && !WaeiAvailable() && !EiwaAvailable())
        ViewerMessage("辞書ファイルが見つかりません。", "KEM(辞書ファイル)", MB_ICONEXCLAMATION);
}

// Option dictionary names are kept upper-cased (they were chosen on a file
// system that ignores case); on Linux the file is looked up the same way.
std::string OptionFileOnDisk(const char *name) {
    if (!*name || std::strchr(name, '/')) return name;
    std::string found = KpFindFileNoCase(Prf.szPath, name);
    return found.empty() ? std::string(name) : found.substr(found.rfind('/') + 1);
}

void OpenDictionarySet(bool applyAlways) {
    std::string optFile[4];
    for (int n = 0; n < 4; ++n) {
        optFile[n] = OptionFileOnDisk(Prf.szOptionFile[n]);
        std::string opt = std::string(Prf.szPath) + "/" + optFile[n];
        anOptCheck[n] = CheckOption(opt.c_str());
    }
    std::memset(&KemFH, 0, sizeof KemFH);
    char *names[4] = {KemFH.szOpt1Name, KemFH.szOpt2Name, KemFH.szOpt3Name, KemFH.szOpt4Name};
    for (int n = 0; n < 4; ++n) {
        // The profile allows longer names than the handle table holds; a
        // name cut short would open some other file, so it opens none.
        if (optFile[n].size() < sizeof KemFH.szOpt1Name)
            std::strcpy(names[n], optFile[n].c_str());
        else
            anOptCheck[n] = -1;
    }
    if (OpenKemdic(&KemFH, Prf.szPath) == -1 || applyAlways) ApplyAvailability();
}

bool ViewerStart() {
    ResetViewerState();
    InstallDisplayWindows();
    std::snprintf(szTitle, sizeof szTitle, "%s", "KEM for Linux");
    std::snprintf(szHelpTitle, sizeof szHelpTitle, "%s", "KEM ヘルプ for Linux");
    FRAMEDEF def{szTitle, aMainMenu, nMainMenu, aMainAccel, nMainAccel};
    hwndFrame = WinCreateStdWindow(&def, ClientWndProc, &hwndClient);
    if (!hwndFrame) return false;
    hwndToolBar = WinLoadDlg(hwndClient, hwndClient, ToolBarDlgProc, &dlgToolBar);
    std::string helpPath = HelpFilePath();
    hHelp = helpPath.empty() ? nullptr : WinCreateHelpInstance(helpPath.c_str(), szHelpTitle);

    // Single instance: this copy's own registration counts as one.
    if (WinRegisterInstance(kInstanceName) > 1) {
        WinMessageBox(HWND_DESKTOP, hwndFrame, "KEMはすでに起動しています。", "KEM", 0,
                      MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL | MB_MOVEABLE);
        return false;
    }
    // Later starts hand their words (--lookup) to this copy.
    WinListenInstance(kInstanceName, hwndClient, UM_LOOKUP);
    ClearWindowTable();
    std::memset(&SrchState, 0, sizeof SrchState);
    fCmdReady = 1;
    ShowAllKanwaRows();
    InstallInputDialogs();
    InstallSettingsPages();
    InstallHistoryDialog();

    if (helpPath.empty()) FileMessage("ヘルプファイルが見つかりません。", kHelpFile, MB_ICONEXCLAMATION);
    std::string prfPath = ProfilePath();
    if (!FileExists(prfPath)) {
        FileMessage("プロファイルが見つかりません。", PRF_FILE, MB_INFORMATION);
        CreateMissingProfile(prfPath.c_str());
    }
    if (!FileExists(szEngineLibrary)) {
        FileMessage("ＤＬＬファイルが見つかりません。", kEngineName, MB_ICONEXCLAMATION);
        return false;
    }
    SrchState.ListData.iMaxLine = 10;

    HINI hini = PrfOpenProfile(prfPath.c_str());
    ReadStartupProfile(hini, hwndFrame);
    OpenDictionarySet(false);
    ReadRelayProfile(hini);
    PrfCloseProfile(hini);
    ClearHistory();
    if (HistorySaveOn()) LoadHistory();

    // The dictionary menu's enabling holds from the start, so that keys of
    // unavailable dictionaries do nothing before the menu was ever opened.
    WinSendMsg(hwndClient, WM_INITMENU, IDM_DICT);
    WinPostMsg(hwndToolBar, UM_SETUP);
    WinPostMsg(hwndToolBar, UM_PLACE);
    WinShowWindow(hwndFrame, true);
    return true;
}

void ViewerTerminate() {
    CloseKemdic(&KemFH);
    HINI hini = PrfOpenProfile(ProfilePath().c_str());
    WriteWindowPos(hini, hwndFrame);
    PrfCloseProfile(hini);
    if (HistorySaveOn()) SaveHistory();
}

void ViewerCleanup() {
    if (hHelp) WinDestroyHelpInstance(hHelp);
    hHelp = nullptr;
    if (hwndToolBar) WinDestroyWindow(hwndToolBar);
    hwndToolBar = nullptr;
    if (hwndFrame) WinDestroyWindow(hwndFrame);
    hwndFrame = hwndClient = nullptr;
    WinCloseInstanceChannel();
    WinReleaseInstance();
}

const char *ViewerInstanceName() { return kInstanceName; }
