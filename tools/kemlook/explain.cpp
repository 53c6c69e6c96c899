/*
 * Maps each engine result code to the phrase kemlook prints. There is one function per search
 * family because the same value means different things in each. KEM_ERROR is a plain read error
 * for SrchKokuWa, may also be a step not possible here for the word searches, and covers missing
 * component data for the kanji search. Any code not listed gets a generic phrase instead of
 * failing.
 */
#include "explain.h"

const char *ExplainKokuWa(LONG r) {
    switch (r) {
    case KEM_OK: return "found";
    case KEM_ERROR: return "read error";
    case KEM_NOT_FOUND: return "not found";
    case KEM_AFTER_LAST: return "after the last headword";
    case KEM_NO_WORD: return "nothing to search";
    case KEM_NO_PREV: return "no previous entry";
    case KEM_NO_NEXT: return "no next entry";
    case KEM_NO_LINK: return "no meaning in that dictionary";
    // SrchKokuWa reports a missing history entry with its own code, not the KEM_NO_HISTORY that
    // the word searches use.
    case KEM_KW_NO_HISTORY: return "history entry not found";
    default: return "unexpected result";
    }
}

const char *ExplainWord(LONG r) {
    switch (r) {
    case KEM_OK: return "found";
    case KEM_ERROR: return "read error or not possible here";
    case KEM_NOT_FOUND: return "not found";
    case KEM_AFTER_LAST: return "after the last headword";
    case KEM_NO_WORD: return "nothing to search";
    case KEM_NO_PREV: return "no previous entry";
    case KEM_NO_NEXT: return "no next entry";
    case KEM_NO_HISTORY: return "history entry not found";
    default: return "unexpected result";
    }
}

// The list codes name the move that was not possible, such as a page or initial that does not
// exist. Anything else reads as failed.
const char *ExplainList(LONG r) {
    switch (r) {
    case KEM_OK: return "ok";
    case KEM_LIST_PREV_PAGE: return "no previous page";
    case KEM_LIST_NEXT_PAGE: return "no next page";
    case KEM_LIST_PREV_ROW: return "no earlier initial";
    case KEM_LIST_NEXT_ROW: return "no later initial";
    case KEM_LIST_EMPTY_LINE: return "empty line";
    case KEM_LIST_NONE: return "no list for this result";
    default: return "failed";
    }
}

// The idiom search has codes of its own for no matching idiom and for words it cannot use.
const char *ExplainIdiom(LONG r) {
    switch (r) {
    case KEM_OK: return "found";
    case KEM_ERROR: return "read error";
    case KEM_IDIOM_NONE: return "no idiom holds all the words";
    case KEM_IDIOM_NO_WORD: return "no usable word";
    case KEM_IDIOM_NO_HISTORY: return "the recorded words give nothing";
    default: return "unexpected result";
    }
}

// Radicals and candidates are not errors. They ask the caller to choose one before an entry can be
// loaded.
const char *ExplainKanji(LONG r) {
    switch (r) {
    case KEM_OK: return "found";
    case KEM_KANJI_RADICALS: return "choose a radical";
    case KEM_KANJI_CANDIDATES: return "kanji candidates";
    case KEM_ERROR: return "read error, or component data not installed";
    case KEM_NOT_FOUND: return "not found";
    case KEM_KANJI_BAD_TEXT: return "not usable as written";
    case KEM_KANJI_OUT_OF_RANGE: return "out of range";
    case KEM_KANJI_NOT_JIS: return "not a JIS character";
    case KEM_KANJI_NO_FURTHER: return "no further character";
    case KEM_KANJI_NO_CONDITION: return "nothing to search";
    default: return "unexpected result";
    }
}
