// The English-Japanese importer: gloss tags, inflected forms from WordNet and
// Hunspell, and small EDICT texts inverted, compiled and searched through the
// engine. The morphology data are Debian's (wordnet-base, hunspell-en-us).
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "dic_set.h"
#include "edict_eiwa.h"
#include "eiwa_areas.h"
#include "kemdll.h"

using kemedict::GlossClass;

namespace {

// Converts with iconv into a buffer four times the input size plus 8 bytes, then trims it to the
// bytes written. Any conversion error yields an empty string, so callers see a mismatch rather
// than partial text.
std::string Conv(const std::string &in, const char *to, const char *from) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 8, '\0');
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return "";
    out.resize(out.size() - room);
    return out;
}

// ClassifyGloss also returns, through rest, the gloss with its leading parenthesised tag groups
// removed. A numbered group such as (1) is skipped before the tag, and an unclosed parenthesis
// leaves the whole gloss as Other.
TEST(EdictEiwa, GlossClasses) {
    struct Case {
        const char *gloss;
        GlossClass cls;
        const char *rest;
    } cases[] = {
        {"(n) school", GlossClass::Noun, "school"},
        {"(n-adv,n-t) today", GlossClass::Noun, "today"},
        {"(v5r,vt) to take", GlossClass::Verb, "to take"},
        {"(vs) to study", GlossClass::Verb, "to study"},
        {"(adj-i) red", GlossClass::Adjective, "red"},
        {"(adj-na,n) quiet", GlossClass::Adjective, "quiet"},
        {"(1) (n) head", GlossClass::Noun, "head"},
        {"(exp) take care", GlossClass::Other, "take care"},
        {"plain", GlossClass::Other, "plain"},
        {"(unclosed", GlossClass::Other, "(unclosed"},
        // Every suru and zuru verb tag is a verb, not only plain vs.
        {"(exp,vs-i) to alert", GlossClass::Verb, "to alert"},
        {"(vs-s) to love", GlossClass::Verb, "to love"},
        {"(vz) to light", GlossClass::Verb, "to light"},
        {"(vs-c) to wish", GlossClass::Verb, "to wish"},
    };
    for (const Case &c : cases) {
        std::string_view rest;
        EXPECT_EQ(kemedict::ClassifyGloss(c.gloss, &rest), c.cls) << c.gloss;
        EXPECT_EQ(rest, c.rest) << c.gloss;
    }
}

// Loads the WordNet and Hunspell data once, on first use, into a static object shared by every
// test and never freed. A load failure is recorded as a test failure, but the object is still
// returned, so later tests run against whatever was loaded.
const kemedict::EnglishMorphology &Morphology() {
    static const kemedict::EnglishMorphology *m = [] {
        auto *p = new kemedict::EnglishMorphology;
        std::string error;
        if (!kemedict::LoadEnglishMorphology(*p, kemedict::kWordNetDir, kemedict::kHunspellBase, error))
            ADD_FAILURE() << error << " (scripts/install-deps.sh installs the data)";
        return p;
    }();
    return *m;
}

