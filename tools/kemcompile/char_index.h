// The first-character indexes Hwdi and Bhwdi: one 3-byte entry per JIS X
// 0208 cell of rows 0x21-0x25 and 0x30-0x74.
#ifndef KEM_TOOLS_CHAR_INDEX_H
#define KEM_TOOLS_CHAR_INDEX_H

#include <cstdint>

#include "dic_writer.h"

namespace kemc {

inline constexpr long kCharIndexSlots = 74 * 94;

// Slot of a Shift-JIS character, or -1 when the index has no entry for it
// (rows 0x26-0x2F, user-defined and vendor cells, single bytes).
long CharIndexSlot(uint16_t sjis);

// An index with every slot empty (FF FF FF).
Bytes EmptyCharIndex();

// Stores offset in slot unless the slot is already set: the entry is the
// first notation with that character.
void SetCharIndexOnce(Bytes &index, long slot, uint32_t offset);

} // namespace kemc

#endif
