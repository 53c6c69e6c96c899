// kemud_shots OUTDIR: runs the maintenance program in the current directory
// (its profile names the dictionary directory, which holds sample.usr and
// sample.txt) and saves a picture of the main window with each of its
// dialogs, its menus and the about box; then quits.
#include <cstdio>
#include <string>

#include "kemut.h"

namespace {

// Answers every message box without showing it, so a run never waits for a user. Boxes whose low
// four style bits are MB_YESNOCANCEL get Cancel; all others get OK.
int Quiet(HWND, const char *, const char *, ULONG style) {
    return (style & 0xF) == MB_YESNOCANCEL ? MBID_CANCEL : MBID_OK;
}

void Settle() {
    // Five rounds of pending events let posted commands (push buttons post WM_COMMAND) and
    // repaints finish before a picture is taken.
    for (int i = 0; i < 5; ++i) WinDispatchPending();
}

// Counts failed pictures; any failure makes the exit status 1.
int failures;

// Writes the whole frame to OUTDIR/name.png and reports the result on stderr.
void Shot(const std::string &dir, const char *name) {
    Settle();
    std::string file = dir + "/" + name + ".png";
    bool ok = WinGrabWindow(hwndFrame, file.c_str());
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    if (!ok) ++failures;
}

void Menu(const std::string &dir, int id, const char *name) {
    HWND menu = WinQueryMenu(hwndFrame);
    // The submenu is opened first so that it is drawn when it is grabbed.
    WinPopupSubmenu(menu, id);
    Settle();
    std::string file = dir + "/" + name + ".png";
    bool ok = WinGrabSubmenu(menu, id, file.c_str());
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    if (!ok) ++failures;
}

void Send(HWND hwnd, int cmd) {
    WinSendMsg(hwnd, WM_COMMAND, cmd, CMDSRC_OTHER);
    Settle();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kemud_shots OUTDIR\n");
        return 2;
    }
    if (!WinInitialize(argc, argv)) return 1;
    // Installed before KemudStart so that messages during startup cannot block the run.
    WinSetMessageBoxHook(Quiet);
    std::string out = argv[1];
    if (!KemudStart()) return 1;
    Shot(out, "01-main");
    Menu(out, IDM_FILE, "02-menu-file");
    Menu(out, IDM_EDITMENU, "03-menu-edit");
    Menu(out, IDM_HELP, "04-menu-help");
    Send(hwndClient, IDM_ABOUT);
    Shot(out, "05-about");
    Send(hwndVers, IDC_VERS_OK);

    Send(hwndClient, IDM_ADDEDIT);
    WinSetDlgItemText(hwndFile, IDC_FILE_NAME, "sample.usr");
    Shot(out, "06-select-dictionary");
    Send(hwndFile, IDC_FILE_OK);
    // The list, find, correct and add pictures are taken only when opening sample.usr produced the
    // add/correct dialog.
    if (hwndAded) {
        WinSendMsg(WinWindowFromID(hwndAded, IDC_ADED_LIST), LM_SELECTITEM, 2, 1);
        // Item 2 is selected and entered through the dialog's own LN_ENTER handling. Item 1 is
        // then selected for the picture.
        WinSendMsg(hwndAded, WM_CONTROL, MPFROM2SHORT(IDC_ADED_LIST, LN_ENTER));
        WinSendMsg(WinWindowFromID(hwndAded, IDC_ADED_LIST), LM_SELECTITEM, 1, 1);
        Shot(out, "07-list");
        Send(hwndAded, IDC_ADED_FIND);
        WinSetDlgItemText(hwndFind, IDC_FIND_TEXT, "ねこ");
        Shot(out, "08-find");
        Send(hwndFind, IDC_FIND_CANCEL);
        Send(hwndAded, IDC_ADED_EDIT);
        Shot(out, "09-correct");
        Send(hwndEdit, IDC_EDIT_CANCEL);
        Send(hwndAded, IDC_ADED_ADD);
        WinSetDlgItemText(hwndJadd, IDC_JADD_MIDASI, "うさぎ");
        WinSetDlgItemText(hwndJadd, IDC_JADD_IMI, "耳の長い小さな動物。\r\n跳ねて走る。");
        Shot(out, "10-add");
        Send(hwndJadd, IDC_JADD_CANCEL);
        Send(hwndAded, IDC_ADED_CANCEL);
    }
    // Closes the file dialog if it is still open, for example when the dictionary did not open, so
    // the next command starts clean.
    if (hwndFile) Send(hwndFile, IDC_FILE_CANCEL);
    Send(hwndClient, IDM_TEXTCONV);
    Shot(out, "11-text-conversion");
    Send(hwndFile, IDC_FILE_CANCEL);
    Send(hwndClient, IDM_BULK);
    WinSetDlgItemText(hwndConv, IDC_CONV_NAME, "sample.txt");
    WinSetDlgItemText(hwndConv, IDC_CONV_DICNAME, "sample.usr");
    Shot(out, "12-bulk-registration");
    Send(hwndConv, IDC_CONV_CANCEL);
    KemudCleanup();
    WinTerminate();
    return failures ? 1 : 0;
}