// The forms one word gets on its own, before headwords compete for them.
TEST(EnglishForms, FormsOfOneWord) {
    using V = std::vector<std::string>;
    // present lists forms that must be claimed and absent lists forms that must not be; an empty
    // present list demands no forms at all.
    struct Case {
        const char *word;
        GlossClass cls;
        V present, absent;
    } cases[] = {
        {"school", GlossClass::Noun, {"schools"}, {}},
        {"box", GlossClass::Noun, {"boxes"}, {"boxs"}},
        {"city", GlossClass::Noun, {"cities"}, {"citys"}},
        {"child", GlossClass::Noun, {"children"}, {"childs"}},
        {"mouse", GlossClass::Noun, {"mice"}, {}},
        {"potato", GlossClass::Noun, {"potatoes"}, {"potatos"}},
        {"stop", GlossClass::Verb, {"stops", "stopped", "stopping"}, {"stoped", "stoping"}},
        {"stab", GlossClass::Verb, {"stabbed", "stabbing"}, {"stabed"}},
        {"bar", GlossClass::Verb, {"barred", "barring", "bars"}, {"bared", "baring"}},
        {"hop", GlossClass::Verb, {"hopped", "hopping"}, {"hoped", "hoping"}},
        {"hope", GlossClass::Verb, {"hoped", "hoping", "hopes"}, {"hopeing"}},
        {"plan", GlossClass::Verb, {"planned", "planning"}, {"planed", "planing"}},
        {"grip", GlossClass::Verb, {"gripped", "gripping"}, {"griped", "griping"}},
        {"hoe", GlossClass::Verb, {"hoeing", "hoed", "hoes"}, {"hoing"}},
        {"take", GlossClass::Verb, {"took", "taken", "taking", "takes"}, {"taked"}},
        {"go", GlossClass::Verb, {"went", "gone", "goes", "going"}, {"goed", "gos"}},
        {"see", GlossClass::Verb, {"saw", "seen", "seeing"}, {"seed"}},
        {"study", GlossClass::Verb, {"studies", "studied", "studying"}, {}},
        {"alert", GlossClass::Verb, {"alerted", "alerting", "alerts"}, {}},
        {"red", GlossClass::Adjective, {"redder", "reddest"}, {"reder", "redest"}},
        {"large", GlossClass::Adjective, {"larger", "largest"}, {}},
        {"happy", GlossClass::Adjective, {"happier", "happiest"}, {}},
        {"good", GlossClass::Adjective, {"better", "best"}, {"gooder"}},
        {"beautiful", GlossClass::Adjective, {}, {"beautifuler", "beautifulest"}},
        {"School", GlossClass::Noun, {}, {"Schools"}},
        {"hello", GlossClass::Other, {}, {"hellos"}},
    };
    for (const Case &c : cases) {
        V forms;
        // Passing nullptr for the report means no refusals are counted here.
        for (const kemedict::FormClaim &f : kemedict::ClaimForms(Morphology(), c.word, c.cls, nullptr)) {
            EXPECT_EQ(f.base, c.word);
            forms.push_back(f.form);
        }
        for (const std::string &f : c.present)
            EXPECT_NE(std::find(forms.begin(), forms.end(), f), forms.end()) << c.word << " lacks " << f;
        for (const std::string &f : c.absent)
            EXPECT_EQ(std::find(forms.begin(), forms.end(), f), forms.end()) << c.word << " got " << f;
        if (c.present.empty()) {
            // The message runs only when the check fails, that is when forms is not empty, so
            // front() is safe to call.
            EXPECT_TRUE(forms.empty()) << c.word << " got " << forms.front();
        }
    }
}

TEST(EnglishForms, RefusalsAreCounted) {
    // One report collects all three calls: stoped, stoping and childs are 3 non-words, while hoped
    // and hoping are 2 forms of another word.
    kemedict::FormReport r;
    kemedict::ClaimForms(Morphology(), "stop", GlossClass::Verb, &r); // stoped, stoping
    kemedict::ClaimForms(Morphology(), "hop", GlossClass::Verb, &r);  // hoped, hoping are hope's
    kemedict::ClaimForms(Morphology(), "child", GlossClass::Noun, &r); // childs
    EXPECT_EQ(r.iNotWord, 3u);
    EXPECT_EQ(r.iOtherWord, 2u);
}

// Forms several headwords claim go to one; forms that are headwords go.
TEST(EnglishForms, SettlingClaims) {
    using kemedict::FormClaim;
    // Per the inline notes, the third field is true on the exception-list claim and the fourth on
    // Hunspell's stem; each marked claim beats its unmarked rival for the same form.
    std::vector<FormClaim> claims = {
        {"hoes", "ho", false, false}, {"hoes", "hoe", false, true},   // Hunspell's stem wins
        {"axes", "axe", false, true}, {"axes", "axis", true, false},  // the exception list wins
        {"looked", "look", false, true},                               // "-looked" is a headword
        {"stops", "stop", false, true},
    };
    kemedict::FormReport r;
    std::vector<FormClaim> out = kemedict::SettleClaims(
        claims, [](const std::string &f) { return f == "looked"; }, r);
    // The kept claims come out ordered by form. The two contests (hoes, axes) count as shared, and
    // looked is dropped as a headword. Of the three kept, axis is irregular and hoe and stop are
    // regular.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].form + ">" + out[0].base, "axes>axis");
    EXPECT_EQ(out[1].form + ">" + out[1].base, "hoes>hoe");
    EXPECT_EQ(out[2].form + ">" + out[2].base, "stops>stop");
    EXPECT_EQ(r.iShared, 2u);
    EXPECT_EQ(r.iHeadword, 1u);
    EXPECT_EQ(r.iIrregular, 1u);
    EXPECT_EQ(r.iRegular, 2u);
}

