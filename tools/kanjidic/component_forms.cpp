// Tree elements the component index cannot hold as they are written, and the
// character each one is filed under instead. The index holds JIS X 0208
// kanji and the radicals' user-defined cells (JIS 7621-7625); the radical
// variant forms the trees use (亻 氵 扌 ⺍ ...) are outside JIS X 0208, so a
// search finds them through the radical they are a form of, by the glyph
// the radical table gives that radical. Elements neither here nor JIS kanji
// (マ, 㐬, 复 ...) are counted as unmapped.
#include "component_forms.h"

#include <cstring>

#include "kanjidic_import.h"

namespace kanjidic {

const ComponentForm kComponentForms[] = {
    {"亻", "人", "にんべん: left-hand form of radical 人"},
    {"丨", "#7621", "radical 丨; Shift-JIS lacks it, kept in the user-defined cell 7621"},
    {"彐", "#7622", "radical 彐; Shift-JIS lacks it, kept in the user-defined cell 7622"},
    {"⺕", "#7622", "the 彐 of 急 書 尹 drawn with its middle stroke through; a form of radical 彐"},
    {"疒", "#7623", "radical 疒; Shift-JIS lacks it, kept in the user-defined cell 7623"},
    {"禸", "#7624", "radical 禸; Shift-JIS lacks it, kept in the user-defined cell 7624"},
    {"辶", "#7625", "しんにょう: the written form of radical 辵 (cell 7625)"},
    {"⻌", "#7625", "しんにょう with one dot: the same radical 辵"},
    {"艹", "艸", "くさかんむり: crown form of radical 艸"},
    {"氵", "水", "さんずい: left-hand form of radical 水"},
    {"⺡", "水", "さんずい, written as its radical-supplement code point"},
    {"氺", "水", "したみず: foot form of radical 水 (求 泰)"},
    {"灬", "火", "れっか: foot form of radical 火"},
    {"扌", "手", "てへん: left-hand form of radical 手"},
    {"忄", "心", "りっしんべん: left-hand form of radical 心"},
    {"⺗", "心", "したごころ: foot form of radical 心 (慕 恭)"},
    {"刂", "刀", "りっとう: right-hand form of radical 刀"},
    {"⺤", "爪", "つめかんむり: crown form of radical 爪"},
    {"⻖", "阜", "こざとへん: the left-hand 阝, form of radical 阜"},
    {"阝", "阜", "阝 with no side given; the trees name 阜 as its original"},
    {"⻏", "邑", "おおざと: the right-hand 阝, form of radical 邑"},
    {"衤", "衣", "ころもへん: left-hand form of radical 衣"},
    {"礻", "示", "しめすへん: left-hand form of radical 示"},
    {"⺨", "犬", "けものへん: left-hand form of radical 犬"},
    {"耂", "老", "おいかんむり: the top of 老 in 考 者 孝"},
    {"罒", "网", "あみがしら: crown form of radical 网"},
    {"飠", "食", "しょくへん: left-hand form of radical 食"},
    {"⺦", "爿", "しょうへん: the left of 将 状, form of radical 爿"},
    {"⺌", "小", "the crown of 当 光 肖, a form of radical 小"},
    {"⺍", "小", "つかんむり of 学 単 栄, listed with the forms of 小 in radical tables"},
    {"𦥑", "臼", "the split 臼 of 興 學 與"},
    {"𠂊", "勹", "the top of 色 角 負 危; the trees name 勹 as its original"},
    {"黑", "黒", "radical 黒 in its older form; the dictionary shows the common one"},
    {"黃", "黄", "radical 黄 in its older form; the dictionary shows the common one"},
    {"戶", "戸", "radical 戸 in its older form; the dictionary shows the common one"},
    {"靑", "青", "radical 青 in its older form; the dictionary shows the common one"},
};
const size_t kComponentFormCount = sizeof kComponentForms / sizeof kComponentForms[0];

std::string ComponentGlyph(const std::string &element) {
    for (const ComponentForm &f : kComponentForms)
        if (element == f.element)
            return f.representative;
    const uint16_t j = Utf8ToJis(element);
    return j >= 0x3021 && j <= 0x7426 ? element : std::string();
}

} // namespace kanjidic
