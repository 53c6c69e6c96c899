// Single-character conversions between the dictionary code, the meaning-text
// code, Shift-JIS, JIS X 0208 and the one-byte JIS X 0201 form, and the
// relocation of dictionary gaiji into the user-defined character area.
//
// Every routine is a pure function of its arguments; the tables are
// compile-time constants.
#include "kemwsub.h"

#include <array>
#include <iterator>

namespace {

constexpr WORD kNone = 0xFFFF;

// ---- Dictionary code <-> Shift-JIS ---------------------------------------
// One run of consecutive dictionary codes standing for consecutive Shift-JIS
// values. Both directions are derived from this list.
struct CodeRun {
    BYTE byFirst;
    BYTE byLast;
    WORD wSjis;  // Shift-JIS value of byFirst
};

constexpr CodeRun kCodeRuns[] = {
    {3, 3, 0x815F},     // ＼
    {4, 4, 0x815E},     // ／
    {5, 5, 0x8140},     // ideographic space
    {6, 15, 0x824F},    // ０-９
    {16, 41, 0x8281},   // ａ-ｚ
    {42, 120, 0x829F},  // ぁ-わ (79 consecutive hiragana)
    {121, 122, 0x82F0}, // を ん
    {123, 185, 0x8340}, // ァ-ミ
    {186, 201, 0x8380}, // ム-ワ
    {202, 204, 0x8392}, // ヲ ン ヴ
    {205, 230, 0x8260}, // Ａ-Ｚ
    {231, 232, 0x8169}, // （ ）
    {233, 234, 0x816D}, // ［ ］
    {235, 235, 0x8146}, // ：
    {236, 236, 0x8166}, // ’
    {237, 238, 0x8143}, // ， ．
    {239, 239, 0x8145}, // ・
    {240, 240, 0x817C}, // － (also the long-vowel mark)
    {241, 241, 0x8160}, // ～
    {242, 242, 0x8181}, // ＝
    {243, 244, 0x8183}, // ＜ ＞
    {245, 246, 0x8148}, // ？ ！
    {247, 248, 0x81A8}, // → ←
    {249, 249, 0x8163}, // …
    {250, 251, 0x8141}, // 、 。
    {252, 253, 0x8175}, // 「 」
};

constexpr std::array<WORD, 256> MakeC2SJ()
{
    std::array<WORD, 256> a{};
    for (WORD &w : a)
        w = kNone;
    for (const CodeRun &r : kCodeRuns)
        for (int c = r.byFirst; c <= r.byLast; ++c)
            a[c] = static_cast<WORD>(r.wSjis + (c - r.byFirst));
    return a;
}
constexpr std::array<WORD, 256> kC2SJ = MakeC2SJ();

// One-byte (JIS X 0201) form of a dictionary code.
struct AscRun {
    BYTE byFirst;
    BYTE byLast;
    BYTE byAsc;  // one-byte form of byFirst
};

constexpr AscRun kAscRuns[] = {
    {4, 4, '/'},    {5, 5, ' '},    {6, 15, '0'},   {16, 41, 'a'},
    {205, 230, 'A'}, {231, 231, '('}, {232, 232, ')'}, {233, 233, '['},
    {234, 234, ']'}, {235, 235, ':'}, {236, 236, '\''}, {237, 237, ','},
    {238, 238, '.'}, {239, 239, 0xA5}, {240, 240, '-'}, {242, 242, '='},
    {243, 243, '<'}, {244, 244, '>'}, {245, 245, '?'}, {246, 246, '!'},
    {250, 250, 0xA4}, {251, 251, 0xA1}, {252, 252, 0xA2}, {253, 253, 0xA3},
};

constexpr std::array<WORD, 256> MakeC2Asc()
{
    std::array<WORD, 256> a{};
    for (WORD &w : a)
        w = kNone;
    for (const AscRun &r : kAscRuns)
        for (int c = r.byFirst; c <= r.byLast; ++c)
            a[c] = static_cast<WORD>(r.byAsc + (c - r.byFirst));
    return a;
}
constexpr std::array<WORD, 256> kC2Asc = MakeC2Asc();

// ---- JIS X 0201 -> full width ----------------------------------------------
// 0x21-0x7E. The grave accent has no full-width form and stays 0x0060.
constexpr WORD kAscFull[] = {
    0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, // ! " # $ % & '
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, // ( ) * + , - .
    0x815E,                                                 // /
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, // 0-6
    0x8256, 0x8257, 0x8258,                                 // 7-9
    0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, // : ; < = > ? @
    0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, // A-G
    0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, // H-N
    0x826E, 0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, // O-U
    0x8275, 0x8276, 0x8277, 0x8278, 0x8279,                 // V-Z
    0x816D, 0x818F, 0x816E, 0x814F, 0x8151, 0x0060,         // [ \ ] ^ _ `
    0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287, // a-g
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, // h-n
    0x828F, 0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, // o-u
    0x8296, 0x8297, 0x8298, 0x8299, 0x829A,                 // v-z
    0x816F, 0x8162, 0x8170, 0x8150,                         // { | } ~
};
static_assert(std::size(kAscFull) == 0x7E - 0x21 + 1);

// 0xA1-0xDF: half-width katakana and punctuation.
constexpr WORD kKanaFull[] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145,                 // 。「」、・
    0x8392,                                                 // ヲ
    0x8340, 0x8342, 0x8344, 0x8346, 0x8348,                 // ァィゥェォ
    0x8383, 0x8385, 0x8387, 0x8362,                         // ャュョッ
    0x815B,                                                 // ー
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349,                 // アイウエオ
    0x834A, 0x834C, 0x834E, 0x8350, 0x8352,                 // カキクケコ
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C,                 // サシスセソ
    0x835E, 0x8360, 0x8363, 0x8365, 0x8367,                 // タチツテト
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D,                 // ナニヌネノ
    0x836E, 0x8371, 0x8374, 0x8377, 0x837A,                 // ハヒフヘホ
    0x837D, 0x837E, 0x8380, 0x8381, 0x8382,                 // マミムメモ
    0x8384, 0x8386, 0x8388,                                 // ヤユヨ
    0x8389, 0x838A, 0x838B, 0x838C, 0x838D,                 // ラリルレロ
    0x838F, 0x8393,                                         // ワン
    0x814A, 0x814B,                                         // ゛゜
};
static_assert(std::size(kKanaFull) == 0xDF - 0xA1 + 1);

