// The error classes of the searches.
#include "search_result.h"

#include "kpsys.h"
#include "viewer_state.h"

// A search is exact-only when it is reverse or has a kind flag. Example: -2 forward is OK, -2
// reverse is E2, -1 is always E1, and -4 is E1 only when exact-only.
SRCHCLASS ClassKokuWa(LONG result, LONG nDirectFlg, LONG nKindFlg) {
    bool exactOnly = nDirectFlg != 0 || nKindFlg != 0;
    if ((result == -2 || result == -3) && exactOnly) return SRCH_E2;
    if (result == -1 || (result == -4 && exactOnly)) return SRCH_E1;
    return SRCH_OK;
}

SRCHCLASS ClassOption(LONG result, LONG nDirectFlg, LONG nKindFlg) {
    return ClassKokuWa(result, nDirectFlg, nKindFlg);
}

// These are the Kokugo rules without the kind flag.
SRCHCLASS ClassEiwaInput(LONG result, LONG nDirectFlg) {
    if ((result == -2 || result == -3) && nDirectFlg != 0) return SRCH_E2;
    if ((result == -4 && nDirectFlg != 0) || result == -1) return SRCH_E1;
    return SRCH_OK;
}

SRCHCLASS ClassEiwaValidation(LONG result, LONG nDirectFlg) {
    // Stricter than the input dialog: a word the engine did not find
    // exactly is refused before any window opens.
    if ((result == -2 || result == -3) && nDirectFlg != 0) return SRCH_E2;
    // Every other negative result is E1. So -2 in the forward direction, which is OK in the input
    // dialog, is refused here.
    if (result < 0) return SRCH_E1;
    return SRCH_OK;
}

// -1 and -3 are E1, and every other negative result is E2.
SRCHCLASS ClassIdiom(LONG result) {
    if (result >= 0) return SRCH_OK;
    if (result == -3 || result == -1) return SRCH_E1;
    return SRCH_E2;
}

SRCHCLASS ClassKanwa(LONG result) {
    if (result >= 1 && result <= 3) return SRCH_OK;
    // 0 and any value outside 1-3, apart from -1 and -10, are E2.
    if (result == -1 || result == -10) return SRCH_E1;
    return SRCH_E2;
}

// Returning cls lets callers show the error and test for it in one call.
SRCHCLASS ShowSearchError(SRCHCLASS cls) {
    if (cls == SRCH_E1) ViewerMessage("検索できません。", "検索エラー", MB_INFORMATION);
    if (cls == SRCH_E2) ViewerMessage("辞書にありません。", "検索エラー", MB_INFORMATION);
    return cls;
}
