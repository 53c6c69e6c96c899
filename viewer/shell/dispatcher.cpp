// OpenViewerWindow: menu commands, accelerators, tool-bar buttons, drops,
// the automatic search, the history and the dictionary windows all open
// their windows here.
#include "dispatcher.h"

#include "about_box.h"
#include "lookup.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

VIEWERDIALOG aDialogs[] = {
    {IDD_KOKUINP, nullptr, nullptr, GROUP_DICT},
    {IDD_WAEIINP, nullptr, nullptr, GROUP_DICT},
    {IDD_EIWAINP, nullptr, nullptr, GROUP_DICT},
    {IDD_KANWINP, nullptr, nullptr, GROUP_DICT},
    {IDD_OPTNINP, nullptr, nullptr, GROUP_DICT},
    {IDD_ENVSET1, nullptr, nullptr, GROUP_ENV1},
    {IDD_ENVSET2, nullptr, nullptr, GROUP_ENV2},
    {IDD_ENVSET3, nullptr, nullptr, GROUP_ENV3},
    {IDD_ABOUT, VerInfoDlgProc, &dlgAbout, GROUP_AUX},
    {IDD_HISTORY, nullptr, nullptr, GROUP_AUX},
    {IDD_KOKUDSP, nullptr, nullptr, GROUP_DICT},
    {IDD_WAEIDSP, nullptr, nullptr, GROUP_DICT},
    {IDD_EIWADSP, nullptr, nullptr, GROUP_DICT},
    {IDD_EIJYDSP, nullptr, nullptr, GROUP_DICT},
    {IDD_KANWDSP, nullptr, nullptr, GROUP_DICT},
    {IDD_OPTNDSP, nullptr, nullptr, GROUP_DICT},
    {IDD_LIST, nullptr, nullptr, GROUP_AUX},
    {IDD_CANDIDATES, nullptr, nullptr, GROUP_AUX},
};

// Opens the dialog for a window id, or clears the one-shot flags when it
// cannot: they concern only the window this request opens.
void Open(int dlgId, int cmdId) {
    VIEWERDIALOG *d = ViewerDialog(dlgId);
    if (!d || !d->proc || !d->tmpl) {
        fForceNew = 0;
        fFromHistory = 0;
        return;
    }
    OpenDialog(d->proc, cmdId, d->tmpl, d->group);
}

int InputDialogOf(int id) {
    if (id <= IDT_KOKUGO_REV) return IDD_KOKUINP;
    if (id <= IDT_WAEI_REV) return IDD_WAEIINP;
    if (id <= IDT_IDIOM) return IDD_EIWAINP;
    if (id == IDT_KANWA) return IDD_KANWINP;
    return IDD_OPTNINP;
}

}  // namespace

VIEWERDIALOG *ViewerDialog(int dlgId) {
    for (VIEWERDIALOG &d : aDialogs)
        if (d.dlgId == dlgId) return &d;
    return nullptr;
}

bool SetViewerDialog(int dlgId, PFNWP proc, const DLGTEMPLATE *tmpl) {
    VIEWERDIALOG *d = ViewerDialog(dlgId);
    if (!d) return false;
    d->proc = proc;
    d->tmpl = tmpl;
    return true;
}

void OpenViewerWindow(int id) {
    if (id >= IDT_KOKUGO && id <= IDT_OPT_LAST) {
        // Words that cannot be found are reported before any window opens.
        if (id <= IDT_IDIOM && WinTbl.iCount > 0 && !ValidationSearch(id)) {
            // No dialog takes the hand-over: the timer must not stay
            // stopped for it.
            fForceNew = 0;
            fAutoPending = 0;
            ClearLookupWord();
            return;
        }
        Open(InputDialogOf(id), id);
        return;
    }
    if (id == IDT_APPLINK) {
        StartAppLink();
        return;
    }
    if (id == IDD_ENVSET1) {
        if (WinTbl.iCount > 0) {
            ViewerMessage("辞書Windowを閉じてから環境設定をしてください。", "環境設定",
                          MB_INFORMATION);
            return;
        }
        if (!ViewerDialog(IDD_ENVSET1)->proc) return;
        Open(IDD_ENVSET1, IDD_ENVSET1);
        Open(IDD_ENVSET2, IDD_ENVSET2);
        Open(IDD_ENVSET3, IDD_ENVSET3);
        return;
    }
    Open(id, id);
}
