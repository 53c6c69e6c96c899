// Joining a separate voicing mark (゛ or ゜, as typed or as converted from a
// half-width ﾞ ﾟ) with the kana before it.
//
// The engine joins every search word this way before it compares; whatever
// writes a key the engine searches must join the same way, or the key can
// never be reached. One table for both keeps them from drifting apart.
#ifndef KEM_COMMON_KEMVOICE_H
#define KEM_COMMON_KEMVOICE_H

#include "kemtypes.h"

constexpr WORD KEM_DAKUTEN = 0x814A;    // ゛
constexpr WORD KEM_HANDAKUTEN = 0x814B; // ゜

// The joined character for a kana followed by a mark, or 0 when the pair
// does not join (the mark then stays a character of its own).
constexpr WORD JoinVoicingMark(WORD wKana, WORD wMark)
{
    if (wMark == KEM_DAKUTEN) {
        switch (wKana) {
        case 0x82A9: case 0x82AB: case 0x82AD: case 0x82AF: case 0x82B1:  // かきくけこ
        case 0x82B3: case 0x82B5: case 0x82B7: case 0x82B9: case 0x82BB:  // さしすせそ
        case 0x82BD: case 0x82BF: case 0x82C2: case 0x82C4: case 0x82C6:  // たちつてと
        case 0x82CD: case 0x82D0: case 0x82D3: case 0x82D6: case 0x82D9:  // はひふへほ
        case 0x834A: case 0x834C: case 0x834E: case 0x8350: case 0x8352:  // カキクケコ
        case 0x8354: case 0x8356: case 0x8358: case 0x835A: case 0x835C:  // サシスセソ
        case 0x835E: case 0x8360: case 0x8363: case 0x8365: case 0x8367:  // タチツテト
        case 0x836E: case 0x8371: case 0x8374: case 0x8377: case 0x837A:  // ハヒフヘホ
            return static_cast<WORD>(wKana + 1);
        case 0x8345: // ウ
            return 0x8394; // ヴ
        default:
            return 0;
        }
    }
    if (wMark == KEM_HANDAKUTEN) {
        switch (wKana) {
        case 0x82CD: case 0x82D0: case 0x82D3: case 0x82D6: case 0x82D9:  // はひふへほ
        case 0x836E: case 0x8371: case 0x8374: case 0x8377: case 0x837A:  // ハヒフヘホ
            return static_cast<WORD>(wKana + 2);
        default:
            return 0;
        }
    }
    return 0;
}

#endif