// ---- Kana -> half-width katakana ---------------------------------------------
// Indexed by the position in the run of 79 kana that hiragana and katakana
// share (ぁ/ァ = 0 ... わ/ワ = 78): the half-width katakana of the base sound,
// 0 when there is none (ゎ/ヮ stay as they are).
constexpr BYTE kKanaHalf[] = {
    0xA7, 0xB1, 0xA8, 0xB2, 0xA9, 0xB3, 0xAA, 0xB4, 0xAB, 0xB5, // ぁあぃいぅうぇえぉお
    0xB6, 0xB6, 0xB7, 0xB7, 0xB8, 0xB8, 0xB9, 0xB9, 0xBA, 0xBA, // かがきぎくぐけげこご
    0xBB, 0xBB, 0xBC, 0xBC, 0xBD, 0xBD, 0xBE, 0xBE, 0xBF, 0xBF, // さざしじすずせぜそぞ
    0xC0, 0xC0, 0xC1, 0xC1, 0xAF, 0xC2, 0xC2, 0xC3, 0xC3, 0xC4, // ただちぢっつづてでと
    0xC4,                                                       // ど
    0xC5, 0xC6, 0xC7, 0xC8, 0xC9,                               // なにぬねの
    0xCA, 0xCA, 0xCA, 0xCB, 0xCB, 0xCB, 0xCC, 0xCC, 0xCC,       // はばぱひびぴふぶぷ
    0xCD, 0xCD, 0xCD, 0xCE, 0xCE, 0xCE,                         // へべぺほぼぽ
    0xCF, 0xD0, 0xD1, 0xD2, 0xD3,                               // まみむめも
    0xAC, 0xD4, 0xAD, 0xD5, 0xAE, 0xD6,                         // ゃやゅゆょよ
    0xD7, 0xD8, 0xD9, 0xDA, 0xDB,                               // らりるれろ
    0x00, 0xDC,                                                 // ゎわ
};
static_assert(std::size(kKanaHalf) == 79);

// Position of a hiragana or katakana in the shared run of 79, or -1.
int KanaIndex(WORD wSjis)
{
    if (wSjis >= 0x829F && wSjis <= 0x82ED)
        return wSjis - 0x829F;
    if (wSjis >= 0x8340 && wSjis <= 0x837E)
        return wSjis - 0x8340;
    if (wSjis >= 0x8380 && wSjis <= 0x838F)
        return wSjis - 0x8341;
    return -1;
}

// ---- Gaiji relocation --------------------------------------------------------
struct GaijiRun {
    WORD wFirst;
    WORD wLast;
    WORD wTo;  // relocated value of wFirst
};

