// System services the programs use besides windows: message boxes, the
// single-instance check, the text clipboard, help panels, input-method
// switching, printing, starting programs, and the mapping of the programs'
// drive-letter paths to Linux.
#ifndef KEM_PLATFORM_KPSYS_H
#define KEM_PLATFORM_KPSYS_H

#include <cstddef>
#include <string>
#include <vector>

#include "kpwin.h"

// Message boxes. Texts are Shift-JIS.
enum : ULONG {
    MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004,
    MB_ICONEXCLAMATION = 0x0100,  // warning
    MB_INFORMATION = 0x0200, MB_QUERY = 0x0400, MB_ERROR = 0x0800,
    MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_MOVEABLE = 0x2000
};
enum : int { MBID_OK = 1, MBID_CANCEL = 2, MBID_YES = 6, MBID_NO = 7 };
int WinMessageBox(HWND parent, HWND owner, const char *text,
                  const char *caption, int id, ULONG style);
// Tests and unattended runs answer message boxes through a hook instead of
// showing them; null restores the real boxes.
typedef int (*PFNMSGBOXHOOK)(HWND owner, const char *text, const char *caption,
                             ULONG style);
void WinSetMessageBoxHook(PFNMSGBOXHOOK hook);

// Single instance: registers this process under title (until exit or
// WinReleaseInstance) and returns how many registered processes carry that
// title, this one included. Survives crashes: the registration is a lock the
// system drops with the process.
int WinRegisterInstance(const char *title);
void WinReleaseInstance();
// Whether some process holds the registration of title, without taking it
// (another program asking whether this one runs). This process's own
// registration counts as held too.
bool WinQueryInstance(const char *title);

// Instance channel: a later start of a program hands a short text to the
// copy that runs (the one registered above), over a socket in a folder only
// this user may enter. The running copy listens; for every text that
// arrives it posts msg to hwnd, whose procedure takes the texts in order
// with WinQueryInstanceText. What arrives is untrusted: only a peer of the
// same user, at most INSTANCE_TEXT_MAX bytes of UTF-8 without control
// characters that code page 932 can hold, sent within two seconds, counts;
// anything else is dropped. Only the first line is kept, without the
// blanks around it.
enum : int { INSTANCE_TEXT_MAX = 1024 };
bool WinListenInstance(const char *title, HWND hwnd, ULONG msg);
bool WinQueryInstanceText(std::string *sjis);
void WinCloseInstanceChannel();
// Hands a Shift-JIS text to the running copy of title; false when no copy
// listens (or the text is too long).
bool WinSendInstanceText(const char *title, const char *sjis);
// The socket the copy of title listens on (empty when the user's folder for
// it is unusable); tests send raw data there.
std::string WinInstanceChannelPath(const char *title);
// UTF-8 text (a command-line argument, a received text) as Shift-JIS, by
// the channel's rules above; false when it does not pass them.
bool KpTextFromUtf8(const char *utf8, size_t len, std::string *sjis);

// Text clipboard (Shift-JIS). Query returns false when it holds no text.
bool WinQueryClipbrdText(std::string *sjis);
bool WinSetClipbrdText(const char *sjis);
// True when a password manager marked the clipboard's content secret
// (x-kde-passwordManagerHint = "secret"): such text is never to be kept.
bool WinQueryClipbrdSecret();
// The primary selection's text (the clipboard's where the desktop has no
// primary selection); false when neither holds text or the text is secret.
bool WinQuerySelectionText(std::string *sjis);

// Help: our own help file, panels introduced by lines ":panel N title".
struct KPHELP;
typedef KPHELP *HHELP;
HHELP WinCreateHelpInstance(const char *helpFile, const char *sjisTitle);
void WinDestroyHelpInstance(HHELP hhelp);
// Panel 0 is the contents, HELP_PANEL_INDEX the keyword index; both link
// to the panels.
enum : int { HELP_PANEL_INDEX = -1 };
bool WinDisplayHelpPanel(HHELP hhelp, int panel);
bool WinQueryHelpPanelShown(HHELP hhelp, int *panel);
// Saves the help window as a PNG picture (screenshots).
bool WinGrabHelpWindow(HHELP hhelp, const char *pngPath);

// Input method on or off for a window's text fields.
bool WinSetImeMode(HWND hwnd, bool on);
bool WinQueryImeMode(HWND hwnd);

// Prints Shift-JIS text on the system's default printer.
bool WinPrintText(const char *sjis);

// SIGTERM and SIGINT end the message loop (WM_QUIT) instead of the process,
// so the program still does what it does at exit. Call after WinInitialize.
bool WinQuitOnTerminate();

// Starts a program in the background; returns 0 on success.
int WinStartProgram(const char *path);

// Drives. The programs name places by drive letter; here C: is the user's
// home directory and D:, E:, ... are the mounted local disk file systems, the
// root file system first (network and pseudo file systems are no drives).
struct KPDRIVE {
    char chLetter;         // 'C'..'Z'
    std::string strRoot;   // the Linux directory the letter stands for
    std::string strLabel;  // a short name to show beside the letter
};
std::vector<KPDRIVE> KpQueryDrives();
bool KpDriveRoot(char letter, std::string *root);
// The drive a Linux path lies on (the longest matching root) and the rest of
// the path below that root with '\' separators; 0 when none.
char KpDriveOfPath(const std::string &path, std::string *rest);
// Free space available to the user, and the size, of a drive's file system.
bool KpDriveSpace(char letter, unsigned long long *freeBytes, unsigned long long *totalBytes);
// Tests: read mounts from another file and take another home directory
// (nullptr for the system's).
void KpSetDriveSource(const char *mountsFile, const char *home);

// Paths. Programs may hold paths with drive letters and backslashes
// ("C:\KEM"); this maps them to Linux: '\' becomes '/', and a drive letter
// becomes its root from the drive table. Unknown letters stay as they are.
std::string KpMapPath(const char *programPath);
// Finds name in dir regardless of letter case (the programs' files were
// named on a case-insensitive file system). Returns the full path of the
// first match, or an empty string.
std::string KpFindFileNoCase(const std::string &dir, const char *name);

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config) and data
// folder ($XDG_DATA_HOME, else ~/.local/share).
std::string KpUserConfigDir();
std::string KpUserDataDir();
// Makes a folder and every missing parent; true when it exists afterwards.
bool KpMakeDirs(const std::string &path);
// The folder of the running program.
std::string KpProgramDir();

#endif
