// The input dialogs, the list window and the candidate window as a user
// sees them after typing a word.
#include "shots_input.h"

#include <cstdio>

#include "dispatcher.h"
#include "kanwa_conditions.h"
#include "kpsys.h"
#include "shots_common.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

// Searches that fail say so on stderr instead of waiting for a click.
int PrintBox(HWND, const char *text, const char *, ULONG) {
    // Returning MBID_OK lets the searches carry on as if the user had clicked OK.
    std::fprintf(stderr, "message box: %s\n", text);
    return MBID_OK;
}

// The result is the last entry of the window table, or nullptr when the table is empty.
HWND Newest() { return WinTbl.iCount ? WinTbl.ahwnd[WinTbl.iCount - 1] : nullptr; }

bool Shot(HWND hwnd, const std::string &dir, const char *name) {
    std::string file = dir + "/" + name + ".png";
    // A null window counts as a failed picture, and the result is still reported.
    bool ok = hwnd && WinGrabWindow(hwnd, file.c_str());
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}

HWND OpenFresh(int cmd) {
    // Closing everything first means the newest entry is the window just opened.
    CloseAllWindows();
    OpenViewerWindow(cmd);
    Settle();
    return Newest();
}

void Type(HWND dlg, int entry, const char *text) {
    WinSetDlgItemText(dlg, entry, text);
    Settle();
}

void Press(HWND dlg, int id) {
    WinSendMsg(dlg, WM_COMMAND, id, CMDSRC_PUSHBUTTON);
    Settle();
}

}  // namespace

bool ShotInputWindows(const std::string &dir) {
    // The hook stays set until the end, so no message box waits for a click during the pictures.
    WinSetMessageBoxHook(PrintBox);
    bool ok = true;
    const struct { int cmd, entry; const char *word, *name; } words[] = {
        {IDT_KOKUGO, 1101, "がっこう", "input-kokugo"},
        {IDT_WAEI_REV, 1201, "学校", "input-waei"},
        {IDT_IDIOM, 1301, "take care", "input-eiwa"},
        {IDT_OPT_FIRST, 1501, "いぬ", "input-option"},
    };
    for (const auto &w : words) {
        HWND dlg = OpenFresh(w.cmd);
        Type(dlg, w.entry, w.word);
        // Shot is called before ok is tested, so every picture is attempted even after an earlier
        // one failed.
        ok = Shot(dlg, dir, w.name) && ok;
    }

    HWND kanwa = OpenFresh(IDT_KANWA);
    // Index 1 in row 2's combo (1410) is 部首. The text goes into row 1's entry (1405).
    WinSendMsg(WinWindowFromID(kanwa, 1410), LM_SELECTITEM, 1, 1);  // 部首 in row 2
    Type(kanwa, 1405, "まなぶ");
    ok = Shot(kanwa, dir, "input-kanwa") && ok;
    // 1414 is row 2's reference button, so this picture shows the widened dialog with its list.
    Press(kanwa, 1414);
    ok = Shot(kanwa, dir, "input-kanwa-reference") && ok;
    // The conditions are kept across openings, so they are cleared to stop the next dialog from
    // restoring row 2's 部首 and text.
    ResetKanwaConditions();
    kanwa = OpenFresh(IDT_KANWA);
    // Index 4 in row 1's combo is 漢字, which leaves only row 1.
    WinSendMsg(WinWindowFromID(kanwa, 1409), LM_SELECTITEM, 4, 1);  // 漢字: one row
    Type(kanwa, 1405, "学");
    ok = Shot(kanwa, dir, "input-kanwa-kanji") && ok;

    HWND koku = OpenFresh(IDT_KOKUGO);
    Type(koku, 1101, "こう");
    Press(koku, 1103);
    // "こう" gives a list window, found as the newest visible auxiliary window.
    ok = Shot(NewestVisibleWindow(GROUP_AUX), dir, "list") && ok;

    kanwa = OpenFresh(IDT_KANWA);
    // Index 2 in row 1's combo is 総画数. Searching 8 opens the kanji candidates.
    WinSendMsg(WinWindowFromID(kanwa, 1409), LM_SELECTITEM, 2, 1);  // 総画数
    Type(kanwa, 1405, "8");
    Press(kanwa, 1418);
    HWND cand = NewestVisibleWindow(GROUP_AUX);
    ok = Shot(cand, dir, "candidates-kanji") && ok;
    // The candidate window scrolls one line to the right so a second page can be shot.
    WinSendMsg(cand, WM_HSCROLL, 2904, MPFROM2SHORT(0, SB_LINERIGHT));
    Settle();
    ok = Shot(cand, dir, "candidates-kanji-page2") && ok;

    kanwa = OpenFresh(IDT_KANWA);
    WinSendMsg(WinWindowFromID(kanwa, 1409), LM_SELECTITEM, 1, 1);  // 部首
    Type(kanwa, 1405, "3");
    Press(kanwa, 1418);
    ok = Shot(NewestVisibleWindow(GROUP_AUX), dir, "candidates-radical") && ok;
    // All windows are closed and the hook removed, so later pictures start from an empty table
    // with normal message boxes.
    CloseAllWindows();
    WinSetMessageBoxHook(nullptr);
    return ok;
}
