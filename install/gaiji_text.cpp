// The guide to the dictionary's user-defined characters (gaiji), shown in
// dialog 102 from the welcome dialog and after copying. On Linux nothing has
// to be registered: the viewer maps those codes itself, to Unicode's private
// use area.
#include "install.h"

const char gaiji[] =
    "■外字（ユーザー定義文字）について\r\n"
    "KEM の辞書の説明文には、標準の Shift-JIS にない文字（意味番号、品詞記号、"
    "発音記号、部首の字形など）が外字として含まれています。辞書は区点番号 11277 "
    "（Shift-JIS の F8EB）からユーザー定義領域の終わり（F9FC）までをすべて使います。\r\n"
    "\r\n"
    "■KEM for Linux での表示\r\n"
    "KEM for Linux では外字をシステムのフォントに登録する必要はありません。"
    "ビューアは外字のコードを自分の対応表で Unicode の私用領域（U+E000 から）の文字に"
    "置き換えて表示します。システムの設定やフォントを書き換えることはありません。"
    "私用領域に字形を持つフォントがなければ、その文字は四角などの代わりの記号で"
    "表示されます。\r\n"
    "\r\n"
    "■手作業で行うこと\r\n"
    "ありません。以前に OS/2 版で行った USRFNT.EXE による外字の登録や、"
    "フォントファイルの組み合わせは不要です。\r\n"
    "\r\n"
    "■クリップボードへのコピー\r\n"
    "外字を含む説明をコピーすると、ほかのプログラムにも同じ私用領域の文字として"
    "渡ります。\r\n";
