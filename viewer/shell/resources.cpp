// The viewer's menu bar, accelerator table and tool bar.
#include <iterator>

#include "main_window.h"
#include "viewer_ids.h"

// Each entry is id, parent id (0 for the menu bar), text, style and attribute, and every item
// follows its parent. A tilde marks the mnemonic letter, and the part after the tab is only the
// displayed shortcut; the keys that actually work come from aMainAccel, so the two must be kept in
// step. Items 104-119 run in the same order as tool-bar buttons 1001-1016, and 120-135 repeat that
// order, so 111 and 1008 are both the eighth entry. Copy, paste and the Window items start
// disabled.
const MENUITEMDEF aMainMenu[] = {
    {100, 0, "ﾌｧｲﾙ(~F)", MIS_SUBMENU, 0},
    {103, 100, "新規Window(~W)", MIS_SUBMENU, 0},
    {120, 103, "国語辞書(~1)\tCtrl+F1", 0, 0},
    {121, 103, "逆国語辞書(~Q)", 0, 0},
    {122, 103, "和英辞書(~2)\tCtrl+F2", 0, 0},
    {123, 103, "逆和英辞書(~W)", 0, 0},
    {124, 103, "英和辞書(~3)\tCtrl+F3", 0, 0},
    {125, 103, "逆英和辞書(~E)", 0, 0},
    {126, 103, "英熟語辞書(~D)\tCtrl+F4", 0, 0},
    {127, 103, "漢和辞書(~4)\tCtrl+F5", 0, 0},
    {128, 103, "ｵﾌﾟｼｮﾝ辞書1(~5)\tCtrl+F6", 0, 0},
    {129, 103, "逆ｵﾌﾟｼｮﾝ辞書1(~T)", 0, 0},
    {130, 103, "ｵﾌﾟｼｮﾝ辞書2(~6)\tCtrl+F7", 0, 0},
    {131, 103, "逆ｵﾌﾟｼｮﾝ辞書2(~Y)", 0, 0},
    {132, 103, "ｵﾌﾟｼｮﾝ辞書3(~7)\tCtrl+F8", 0, 0},
    {133, 103, "逆ｵﾌﾟｼｮﾝ辞書3(~U)", 0, 0},
    {134, 103, "ｵﾌﾟｼｮﾝ辞書4(~8)\tCtrl+F9", 0, 0},
    {135, 103, "逆ｵﾌﾟｼｮﾝ辞書4(~I)", 0, 0},
    {0, 100, nullptr, MIS_SEPARATOR, 0},
    {101, 100, "印刷(~P)\tCtrl+P", 0, 0},
    {0, 100, nullptr, MIS_SEPARATOR, 0},
    {102, 100, "終了(~X)\tCtrl+X", 0, 0},
    {103, 0, "辞書(~D)", MIS_SUBMENU, 0},
    {104, 103, "国語辞書(~1)\tF1", 0, 0},
    {105, 103, "逆国語辞書(~Q)", 0, 0},
    {106, 103, "和英辞書(~2)\tF2", 0, 0},
    {107, 103, "逆和英辞書(~W)", 0, 0},
    {108, 103, "英和辞書(~3)\tF3", 0, 0},
    {109, 103, "逆英和辞書(~E)", 0, 0},
    {110, 103, "英熟語辞書(~D)\tF4", 0, 0},
    {111, 103, "漢和辞書(~4)\tF5", 0, 0},
    {112, 103, "ｵﾌﾟｼｮﾝ辞書1(~5)\tF6", 0, 0},
    {113, 103, "逆ｵﾌﾟｼｮﾝ辞書1(~T)", 0, 0},
    {114, 103, "ｵﾌﾟｼｮﾝ辞書2(~6)\tF7", 0, 0},
    {115, 103, "逆ｵﾌﾟｼｮﾝ辞書2(~Y)", 0, 0},
    {116, 103, "ｵﾌﾟｼｮﾝ辞書3(~7)\tF8", 0, 0},
    {117, 103, "逆ｵﾌﾟｼｮﾝ辞書3(~U)", 0, 0},
    {118, 103, "ｵﾌﾟｼｮﾝ辞書4(~8)\tF9", 0, 0},
    {119, 103, "逆ｵﾌﾟｼｮﾝ辞書4(~I)", 0, 0},
    {200, 0, "編集(~E)", MIS_SUBMENU, 0},
    {201, 200, "コピー(~C)\tCtrl+Insert", 0, MIA_DISABLED},
    {202, 200, "貼り付け(~V)\tShift+Insert", 0, MIA_DISABLED},
    {300, 0, "ｳｨﾝﾄﾞｳ(~W)", MIS_SUBMENU, 0},
    {301, 300, "並べて表示(~V)", 0, MIA_DISABLED},
    {302, 300, "重ねて表示(~C)", 0, MIA_DISABLED},
    {0, 300, nullptr, MIS_SEPARATOR, 0},
    {303, 300, "すべてのｳｨﾝﾄﾞｳを閉じる(~A)", 0, MIA_DISABLED},
    {400, 0, "その他(~O)", MIS_SUBMENU, 0},
    {401, 400, "環境設定(~E)\tCtrl+E", 0, 0},
    {402, 400, "ヒストリ(~H)\tCtrl+H", 0, 0},
    {500, 0, "ﾍﾙﾌﾟ(~H)", MIS_SUBMENU, 0},
    {501, 500, "目次(~C)", 0, 0},
    {502, 500, "キーワードで検索(~S)", 0, 0},
    {0, 500, nullptr, MIS_SEPARATOR, 0},
    {503, 500, "バージョン情報(~A)", 0, 0},
};
// The count comes from std::size, so adding entries needs no manual count; ViewerStart passes it
// together with the array in the FRAMEDEF.
const int nMainMenu = static_cast<int>(std::size(aMainMenu));

