// What a search ended in, by the rules of each dictionary, and the messages
// the two error classes show.
#ifndef KEM_VIEWER_SEARCH_RESULT_H
#define KEM_VIEWER_SEARCH_RESULT_H

#include "kemdll.h"

// OK, or the error classes "検索できません。" (E1) and "辞書にありません。" (E2).
enum SRCHCLASS : int { SRCH_OK = 0, SRCH_E1 = 1, SRCH_E2 = 2 };

// A forward search without an exact match is no error: the engine stands
// on the nearest headword and the viewer shows it.
SRCHCLASS ClassKokuWa(LONG result, LONG nDirectFlg, LONG nKindFlg);
SRCHCLASS ClassOption(LONG result, LONG nDirectFlg, LONG nKindFlg);
SRCHCLASS ClassEiwaInput(LONG result, LONG nDirectFlg);
SRCHCLASS ClassEiwaValidation(LONG result, LONG nDirectFlg);
SRCHCLASS ClassIdiom(LONG result);
// 1, 2 and 3 are found (one kanji, radical candidates, kanji candidates).
SRCHCLASS ClassKanwa(LONG result);

// The message of an error class (caption "検索エラー", information icon);
// nothing for SRCH_OK. Returns cls.
SRCHCLASS ShowSearchError(SRCHCLASS cls);

#endif
