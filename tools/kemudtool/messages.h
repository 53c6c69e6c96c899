// What the command line tells its user, in UTF-8. The wording follows the
// maintenance program where it has a message for the case.
#ifndef KEM_KEMUDTOOL_MESSAGES_H
#define KEM_KEMUDTOOL_MESSAGES_H

#include <string>

#include "kemtypes.h"

extern const char kMsgCheckDone[];
extern const char kMsgCheckFailed[];   // "テキストチェックでエラーになりました。"
extern const char kMsgErrorReport[];   // with %s: the error report
extern const char kMsgContinue[];
extern const char kMsgErrorShown[];   // the report was printed above
extern const char kMsgBuildFailed[];   // "テキストの一括登録ができません。"
extern const char kMsgBuildDone[];     // "一括登録をしました。"
extern const char kMsgConvDone[];      // with %s: the text written
extern const char kMsgEmptyInput[];
extern const char kMsgBadDicName[];
extern const char kMsgNotDic[];
extern const char kMsgNoWorkDir[];

// The cause of a nonzero result of each builder call.
std::string CheckCause(LONG r);
std::string SortCause(LONG r);
std::string MakeCause(LONG r);
std::string ConvCause(LONG r);
std::string MergeCause(LONG r);

#endif