constexpr GaijiRun kGaijiEiwa[] = {
    {0xEB9F, 0xEBA8, 0xF9B0},
    {0xEBC9, 0xEBD4, 0xF952},
};

constexpr GaijiRun kGaijiKanwa[] = {
    {0xEB9F, 0xEBAA, 0xF973}, {0xEBAB, 0xEBC1, 0xF980},
    {0xEBCB, 0xEBCB, 0xF9BC}, {0xEBCC, 0xEBE4, 0xF997},
    {0xEBE5, 0xEBE8, 0xF96F},
};

template <size_t N>
bool Relocate(const GaijiRun (&runs)[N], WORD wCode, WORD *lpOut)
{
    for (const GaijiRun &r : runs) {
        if (wCode >= r.wFirst && wCode <= r.wLast) {
            *lpOut = static_cast<WORD>(r.wTo + (wCode - r.wFirst));
            return true;
        }
    }
    return false;
}

constexpr WORD kGaijiBaseJis = 0x7621;     // Shift-JIS 0xEB9F
constexpr WORD kDefaultTopJis = 0x9254;    // Shift-JIS 0xF9D2

}  // namespace

WORD CnvC2SJ(BYTE byC_CODE)
{
    return kC2SJ[byC_CODE];
}

WORD CnvC2Asc(BYTE byC_CODE)
{
    return kC2Asc[byC_CODE];
}

namespace {

// Every Shift-JIS character with a dictionary code has lead byte 0x81-0x83:
// one table for those three rows, made from the runs.
constexpr WORD kSJ2CFirst = 0x8100;
constexpr std::array<WORD, 3 * 256> MakeSJ2C()
{
    std::array<WORD, 3 * 256> a{};
    for (WORD &w : a)
        w = kNone;
    for (const CodeRun &r : kCodeRuns)
        for (int c = r.byFirst; c <= r.byLast; ++c)
            a[static_cast<size_t>(r.wSjis + (c - r.byFirst) - kSJ2CFirst)] = static_cast<WORD>(c);
    a[0x815B - kSJ2CFirst] = 240;  // ー
    a[0x815C - kSJ2CFirst] = 240;  // ―
    a[0x8164 - kSJ2CFirst] = 249;  // ‥
    a[0x8163 - kSJ2CFirst] = kNone;  // … has no dictionary code of its own
    return a;
}
constexpr std::array<WORD, 3 * 256> kSJ2C = MakeSJ2C();

}  // namespace

WORD CnvSJ2C(WORD wSjis)
{
    const unsigned i = static_cast<unsigned>(wSjis) - kSJ2CFirst;
    return i < kSJ2C.size() ? kSJ2C[i] : kNone;
}

WORD CnvKemAsc2SJ(BYTE byASC)
{
    // 6-30: the voiced hiragana.
    static constexpr WORD kVoiced[] = {
        0x82AA, 0x82AC, 0x82AE, 0x82B0, 0x82B2,  // がぎぐげご
        0x82B4, 0x82B6, 0x82B8, 0x82BA, 0x82BC,  // ざじずぜぞ
        0x82BE, 0x82C0, 0x82C3, 0x82C5, 0x82C7,  // だぢづでど
        0x82CE, 0x82D1, 0x82D4, 0x82D7, 0x82DA,  // ばびぶべぼ
        0x82CF, 0x82D2, 0x82D5, 0x82D8, 0x82DB,  // ぱぴぷぺぽ
    };
    // 161-223: hiragana and punctuation on the half-width katakana positions.
    static constexpr WORD kHira[] = {
        0x8142, 0x8175, 0x8176, 0x8141, 0x8145,          // 。「」、・
        0x82F0,                                          // を
        0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7,          // ぁぃぅぇぉ
        0x82E1, 0x82E3, 0x82E5, 0x82C1,                  // ゃゅょっ
        0x815B,                                          // ー
        0x82A0, 0x82A2, 0x82A4, 0x82A6, 0x82A8,          // あいうえお
        0x82A9, 0x82AB, 0x82AD, 0x82AF, 0x82B1,          // かきくけこ
        0x82B3, 0x82B5, 0x82B7, 0x82B9, 0x82BB,          // さしすせそ
        0x82BD, 0x82BF, 0x82C2, 0x82C4, 0x82C6,          // たちつてと
        0x82C8, 0x82C9, 0x82CA, 0x82CB, 0x82CC,          // なにぬねの
        0x82CD, 0x82D0, 0x82D3, 0x82D6, 0x82D9,          // はひふへほ
        0x82DC, 0x82DD, 0x82DE, 0x82DF, 0x82E0,          // まみむめも
        0x82E2, 0x82E4, 0x82E6,                          // やゆよ
        0x82E7, 0x82E8, 0x82E9, 0x82EA, 0x82EB,          // らりるれろ
        0x82ED, 0x82F1,                                  // わん
        0x814A, 0x814B,                                  // ゛゜
    };
    static_assert(std::size(kVoiced) == 30 - 6 + 1);
    static_assert(std::size(kHira) == 223 - 161 + 1);

    if (byASC >= 6 && byASC <= 30)
        return kVoiced[byASC - 6];
    if (byASC == 60)
        return 0x8171;  // 〈
    if (byASC == 62)
        return 0x8172;  // 〉
    if (byASC >= 32 && byASC <= 126)
        return CnvAsc2SJ(byASC);
    if (byASC >= 161 && byASC <= 223)
        return kHira[byASC - 161];
    switch (byASC) {
    case 252: return 0x8367;  // ト
    case 253: return 0x838B;  // ル
    case 254: return 0x8393;  // ン
    default: return kNone;
    }
}

