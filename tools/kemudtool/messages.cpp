// Messages of the command line; see messages.h.
#include "messages.h"

const char kMsgCheckDone[] = "テキストチェックをおこないました。";
const char kMsgCheckFailed[] = "テキストチェックでエラーになりました。";
// Format in commands.cpp replaces the one %s with the error report's path.
const char kMsgErrorReport[] =
    "テキストファイルにエラーがありました。エラー内容は｢ %s ｣をご覧ください。";
const char kMsgContinue[] = "処理は続行します";
const char kMsgErrorShown[] =
    "テキストファイルにエラーがありました。エラー内容は上のとおりです。";
const char kMsgBuildFailed[] = "テキストの一括登録ができません。";
const char kMsgBuildDone[] = "一括登録をしました。";
// The %s is filled with the output text's name.
const char kMsgConvDone[] =
    "テキストコンバートをおこないました。テキストファイル「%s」を作りました。";
const char kMsgEmptyInput[] = "指定された入力ファイルにはデータがありません。";
const char kMsgBadDicName[] = "正しいユーザー辞書ファイル名を入力してください。";
const char kMsgNotDic[] =
    "正しいユーザー辞書ファイル名を入力してください。指定されたファイルは"
    "ユーザー辞書以外のファイル、もしくは削除指定されたユーザー辞書ファイル"
    "です。";
const char kMsgNoWorkDir[] = "作業ディレクトリが作成できません。";

namespace {

// Appends the result code in full-width parentheses; for example, ("…", 3) gives "…（コード 3）".
std::string WithCode(const char *lpszText, LONG r)
{
    return std::string(lpszText) + "（コード " + std::to_string(r) + "）";
}

} // namespace

std::string CheckCause(LONG r)
{
    // Each *Cause function maps one builder step's result to a message. Codes not listed fall to
    // that step's general message, still showing the number.
    switch (r) {
    case 1: return WithCode("入力ファイルがオープンできません。", r);
    case 2: return WithCode("出力ファイルが作成できません。", r);
    case 3: return WithCode("追加先のユーザー辞書の件数が読めません。", r);
    case 4: return WithCode("入力ファイルの読み込みエラーです。", r);
    case 5: return WithCode("エラーファイルが作成できません。", r);
    case 6: return WithCode("出力ファイルへの書き込みに失敗しました。", r);
    case 7:
    // Results 7 and 8 share the same error-file write message.
    case 8: return WithCode("エラーファイルへの書き込みに失敗しました。", r);
    default: return WithCode("テキストチェックのエラーです。", r);
    }
}

std::string SortCause(LONG r)
{
    switch (r) {
    case 1:
    case 8: return WithCode("入力ファイルがオープンできません。", r);
    case 9: return WithCode("ソートするデータがありません。", r);
    case 10:
    case 14: return WithCode("出力ファイルへの書き込みに失敗しました。", r);
    default: return WithCode("ソートの作業ファイルのエラーです。", r);
    }
}

std::string MakeCause(LONG r)
{
    switch (r) {
    case 1: return WithCode("テキストファイルがオープンできません。", r);
    case 6:
        return WithCode("ソート済みの辞書テキストとして読めない行があります。",
                        r);
    case 7: return WithCode("辞書にするデータがありません。", r);
    case 11:
        return WithCode("見出し語の先頭の文字を索引にできません。", r);
    case 81: return WithCode("ユーザー辞書ファイルが作成できません。", r);
    case 82:
    case 83:
    case 85:
    case 9:
    // 9 and 10 share the dictionary write-failure message with 82, 83 and 85.
    case 10: return WithCode("ユーザー辞書への書き込みに失敗しました。", r);
    default: return WithCode("辞書作成の作業ファイルのエラーです。", r);
    }
}

std::string ConvCause(LONG r)
{
    // The maintenance program's texts for the results 1-11.
    static const char *const aText[] = {
        "ユーザー辞書がオープンできません。",
        "見出しデータファイルがオープンできません。",
        "意味データファイルがオープンできません。",
        "ユーザー辞書のヘッダの移動に失敗しました。",
        "ユーザー辞書のヘッダの移動に失敗しました(その２)。",
        "作成された見出しデータファイルがオープンできません。",
        "作成された意味データファイルが開けません。",
        "出力用テキストファイルがオープンできません。",
        "見出しデータファイルの読み込みエラーです。",
        "意味データファイルの読み込みエラーです。",
        "このエラーの意味はよく分かりません。",
    };
    // Results 1-11 index aText at r - 1, so 8 picks the eighth text. Anything else, including 0 or
    // a negative result, reuses the eleventh.
    if (r >= 1 && r <= 11)
        return WithCode(aText[r - 1], r);
    return WithCode(aText[10], r);
}

std::string MergeCause(LONG r)
{
    switch (r) {
    case 1:
    // Results 1 and 2 share the input-file message.
    case 2: return WithCode("入力ファイルがオープンできません。", r);
    case 3: return WithCode("出力ファイルが作成できません。", r);
    default: return WithCode("テキストのマージでエラーになりました。", r);
    }
}
