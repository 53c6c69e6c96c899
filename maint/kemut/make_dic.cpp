// The rebuild every change of a dictionary runs through: text check, sort,
// optional merge with the dictionary's own text, build. Every work file is
// in this run's private folder; the dictionary itself is replaced only by
// the build's final rename, so a failure at any step leaves it as it was.
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kemudos2.h"
#include "kemut.h"
#include "knjlib.h"
#include "text_encoding.h"

void (*pfnMakeDicStep)(int step);

namespace {

void Step(int n) {
    if (pfnMakeDicStep) pfnMakeDicStep(n);
}

// The error report goes where the user looks for it: the dictionary
// directory, or the home directory when that cannot be written. Returns the
// directory as shown, empty when it could not be kept.
std::string KeepErrorReport(const char *err) {
    const char *home = std::getenv("HOME");
    for (std::string dir : {std::string(szWorkDir), std::string(home ? home : "")}) {
        if (dir.empty()) continue;
        if (CopyFileAtomic(err, dir + "/errtext.err")) return ShowPath(dir);
    }
    return {};
}

void ReportMessage(const std::string &dir, bool goingOn) {
    char text[700];
    std::snprintf(text, sizeof text,
                  goingOn ? "テキストファイルにエラーがありました。エラー内容は｢ %s\\ERRTEXT.ERR ｣をご覧ください。\r処理は続行します"
                          : "テキストファイルにエラーがありました。エラー内容は｢ %s\\ERRTEXT.ERR ｣をご覧ください。",
                  dir.c_str());
    KemudMessage(text, "一括登録エラー", MB_OK | MB_ICONEXCLAMATION);
}

void CleanUp() {
    RemoveFile(szPrivDir, "*.@@S", kAddTemp);
    Hourglass(false);
}

int Fail(int kind, int stringId) {
    Hourglass(false);
    WinMessage(kind == MAKE_EDIT ? IDD_JADD : IDD_CONV, stringId);
    CleanUp();
    return 1;
}

}  // namespace

int MakeDic(const char *text, const char *dic, int kind) {
    char checked[300], err[300], sorted[300], work1[300], work2[300], work3[300], merged[300];
    MakeFileName(checked, sizeof checked, "text.@@s");
    MakeFileName(err, sizeof err, "errtext.err");
    Hourglass(true);

    Step(1);
    LONG r = TextCheck(text, kind == MAKE_ADD ? dic : "", checked, err);
    if (r == 9) {
        Hourglass(false);
        ReportMessage(KeepErrorReport(err), true);
        Hourglass(true);
    } else if (r > 0) {
        Hourglass(false);
        WinMessage(IDD_CONV, 24);
        if (FileExists(err)) ReportMessage(KeepErrorReport(err), false);
        unlink(err);
        CleanUp();
        return 1;
    }
    unlink(err);

    Step(2);
    MakeFileName(sorted, sizeof sorted, "sin.@@s");
    // The sort writes its own work files into the current directory.
    char cwd[4096];
    bool haveCwd = getcwd(cwd, sizeof cwd) != nullptr;
    if (!haveCwd || chdir(szPrivDir) != 0) return Fail(kind, 25);
    r = TextSort(checked, sorted);
    if (chdir(cwd) != 0) r = r ? r : 1;
    if (r > 0) return Fail(kind, 25);

    const char *source = sorted;
    if (kind == MAKE_ADD) {
        Step(3);
        char mtxt[300], itxt[300], old[300];
        MakeFileName(mtxt, sizeof mtxt, "mtxt.@@s");
        MakeFileName(itxt, sizeof itxt, "itxt.@@s");
        MakeFileName(old, sizeof old, "kemtext.@@s");
        if (TextConv(dic, mtxt, itxt, old) > 0) return Fail(kind, 25);
        Step(4);
        MakeFileName(merged, sizeof merged, "mg.@@s");
        if (TextMerge(old, sorted, merged) > 0) return Fail(kind, 25);
        source = merged;
    }

    Step(5);
    MakeFileName(work1, sizeof work1, "no1.@@s");
    MakeFileName(work2, sizeof work2, "midasi.@@s");
    MakeFileName(work3, sizeof work3, "imi.@@s");
    r = UserMake(source, work1, work2, work3, dic);
    Hourglass(false);
    if (r != 0) return Fail(kind, 25);
    if (kind != MAKE_EDIT)
        KemudMessage("一括登録をしました。", "一括登録", MB_OK | MB_INFORMATION);
    CleanUp();
    return 0;
}

