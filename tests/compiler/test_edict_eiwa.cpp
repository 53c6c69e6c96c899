// The English-Japanese importer: gloss tags, regular inflections, and a small
// EDICT text inverted, compiled and searched through the engine.
#include <iconv.h>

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

// Converts between the two named encodings with one iconv call into a buffer of four times the
// input plus 8 bytes, e.g. 10 input bytes get 48 bytes of room, and returns the empty string if
// that call reports an error, so a failed conversion shows up as missing text in the checks.
std::string Conv(const std::string &in, const char *to, const char *from) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 8, '\0');
    // iconv takes a non-const input pointer and only advances it, so the const cast does not let
    // the input string change.
    char *src = const_cast<char *>(in.data());
    size_t left = in.size(), room = out.size();
    char *dst = out.data();
    // iconv advances src and dst and counts down left and room as it converts.
    size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return "";
    // Whatever is still in room was never written, so cutting it off leaves exactly the converted
    // bytes.
    out.resize(out.size() - room);
    return out;
}

// ClassifyGloss takes its class from the first tag list and hands back the text after it. A
// leading sense number such as "(1)" is skipped, and only the first tag counts, so "(adj-na,n)" is
// an adjective. A gloss with no tag, or with an unclosed parenthesis, is Other and comes back
// whole.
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
    };
    // Each check streams the gloss, so a failure names the case that broke.
    for (const Case &c : cases) {
        std::string_view rest;
        EXPECT_EQ(kemedict::ClassifyGloss(c.gloss, &rest), c.cls) << c.gloss;
        EXPECT_EQ(rest, c.rest) << c.gloss;
    }
}

