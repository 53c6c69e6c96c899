// The entry table: a dictionary loaded as headword and meaning pairs, shown
// in the list dialog, and written back as a source text for a rebuild.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kemudos2.h"
#include "kemut.h"
#include "knjlib.h"

namespace {

// Position of the first ＠ that is a whole character, or npos.
size_t FindSeparator(const std::string &line) {
    // The scan stops one byte before the end because the separator takes two bytes. Stepping over
    // whole double-byte characters keeps a trail byte from being read as the start of one.
    for (size_t i = 0; i + 1 < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (ismbblead(c)) {
            if (c == 0x81 && static_cast<unsigned char>(line[i + 1]) == 0x97) return i;
            i += 2;
        } else {
            ++i;
        }
    }
    return std::string::npos;
}

}  // namespace

// TextConv writes the dictionary out as three files, and only the work text is read. A TextConv
// error shows message 25 plus the code capped at 11 and returns 0, leaving the table as it was. A
// work text that cannot be opened returns 0 with the table already emptied. On success the result
// is 1, with at most MAX_ENTRY entries.
int IndexRead() {
    char mtxt[300], itxt[300], work[300];
    MakeFileName(mtxt, sizeof mtxt, "mtxt.@@s");
    MakeFileName(itxt, sizeof itxt, "itxt.@@s");
    MakeFileName(work, sizeof work, "worktext.@@s");
    Hourglass(true);
    LONG r = TextConv(szDicPath, mtxt, itxt, work);
    unlink(mtxt);
    unlink(itxt);
    Hourglass(false);
    if (r > 0) {
        unlink(work);
        WinMessage(IDD_ADED, 25 + static_cast<int>(r > 11 ? 11 : r));
        return 0;
    }
    // Old entries are reset and the selection dropped before reading, so no row of a longer
    // previous table survives.
    for (int i = 0; i < iEntryCnt; ++i) aEntry[i] = ENTRY{};
    iEntryCnt = 0;
    iSelect = -1;
    FILE *fp = std::fopen(work, "rb");
    if (!fp) {
        WinMessage(IDD_ADED, 33);
        return 0;
    }
    char *line = nullptr;
    size_t cap = 0;
    ssize_t n;
    // getline takes lines of any length, and only a final '\n' is removed. Lines without the
    // separator are skipped, and the meaning starts two bytes after sep.
    while (iEntryCnt < MAX_ENTRY && (n = getline(&line, &cap, fp)) > 0) {
        std::string s(line, static_cast<size_t>(n));
        if (!s.empty() && s.back() == '\n') s.pop_back();
        size_t sep = FindSeparator(s);
        if (sep == std::string::npos) continue;
        ENTRY &e = aEntry[iEntryCnt++];
        e.strMidasi = s.substr(0, sep);
        e.strImi = s.substr(sep + 2);
        e.fDel = 0;
    }
    std::free(line);
    std::fclose(fp);
    unlink(work);
    return 1;
}

// Row i of the list is entry i. Each row starts with ◎ when the entry is marked for deletion, or a
// full-width space otherwise, so the headwords line up.
void IdxINSItem(HWND hwndList) {
    WinSendMsg(hwndList, LM_DELETEALL);
    for (int i = 0; i < iEntryCnt; ++i) {
        std::string item = (aEntry[i].fDel ? "◎" : "　") + aEntry[i].strMidasi;
        WinSendMsg(hwndList, LM_INSERTITEM, LIT_END, reinterpret_cast<MPARAM>(item.c_str()));
    }
}

// Truncates path and writes each unmarked entry as headword＠meaning, the form IndexRead splits. It
// stops at the first failed write, and returns false then or when closing fails.
bool edtbufToText(const char *path) {
    FILE *fp = std::fopen(path, "wb");
    if (!fp) return false;
    bool ok = true;
    for (int i = 0; i < iEntryCnt && ok; ++i) {
        if (aEntry[i].fDel) continue;
        ok = std::fprintf(fp, "%s＠%s\n", aEntry[i].strMidasi.c_str(), aEntry[i].strImi.c_str()) > 0;
    }
    return std::fclose(fp) == 0 && ok;
}
