// The history dialog with entries of every dictionary, as the display
// windows record them.
#include "shots_history.h"

#include <cstdio>
#include <cstring>

#include "dispatcher.h"
#include "history_dialog.h"
#include "history_list.h"
#include "shots_common.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_manage.h"
#include "window_table.h"

namespace {

template <class REC>
void Push(const REC &rec, LONG result) {
    // A failed search (negative result) adds nothing to the history.
    if (result >= 0) PushHistory(rec.aHistory);
}

void LookUpSamples() {
    // Dictionary 1 (Waei) searches がっこう and dictionary 0 (Kokugo) searches じしょ.
    for (LONG dic : {1, 0}) {
        JDATA jd{};
        jd.nDicFlg = dic;
        jd.nEngSizeFlg = 1;
        std::strcpy(jd.szSrchBuf, dic ? "がっこう" : "じしょ");
        Push(jd, SrchKokuWa(&jd, &KemFH));
    }
    EDATA ed{};
    ed.nEngSizeFlg = 1;
    std::strcpy(ed.szSrchBuf, "dictionary");
    Push(ed, SrchEiwa(&ed, &KemFH));
    // A kanji's record is the kanji itself, as the engine writes it.
    unsigned char kanji[256] = {4};
    std::memcpy(kanji + 1, "辞", 2);
    PushHistory(kanji);
    ODATA od{};
    // Slot 1 is used, so this entry is listed under the first option dictionary's name.
    od.nOptionNo = 1;
    od.nEngSizeFlg = 1;
    std::strcpy(od.szSrchBuf, "ことば");
    Push(od, SrchOption(&od, &KemFH));
    EIDATA eid{};
    eid.nEngSizeFlg = 1;
    std::strcpy(eid.szSrchBuf, "look up");
    Push(eid, SrchEijukugo(&eid, &KemFH));
}

}  // namespace

bool ShotHistory(const std::string &dir) {
    CloseAllWindows();
    LookUpSamples();
    OpenViewerWindow(IDD_HISTORY);
    Settle();
    HWND his = NewestVisibleWindow(GROUP_AUX);
    std::string file = dir + "/history.png";
    bool ok = Saved(his && WinGrabWindow(his, file.c_str()), file);
    // OK reopens the selected line. The dialog selects the first line when it fills, so this
    // reopens the first line shown.
    if (his) WinSendMsg(his, WM_COMMAND, IDC_HIS_OK, CMDSRC_PUSHBUTTON);
    Settle();
    file = dir + "/history-reopened.png";
    // The second picture is of the main frame, taken only while some viewer window is still open
    // in the table.
    ok = Saved(WinTbl.iCount > 0 && WinGrabWindow(hwndFrame, file.c_str()), file) && ok;
    CloseAllWindows();
    Settle();
    return ok;
}
