// The 16-bit sort key of a dictionary code and the symbol ranking used by
// the English comparison.
//
// Key layout: bits 15-8 primary (the sound or letter; 0 = ignored), 7-6
// voicing (01 plain, 10 voiced, 11 semi-voiced; 00 for letters), 5-4 size or
// case (kana 01 normal, 10 small; letters 01 upper, 10 lower), 3-2 script
// (01 hiragana, 10 katakana, 00 letters), 1-0 zero.
#include "kemwsub.h"

#include <array>
#include <iterator>

namespace {

enum : BYTE { kPlain = 1, kVoiced = 2, kSemi = 3 };
enum : BYTE { kNormal = 1, kSmall = 2 };
enum : BYTE { kHiragana = 1, kKatakana = 2 };

struct KanaSound {
    BYTE byPrimary;  // place in the 5-column syllabary, from 1
    BYTE byVoicing;
    BYTE bySize;
};

// The 79 kana that hiragana (dictionary codes 42-120) and katakana (codes
// 123-201) share, in Shift-JIS order: ぁ あ ... ゎ わ.
constexpr KanaSound kKana[] = {
    {0x01, kPlain, kSmall}, {0x01, kPlain, kNormal},    // ぁ あ
    {0x02, kPlain, kSmall}, {0x02, kPlain, kNormal},    // ぃ い
    {0x03, kPlain, kSmall}, {0x03, kPlain, kNormal},    // ぅ う
    {0x04, kPlain, kSmall}, {0x04, kPlain, kNormal},    // ぇ え
    {0x05, kPlain, kSmall}, {0x05, kPlain, kNormal},    // ぉ お
    {0x06, kPlain, kNormal}, {0x06, kVoiced, kNormal},  // か が
    {0x07, kPlain, kNormal}, {0x07, kVoiced, kNormal},  // き ぎ
    {0x08, kPlain, kNormal}, {0x08, kVoiced, kNormal},  // く ぐ
    {0x09, kPlain, kNormal}, {0x09, kVoiced, kNormal},  // け げ
    {0x0A, kPlain, kNormal}, {0x0A, kVoiced, kNormal},  // こ ご
    {0x0B, kPlain, kNormal}, {0x0B, kVoiced, kNormal},  // さ ざ
    {0x0C, kPlain, kNormal}, {0x0C, kVoiced, kNormal},  // し じ
    {0x0D, kPlain, kNormal}, {0x0D, kVoiced, kNormal},  // す ず
    {0x0E, kPlain, kNormal}, {0x0E, kVoiced, kNormal},  // せ ぜ
    {0x0F, kPlain, kNormal}, {0x0F, kVoiced, kNormal},  // そ ぞ
    {0x10, kPlain, kNormal}, {0x10, kVoiced, kNormal},  // た だ
    {0x11, kPlain, kNormal}, {0x11, kVoiced, kNormal},  // ち ぢ
    {0x12, kPlain, kSmall},                             // っ
    {0x12, kPlain, kNormal}, {0x12, kVoiced, kNormal},  // つ づ
    {0x13, kPlain, kNormal}, {0x13, kVoiced, kNormal},  // て で
    {0x14, kPlain, kNormal}, {0x14, kVoiced, kNormal},  // と ど
    {0x15, kPlain, kNormal}, {0x16, kPlain, kNormal},   // な に
    {0x17, kPlain, kNormal}, {0x18, kPlain, kNormal},   // ぬ ね
    {0x19, kPlain, kNormal},                            // の
    {0x1A, kPlain, kNormal}, {0x1A, kVoiced, kNormal}, {0x1A, kSemi, kNormal},  // は ば ぱ
    {0x1B, kPlain, kNormal}, {0x1B, kVoiced, kNormal}, {0x1B, kSemi, kNormal},  // ひ び ぴ
    {0x1C, kPlain, kNormal}, {0x1C, kVoiced, kNormal}, {0x1C, kSemi, kNormal},  // ふ ぶ ぷ
    {0x1D, kPlain, kNormal}, {0x1D, kVoiced, kNormal}, {0x1D, kSemi, kNormal},  // へ べ ぺ
    {0x1E, kPlain, kNormal}, {0x1E, kVoiced, kNormal}, {0x1E, kSemi, kNormal},  // ほ ぼ ぽ
    {0x1F, kPlain, kNormal}, {0x20, kPlain, kNormal},   // ま み
    {0x21, kPlain, kNormal}, {0x22, kPlain, kNormal},   // む め
    {0x23, kPlain, kNormal},                            // も
    {0x24, kPlain, kSmall}, {0x24, kPlain, kNormal},    // ゃ や
    {0x26, kPlain, kSmall}, {0x26, kPlain, kNormal},    // ゅ ゆ
    {0x28, kPlain, kSmall}, {0x28, kPlain, kNormal},    // ょ よ
    {0x29, kPlain, kNormal}, {0x2A, kPlain, kNormal},   // ら り
    {0x2B, kPlain, kNormal}, {0x2C, kPlain, kNormal},   // る れ
    {0x2D, kPlain, kNormal},                            // ろ
    {0x2E, kPlain, kSmall}, {0x2E, kPlain, kNormal},    // ゎ わ
};
static_assert(std::size(kKana) == 79);

constexpr KanaSound kWo = {0x32, kPlain, kNormal};  // を ヲ
constexpr KanaSound kN = {0x33, kPlain, kNormal};   // ん ン
constexpr KanaSound kVu = {0x03, kVoiced, kNormal}; // ヴ

constexpr WORD KanaKey(const KanaSound &k, BYTE byScript)
{
    return static_cast<WORD>((k.byPrimary << 8) | (k.byVoicing << 6) |
                             (k.bySize << 4) | (byScript << 2));
}

constexpr WORD kLowerCase = 0x20;
constexpr WORD kUpperCase = 0x10;
constexpr WORD kFirstLetterPrimary = 0x34;
constexpr WORD kLongVowelKey = 0xFF00;

constexpr std::array<WORD, 256> MakeSortKeys()
{
    std::array<WORD, 256> a{};  // everything not set below has key 0
    for (int i = 0; i < 79; ++i) {
        a[42 + i] = KanaKey(kKana[i], kHiragana);
        a[123 + i] = KanaKey(kKana[i], kKatakana);
    }
    a[121] = KanaKey(kWo, kHiragana);
    a[122] = KanaKey(kN, kHiragana);
    a[202] = KanaKey(kWo, kKatakana);
    a[203] = KanaKey(kN, kKatakana);
    a[204] = KanaKey(kVu, kKatakana);
    for (int i = 0; i < 26; ++i) {
        const int iPrimary = (kFirstLetterPrimary + i) << 8;
        a[16 + i] = static_cast<WORD>(iPrimary | kLowerCase);   // a-z
        a[205 + i] = static_cast<WORD>(iPrimary | kUpperCase);  // A-Z
    }
    a[240] = kLongVowelKey;
    return a;
}
constexpr std::array<WORD, 256> kSortKeys = MakeSortKeys();

}  // namespace

WORD GetSortKey(WORD wCode)
{
    return wCode < kSortKeys.size() ? kSortKeys[wCode] : 0;
}

WORD SetKigoKey(WORD wCD)
{
    if (wCD >= 6 && wCD <= 15)
        return static_cast<WORD>(48 + (wCD - 6));  // digits 0-9
    switch (wCD) {
    case 0: return 0;     // a letter
    case 5: return 33;    // blank
    case 238: return 37;  // period
    case 4: return 63;    // slash
    case 236: return 71;  // apostrophe
    case 240: return 93;  // hyphen / long vowel
    default: return 0xFFFF;
    }
}
