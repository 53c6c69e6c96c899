// The guide to the dictionary's user-defined characters (gaiji), shown in
// dialog 102 from the welcome dialog and after copying. On Linux nothing has
// to be registered: the viewer shows those codes itself, through its own
// table of the Unicode characters they stand for.
#include "install.h"

const char gaiji[] =
    "■外字（ユーザー定義文字）について\r\n"
    "KEM の辞書の説明文には、標準の Shift-JIS にない文字（意味番号、品詞記号、"
    "発音記号、部首の字形など）が外字として含まれています。辞書は区点番号 11277 "
    "（Shift-JIS の F8EB）からユーザー定義領域の終わり（F9FC）までをすべて使います。\r\n"
    "\r\n"
    "■KEM for Linux での表示\r\n"
    "KEM for Linux では外字をシステムのフォントに登録する必要はありません。"
    "ビューアは外字のコードを自分の対応表で、同じ意味の Unicode の文字（アクセント付き"
    "の文字、発音記号、丸数字、品詞の略号など）に置き換えて表示します。"
    "対応する文字のない外字は〓で示します。システムの設定やフォントを書き換える"
    "ことはありません。\r\n"
    "\r\n"
    "■手作業で行うこと\r\n"
    "ありません。フォント編集プログラムによる外字の登録や、"
    "フォントファイルの組み合わせは不要です。\r\n"
    "\r\n"
    "■クリップボードへのコピー\r\n"
    "外字を含む説明をコピーすると、ほかのプログラムには置き換えた Unicode の文字"
    "として渡ります。\r\n";
