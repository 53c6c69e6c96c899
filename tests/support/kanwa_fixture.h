// A small kanji dictionary for the kanji search tests, compiled from the
// readable source together with the small Japanese set (the entry asks the
// Japanese indexes about words written with the kanji).
#ifndef KEM_TESTS_SUPPORT_KANWA_FIXTURE_H
#define KEM_TESTS_SUPPORT_KANWA_FIXTURE_H

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kanwa_compiler.h"
#include "kokuwa_fixture.h"
#include "t5kanwa.h"

namespace kemtest {

// Radical 2 has no Shift-JIS glyph and uses the first user-defined cell.
inline const char kKanwaSource[] =
    "# radicals: number, glyph, strokes, names\n"
    "radical\t2\t#7621\t1\tぼう\n"
    "radical\t7\t二\t2\tに\n"
    "radical\t9\t人\t2\tひと にんべん\n"
    "radical\t30\t口\t3\tくち\n"
    "radical\t31\t囗\t3\tくにがまえ\n"
    "radical\t39\t子\t3\tこ\n"
    "radical\t40\t宀\t3\tうかんむり\n"
    "radical\t75\t木\t4\tき きへん\n"
    "radical\t77\t止\t4\tとめる\n"
    "radical\t85\t水\t4\tみず さんずい\n"
    "radical\t170\t阜\t8\tおか\n"
    "# kanji: kanji, radical, strokes, kind, readings, name readings, meanings,"
    " variants, components\n"
    "kanji\t亜\t7\t7\t常\tア つ.ぐ\tや\tAsia\t亞\t二\n"
    "kanji\t学\t39\t8\t教\tガク まな.ぶ\t\tlearning; study\t學\t子 宀\n"
    "kanji\t字\t39\t6\t教\tジ あざ\t\tcharacter\t\t子 宀\n"
    "kanji\t河\t85\t8\t\tカ かわ\t\triver\t\t水\n"
    "kanji\t国\t31\t8\t教\tコク くに\t\tcountry\t國圀\t囗\n"
    "kanji\t港\t85\t12\t常\tコウ みなと\t\tharbour\t\t水\n"
    "kanji\t校\t75\t10\t教\tコウ\t\tschool\t\t木\n"
    "kanji\t木\t75\t4\t教\tボク き\t\ttree\t\t木\n"
    "kanji\t休\t9\t6\t教\tキュウ やす.む\t\trest\t\t人 木\n"
    "kanji\t止\t77\t4\t教\tシ と.まる\t\tstop\t\t\n"
    "kanji\t会\t9\t6\t教\tカイ あ.う\t\tmeet\t\t人\n"
    "kanji\t中\t2\t4\t教\tチュウ なか\t\tmiddle\t\t#7621\n"
    "# component readings\n"
    "component\t子\tこ\n"
    "component\t木\tき\n"
    "component\t#7621\tぼう\n";

// The compiled set, opened; without the component file when asked.
struct KanwaSet {
    TempDir dir;
    KEMFHDL fh{};
    KanwaSet(bool bWithKP = true,
             const std::function<void(kemc::DicSet &)> &patch = nullptr) {
        kemc::DicSet set;
        kemc::KokuWaReport kr;
        kemc::KanwaReport report;
        std::string error;
        if (!kemc::CompileKokuWa(kKokuwaSource, set, kr, error) ||
            !kemc::CompileKanwa(kKanwaSource, set, report, error))
            ADD_FAILURE() << "fixture: " << error;
        if (!report.rejected.empty())
            ADD_FAILURE() << "fixture: " << report.rejected[0];
        set.bWithKP = bWithKP;
        if (patch)
            patch(set);
        if (!kemc::WriteDicSet(dir.path(), set, kemc::kCurrentStamp, error))
            ADD_FAILURE() << "fixture: " << error;
        OpenKemdic(&fh, dir.path().c_str());
        if (fh.hKemdic02 == -1)
            ADD_FAILURE() << "fixture: kemdic02 did not open";
    }
    ~KanwaSet() { CloseKemdic(&fh); }
};

struct Cond {
    LONG nKind;
    std::string text; // UTF-8 (or raw bytes with bRaw)
    bool bRaw = false;
};

// The records are packed: their fields are set by name, never through
// pointers.
inline void SetKind(JOKEN &jk, size_t i, LONG nKind) {
    switch (i) {
    case 0: jk.nJoken1 = nKind; break;
    case 1: jk.nJoken2 = nKind; break;
    case 2: jk.nJoken3 = nKind; break;
    default: jk.nJoken4 = nKind; break;
    }
}

// A condition search from scratch (mode 0).
inline LONG SearchConds(KEMFHDL &fh, const std::vector<Cond> &conds, JOKEN &jk, KDATA &kd) {
    std::memset(&jk, 0, sizeof jk);
    std::memset(&kd, 0, sizeof kd);
    for (size_t i = 0; i < conds.size() && i < 4; ++i) {
        SetKind(jk, i, conds[i].nKind);
        std::string s = conds[i].bRaw ? conds[i].text : Sjis(conds[i].text);
        std::memcpy(T5CondBuf(&jk, static_cast<LONG>(i)), s.data(), std::min<size_t>(s.size(), 49));
    }
    kd.nModeFlg = KEM_KMODE_SEARCH;
    return SrchKanwa(&kd, &jk, &fh);
}

// The candidate kanji as UTF-8.
inline std::string Candidates(const JOKEN &jk) {
    return Utf8(std::string(jk.szKanjiBuf, static_cast<size_t>(2 * jk.iKanjiCnt)));
}
inline std::string Radicals(const JOKEN &jk) { return Utf8(jk.szBusyuBuf); }
inline std::string Oyaji(const KDATA &kd) {
    return Utf8(std::string(reinterpret_cast<const char *>(kd.aOyaji), 2));
}

} // namespace kemtest

#endif