// Besides the header, the sample has seven entries and one line without slashes. The report counts
// 8 lines, so the header is not counted, and the broken line is the one bad line.
const char kSample[] =
    "　？？？ /EDICT header/\n"
    "学校 [がっこう] /(n) school/(P)/\n"
    "学院 [がくいん] /(n) institute/academy/school/\n"
    "気をつける [きをつける] /(exp,v1) to be careful/to take care/(P)/\n"
    "世話 [せわ] /(n,vs) looking after/help/(vs) to take care of/(P)/\n"
    "取る [とる] /(v5r,vt) to take/(P)/\n"
    "ぺらぺら /(adv) fluently (speaking); glibly/\n"
    "本 [ほん] /(n) book; volume/(P)/\n"
    "broken line without slashes\n";

// Each instance builds a separate dictionary in its own temporary directory. It converts the UTF-8
// sample to EUC-JP, imports it into source text, writes an empty dictionary set, compiles the
// English source over it and opens it with the engine, which must return 1. Any failing step is
// reported without stopping construction.
struct Imported {
    kemtest::TempDir dir;
    std::string source;
    kemedict::EiwaReport report;
    KEMFHDL fh{};
    explicit Imported(const char *utf8 = kSample) {
        kemedict::ImportEdictEiwa(Conv(utf8, "EUC-JP", "UTF-8"), &Morphology(), source, report);
        kemc::EiwaSource src;
        kemc::EiwaCounts counts;
        std::string error;
        if (!kemc::WriteDicSet(dir.path(), kemc::EmptyDicSet(), kemc::kCurrentStamp, error) ||
            !kemc::CompileEiwa(source, dir.path(), src, counts, error) ||
            OpenKemdic(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << error;
    }
    // The body closes the engine handle before members are destroyed, and dir, declared first, is
    // destroyed last.
    ~Imported() { CloseKemdic(&fh); }
};

TEST(EdictEiwa, SourceLines) {
    Imported im;
    const std::string &s = im.source;
    // The appended newline makes has match whole lines only, so a line that is a prefix of a
    // longer one does not pass.
    auto has = [&](const std::string &line) { return s.find(line + "\n") != std::string::npos; };
    // The popular first-gloss carrier comes first.
    EXPECT_TRUE(has("E\tschool\t{pos 1}学校（がっこう）{n}学院（がくいん）")) << s;
    EXPECT_TRUE(has("D\tschools\tschool")) << s;
    EXPECT_TRUE(has("E\ttake\t{pos 2}取る（とる）")) << s;
    EXPECT_TRUE(has("D\ttaking\ttake")) << s;
    EXPECT_TRUE(has("I\ttake care\t気をつける（きをつける）")) << s;
    EXPECT_TRUE(has("I\ttake care of\t世話（せわ）")) << s;
    EXPECT_TRUE(has("I\tbe careful\t気をつける（きをつける）")) << s;
    EXPECT_TRUE(has("E\thelp\t{pos 1}世話（せわ）")) << s;
    // Glosses with parentheses or semicolons are not plain words.
    EXPECT_EQ(s.find("fluently"), std::string::npos);
    EXPECT_EQ(s.find("book"), std::string::npos);
    EXPECT_EQ(im.report.iLines, 8u);
    EXPECT_EQ(im.report.iBadLines, 1u);
    // The two skipped glosses are ぺらぺら's and 本's, which contain parentheses and semicolons.
    EXPECT_EQ(im.report.iSkippedGloss, 2u);
}

TEST(EdictEiwa, InvertedSetIsSearchable) {
    Imported im;
    // Each search starts from a zeroed EDATA. It returns the engine's code and the shown headword,
    // and converts the meaning from CP932 to UTF-8 through meaning.
    auto search = [&](const char *word, std::string &meaning) {
        EDATA ed;
        std::memset(&ed, 0, sizeof ed);
        ed.nEngSizeFlg = 1;
        std::strcpy(ed.szSrchBuf, word);
        LONG r = SrchEiwa(&ed, &im.fh);
        meaning = Conv(ed.szIBuf, "UTF-8", "CP932");
        return std::make_pair(r, std::string(ed.szMBuf));
    };
    std::string meaning;
    EXPECT_EQ(search("school", meaning), std::make_pair(LONG{1}, std::string("school")));
    EXPECT_NE(meaning.find("学校"), std::string::npos) << meaning;
    // Inflected forms resolve to their base entry: schools shows school and taking shows take.
    EXPECT_EQ(search("schools", meaning), std::make_pair(LONG{1}, std::string("school")));
    EXPECT_EQ(search("taking", meaning), std::make_pair(LONG{1}, std::string("take")));

    auto eidBox = std::make_unique<EIDATA>(); // 17 KiB: off the stack
    EIDATA *eid = eidBox.get();
    eid->nEngSizeFlg = 1;
    std::strcpy(eid->szSrchBuf, "take care");
    EXPECT_EQ(SrchEijukugo(eid, &im.fh), 1);
    std::string text = eid->szIdiomBuf;
    EXPECT_NE(text.find("take care of"), std::string::npos);
    // The idiom text lists each idiom on a CRLF-terminated line, so "take care" is matched with
    // its line end to keep it apart from "take care of".
    EXPECT_NE(text.find("take care\r\n"), std::string::npos);
}

// Real EDICT lines whose glosses the old spelling rules got wrong.
const char kFormsSample[] =
    "　？？？ /EDICT header/\n"
    "已む [やむ] /(v5m,vi) to cease/to stop/to be over/\n"
    "突刺す [つきさす] /(v5s,vt) to stab/to pierce/to thrust/\n"
    "締め出す [しめだす] /(v5s,vt) to shut out/to bar/to lock out/to exclude/(P)/\n"
    "願う [ねがう] /(v5u,vt) (1) to desire/to wish/to hope/(v5u,vt) (2) to beg/to request/to implore/"
    "to pray/(aux-v) (3) to have something done for oneself/(P)/\n"
    "飛跳ねる [とびはねる] /(v1,vi) to jump up and down/to hop/\n"
    "仕組む [しくむ] /(v5m,vt) to devise/to arrange/to plan/to plot/\n"
    "削る [けずる] /(v5r,vt) (1) to shave (wood, leather, etc.)/to sharpen (e.g. pencil)/to plane/"
    "to whittle/to pare/to scrape off/to erode/(v5r,vt) (2) to cut down (budget, expenses, staff, "
    "time, etc.)/to curtail/to reduce/(v5r,vt) (3) to delete/to erase/to remove/to cross out/"
    "to strike out/(P)/\n"
    "握りこむ [にぎりこむ] /(v5m,vt) to grip/to grasp/to squeeze/\n"
    "グチる /(v5r,vi) to grumble/to gripe/to complain/\n"
    "マーチ /(n) (1) march/(n) (2) March/(P)/\n"
    "ねる /(v5r,vi) to walk in procession/to parade/to march/\n"
    "磨きこむ [みがきこむ] /(v5m,vt) to polish/to rub up/\n"
    "ポーランド人 [ポーランドじん] /(n) Polander/Pole/Polish/\n"
    "注意を喚起する [ちゅういをかんきする] /(exp,vs-i) to alert/to get one's attention/"
    "to draw one's attention/\n"
    "捕る [とる] /(v5r,vt) to take/to catch/to capture/(P)/\n"
    "出でる [いでる] /(v1) (hon) to go/to come/\n"
    "チャイルド /(n) child/(P)/\n"
    "ネズミ /(n) (1) (uk) mouse/rat/(n) (2) dark gray/dark grey/slate (color, colour)/(P)/\n"
    "鋤く [すく] /(v5k,vt) to plough/to plow/to hoe/to till/\n";

TEST(EdictEiwa, FormsGoToTheRightHeadword) {
    Imported im(kFormsSample);
    const std::string &s = im.source;
    struct Case {
        const char *form, *base; // base "": not derived
    } cases[] = {
        {"stopped", "stop"}, {"stopping", "stop"}, {"stops", "stop"}, {"stoped", ""},
        {"stabbed", "stab"}, {"stabed", ""}, {"barred", "bar"}, {"bared", ""},
        {"hoped", "hope"}, {"hoping", "hope"}, {"hopped", "hop"}, {"hopping", "hop"},
        {"planned", "plan"}, {"planed", "plane"}, {"planing", "plane"},
        {"gripped", "grip"}, {"griped", "gripe"}, {"griping", "gripe"},
        {"marches", "march"}, {"marched", "march"}, {"marching", "march"},
        {"polishes", "polish"}, {"polished", "polish"},
        {"alerted", "alert"}, {"alerting", "alert"},
        {"took", "take"}, {"taken", "take"}, {"went", "go"}, {"gone", "go"},
        {"children", "child"}, {"mice", "mouse"},
        {"hoeing", "hoe"}, {"hoed", "hoe"}, {"hoing", ""},
    };
    for (const Case &c : cases) {
        // The leading newline and trailing tab anchor the form as a whole D-line field, so hoped
        // cannot match inside another line and hop cannot match as a prefix of hoped.
        const std::string line = std::string("\nD\t") + c.form + "\t";
        const size_t at = s.find(line);
        if (*c.base == '\0') {
            EXPECT_EQ(at, std::string::npos) << c.form << " derived";
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.form << " missing";
        // The base is the rest of that line after the form's tab, up to the next newline.
        EXPECT_EQ(s.substr(at + line.size(), s.find('\n', at + 1) - at - line.size()), c.base) << c.form;
    }
    // The common word first, the proper noun kept beside it.
    const size_t lower = s.find("\nE\tmarch\t"), proper = s.find("\nE\tMarch\t");
    ASSERT_NE(lower, std::string::npos) << s;
    ASSERT_NE(proper, std::string::npos) << s;
    EXPECT_LT(lower, proper);
    EXPECT_NE(s.find("\nE\tpolish\t{pos 2}磨きこむ（みがきこむ）\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\nE\tPolish\t{pos 1}ポーランド人（ポーランドじん）\n"), std::string::npos) << s;
    // The two proper homographs are March beside march and Polish beside polish.
    EXPECT_EQ(im.report.iProperHomographs, 2u);
    // Refusals are counted: stoped, stoping, stabed, stabing and the others.
    EXPECT_GE(im.report.forms.iNotWord, 4u);
    EXPECT_GE(im.report.forms.iOtherWord, 4u); // hoped, hoping, planed, griped...
    // Every derived line is one kept claim, regular or irregular.
    EXPECT_EQ(im.report.iDerived, im.report.forms.iRegular + im.report.forms.iIrregular);
}

TEST(EdictEiwa, FormsFindTheirHeadwordInTheEngine) {
    Imported im(kFormsSample);
    struct Case {
        const char *word;
        LONG result;
        const char *head; // shown entry; "" when the search is not found
    } cases[] = {
        {"stopped", 1, "stop"}, {"took", 1, "take"}, {"children", 1, "child"},
        {"mice", 1, "mouse"}, {"marched", 1, "march"}, {"hoped", 1, "hope"},
        {"hopped", 1, "hop"}, {"griped", 1, "gripe"}, {"alerted", 1, "alert"},
        {"March", 1, "march"}, {"stoped", -2, ""}, {"hoing", -2, ""},
    };
    // A result of -2 is the not-found case here. For those words the only check is that the nearby
    // headword stop is not shown as the match.
    for (const Case &c : cases) {
        EDATA ed;
        std::memset(&ed, 0, sizeof ed);
        ed.nEngSizeFlg = 1;
        std::strcpy(ed.szSrchBuf, c.word);
        EXPECT_EQ(SrchEiwa(&ed, &im.fh), c.result) << c.word;
        if (*c.head) {
            EXPECT_STREQ(ed.szMBuf, c.head) << c.word;
        } else {
            // Only rules out stop being shown; what szMBuf holds after a failed search is not
            // pinned down.
            EXPECT_STRNE(ed.szMBuf, "stop") << c.word;
        }
    }
    // The proper noun is the next entry after the common word.
    EDATA ed;
    std::memset(&ed, 0, sizeof ed);
    ed.nEngSizeFlg = 1;
    std::strcpy(ed.szSrchBuf, "march");
    ASSERT_EQ(SrchEiwa(&ed, &im.fh), 1);
    EXPECT_STREQ(ed.szMBuf, "march");
    // Setting nModeFlg to 2 and searching again with the same EDATA moves to the entry after
    // march, which must be the proper noun March.
    ed.nModeFlg = 2;
    ASSERT_EQ(SrchEiwa(&ed, &im.fh), 1);
    EXPECT_STREQ(ed.szMBuf, "March");
}

} // namespace