WORD CnvAsc2SJ(WORD wCode)
{
    if (wCode == 0x20)
        return 0x8140;
    if (wCode >= 0x21 && wCode <= 0x7E)
        return kAscFull[wCode - 0x21];
    if (wCode >= 0xA1 && wCode <= 0xDF)
        return kKanaFull[wCode - 0xA1];
    return wCode;
}

// The full-width range CnvAsc2SJ writes into, below the kanji.
constexpr WORD kBackFirst = 0x8141, kBackLast = 0x889E;

WORD CnvSJ2Asc(WORD wSjis)
{
    const int k = KanaIndex(wSjis);
    if (k >= 0)
        return kKanaHalf[k] != 0 ? kKanaHalf[k] : wSjis;
    switch (wSjis) {
    case 0x82F0: case 0x8392: return 0xA6;  // を ヲ
    case 0x82F1: case 0x8393: return 0xDD;  // ん ン
    case 0x8394: return 0xB3;               // ヴ
    case 0x8140: return 0x20;               // ideographic space
    default: break;
    }
    // Everything else that CnvAsc2SJ produces goes back to its byte. Above
    // 0x889E (the kanji) nothing can match; ゐゑヰヱヵヶ are in no table.
    if (wSjis < kBackFirst || wSjis > kBackLast)
        return wSjis;
    // Meanings are converted character by character: the way back is a
    // table, built once, rather than a search of both tables per character.
    static const std::array<WORD, kBackLast - kBackFirst + 1> kBack = [] {
        std::array<WORD, kBackLast - kBackFirst + 1> t{};
        // The first entry of the letters, then of the kana, wins.
        for (int i = 0; i < 94; ++i)
            if (kAscFull[i] >= kBackFirst && kAscFull[i] <= kBackLast && t[kAscFull[i] - kBackFirst] == 0)
                t[kAscFull[i] - kBackFirst] = static_cast<WORD>(0x21 + i);
        for (int i = 0; i < 63; ++i)
            if (kKanaFull[i] >= kBackFirst && kKanaFull[i] <= kBackLast && t[kKanaFull[i] - kBackFirst] == 0)
                t[kKanaFull[i] - kBackFirst] = static_cast<WORD>(0xA1 + i);
        return t;
    }();
    const WORD w = kBack[wSjis - kBackFirst];
    return w != 0 ? w : wSjis;
}

// JIS rows 0x21-0x98 (0x7F-0x98 being the linear continuation onto the
// Shift-JIS lead bytes 0xF0-0xFC). Rows above 0x98 have no Shift-JIS lead
// byte and give 0 like any other value without a Shift-JIS form.
WORD CnvJ2SJ(WORD wCode)
{
    const int j1 = wCode >> 8;
    const int j2 = wCode & 0xFF;
    if (wCode < 0x2100 || j2 < 0x21 || j2 > 0x7E || j1 > 0x98)
        return 0;
    int s1 = ((j1 - 0x21) >> 1) + 0x81;
    if (s1 > 0x9F)
        s1 += 0x40;
    int s2;
    if (j1 & 1) {
        s2 = j2 + 0x1F;
        if (s2 >= 0x7F)
            ++s2;
    } else {
        s2 = j2 + 0x7E;
    }
    return static_cast<WORD>((s1 << 8) | s2);
}

