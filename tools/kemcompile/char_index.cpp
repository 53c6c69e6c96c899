/*
 * Maps Shift-JIS characters to slots of the 3-byte first-character index, and fills each slot with
 * the first offset stored for it; slots nobody sets stay FF FF FF.
 */
#include "char_index.h"

#include "kemwsub.h"

namespace kemc {

long CharIndexSlot(uint16_t sjis) {
    const WORD jis = CnvSJ2J(sjis);
    const long row = jis >> 8;
    const long col = jis & 0xFF;
    if (jis == 0 || col < 0x21 || col > 0x7E)
        return -1;
    if (row >= 0x21 && row <= 0x25)
        return (row - 0x21) * 94 + (col - 0x21);
    // Rows 0x30-0x74 follow the five low rows directly: JIS 0x3021 gets slot (0x30-0x2B)*94 = 470,
    // right after slot 469, the last of row 0x25.
    if (row >= 0x30 && row <= 0x74)
        return (row - 0x2B) * 94 + (col - 0x21);
    return -1;
}

Bytes EmptyCharIndex() {
    return Bytes(static_cast<size_t>(kCharIndexSlots) * 3, 0xFF);
}

void SetCharIndexOnce(Bytes &index, long slot, uint32_t offset) {
    const size_t at = static_cast<size_t>(slot) * 3;
    if (slot < 0 || at + 3 > index.size())
        return;
    // A slot that is already set keeps its first offset.
    if (index[at] != 0xFF || index[at + 1] != 0xFF || index[at + 2] != 0xFF)
        return;
    index[at] = static_cast<uint8_t>(offset >> 16);
    index[at + 1] = static_cast<uint8_t>(offset >> 8);
    index[at + 2] = static_cast<uint8_t>(offset);
}

} // namespace kemc