// RegularForms applies spelling rules only, so "taked", "seed" and "reder" are the expected
// output. A consonant before y gives -ies or -ied, while "day" keeps its y. A capitalised word, a
// single letter, a long adjective such as "beautiful" and any Other gloss give no forms.
TEST(EdictEiwa, RegularForms) {
    using V = std::vector<std::string>;
    struct Case {
        const char *word;
        GlossClass cls;
        V forms;
    } cases[] = {
        {"school", GlossClass::Noun, {"schools"}},
        {"box", GlossClass::Noun, {"boxes"}},
        {"church", GlossClass::Noun, {"churches"}},
        {"city", GlossClass::Noun, {"cities"}},
        {"day", GlossClass::Noun, {"days"}},
        {"take", GlossClass::Verb, {"takes", "taking", "taked"}},
        {"see", GlossClass::Verb, {"sees", "seeing", "seed"}},
        {"study", GlossClass::Verb, {"studies", "studying", "studied"}},
        {"walk", GlossClass::Verb, {"walks", "walking", "walked"}},
        {"red", GlossClass::Adjective, {"reder", "redest"}},
        {"large", GlossClass::Adjective, {"larger", "largest"}},
        {"happy", GlossClass::Adjective, {"happier", "happiest"}},
        {"beautiful", GlossClass::Adjective, {}},
        {"School", GlossClass::Noun, {}},
        {"x", GlossClass::Noun, {}},
        {"hello", GlossClass::Other, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kemedict::RegularForms(c.word, c.cls), c.forms) << c.word;
}

// The sample is written in UTF-8 and converted to EUC-JP before import. Its entries mix popular
// (P) markers, several glosses per entry, tags that change partway through an entry, and two
// glosses with parentheses or semicolons. The SourceLines test expects the importer to skip those
// two glosses.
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

// Imports the sample, writes an empty dictionary set into a temporary directory, compiles the
// imported source into it and opens it, so fh is ready for the search exports. The three steps are
// chained with ||, so a failing step stops the later ones and only adds a nonfatal failure
// carrying the error text.
struct Imported {
    kemtest::TempDir dir;
    std::string source;
    kemedict::EiwaReport report;
    // Zero-initialised, so the destructor always passes a defined handle, even when opening never
    // ran.
    KEMFHDL fh{};
    Imported() {
        // The importer writes the inverted source text into source and its line counts into
        // report.
        kemedict::ImportEdictEiwa(Conv(kSample, "EUC-JP", "UTF-8"), source, report);
        kemc::EiwaSource src;
        kemc::EiwaCounts counts;
        std::string error;
        if (!kemc::WriteDicSet(dir.path(), kemc::EmptyDicSet(), kemc::kCurrentStamp, error) ||
            !kemc::CompileEiwa(source, dir.path(), src, counts, error) ||
            OpenKemdic(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << error;
    }
    // Closes the handle opened in the constructor.
    ~Imported() { CloseKemdic(&fh); }
};

// has() looks for the line followed by a newline, so the expected text must run up to the end of a
// line in the imported source.
TEST(EdictEiwa, SourceLines) {
    Imported im;
    const std::string &s = im.source;
    auto has = [&](const std::string &line) { return s.find(line + "\n") != std::string::npos; };
    // The popular first-gloss carrier comes first.
    EXPECT_TRUE(has("E\tschool\t{pos 1}学校（がっこう）{n}学院（がくいん）")) << s;
    // A D line maps a regular form back to its headword.
    EXPECT_TRUE(has("D\tschools\tschool")) << s;
    // "{pos 2}" is expected for the verb, against "{pos 1}" for the noun glosses.
    EXPECT_TRUE(has("E\ttake\t{pos 2}取る（とる）")) << s;
    EXPECT_TRUE(has("D\ttaking\ttake")) << s;
    EXPECT_TRUE(has("I\ttake care\t気をつける（きをつける）")) << s;
    EXPECT_TRUE(has("I\ttake care of\t世話（せわ）")) << s;
    EXPECT_TRUE(has("I\tbe careful\t気をつける（きをつける）")) << s;
    // "help" is a later gloss of an "(n,vs)" entry, and it is still filed as {pos 1}.
    EXPECT_TRUE(has("E\thelp\t{pos 1}世話（せわ）")) << s;
    // Glosses with parentheses or semicolons are not plain words.
    EXPECT_EQ(s.find("fluently"), std::string::npos);
    EXPECT_EQ(s.find("book"), std::string::npos);
    // Eight lines counted and one bad line are the importer's tallies for the sample.
    EXPECT_EQ(im.report.iLines, 8u);
    EXPECT_EQ(im.report.iBadLines, 1u);
    // The two skipped glosses are the "fluently" and "book; volume" ones.
    EXPECT_EQ(im.report.iSkippedGloss, 2u);
}

// Searches the compiled set through SrchEiwa and SrchEijukugo. Each search returns the result code
// together with the matched headword from szMBuf, and hands back the meaning from szIBuf converted
// from CP932 to UTF-8.
TEST(EdictEiwa, InvertedSetIsSearchable) {
    Imported im;
    auto search = [&](const char *word, std::string &meaning) {
        EDATA ed;
        // Zeroing the whole record leaves every field not set below, the mode among them, at 0.
        std::memset(&ed, 0, sizeof ed);
        ed.nEngSizeFlg = 1;
        std::strcpy(ed.szSrchBuf, word);
        LONG r = SrchEiwa(&ed, &im.fh);
        // An empty meaning means the CP932 conversion failed.
        meaning = Conv(ed.szIBuf, "UTF-8", "CP932");
        return std::make_pair(r, std::string(ed.szMBuf));
    };
    std::string meaning;
    EXPECT_EQ(search("school", meaning), std::make_pair(LONG{1}, std::string("school")));
    EXPECT_NE(meaning.find("学校"), std::string::npos) << meaning;
    // "schools" reaches "school" through its D line, and "taking" reaches "take" the same way.
    EXPECT_EQ(search("schools", meaning), std::make_pair(LONG{1}, std::string("school")));
    EXPECT_EQ(search("taking", meaning), std::make_pair(LONG{1}, std::string("take")));

    auto eidBox = std::make_unique<EIDATA>(); // 17 KiB: off the stack
    EIDATA *eid = eidBox.get();
    eid->nEngSizeFlg = 1;
    std::strcpy(eid->szSrchBuf, "take care");
    // The search text is split into its words and the idioms holding all of them are collected
    // into szIdiomBuf.
    EXPECT_EQ(SrchEijukugo(eid, &im.fh), 1);
    std::string text = eid->szIdiomBuf;
    EXPECT_NE(text.find("take care of"), std::string::npos);
    // The trailing CRLF shows that "take care" itself is listed, and not only as the start of
    // "take care of".
    EXPECT_NE(text.find("take care\r\n"), std::string::npos);
}

} // namespace
