/*
 * Helpers the word-dictionary commands share. They print indented text and list pages, turn the
 * looked-up word into a Shift-JIS search buffer, check that exactly one word was given, and build
 * the first --list request.
 */
#include "entry_out.h"

#include "text_out.h"

void PrintIndented(const std::string &utf8, const char *indent, FILE *out) {
    std::fputs(indent, out);
    for (char c : utf8) {
        if (c == '\r')
            continue;
        std::fputc(c, out);
        if (c == '\n')
            std::fputs(indent, out);
    }
    std::fputc('\n', out);
}

void PrintList(const LISTDATA &l, bool bInitials, FILE *out) {
    for (LONG i = 0; i < l.iMaxLine; ++i) {
        // An offset of -1 marks the first unused line, and no line after it is printed.
        if (l.alOffset[i] == -1)
            break;
        // A line buffer can fill without a NUL, so strnlen caps the length at the buffer size.
        std::string line(l.aszBuf[i], strnlen(l.aszBuf[i], sizeof l.aszBuf[i]));
        std::fprintf(out, "%2d  %s\n", static_cast<int>(i), ToUtf8(line).c_str());
    }
    // In nPageFlg, value 2 means a previous page exists and value 1 a next one; without 1 this
    // page is the last. nMojiFlg uses the same two values for earlier and later initials.
    std::fprintf(out, "    (%s%s%s%s)\n", l.nPageFlg & 2 ? "previous page " : "",
                 l.nPageFlg & 1 ? "next page" : "last page",
                 bInitials && (l.nMojiFlg & 2) ? ", earlier initial" : "",
                 bInitials && (l.nMojiFlg & 1) ? ", later initial" : "");
}

bool SearchWord(const std::string &utf8, char *buf, size_t size) {
    if (CopySjis(utf8, buf, size))
        return true;
    std::fputs("kemlook: the word has no Shift-JIS form or is too long\n", stderr);
    return false;
}

LISTDATA FirstListRequest(const LookArgs &args, long lines) {
    LISTDATA l;
    std::memset(&l, 0, sizeof l);
    l.nModeFlg = KEM_LIST_FIRST;
    l.nDispFlg = args.Has("--same") ? 0 : 1;
    // A request asks for at most ten lines, so --list 25 becomes 10.
    l.iMaxLine = lines > 10 ? 10 : static_cast<LONG>(lines);
    return l;
}

bool OneWord(const LookArgs &args) {
    if (args.words.size() == 1)
        return true;
    std::fputs("kemlook: give one word to look up\n", stderr);
    return false;
}
