// The Edit menu's copy and paste.
#include <cstring>
#include <string>

#include "dispatcher.h"
#include "window_table.h"

namespace {

// What a copy without a selected field takes from the newest window: its
// fields by its command id, each followed by CR LF.
struct COPYFIELDS {
    int cmdId;
    int ids[3];
};
const COPYFIELDS aCopyFields[] = {
    {2200, {2207, 2208, 2209}}, {2300, {2307, 2308, 2309}}, {2400, {2408, 2409, 0}},
    {2500, {2502, 0, 0}},       {2600, {2603, 2612, 0}},    {2700, {2705, 2706, 0}},
};

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Appends as much of `s` as fits in `limit` bytes without splitting a
// double-byte character; false when something was left out.
bool AppendFitting(std::string &buf, const char *s, size_t limit) {
    for (size_t i = 0; s[i];) {
        size_t len = IsLeadByte(static_cast<unsigned char>(s[i])) && s[i + 1] ? 2 : 1;
        if (buf.size() + len > limit) return false;
        buf.append(s + i, len);
        i += len;
    }
    return true;
}

}  // namespace

std::string CopyFieldsText(HWND hwnd, int cmdId) {
    std::string buf;
    for (const COPYFIELDS &f : aCopyFields) {
        if (f.cmdId != cmdId) continue;
        for (int id : f.ids) {
            if (!id) break;
            char text[COPY_LIMIT] = "";
            WinQueryDlgItemText(hwnd, id, sizeof text, text);
            if (!AppendFitting(buf, text, COPY_LIMIT - 1) ||
                !AppendFitting(buf, "\r\n", COPY_LIMIT - 1))
                break;
        }
    }
    return buf;
}

void CopyCommand() {
    if (WinTbl.iCount == 0) return;
    HWND focus = WinQueryFocus();
    MRESULT code = focus ? WinSendMsg(focus, WM_QUERYDLGCODE) : 0;
    if (code == DLGC_ENTRYFIELD || code == DLGC_MLE) {
        WinSendMsg(focus, EM_COPY);
        return;
    }
    int last = WinTbl.iCount - 1;
    if (WinTbl.anFocusId[last] == 0) return;
    WinSetClipbrdText(CopyFieldsText(WinTbl.ahwnd[last], WinTbl.anCmdId[last]).c_str());
}

void PasteCommand() {
    if (WinTbl.iCount == 0) return;
    if (HWND focus = WinQueryFocus()) WinSendMsg(focus, EM_PASTE);
}
