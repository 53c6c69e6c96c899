// The automatic clipboard search: once a second, new clipboard text is
// searched in the dictionary its first character calls for.
#include "auto_search.h"

#include <cstring>
#include <string>

#include "dispatcher.h"
#include "lookup.h"
#include "main_window.h"
#include "profile_settings.h"
#include "viewer_ids.h"
#include "viewer_state.h"

namespace {

// CLS_NONE is 0 and the other classes follow in table order, so DecisionOf can index its rows by
// cls - CLS_ALPHABET.
enum CHARCLASS { CLS_NONE, CLS_ALPHABET, CLS_KATAKANA, CLS_HIRAGANA, CLS_KANJI };

CHARCLASS ClassOf(const unsigned char *head) {
    // c is the first byte and w joins the first two bytes. Single-byte tests use c, and
    // double-byte ranges use w. The caller passes a zero-padded buffer of at least two bytes.
    unsigned c = head[0], w = (c << 8) | head[1];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (w >= 0x8281 && w <= 0x829A) ||
        (w >= 0x8260 && w <= 0x8279))
        return CLS_ALPHABET;
    if ((c >= 0xA6 && c <= 0xDD && c >= 0xB0) || (w >= 0x8340 && w <= 0x8396)) return CLS_KATAKANA;
    if (w >= 0x829F && w <= 0x82F1) return CLS_HIRAGANA;
    if ((w >= 0x889F && w <= 0x9FFC) || (w >= 0xE040 && w <= 0xEAA4)) return CLS_KANJI;
    return CLS_NONE;
}

// One row of the decision table: the warning (or null) for each dictionary
// the setting may name, and the message for a setting that names none.
struct DECISION {
    // This points to the profile setting that names the dictionary for this class of character.
    const char *setting;
    const char *warnKokugo, *warnWaei, *warnEiwa, *warnKanwa;
    // This message is shown when the setting names none of the four dictionaries.
    const char *wrong;
};

const DECISION &DecisionOf(CHARCLASS cls) {
    static const DECISION rows[] = {
        {Prf.szAlphabet, "ｱﾙﾌｧﾍﾞｯﾄで国語辞書は検索できません。",
         "ｱﾙﾌｧﾍﾞｯﾄで和英辞書は検索できません。", nullptr,
         "ｱﾙﾌｧﾍﾞｯﾄで漢和辞書は検索できません。", "ｱﾙﾌｧﾍﾞｯﾄの辞書設定は正しくありません。"},
        {Prf.szKatakana, nullptr, nullptr, "カタカナで英和辞書は検索できません。",
         "カタカナで漢和辞書は検索できません。", "カタカナの辞書設定は正しくありません。"},
        {Prf.szHiragana, nullptr, nullptr, "ひらがなで英和辞書は検索できません。",
         "ひらがなで漢和辞書は検索できません。", "ひらがなの辞書設定は正しくありません。"},
        {Prf.szKanji, nullptr, nullptr, "漢字で英和辞書は検索できません。", nullptr,
         "漢字の辞書設定は正しくありません。"},
    };
    // The caller has already ruled out CLS_NONE, which has no row.
    return rows[cls - CLS_ALPHABET];
}

void Say(const char *text) { ViewerMessage(text, "自動検索", MB_INFORMATION); }

// Only A to Z are folded. Every other byte must match exactly.
bool SameIgnoringAsciiCase(const char *a, const char *b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
        if (!x) return true;
    }
}

}  // namespace

int StartDictionaryOf(const std::string &text) {
    unsigned char head[3] = {0, 0, 0};
    // At most two bytes are copied. A shorter text stays zero-padded, so empty text classes as
    // CLS_NONE and returns 0.
    std::memcpy(head, text.c_str(), text.size() < 2 ? text.size() : 2);
    CHARCLASS cls = ClassOf(head);
    if (cls == CLS_NONE) return 0;
    const DECISION &d = DecisionOf(cls);
    const struct { const char *name, *warn; int id; } choices[] = {
        {"国語", d.warnKokugo, IDT_KOKUGO}, {"和英", d.warnWaei, IDT_WAEI},
        {"英和", d.warnEiwa, IDT_EIWA}, {"漢和", d.warnKanwa, IDT_KANWA}};
    for (const auto &c : choices) {
        // The setting names the dictionary. A warning is shown but does not stop the search. For
        // example, alphabet text set to "国語" warns and still returns IDT_KOKUGO, while "英和"
        // returns IDT_EIWA without a message.
        if (std::strcmp(d.setting, c.name) != 0) continue;
        if (c.warn) Say(c.warn);
        return c.id;
    }
    Say(d.wrong);
    return 0;
}

int ClassifyClipboard() {
    // The pending flag and the lookup word are cleared first, so no earlier hand-over survives a
    // check that finds nothing.
    fAutoPending = 0;
    ClearLookupWord();
    std::string clip;
    // Text a password manager marked secret is neither searched nor kept.
    if (WinQueryClipbrdSecret() || !WinQueryClipbrdText(&clip)) return 0;
    // Only the first 100 bytes are kept, and the zeroed array leaves them terminated. Texts that
    // differ only past that point, or only in ASCII case, count as already searched.
    char text[101] = {};
    std::strncpy(text, clip.c_str(), 100);
    if (SameIgnoringAsciiCase(text, szLastClip)) return 0;
    std::memcpy(szLastClip, text, sizeof szLastClip);
    // The setting is read on every new text and is cleared again when no dictionary fits.
    fForceNew = std::strcmp(Prf.szSrchOpenWindow, "NEW") == 0;
    int id = StartDictionaryOf(clip);
    if (!id) {
        fForceNew = 0;
        return 0;
    }
    // The flag tells the opened input dialog, through TakeAutoSearch, to fill its entry and
    // search.
    fAutoPending = 1;
    return id;
}

void AutoSearchCheck() {
    // Nothing is checked while a drag is pending or while fEnvOpen is set.
    if (DragPending() || fEnvOpen) return;
    // The check goes on for "DEACTIVATE" at any time, and for "ACTIVATE" only while the main frame
    // is the active window. Any other value stops it.
    if (std::strcmp(Prf.szAutoSearch, "DEACTIVATE") != 0 &&
        !(std::strcmp(Prf.szAutoSearch, "ACTIVATE") == 0 && WinQueryActiveWindow() == hwndFrame))
        return;
    if (int id = ClassifyClipboard()) OpenViewerWindow(id);
}
