// The Kanwa condition memory.
#include "kanwa_conditions.h"

#include <cstring>

KANWACOND KanwaCond;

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
