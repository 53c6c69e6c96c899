// The Kanwa search conditions the viewer keeps across dialogs.
#ifndef KEM_VIEWER_KANWA_CONDITIONS_H
#define KEM_VIEWER_KANWA_CONDITIONS_H

struct KANWACOND {
    char aszText[4][49];      // condition texts
    int anKind[4];            // condition kind index per row (0 = "部  品")
    char aszCombo[4][65];     // combo texts
    int anFlag[4][4];         // per row: label, entry, combo shown; reference usable
};
extern KANWACOND KanwaCond;

// Clears the texts, sets every kind to 0 and every flag to 1.
void ResetKanwaConditions();
// Start-up: every row visible and every reference usable.
void ShowAllKanwaRows();

#endif
