// The Kanwa condition memory.
#include "kanwa_conditions.h"

#include <cstring>

// As a global, it starts zeroed, with every flag 0, until ShowAllKanwaRows or ResetKanwaConditions
// sets the flags.
KANWACOND KanwaCond;

// The order matches the KIND_ numbers. KanwaKindIndex compares whole texts, spaces included.
const char *const apszKanwaKind[KANWA_KINDS] = {
    "部  品", "部  首", "総画数", "音  訓", "漢  字", "ＪＩＳ", "ｼﾌﾄJIS", "区  点"};

int KanwaKindIndex(const char *text) {
    for (int k = 0; k < KANWA_KINDS; ++k)
        if (std::strcmp(text, apszKanwaKind[k]) == 0) return k;
    return -1;
}

void ShowAllKanwaRows() {
    for (auto &row : KanwaCond.anFlag)
        for (int &f : row) f = 1;
}

void ResetKanwaConditions() {
    std::memset(KanwaCond.aszText, 0, sizeof KanwaCond.aszText);
    std::memset(KanwaCond.aszCombo, 0, sizeof KanwaCond.aszCombo);
    for (int &k : KanwaCond.anKind) k = 0;
    ShowAllKanwaRows();
}

namespace {

// Strokes and readings are the kinds whose rows never get a usable reference button.
bool NothingToLookUp(int kind) { return kind == KIND_STROKES || kind == KIND_READING; }

}  // namespace

// Rows 2-4 change only their own reference flag. Row 1 starts over from all flags 1, and any kind
// from 漢字 on (漢字, JIS, Shift JIS, 区点) clears every flag of rows 2-4 and row 1's reference flag.
// The stroke and reading rule is then reapplied to rows 2-4.
void KanwaRowChanged(int row) {
    if (row < 0 || row > 3) return;
    if (row > 0) {
        KanwaCond.anFlag[row][3] = NothingToLookUp(KanwaCond.anKind[row]) ? 0 : 1;
        return;
    }
    ShowAllKanwaRows();
    int kind = KanwaCond.anKind[0];
    if (NothingToLookUp(kind)) KanwaCond.anFlag[0][3] = 0;
    if (kind >= KIND_KANJI) {
        KanwaCond.anFlag[0][3] = 0;
        for (int i = 1; i < 4; ++i)
            for (int &f : KanwaCond.anFlag[i]) f = 0;
    }
    for (int i = 1; i < 4; ++i)
        if (NothingToLookUp(KanwaCond.anKind[i])) KanwaCond.anFlag[i][3] = 0;
}
