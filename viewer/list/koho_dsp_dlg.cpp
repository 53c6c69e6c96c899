// The kanji candidate window (2900): radicals or kanji of a condition
// search, twenty a page in a 4 x 5 grid filled column by column.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dispatcher.h"
#include "list_windows.h"
#include "main_window.h"
#include "profile_settings.h"
#include "search_result.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

enum : int { IDC_SELECT = 2901, IDC_UNDO = 2902, IDC_CELLS = 2903, IDC_PAGES = 2904,
             IDC_COUNT = 2905 };
// Each page is 4 rows by 5 columns, which is 20 candidates.
enum : int { kRows = 4, kCols = 5, kPerPage = kRows * kCols };

const DLGITEM aKohoDspItems[] = {
    {WC_VALUESET, IDC_CELLS, "4,5", 6, 34, 130, 104, WS_VISIBLE | WS_TABSTOP},
    {WC_SCROLLBAR, IDC_PAGES, "", 6, 24, 130, 8, WS_VISIBLE | WS_TABSTOP},
    {WC_STATIC, 2906, "候補：", 6, 6, 26, 12, WS_VISIBLE},
    {WC_ENTRYFIELD, IDC_COUNT, "", 34, 7, 30, 10, WS_VISIBLE | ES_READONLY | ES_RIGHT},
    {WC_STATIC, 2907, "件", 66, 6, 12, 12, WS_VISIBLE},
    {WC_BUTTON, IDC_SELECT, "選択", 142, 124, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFAULT},
    {WC_BUTTON, IDC_UNDO, "取消", 142, 106, 40, 14, WS_VISIBLE | WS_TABSTOP},
};

// The candidates on show; one candidate window exists at a time.
struct KOHOVIEW {
    // Each candidate takes two bytes, so candidate k starts at byte 2k.
    char aBuf[sizeof(JOKEN{}.szKanjiBuf)];
    // iCount is the number of candidates shown, iSel is the chosen index over all pages, and iPage
    // is zero-based.
    int iCount;
    int iSel;
    int iPages;
    int iPage;
};
// There is a single file-wide view, and SetUp clears it each time.
KOHOVIEW View;

// Rows and columns are 1-based, and cells fill column by column. For example, page 1, row 2,
// column 3 gives 20 + 2*4 + 1 = 29.
int IndexOfCell(int row, int col) {
    return View.iPage * kPerPage + (col - 1) * kRows + (row - 1);
}

void SelectCellOf(HWND hwnd, int k) {
    // This is the inverse of IndexOfCell. For k = 29, the in-page index is 9, giving row 9 % 4 + 1
    // = 2 and column 9 / 4 + 1 = 3.
    int inPage = k % kPerPage;
    WinSendMsg(WinWindowFromID(hwnd, IDC_CELLS), VM_SELECTITEM,
               MPFROM2SHORT(inPage % kRows + 1, inPage / kRows + 1));
}

// The selected index follows the selected cell; a cell past the last
// candidate selects the last one.
void CellSelected(HWND hwnd) {
    MRESULT cell = WinSendMsg(WinWindowFromID(hwnd, IDC_CELLS), VM_QUERYSELECTEDITEM);
    // A zero answer means no cell is selected.
    if (!cell || View.iCount == 0) return;
    int k = IndexOfCell(SHORT1FROMMP(cell), SHORT2FROMMP(cell));
    if (k < View.iCount) {
        View.iSel = k;
        return;
    }
    // For example, with 23 candidates on page 1, row 4 of column 1 is index 23. That index is past
    // the end, so iSel becomes 22, and the selection moves to row 3 of column 1.
    View.iSel = View.iCount - 1;
    SelectCellOf(hwnd, View.iSel);
}

void FillPage(HWND hwnd) {
    HWND cells = WinWindowFromID(hwnd, IDC_CELLS);
    for (int col = 1; col <= kCols; ++col)
        for (int row = 1; row <= kRows; ++row) {
            int k = IndexOfCell(row, col);
            // Cells past the last candidate get an empty text, which clears what the previous page
            // showed there. The third byte ends the two-byte candidate.
            char text[3] = "";
            if (k < View.iCount) {
                text[0] = View.aBuf[2 * k];
                text[1] = View.aBuf[2 * k + 1];
            }
            WinSendMsg(cells, VM_SETITEM, MPFROM2SHORT(row, col), reinterpret_cast<MPARAM>(text));
        }
    // The selected cell keeps its place across pages, so its index is recomputed against the new
    // page.
    CellSelected(hwnd);
}

void SetUp(HWND hwnd) {
    WinSetFontName(WinWindowFromID(hwnd, IDC_CELLS), Prf.szFontName);
    // Clearing the view resets the page and selection to 0.
    View = {};
    const JOKEN &jk = SrchState.Joken;
    // nKohoState 1 shows radicals. Any other state shows kanji.
    bool radicals = SrchState.nKohoState == 1;
    // Counts come from the dictionary: never past the buffer.
    if (radicals) {
        // The count is bounded by half the buffer because each candidate takes two bytes.
        View.iCount = std::clamp(static_cast<int>(jk.iBusyuCnt), 0,
                                 static_cast<int>(sizeof jk.szBusyuBuf / 2));
        std::memcpy(View.aBuf, jk.szBusyuBuf, sizeof jk.szBusyuBuf);
    } else {
        View.iCount = std::clamp(static_cast<int>(jk.iKanjiCnt), 0,
                                 static_cast<int>(sizeof jk.szKanjiBuf / 2));
        std::memcpy(View.aBuf, jk.szKanjiBuf, sizeof jk.szKanjiBuf);
    }
    WinSetWindowText(hwnd, radicals ? "部首候補" : "漢字候補");
    char count[16];
    std::snprintf(count, sizeof count, "%d", View.iCount);
    WinSetDlgItemText(hwnd, IDC_COUNT, count);
    // The page count is rounded up. For example, 41 candidates give (41 + 19) / 20 = 3 pages, and
    // 0 candidates give 0 pages.
    View.iPages = (View.iCount + kPerPage - 1) / kPerPage;
    // The first cell is selected before filling, so FillPage sets iSel to 0 through CellSelected.
    WinSendMsg(WinWindowFromID(hwnd, IDC_CELLS), VM_SELECTITEM, MPFROM2SHORT(1, 1));
    FillPage(hwnd);
    // With no pages, the range still stays 0..0 instead of going negative.
    WinSendMsg(WinWindowFromID(hwnd, IDC_PAGES), SBM_SETSCROLLBAR, 0,
               MPFROM2SHORT(0, std::max(0, View.iPages - 1)));
}