WORD CnvSJ2J(WORD wCode)
{
    int s1 = wCode >> 8;
    const int s2 = wCode & 0xFF;
    if (wCode <= 0x80FF || wCode >= 0xFD00 ||
        (wCode >= 0xA000 && wCode <= 0xDFFF) || s2 < 0x40 || s2 > 0xFC ||
        s2 == 0x7F)
        return 0;
    if (s1 >= 0xE0)
        s1 -= 0x40;
    int j1 = (s1 - 0x81) * 2 + 0x21;
    int j2;
    if (s2 >= 0x9F) {
        ++j1;
        j2 = s2 - 0x7E;
    } else {
        j2 = s2 - 0x1F;
        if (s2 > 0x7F)
            --j2;
    }
    return static_cast<WORD>((j1 << 8) | j2);
}

LONG CheckCode(BYTE byCode, LONG nType)
{
    if (byCode == 0)
        return -1;
    if (nType == 1)
        return ((byCode >= 0x40 && byCode <= 0x7E) ||
                (byCode >= 0x80 && byCode <= 0xFC))
                   ? 2
                   : -1;
    if ((byCode >= 0x20 && byCode <= 0x7E) || (byCode >= 0xA1 && byCode <= 0xDF))
        return 0;
    if ((byCode >= 0x81 && byCode <= 0x9F) || (byCode >= 0xE0 && byCode <= 0xFC))
        return 1;
    return -1;
}

WORD ChangeGaiji(WORD wCode, WORD wTopCode, LONG nDic)
{
    // Row 13 symbols: the user font holds them for every dictionary.
    if (wCode >= 0x8740 && wCode <= 0x8751)
        return static_cast<WORD>(0xF8EB + (wCode - 0x8740));
    if (wCode >= 0x8752 && wCode <= 0x875D)
        return static_cast<WORD>(0xF940 + (wCode - 0x8752));
    if (wCode < 0xEB9F)
        return wCode;

    WORD wOut = wCode;
    switch (nDic) {
    case 2:
        Relocate(kGaijiEiwa, wCode, &wOut);
        return wOut;
    case 4:
        Relocate(kGaijiKanwa, wCode, &wOut);
        return wOut;
    case 5: {
        // Shift the code so that JIS 0x7621 lands on wTopCode (extended JIS,
        // 0 = default). A carry out of the cell byte moves one row up and 94
        // cells back. A code or a top code that leads outside the extended
        // JIS range is returned unchanged rather than turned into 0.
        const LONG lTop = wTopCode != 0 ? wTopCode : kDefaultTopJis;
        const WORD wJis = CnvSJ2J(wCode);
        if (wJis == 0)
            return wCode;
        LONG lJis = lTop + wJis - kGaijiBaseJis;
        if ((lTop & 0xFF) + (wJis & 0xFF) > 159)
            lJis += 0xA2;
        if (lJis < 0 || lJis > 0xFFFF)
            return wCode;
        const WORD wSjis = CnvJ2SJ(static_cast<WORD>(lJis));
        return wSjis != 0 ? wSjis : wCode;
    }
    default:
        return wCode;
    }
}

LONG T11731CdChange(BYTE byCode, LPSTR lpszBuf, LONG nSize, LONG nFile,
                    LPKEMFHDL lpFH) {
    static const WORD kEnding[3][2] = {{0x82B7, 0x8142}, {0x82C6, 0x8142}, {0x82E9, 0x8142}};
    static const WORD kMarker[4] = {0xF94E, 0xF94D, 0xF94C, 0xF94F};
    auto put = [&](WORD w, LONG at) {
        lpszBuf[at] = static_cast<char>(w >> 8);
        lpszBuf[at + 1] = static_cast<char>(w & 0xFF);
    };
    if (byCode >= 237 && byCode <= 239) { // す。 と。 る。
        put(kEnding[byCode - 237][0], 0);
        put(kEnding[byCode - 237][1], 2);
        return 4;
    }
    if (byCode >= 2 && byCode <= 5) {
        put(kMarker[byCode - 2], 0);
        return 2;
    }
    // ト ル ン share their byte values with Shift-JIS lead bytes.
    if (byCode >= 252 && byCode <= 254) {
        put(CnvKemAsc2SJ(byCode), 0);
        return 2;
    }
    if (CheckCode(byCode, 0) == 1)
        return 0;
    (void)lpFH;
    // The English dictionaries share the half-width option of Waei.
    const bool bLatin = nFile == AREA_WAEI || nFile == AREA_EEIG || nFile == AREA_EKAN;
    if (bLatin && nSize == 1 && byCode >= 0x20 && byCode <= 0x7E) {
        lpszBuf[0] = static_cast<char>(byCode);
        return 1;
    }
    put(CnvKemAsc2SJ(byCode), 0);
    return 2;
}
