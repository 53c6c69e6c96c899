// Correcting, adding and deleting entries. Every change is written as a
// whole source text and rebuilt into the dictionary; the table is reloaded
// from the file afterwards.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kemut.h"

namespace {

// The dialog text is limited to this buffer, 1400 bytes with its terminator.
std::string DlgText(HWND hwnd, int id) {
    char buf[1400];
    WinQueryDlgItemText(hwnd, id, sizeof buf, buf);
    return buf;
}

std::string AddTempPath() { return std::string(szPrivDir) + "/" + kAddTemp; }

// Writes the table and rebuilds the dictionary from it.
int RebuildFromTable(const char *extra) {
    char work[300];
    MakeFileName(work, sizeof work, "worktext.@@s");
    bool ok = edtbufToText(work);
    if (ok && extra) {
        FILE *in = std::fopen(extra, "rb");
        FILE *out = std::fopen(work, "ab");
        ok = in && out;
        char line[755];
        while (ok && std::fgets(line, sizeof line, in)) ok = std::fputs(line, out) >= 0;
        if (in) std::fclose(in);
        if (out && std::fclose(out) != 0) ok = false;
    }
    if (!ok) {
        unlink(work);
        WinMessage(IDD_JADD, 25);
        return 1;
    }
    return MakeDic(work, szDicPath, MAKE_EDIT);
}

// Tells the user why the dictionary vanished; it is called only after its file was removed.
void DictionaryGone() {
    char text[800];
    std::snprintf(text, sizeof text,
                  "ユーザー辞書「%s」で利用可能なデータがなくなりましたので指定されたユーザー辞書を削除しました。",
                  szDicShow);
    KemudMessage(text, "ﾕｰｻﾞｰ辞書", MB_OK | MB_INFORMATION);
}

// Deletes the dictionary file; false (with a message) when it stays.
bool DeleteDictionary() {
    if (unlink(szDicPath) != 0) {
        char text[800];
        std::snprintf(text, sizeof text, "ユーザー辞書「%s」を削除できませんでした。", szDicShow);
        KemudMessage(text, "ﾕｰｻﾞｰ辞書", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    DictionaryGone();
    return true;
}

}  // namespace

// Returns EntryCheck's 1 to 3, 4 when the user cancels, and 0 otherwise. The checked headword is
// put back in its field so the user sees its full-width form. The selected entry is replaced only
// when iSelect names a row, and then the whole table is rebuilt.
int EditExec(HWND hwnd) {
    std::string midasi = DlgText(hwnd, IDC_EDIT_MIDASI), imi = DlgText(hwnd, IDC_EDIT_IMI);
    if (int r = EntryCheck(&midasi, &imi)) return r;
    if (KemudMessage("[訂正]したデータを書き込みます。", "訂正", MB_OKCANCEL | MB_QUERY) != MBID_OK)
        return 4;
    WinSetDlgItemText(hwnd, IDC_EDIT_MIDASI, midasi.c_str());
    if (iSelect >= 0 && iSelect < iEntryCnt) {
        aEntry[iSelect].strMidasi = midasi;
        aEntry[iSelect].strImi = imi;
    }
    RebuildFromTable(nullptr);
    return 0;
}

// Each registration appends one headword＠meaning line, the form edtbufToText writes, to the
// pending file opened for appending. Registrations collect there until JaddExec builds them in.
// The result is 5 when the line cannot be written or the file cannot be closed.
int JregExec(HWND hwnd) {
    std::string midasi = DlgText(hwnd, IDC_JADD_MIDASI), imi = DlgText(hwnd, IDC_JADD_IMI);
    if (int r = EntryCheck(&midasi, &imi)) return r;
    WinSetDlgItemText(hwnd, IDC_JADD_MIDASI, midasi.c_str());
    FILE *fp = std::fopen(AddTempPath().c_str(), "ab");
    bool ok = fp && std::fprintf(fp, "%s＠%s\n", midasi.c_str(), imi.c_str()) > 0;
    if (fp && std::fclose(fp) != 0) ok = false;
    if (!ok) {
        WinMessage(IDD_JADD, 25);
        return 5;
    }
    // On success the fields are cleared and focus returns to the headword, ready for the next
    // registration.
    KemudMessage(KemudString(42), "追加", MB_OK | MB_INFORMATION);
    WinSetDlgItemText(hwnd, IDC_JADD_MIDASI, "");
    WinSetDlgItemText(hwnd, IDC_JADD_IMI, "");
    WinSetFocus(WinWindowFromID(hwnd, IDC_JADD_MIDASI));
    WinEnableControl(hwnd, IDC_JADD_REG, false);
    WinEnableControl(hwnd, IDC_JADD_EXEC, true);
    return 0;
}

// For a new dictionary (fNewDic) the pending lines alone are the source. Otherwise they follow the
// table's text, so the rebuild holds both old and new entries.
int JaddExec() {
    std::string pending = AddTempPath();
    int r = fNewDic ? MakeDic(pending.c_str(), szDicPath, MAKE_EDIT)
                    : RebuildFromTable(pending.c_str());
    // The additions are kept until they are in the dictionary.
    if (r == 0) unlink(pending.c_str());
    return r;
}

// Returns 0 when nothing is marked or the user cancels. It returns 1 after a rebuild or when the
// file could not be deleted, and 2 when the dictionary was deleted.
int DeleteExec() {
    int marked = 0;
    for (int i = 0; i < iEntryCnt; ++i) marked += aEntry[i].fDel ? 1 : 0;
    if (marked == 0) {
        KemudMessage("削除する見出し語をダブルクリック\r（◎マーク）してください。", "削除",
                     MB_OK | MB_INFORMATION);
        return 0;
    }
    // With one entry, marked is necessarily 1, so deleting it would leave nothing. The dictionary
    // file is removed instead, after its own question.
    if (iEntryCnt == 1) {
        char text[900];
        std::snprintf(text, sizeof text,
                      "削除指定されたデータは、最後の１件です。\rこのデータを削除すると、ユーザー辞書\r「%s」が\r自動的に削除されます。\rよろしいですか。",
                      szDicShow);
        if (KemudMessage(text, "削除", MB_OKCANCEL | MB_QUERY) != MBID_OK) return 0;
        return DeleteDictionary() ? 2 : 1;
    }
    if (KemudMessage(KemudString(38), "削除", MB_OKCANCEL | MB_QUERY) != MBID_OK) return 0;
    // For example, with 5 entries and 2 marked, the rebuild writes the other 3. When every entry
    // is marked nothing would remain, so the file is deleted as in the single-entry case.
    if (marked < iEntryCnt) {
        RebuildFromTable(nullptr);
        return 1;
    }
    return DeleteDictionary() ? 2 : 1;
}
