// A small English-Japanese set for the search tests, compiled from the
// readable source into a temporary directory, with a hook to damage areas.
#ifndef KEM_TESTS_SUPPORT_EIWA_FIXTURE_H
#define KEM_TESTS_SUPPORT_EIWA_FIXTURE_H

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "fixture.h"
#include "dic_layout.h"
#include "dic_set.h"
#include "eiwa_areas.h"
#include "t3eiwa.h"
#include "t4eijuku.h"
#include "text_codec.h"

namespace kemtest {

inline std::string ToSj(const std::string &utf8) { return Convert(utf8, "CP932", "UTF-8"); }
inline std::string ToUtf8(const std::string &sjis) { return Convert(sjis, "UTF-8", "CP932"); }

// Headwords in dictionary order: apple care co-op coop nation school(3)
// station take zoo. Three "school" entries share their letters.
inline const char kEiwaSource[] =
    "# kind\tword\tmeaning\texamples\tinflections\n"
    "E\tzoo\t{pos 1}動物園\n"
    "E\tapple\t{pos 1}りんご\n"
    "E\tcare\t{pos 1}世話{n}注意\tI take care.＼私は気をつける。\t{infl 1}cares\n"
    "E\tco-op\t{pos 1}生協\n"
    "E\tcoop\t{pos 1}鳥かご\n"
    "E\tnation\t{pos 1}国家\n"
    "E\tschool\t{pos 1}学校{n}授業\tHe goes to school.＼彼は学校に行く。/I like it.＼好きだ。\t{infl 1}schools\n"
    "E\tschool\t{pos 2}通学する\n"
    "E\tschool\t{pos 1}群れ\n"
    "E\tstation\t{pos 1}駅\n"
    "E\ttake\t{pos 2}取る\n"
    "D\tschools\tschool\n"
    "D\ttook\ttake\n"
    "D\ttaken\ttake\n"
    "D\tapples\tapple\n"
    "D\tcares\tcare\n"
    "D\tzebras\tzebra\n"
    "I\ttake care\t気をつける\n"
    "I\ttake care of\t世話をする\n"
    "I\ttake a look\t見る\n"
    "I\tcare for\t好む\n"
    "I\tlook after\t世話をする\n"
    "I\tafter school\t放課後\n";

// The compiled set, opened. A damage function may alter the areas before
// they are written.
struct EiwaSet {
    TempDir dir;
    KEMFHDL fh{};
    explicit EiwaSet(const std::string &source = kEiwaSource,
                     const std::function<void(kemc::AreaMap &)> &damage = {}) {
        std::string error;
        kemc::EiwaSource src = kemc::ParseEiwaSource(source);
        kemc::AreaMap areas;
        kemc::EiwaCounts counts;
        if (!kemc::WriteDicSet(dir.path(), kemc::EmptyDicSet(), kemc::kCurrentStamp, error) ||
            !kemc::BuildEiwaAreas(src, areas, counts, error)) {
            ADD_FAILURE() << "fixture: " << error;
            return;
        }
        if (damage)
            damage(areas);
        if (!kemc::WriteDicFile(dir.path(), DIC_KEMDIC05, areas, kemc::kCurrentStamp, error) ||
            OpenKemdic(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << "fixture: " << error;
    }
    ~EiwaSet() { CloseKemdic(&fh); }

    EDATA Request(LONG mode, LONG direct, const std::string &word, LONG size = 1) {
        EDATA ed;
        std::memset(&ed, 0, sizeof ed);
        ed.nModeFlg = mode;
        ed.nDirectFlg = direct;
        ed.nEngSizeFlg = size;
        std::string s = ToSj(word);
        std::strncpy(ed.szSrchBuf, s.c_str(), sizeof ed.szSrchBuf - 1);
        return ed;
    }
    // Search and return the result code.
    LONG Search(EDATA &ed) { return SrchEiwa(&ed, &fh); }

    EIDATA Idiom(LONG mode, const std::string &words, LONG size = 1) {
        EIDATA eid;
        std::memset(&eid, 0, sizeof eid);
        eid.nModeFlg = mode;
        eid.nEngSizeFlg = size;
        std::string s = ToSj(words);
        std::strncpy(eid.szSrchBuf, s.c_str(), sizeof eid.szSrchBuf - 1);
        return eid;
    }
};

} // namespace kemtest

#endif