// Builds a character accelerator that needs Control. The table lists each letter in both cases, so
// Ctrl with either character reaches the same command.
#define CTRL_CHAR(c, cmd) {AF_CHAR | AF_CONTROL, c, cmd}
// VK_F1 + n depends on the function-key codes being consecutive. Plain F1-F9 reach only the
// forward dictionary items, for example VK_F1 + 4 (F5) gives 111. Ctrl with the same keys reaches
// the matching new-window items from 120 on. The reverse items (105, 107, ...) have no key.
const ACCELDEF aMainAccel[] = {
    CTRL_CHAR('p', 101), CTRL_CHAR('P', 101), CTRL_CHAR('x', 102), CTRL_CHAR('X', 102),
    CTRL_CHAR('c', 201), CTRL_CHAR('C', 201), CTRL_CHAR('v', 202), CTRL_CHAR('V', 202),
    CTRL_CHAR('e', 401), CTRL_CHAR('E', 401), CTRL_CHAR('h', 402), CTRL_CHAR('H', 402),
    {AF_VIRTUALKEY, VK_F1, 104}, {AF_VIRTUALKEY, VK_F1 + 1, 106},
    {AF_VIRTUALKEY, VK_F1 + 2, 108}, {AF_VIRTUALKEY, VK_F1 + 3, 110},
    {AF_VIRTUALKEY, VK_F1 + 4, 111}, {AF_VIRTUALKEY, VK_F1 + 5, 112},
    {AF_VIRTUALKEY, VK_F1 + 6, 114}, {AF_VIRTUALKEY, VK_F1 + 7, 116},
    {AF_VIRTUALKEY, VK_F1 + 8, 118},
    {AF_VIRTUALKEY | AF_CONTROL, VK_F1, 120}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 1, 122},
    {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 2, 124}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 3, 126},
    {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 4, 127}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 5, 128},
    {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 6, 130}, {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 7, 132},
    {AF_VIRTUALKEY | AF_CONTROL, VK_F1 + 8, 134},
};
// Count passed beside aMainAccel in the frame definition; it comes from std::size like nMainMenu.
const int nMainAccel = static_cast<int>(std::size(aMainAccel));

// Tool bar: push buttons without tab stops, left to right, 1 unit apart.
#define TB(id, text, x, cx) {WC_BUTTON, id, text, x, 2, cx, 12, WS_VISIBLE}
// TB places every button at y 2 with height 12, visible. Each x is the previous x plus its width
// plus 1, e.g. 1 + 24 + 1 = 26 for button 1002. Button 1017 starts with no text; UpdateToolBar
// later gives it Prf.szAplName and shows it only when a full path is set.
static const DLGITEM aToolBarItems[] = {
    TB(1001, "国語", 1, 24),   TB(1002, "逆", 26, 14),
    TB(1003, "和英", 41, 24),  TB(1004, "逆", 66, 14),
    TB(1005, "英和", 81, 24),  TB(1006, "逆", 106, 14),
    TB(1007, "熟", 121, 14),   TB(1008, "漢和", 136, 24),
    TB(1009, "OPT1", 161, 30), TB(1010, "逆", 192, 14),
    TB(1011, "OPT2", 207, 30), TB(1012, "逆", 238, 14),
    TB(1013, "OPT3", 253, 30), TB(1014, "逆", 284, 14),
    TB(1015, "OPT4", 299, 30), TB(1016, "逆", 330, 14),
    TB(1017, "", 345, 42),
};
// The template is 388 wide because the last button ends at 345 + 42 = 387, and 16 high to hold
// buttons that reach 2 + 12 = 14. Its 0,0 position is temporary, since PlaceToolBar moves and
// widens the bar after the UM_PLACE posted at start-up.
const DLGTEMPLATE dlgToolBar = {IDD_TOOLBAR, "", 0, 0, 388, 16, FS_BORDER,
                                aToolBarItems, static_cast<int>(std::size(aToolBarItems))};
