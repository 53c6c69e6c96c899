// A small Japanese dictionary set for the search tests, compiled from the
// readable source format, and helpers to drive the search in UTF-8.
#ifndef KEM_TESTS_SUPPORT_KOKUWA_FIXTURE_H
#define KEM_TESTS_SUPPORT_KOKUWA_FIXTURE_H

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "fixture.h"
#include "kokuwa_compiler.h"
#include "t1kokugo.h"
#include "text_codec.h"

namespace kemtest {

// UTF-8 to Shift-JIS and back (test text only; no user-defined characters).
inline std::string Sjis(const std::string &utf8) { return Convert(utf8, "CP932", "UTF-8"); }
inline std::string Utf8(const std::string &sjis) { return Convert(sjis, "UTF-8", "CP932"); }

// The headwords, in source order; homonyms (three こう) keep that order.
inline const char kKokuwaSource[] =
    "# reading\tnotations\tderived\tKokugo\tWaei\n"
    "あい\t愛\t逢い\t愛すること。\tlove\n"
    "あう\t会う;合う\t\t人と出あう。\tto meet\n"
    "がく\t学\t\t学問。\tlearning\n"
    "がっか\t学科\t\t学問の科目。\tsubject\n"
    "がくせい\t学生\t\t学ぶ人。\tstudent\n"
    "がっこう\t学校\t\t学ぶところ。\tschool\n"
    "かあ\t母\t\t母のこと。\tmother\n"
    "かー\tカー\t\t車のこと。\tcar\n"
    "きる\t切る・斬る\t\t刃物で分ける。\tto cut\n"
    "こう\t校\t\t学校のこと。\t\n"
    "こう\t港\t\tみなとのこと。\tport\n"
    "こう\t功\t\tてがらのこと。\tmerit\n"
    "こうこう\t高校\t\t高等学校。\thigh school\n"
    "しょうこう\t商工\t\t商業と工業。\tcommerce and industry\n"
    "ひとびと\t人々\t\t多くの人。\tpeople\n"
    "よみこみ\t読込\t\t読みこむこと。\treading in\n"
    "わ\t輪\t\tまるいもの。\tring\n";

// The compiled set in a temporary directory, opened.
struct KokuwaSet {
    TempDir dir;
    KEMFHDL fh{};
    explicit KokuwaSet(const char *lpszSource = kKokuwaSource) {
        kemc::DicSet set;
        kemc::KokuWaReport report;
        std::string error;
        if (!kemc::CompileKokuWa(lpszSource, set, report, error) ||
            !kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error) ||
            OpenKemdic(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << "fixture: " << error;
    }
    ~KokuwaSet() { CloseKemdic(&fh); }

    // A fresh request: mode, dictionary, direction and a UTF-8 word.
    JDATA Request(LONG mode, LONG dic, LONG direct, const std::string &word) {
        JDATA jd;
        std::memset(&jd, 0, sizeof jd);
        jd.nModeFlg = mode;
        jd.nDicFlg = dic;
        jd.nDirectFlg = direct;
        jd.nEngSizeFlg = 1; // English as typed, so tests can look for it
        std::string s = Sjis(word);
        std::memcpy(jd.szSrchBuf, s.c_str(), std::min(s.size(), sizeof jd.szSrchBuf - 1));
        return jd;
    }
    LONG Search(JDATA &jd) { return SrchKokuWa(&jd, &fh); }
    LONG Step(JDATA &jd, LONG mode) {
        jd.nModeFlg = mode;
        return SrchKokuWa(&jd, &fh);
    }
};

inline std::string Reading(const JDATA &jd) { return Utf8(jd.szMBuf); }
inline std::string Notation(const JDATA &jd) { return Utf8(jd.szHBuf); }

} // namespace kemtest

#endif