void Scroll(HWND hwnd, int cmd, int pos) {
    int page = View.iPage;
    switch (cmd) {
    // Line and page scrolls both move by one whole page, and stop at the first and last page.
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (page > 0) --page;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (page < View.iPages - 1) ++page;
        break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION:
        // A slider position outside the pages is ignored.
        if (pos >= 0 && pos < View.iPages) page = pos;
        break;
    }
    if (page == View.iPage) return;
    View.iPage = page;
    // A slider move has already put the thumb where it belongs. Only button scrolls need to set
    // its position.
    if (cmd != SB_SLIDERTRACK && cmd != SB_SLIDERPOSITION)
        WinSendMsg(WinWindowFromID(hwnd, IDC_PAGES), SBM_SETPOS, page);
    FillPage(hwnd);
}

void Choose(HWND hwnd) {
    // An empty list offers nothing to choose.
    if (View.iCount == 0) return;
    // This window's saved state is loaded before the candidate is written into it, so the search
    // starts from what this window last saw.
    LoadStateOf(hwnd);
    const char *cand = View.aBuf + 2 * View.iSel;
    if (SrchState.nKohoState == 1) std::memcpy(SrchState.Joken.aSelBusyu, cand, 2);
    else std::memcpy(SrchState.KData.aOyaji, cand, 2);
    // Mode 1 is the first search, and only a result of 3 counts as success. Results -1 and -10
    // report SRCH_E1, and any other failure reports SRCH_E2.
    SrchState.KData.nModeFlg = 1;
    LONG r = SrchKanwa(&SrchState.KData, &SrchState.Joken, &KemFH);
    // The state is stored right after the search, whether it succeeded or failed.
    StoreStateOf(hwnd);
    if (r != 3) {
        ShowSearchError(r == -1 || r == -10 ? SRCH_E1 : SRCH_E2);
        return;
    }
    nCurDicKind = KIND_KANWA;
    if (SrchState.nKohoState == 1) {
        // The kanji of the chosen radical, in a window that replaces this one.
        SrchState.nKohoState = 3;
        OpenViewerWindow(IDD_CANDIDATES);
        return;
    }
    // A second call in mode 2 comes before the display opens. Its result is not checked.
    SrchState.KData.nModeFlg = 2;
    SrchKanwa(&SrchState.KData, &SrchState.Joken, &KemFH);
    CloseViewerWindow(hwnd);
    OpenViewerWindow(IDD_KANWDSP);
}

void Undo(HWND hwnd) {
    LoadStateOf(hwnd);
    nCurDicKind = KIND_KANWA;
    // Undo goes back one step: from the kanji of a radical to the radicals, otherwise to the kanwa
    // input dialog.
    if (SrchState.nKohoState == 3) {
        SrchState.nKohoState = 1;
        OpenViewerWindow(IDD_CANDIDATES);
        return;
    }
    CloseViewerWindow(hwnd);
    OpenViewerWindow(IDT_KANWA);
}

}  // namespace

const DLGTEMPLATE dlgKohoDsp = {IDD_CANDIDATES, "候補", 0, 0, 188, 144, 0, aKohoDspItems,
                                static_cast<int>(std::size(aKohoDspItems))};

MRESULT KohoDspDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
    case WM_INITDLG:
        WinSetAccessibleName(WinWindowFromID(hwnd, IDC_CELLS), "候補");
        WinSetAccessibleName(WinWindowFromID(hwnd, IDC_PAGES), "候補のページ");
        return 0;
    case UM_SETUP:
        SetUp(hwnd);
        EditMenuUpdate(hwnd, false);
        return 0;
    case WM_CONTROL:
        // A select notification moves the choice. Enter posts the 選択 command.
        if (SHORT1FROMMP(mp1) == IDC_CELLS && SHORT2FROMMP(mp1) == VN_SELECT) CellSelected(hwnd);
        if (SHORT1FROMMP(mp1) == IDC_CELLS && SHORT2FROMMP(mp1) == VN_ENTER)
            WinPostMsg(hwnd, WM_COMMAND, IDC_SELECT, CMDSRC_OTHER);
        return 0;
    case WM_HSCROLL:
        // mp2 carries the slider position in its low half and the scroll command in its high half.
        Scroll(hwnd, SHORT2FROMMP(mp2), SHORT1FROMMP(mp2));
        return 0;
    case WM_COMMAND:
        if (mp1 == IDC_SELECT) Choose(hwnd);
        else if (mp1 == IDC_UNDO || mp1 == DID_CANCEL) Undo(hwnd);
        return 0;
    }
    return AuxWindowMsg(hwnd, msg, mp1, mp2, IDC_CELLS);
}
