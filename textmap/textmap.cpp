// The table of the system's own characters and the conversion that uses it.
//
// The engine relocates its dictionaries' private glyphs into the Shift-JIS
// user area where the installed gaiji font used to draw them; what each cell
// shows was the font's business. This table says it instead, for the cells
// the engine writes (see README.md). Accented pronunciation symbols that
// Unicode has no precomposed form for are the symbol and a combining accent.
#include "textmap.h"

#include <algorithm>
#include <iterator>

const GAIJITEXT aGaijiText[] = {
    {0xF8EB, "①"},                // meaning numbers 1-18
    {0xF8EC, "②"},
    {0xF8ED, "③"},
    {0xF8EE, "④"},
    {0xF8EF, "⑤"},
    {0xF8F0, "⑥"},
    {0xF8F1, "⑦"},
    {0xF8F2, "⑧"},
    {0xF8F3, "⑨"},
    {0xF8F4, "⑩"},
    {0xF8F5, "⑪"},
    {0xF8F6, "⑫"},
    {0xF8F7, "⑬"},
    {0xF8F8, "⑭"},
    {0xF8F9, "⑮"},
    {0xF8FA, "⑯"},
    {0xF8FB, "⑰"},
    {0xF8FC, "⑱"},
    {0xF940, "⑲"},                // meaning numbers 19-20
    {0xF941, "⑳"},
    {0xF942, "Ⅰ"},                // Roman numerals I-X
    {0xF943, "Ⅱ"},
    {0xF944, "Ⅲ"},
    {0xF945, "Ⅳ"},
    {0xF946, "Ⅴ"},
    {0xF947, "Ⅵ"},
    {0xF948, "Ⅶ"},
    {0xF949, "Ⅷ"},
    {0xF94A, "Ⅸ"},
    {0xF94B, "Ⅹ"},
    {0xF94C, "◇"},                // marks after a sentence end (codes 4, 3, 2)
    {0xF94D, "◆"},
    {0xF94E, "▽"},
    {0xF94F, "【意味】"},            // start of a Kokugo meaning; kanji meanings section
    {0xF950, "【音訓】"},              // kanji readings section
    {0xF951, "【名乗】"},              // kanji name readings section
    {0xF952, "〔名〕"},              // English-Japanese part-of-speech marks 1-12
    {0xF953, "〔動〕"},
    {0xF954, "〔形〕"},
    {0xF955, "〔その他〕"},
    {0xF956, "〔副〕"},
    {0xF957, "〔前〕"},
    {0xF958, "〔接〕"},
    {0xF959, "〔代〕"},
    {0xF95A, "〔間〕"},
    {0xF95B, "〔助〕"},
    {0xF95C, "〔冠〕"},
    {0xF95D, "〔略〕"},
    {0xF95E, "【英】"},              // start of a Waei meaning
    {0xF95F, "〔複"},               // inflection labels 1-8, two glyphs each
    {0xF960, "数〕"},
    {0xF961, "〔過"},
    {0xF962, "去〕"},
    {0xF963, "〔過"},
    {0xF964, "分〕"},
    {0xF965, "〔現"},
    {0xF966, "分〕"},
    {0xF967, "〔三"},
    {0xF968, "単〕"},
    {0xF969, "〔比"},
    {0xF96A, "較〕"},
    {0xF96B, "〔最"},
    {0xF96C, "上〕"},
    {0xF96D, "〔異"},
    {0xF96E, "形〕"},
    {0xF973, "丨"},                // radical glyphs JIS 7621-7625
    {0xF974, "彐"},
    {0xF975, "疒"},
    {0xF976, "禸"},
    {0xF977, "辵"},
    {0xF9B0, "ə"},                // pronunciation symbols 1-10
    {0xF9B1, "æ"},
    {0xF9B2, "ʌ"},
    {0xF9B3, "ɔ"},
    {0xF9B4, "ɑ"},
    {0xF9B5, "θ"},
    {0xF9B6, "ð"},
    {0xF9B7, "ʃ"},
    {0xF9B8, "ʒ"},
    {0xF9B9, "ʊ"},
    {0xF9BA, "á"},                // vowels with acute accent
    {0xF9BB, "é"},
    {0xF9BC, "í"},
    {0xF9BD, "ó"},
    {0xF9BE, "ú"},
    {0xF9BF, "έ"},
    {0xF9C0, "ǽ"},               // pronunciation symbols with acute accent
    {0xF9C1, "ʌ́"},
    {0xF9C2, "ɔ́"},
    {0xF9C3, "ɑ́"},
    {0xF9C4, "ʊ́"},
    {0xF9C5, "à"},                // vowels with grave accent
    {0xF9C6, "è"},
    {0xF9C7, "ì"},
    {0xF9C8, "ò"},
    {0xF9C9, "ù"},
    {0xF9CA, "ὲ"},
    {0xF9CB, "æ̀"},               // pronunciation symbols with grave accent
    {0xF9CC, "ʌ̀"},
    {0xF9CD, "ɔ̀"},
    {0xF9CE, "ɑ̀"},
    {0xF9CF, "ʊ̀"},
    {0xF9D0, "ə́"},               // schwa with acute and grave accent
    {0xF9D1, "ə̀"},
};
const int nGaijiText = static_cast<int>(std::size(aGaijiText));

bool IsGaijiCode(unsigned code) { return (code >= 0xF040 && code <= 0xF9FC) || code == 0xFFFF; }

const char *GaijiToUtf8(unsigned code) {
    if (!IsGaijiCode(code)) return nullptr;
    const GAIJITEXT *end = aGaijiText + nGaijiText;
    const GAIJITEXT *it = std::lower_bound(
        aGaijiText, end, code, [](const GAIJITEXT &g, unsigned c) { return g.wCode < c; });
    return it != end && it->wCode == code ? it->utf8 : kGaijiPlaceholder;
}

namespace {
bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
}  // namespace

std::string SjisTextToUtf8(std::string_view sjis, PFNSJISCHAR decode) {
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    const auto *p = reinterpret_cast<const unsigned char *>(sjis.data());
    size_t n = sjis.size();
    for (size_t i = 0; i < n;) {
        unsigned c = p[i];
        size_t len = 1;
        unsigned code = c;
        if (c == 0xFF && i + 1 < n && p[i + 1] == 0xFF) {
            len = 2;
            code = 0xFFFF;
        } else if (IsLead(static_cast<unsigned char>(c)) && i + 1 < n) {
            len = 2;
            code = (c << 8) | p[i + 1];
        }
        if (const char *t = len == 2 ? GaijiToUtf8(code) : nullptr) {
            out += t;
        } else if (!decode(sjis.substr(i, len), out)) {
            out += "\xEF\xBF\xBD";
        }
        i += len;
    }
    return out;
}
