// The lines of the history dialog and the reopening of a history record:
// byte 0 names the dictionary, the engine finds the entry again from the
// whole record, and the entry opens in that dictionary's display window.
#include <cstring>
#include <string>

#include "history_dialog.h"
#include "history_file.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "word_input.h"

namespace {

// The text from byte 1, bounded by the record: a damaged record may lack
// its NUL.
std::string RecordText(const unsigned char *record) {
    const char *text = reinterpret_cast<const char *>(record + 1);
    const void *nul = std::memchr(text, 0, HISTORY_RECORD - 1);
    size_t len = nul ? static_cast<const char *>(nul) - text : HISTORY_RECORD - 1;
    return std::string(text, len);
}

// Option dictionary 1-4 of a record's byte 0 (n x 10 + 5 packaged, n x 10 + 6
// user dictionary); 0 for any other byte.
int OptionOf(unsigned char dic) {
    int n = dic / 10, kind = dic % 10;
    return n >= 1 && n <= 4 && (kind == 5 || kind == 6) ? n : 0;
}

void CannotShow() {
    ViewerMessage("ヒストリが表示できません。", "検索エラー", MB_INFORMATION);
}

}  // namespace

std::string HistoryLine(const unsigned char *record) {
    static const char *const prefixes[] = {"国語", "和英", "英和", "英熟語", "漢和"};
    const unsigned char dic = record[0];
    const std::string text = RecordText(record);
    std::string name;
    if (dic < 5) {
        // A record never filled is all zero: it reads as an empty Kokugo line.
        if (dic == 0 && text.empty()) return {};
        name = prefixes[dic];
    } else if (int n = OptionOf(dic)) {
        name = Prf.szOptionName[n - 1];
    } else {
        return {};
    }
    return name + ":" + text;
}

int ReopenHistory(const unsigned char *record) {
    // The engine works on copies: a refused record leaves the working state
    // as it was.
    static SRCHSTATE s;
    std::memcpy(&s, &SrchState, sizeof s);
    const unsigned char dic = record[0];
    int kind = 0, target = 0;
    LONG result = -1;
    switch (dic) {
    case 0:
    case 1: {
        if (dic == 0 ? !KokugoAvailable() : !WaeiAvailable()) break;
        JDATA &jd = s.JData;
        jd.nModeFlg = 5;
        if (dic == 1) jd.nEngSizeFlg = EngSizeFlag();
        std::memcpy(jd.aHistory, record, HISTORY_RECORD);
        result = SrchKokuWa(&jd, &KemFH);
        if (dic == 0) s.nKokuMode = 0;
        else s.nWaeiMode = 0;
        kind = dic == 0 ? KIND_KOKUGO : KIND_WAEI;
        target = dic == 0 ? IDD_KOKUDSP : IDD_WAEIDSP;
        break;
    }
    case 2:
        if (!EiwaAvailable()) break;
        s.EData.nModeFlg = 3;
        s.EData.nEngSizeFlg = EngSizeFlag();
        std::memcpy(s.EData.aHistory, record, HISTORY_RECORD);
        result = SrchEiwa(&s.EData, &KemFH);
        s.nEiwaMode = 0;
        kind = KIND_EIWA;
        target = IDD_EIWADSP;
        break;
    case 3:
        if (!EiwaAvailable()) break;
        s.EIData.nModeFlg = 2;
        s.EIData.nEngSizeFlg = EngSizeFlag();
        std::memset(s.EIData.szIdiomBuf, 0, sizeof s.EIData.szIdiomBuf);
        std::memcpy(s.EIData.aHistory, record, HISTORY_RECORD);
        result = SrchEijukugo(&s.EIData, &KemFH);
        s.nEiwaMode = 2;
        kind = KIND_EIWA;
        target = IDD_EIJYDSP;
        break;
    case 4:
        if (!KanwaAvailable()) break;
        s.KData.nModeFlg = 6;
        std::memcpy(s.KData.aHistory, record, HISTORY_RECORD);
        result = SrchKanwa(&s.KData, &s.Joken, &KemFH);
        s.nKanwaMode = 0;
        s.nKohoState = 0;
        kind = KIND_KANWA;
        target = IDD_KANWDSP;
        break;
    default: {
        // An option dictionary that failed its check is no dictionary to
        // reopen from, whatever the engine would make of the record.
        int n = OptionOf(dic);
        if (!n || anOptCheck[n - 1] <= 0) break;
        ODATA &od = s.OData;
        od.nModeFlg = 3;
        od.nOptionNo = n;
        od.nEngSizeFlg = EngSizeFlag();
        std::memcpy(od.aHistory, record, HISTORY_RECORD);
        result = SrchOption(&od, &KemFH);
        // The engine finds the dictionary by its file name: the slot it
        // answers with is the one whose name the display shows.
        if (od.nOptionNo >= 1 && od.nOptionNo <= 4) n = static_cast<int>(od.nOptionNo);
        s.nOptDirect = 0;
        kind = KIND_OPTION1 - 1 + n;
        target = IDD_OPTNDSP;
        break;
    }
    }
    if (!target || result < 0) {
        CannotShow();
        return 0;
    }
    std::memcpy(&SrchState, &s, sizeof s);
    nCurDicKind = kind;
    fFromHistory = 1;
    return target;
}