void ConvExec(HWND hwnd) {
    std::string input = SidePath(hwnd, FboxConvIn);
    char typedDic[260];
    WinQueryDlgItemText(hwnd, IDC_CONV_DICNAME, sizeof typedDic, typedDic);
    std::string dic = SidePath(hwnd, FboxConvDic);
    struct stat st;
    if (stat(input.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        WinMessage(IDD_CONV, 22);
        return;
    }
    if (st.st_size == 0) {
        WinMessage(IDD_CONV, 23);
        return;
    }
    if (KEMcheck(dic.c_str())) {
        WinMessage(IDD_CONV, 43);
        return;
    }
    size_t n = dic.size();
    if (n < 5 || strcasecmp(dic.c_str() + n - 4, ".usr") != 0 || std::strpbrk(typedDic, "*?")) {
        WinMessage(IDD_CONV, 8);
        return;
    }
    int kind = MAKE_NEW;
    if (FileExists(dic)) {
        if (CheckOption(dic.c_str()) != 1) {
            WinMessage(IDD_CONV, 9);
            return;
        }
        int a = KemudMessage("同名のユーザー辞書があります。\r追加しますか。\rはい［追加］いいえ［置換］ｷｬﾝｾﾙ［ｷｬﾝｾﾙ］",
                             "一括登録", MB_YESNOCANCEL | MB_QUERY);
        if (a == MBID_CANCEL) return;
        kind = a == MBID_YES ? MAKE_ADD : MAKE_NEW;
    }
    // A text written in UTF-8 is registered through a Shift-JIS copy.
    std::string text = input;
    if (DetectUtf8File(input) == 1) {
        char copy[300];
        MakeFileName(copy, sizeof copy, "input.@@s");
        if (Utf8FileToSjis(input, copy)) text = copy;
    }
    MakeDic(text.c_str(), dic.c_str(), kind);
}

void TextExport(HWND hwnd) {
    std::string dic = SidePath(hwnd, FboxFile);
    if (!FileExists(dic)) {
        WinMessage(IDD_FILE, 8);
        return;
    }
    if (KEMcheck(dic.c_str())) {
        WinMessage(IDD_FILE, 43);
        return;
    }
    if (CheckOption(dic.c_str()) != 1) {
        WinMessage(IDD_FILE, 9);
        return;
    }
    char mtxt[300], itxt[300], out[300];
    MakeFileName(mtxt, sizeof mtxt, "mtxt.@@s");
    MakeFileName(itxt, sizeof itxt, "itxt.@@s");
    MakeFileName(out, sizeof out, "kemtext.txt");
    Hourglass(true);
    LONG r = TextConv(dic.c_str(), mtxt, itxt, out);
    std::string result = std::string(szWorkDir) + "/kemtext.txt";
    // The result is made in the private folder and put beside the
    // dictionaries whole.
    if (r == 0 && !CopyFileAtomic(out, result)) r = 8;
    unlink(out);
    Hourglass(false);
    if (r > 0) {
        WinMessage(IDD_FILE, 9 + static_cast<int>(r > 11 ? 11 : r));
    } else {
        std::string shown = ShowPath(result);
        std::vector<char> up(shown.begin(), shown.end());
        up.push_back('\0');
        uprStrings(up.data());
        char text[700];
        std::snprintf(text, sizeof text,
                      "テキストコンバートをおこないました。テキストファイル「%s」を作りました。",
                      up.data());
        KemudMessage(text, "テキストコンバート", MB_OK | MB_INFORMATION);
    }
    RemoveFile(szPrivDir, "*.@@S", kAddTemp);
}
