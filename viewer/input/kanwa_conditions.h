// The Kanwa search conditions the viewer keeps across dialogs, and the rules
// that decide which condition rows and reference buttons are offered.
#ifndef KEM_VIEWER_KANWA_CONDITIONS_H
#define KEM_VIEWER_KANWA_CONDITIONS_H

struct KANWACOND {
    char aszText[4][49];      // condition texts
    int anKind[4];            // condition kind index per row (0 = "部  品")
    char aszCombo[4][65];     // combo texts
    int anFlag[4][4];         // per row: label, entry, combo shown; reference usable
};
extern KANWACOND KanwaCond;

// Condition kinds by combo index; the kind number the engine takes is the
// index + 1. Rows 2-4 offer only the first four.
enum : int { KANWA_KINDS = 8, KANWA_ROW_KINDS = 4,
             KIND_PARTS = 0, KIND_RADICAL = 1, KIND_STROKES = 2, KIND_READING = 3,
             KIND_KANJI = 4 };
extern const char *const apszKanwaKind[KANWA_KINDS];
// Index of a kind text, -1 when it names none.
int KanwaKindIndex(const char *text);

// Clears the texts, sets every kind to 0 and every flag to 1.
void ResetKanwaConditions();
// Start-up: every row visible and every reference usable.
void ShowAllKanwaRows();
// Recomputes the flags after row `row` (0-3) changed its kind: a direct
// kanji or code in row 1 leaves no other row; stroke counts and readings
// have nothing to look up.
void KanwaRowChanged(int row);

#endif
