// The menu bar, the accelerators and the string table of the maintenance
// program.
#include <iterator>

#include "kemud.h"

// The second column is 0 for the three submenus and holds the submenu's id for each of its items.
// Items 201 to 204 are consecutive, which the tool bar relies on when it pairs IDC_TB_ADDEDIT+i
// with IDM_ADDEDIT+i. Copy and paste start disabled.
const MENUITEMDEF aMainMenu[] = {
    {IDM_FILE, 0, "ﾌｧｲﾙ(~F)", MIS_SUBMENU, 0},
    {IDM_ADDEDIT, IDM_FILE, "追加・訂正(~E)\tCtrl+E", 0, 0},
    {IDM_TEXTCONV, IDM_FILE, "ﾃｷｽﾄｺﾝﾊﾞｰﾄ(~T)\tCtrl+T", 0, 0},
    {IDM_BULK, IDM_FILE, "一括登録(~S)\tCtrl+S", 0, 0},
    {0, IDM_FILE, nullptr, MIS_SEPARATOR, 0},
    {IDM_EXIT, IDM_FILE, "終了(~X)\tCtrl+X", 0, 0},
    {IDM_EDITMENU, 0, "編集(~E)", MIS_SUBMENU, 0},
    {IDM_COPY, IDM_EDITMENU, "コピー(~C)\tCtrl+Ins", 0, MIA_DISABLED},
    {IDM_PASTE, IDM_EDITMENU, "貼り付け(~V)\tShift+Ins", 0, MIA_DISABLED},
    {IDM_HELP, 0, "ﾍﾙﾌﾟ(~H)", MIS_SUBMENU, 0},
    {IDM_HELPINDEX, IDM_HELP, "目次(~C)", 0, 0},
    {IDM_HELPKEYS, IDM_HELP, "キーワードで検索(~S)", 0, 0},
    {0, IDM_HELP, nullptr, MIS_SEPARATOR, 0},
    {IDM_ABOUT, IDM_HELP, "バージョン情報(~A)", 0, 0},
};
// Row count, separators included, passed with the table to the frame.
const int nMainMenu = static_cast<int>(std::size(aMainMenu));

// Ctrl with or without Shift, letters of either case.
#define CTRL4(c, cmd)                                                          \
    {AF_CHAR | AF_CONTROL, c, cmd}, {AF_CHAR | AF_CONTROL, c - 'A' + 'a', cmd}, \
    {AF_CHAR | AF_CONTROL | AF_SHIFT, c, cmd},                                  \
    {AF_CHAR | AF_CONTROL | AF_SHIFT, c - 'A' + 'a', cmd}
// Two rows per letter, the capital and its lower case, for example 'N' and 'n'. CTRL4 gives four
// rows per letter because it adds Shift to both.
#define ALT(c, cmd) {AF_CHAR | AF_ALT, c, cmd}, {AF_CHAR | AF_ALT, c - 'A' + 'a', cmd}
// 33 rows in all: 16 from CTRL4, 2 for Insert, 14 from ALT and 1 for Esc. The Alt letters reach
// the fields of the selection dialogs through Focus in the main window's commands.
const ACCELDEF aMainAccel[] = {
    CTRL4('E', IDM_ADDEDIT), CTRL4('T', IDM_TEXTCONV), CTRL4('S', IDM_BULK),
    CTRL4('X', IDM_EXIT),
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, IDM_COPY},
    {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, IDM_PASTE},
    ALT('N', IDM_FOCUS_NAME), ALT('D', IDM_FOCUS_DIR), ALT('V', IDM_FOCUS_DRIVE),
    ALT('M', IDM_FOCUS_DICNAME), ALT('G', IDM_FOCUS_DICDIR), ALT('W', IDM_FOCUS_DICDRIVE),
    ALT('I', IDM_FOCUS_TYPE),
    {AF_VIRTUALKEY, VK_ESC, IDM_ESCAPE},
};
const int nMainAccel = static_cast<int>(std::size(aMainAccel));

namespace {
// One row of the string table: its id and its text.
struct STRINGDEF {
    int id;
    const char *text;
};
// The ids are not contiguous: 21 is absent, and the table jumps from 45 to 100 and 110. This is
// fine because the lookup searches every row.
const STRINGDEF aStrings[] = {
    {1, "作業項目を選択して下さい"},
    {2, "ﾕｰｻﾞｰ辞書の指定をしてください"},
    {3, "見出し語の指定は、見出し語をクリックしてください"},
    {4, "見出し語と意味をそれぞれ入力してください。[登録]で入力データを保存し、[実行]でファイルに書き込みます"},
    {5, "訂正する見出し語と意味を入力してください。[実行]で保存します"},
    {6, "入力ファイルとユーザー辞書ファイルの指定をしてください"},
    {7, "指定ドライブが準備されていません"},
    {8, "正しいユーザー辞書ファイル名を入力してください。"},
    {9, "正しいユーザー辞書ファイル名を入力してください。指定されたファイルはユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイルです。"},
    {10, "ユーザー辞書がオープンできません。"},
    {11, "見出しデータファイルがオープンできません。"},
    {12, "意味データファイルがオープンできません。"},
    {13, "ユーザー辞書のヘッダの移動に失敗しました。"},
    {14, "ユーザー辞書のヘッダの移動に失敗しました(その２)。"},
    {15, "作成された見出しデータファイルがオープンできません。"},
    {16, "作成された意味データファイルが開けません。"},
    {17, "出力用テキストファイルがオープンできません。"},
    {18, "見出しデータファイルの読み込みエラーです。"},
    {19, "意味データファイルの読み込みエラーです。"},
    {20, "このエラーの意味はよく分かりません。"},
    {22, "正しい入力ファイル名を入力してください。"},
    {23, "指定された入力ファイルにはデータがありません。"},
    {24, "テキストチェックでエラーになりました。"},
    {25, "テキストの一括登録ができません。"},
    {26, "指定辞書ファイルを読み込めません。または指定辞書ファイルが壊れています。"},
    {27, "見出しデータにエラーがあります。"},
    {28, "意味データにエラーがあります。"},
    {29, "ユーザー辞書のヘッダの移動に失敗しました。"},
    {30, "ユーザー辞書のヘッダの移動に失敗しました(その２)。"},
    {31, "作成された見出しデータファイルにエラーがあります。"},
    {32, "作成された意味データファイルにエラーがあります。"},
    {33, "出力用テキストファイルにエラーがあります。"},
    {34, "見出しデータにエラーがあります。"},
    {35, "意味データにエラーがあります。"},
    // Load result 11: the headword chain points outside the file.
    {36, "見出しデータのつながりが壊れています。"},
    {37, "訂正する見出し語を選択してください。"},
    {38, "データを削除します"},
    {39, "見出し語データにエラーがありました。見直してください。"},
    {40, "意味のデータがありません"},
    {41, "意味のデータが長すぎます"},
    {42, "データを[登録]しました"},
    {43, "KEMが起動中です"},
    {44, "指定された見出し語がありません。"},
    {45, "入力できる有効文字数は３文字までです。"},
    {100, "ユーザー辞書メンテナンス for Linux"},
    {110, "KEM ヘルプ for Linux"},
};
}  // namespace

// Returns the first row with a matching id. An unknown id gives "" and never null, so the result
// can go straight into a message box or title.
const char *KemudString(int id) {
    for (const STRINGDEF &s : aStrings)
        if (s.id == id) return s.text;
    return "";
}
