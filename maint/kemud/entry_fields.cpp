// What the correct and add dialogs share: the keys of their two fields, the
// meaning shown in lines, and the messages of a refused entry.
#include "kemut.h"
#include "knjlib.h"

namespace {
// Key numbers as the window layer reports them in WM_CHAR.
constexpr int kKeyNewline = 0x01000004;
constexpr int kKeyPadEnter = 0x01000005;
}  // namespace

void EntryKey(HWND hwnd, int idMidasi, int idImi, int key) {
    HWND midasi = WinWindowFromID(hwnd, idMidasi);
    if (WinQueryFocus() != midasi) return;
    char buf[4];
    bool empty = WinQueryWindowText(midasi, sizeof buf, buf) == 0;
    if (key == kKeyNewline || (key == kKeyPadEnter && !empty))
        WinSetFocus(WinWindowFromID(hwnd, idImi));
}

std::string ImiToLines(const std::string &imi) {
    std::string out;
    for (size_t i = 0; i < imi.size();) {
        unsigned char c = static_cast<unsigned char>(imi[i]);
        if (ismbblead(c) && i + 1 < imi.size()) {
            if (c == 0x81 && static_cast<unsigned char>(imi[i + 1]) == 0x62) out += "\r\n";
            else out.append(imi, i, 2);
            i += 2;
        } else {
            out.push_back(imi[i++]);
        }
    }
    return out;
}

void EntryMessage(HWND hwnd, int dlgId, int result, int idMidasi, int idImi) {
    if (result < 1 || result > 3) return;
    WinMessage(dlgId, 38 + result);
    WinSetFocus(WinWindowFromID(hwnd, result == 1 ? idMidasi : idImi));
}
