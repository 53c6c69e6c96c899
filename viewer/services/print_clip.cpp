// Printing the clipboard text on the default printer: the title, a blank
// line, the text wrapped after 100 columns, and a form feed.
#include <cstring>
#include <string>

#include "dispatcher.h"
#include "viewer_state.h"

namespace {

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

PFNPRINTSINK pfnPrintSink = WinPrintText;

}  // namespace

void SetPrintSink(PFNPRINTSINK sink) { pfnPrintSink = sink ? sink : WinPrintText; }

std::string PrintLayout(const std::string &text) {
    std::string out = std::string(szTitle) + "\n\n";
    std::string line;
    size_t column = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            out += line + "\n";
            line.clear();
            column = 0;
            // CR LF is one line end; a lone CR as well.
            i += i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        // A double-byte character is never split; a lead byte without its
        // trail byte at the very end is printed alone.
        size_t len = IsLeadByte(c) && i + 1 < text.size() ? 2 : 1;
        line.append(text, i, len);
        column += len;
        i += len;
        if (column > 100) {
            out += line + "\n";
            line.clear();
            column = 0;
        }
    }
    return out + line + "\n\f";
}

void PrintClipboard() {
    if (ViewerMessage("クリップボードの内容を印刷します。", "確認", MB_OKCANCEL | MB_QUERY) !=
        MBID_OK)
        return;
    std::string text;
    if (!WinQueryClipbrdText(&text)) return;
    // The text ends at its first NUL, as the clipboard's text format does.
    text.resize(std::strlen(text.c_str()));
    pfnPrintSink(PrintLayout(text).c_str());
}
