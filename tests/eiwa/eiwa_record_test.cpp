// The English exports leave the same record for the same request whatever
// the stack held before, and a refused command leaves the record as it was.
#include <gtest/gtest.h>

#include "stack_dirt.h"
#include "eiwa_fixture.h"

using kemtest::EiwaSet;
using kemtest::FirstDifference;
using kemtest::SameAcrossStacks;

namespace {

// A single set built on first use is shared by every test in this file, so each test sees the same
// compiled dictionary.
EiwaSet &Set() {
    static EiwaSet set;
    return set;
}

// Adapts SrchEiwa to the record-taking callable that SameAcrossStacks and ExpectRepeatable call.
LONG Srch(EDATA &ed) { return SrchEiwa(&ed, &Set().fh); }

#pragma pack(push, 1)
// With pack(1) there are no padding bytes between or inside the pair, and padding could hold
// whatever the stack held, so the whole record compares byte for byte.
struct ELIST {
    EDATA ed;
    LISTDATA list;
};
#pragma pack(pop)

LONG List(ELIST &r) { return ListEiwa(&r.ed, &r.list, &Set().fh); }

// Runs a first search and then each step as a new mode on the same record, ignoring the result
// codes. Mode 2 steps to the next entry and 1 to the previous, so {2, 2} ends on the third
// "school" entry.
EDATA After(LONG direct, const char *word, std::vector<LONG> steps = {}) {
    EDATA ed = Set().Request(0, direct, word);
    Set().Search(ed);
    for (LONG s : steps) {
        ed.nModeFlg = s;
        Set().Search(ed);
    }
    return ed;
}

} // namespace

// "tion" misses forward but matches as an ending in reverse. Either way the search buffer ends up
// holding only the full-width form, 8 bytes in Shift JIS, with every byte after those zero, so
// nothing of the narrow input remains.
TEST(EiwaRecord, SearchesLeaveOnlyTheWideWordInTheSearchBuffer) {
    for (LONG direct : {0, 1}) {
        SCOPED_TRACE(direct);
        EDATA ed = Set().Request(0, direct, "tion");
        EDATA out;
        LONG r = 0;
        ASSERT_TRUE(SameAcrossStacks(ed, Srch, &out, &r));
        EXPECT_EQ(r, direct == 0 ? KEM_NOT_FOUND : KEM_OK);
        EXPECT_EQ(kemtest::ToUtf8(out.szSrchBuf), "ｔｉｏｎ");
        EXPECT_TRUE(kemtest::TailIsZero(out.szSrchBuf, sizeof out.szSrchBuf, 8));
    }
}

// ExpectRepeatable checks the expected code for each case. For refused cases it also checks that
// the record is unchanged, as the refused flag marks.
TEST(EiwaRecord, SearchesAndStepsAreRepeatableAndRefusalsChangeNothing) {
    struct Case {
        const char *name;
        EDATA start;
        LONG mode;
        LONG expected;
        bool refused;
    } const cases[] = {
        {"forward", Set().Request(0, 0, "school"), 0, KEM_OK, false},
        {"derived form", Set().Request(0, 0, "took"), 0, KEM_OK, false},
        {"between headwords", Set().Request(0, 0, "cat"), 0, KEM_NOT_FOUND, false},
        {"after the last", Set().Request(0, 0, "zzz"), 0, KEM_AFTER_LAST, false},
        {"no letter", Set().Request(0, 0, "123"), 0, KEM_NO_WORD, false},
        {"reverse", Set().Request(0, 1, "tion"), 0, KEM_OK, false},
        {"reverse miss", Set().Request(0, 1, "xyz"), 0, KEM_NOT_FOUND, false},
        {"next", After(0, "apple"), 2, KEM_OK, false},
        {"previous", After(0, "zoo"), 1, KEM_OK, false},
        {"next in reverse", After(1, "tion"), 2, KEM_OK, false},
        // Refused: the record stays as it was.
        {"previous at the first entry", After(0, "apple"), 1, KEM_NO_PREV, true},
        {"next at the last entry", After(0, "zoo"), 2, KEM_NO_NEXT, true},
        {"previous at the first reverse match", After(1, "tion"), 1, KEM_NO_PREV, true},
        {"next after the last reverse match", After(1, "tion", {2}), 2, KEM_NO_NEXT, true},
        {"unknown mode", After(0, "care"), 9, KEM_ERROR, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Copies the constant start record so that the mode can be set for this case.
        EDATA start = c.start;
        start.nModeFlg = c.mode;
        kemtest::ExpectRepeatable(start, Srch, c.expected, c.refused);
    }
}

// The replay record is zero except for the copied history, so the history alone must bring the
// search back to the third "school" entry.
TEST(EiwaRecord, HistoryAndIdiomRequestsAreRepeatable) {
    EDATA third = After(0, "school", {2, 2});
    EDATA replay;
    std::memset(&replay, 0, sizeof replay);
    std::memcpy(replay.aHistory, third.aHistory, sizeof third.aHistory);
    replay.nModeFlg = KEM_MODE_HISTORY;
    EDATA out;
    LONG r = 0;
    ASSERT_TRUE(SameAcrossStacks(replay, Srch, &out, &r));
    EXPECT_EQ(r, KEM_OK);
    EXPECT_EQ(out.lPresent, third.lPresent);

    EIDATA eid = Set().Idiom(KEM_IMODE_SEARCH, "take care");
    EIDATA idioms;
    ASSERT_TRUE(SameAcrossStacks(
        eid, [](EIDATA &e) { return SrchEijukugo(&e, &Set().fh); }, &idioms, &r));
    EXPECT_EQ(r, KEM_OK);
    EXPECT_NE(std::string(idioms.szIdiomBuf).find("take care of"), std::string::npos);
}

// Builds a two-line homograph page and writes it back into page. The refusal cases return the same
// value as the mode constant they were given. Mode 1 selects line index 1, and mode 2 names index
// 2, which is past a two-line page, so it gives KEM_ERROR.
TEST(EiwaRecord, ListCommandsAreRepeatableAndRefusalsChangeNothing) {
    ELIST page{};
    page.ed = After(0, "school");
    page.list.nModeFlg = KEM_LIST_FIRST;
    page.list.nDispFlg = 0;
    page.list.iMaxLine = 2;
    LONG r = 0;
    ASSERT_TRUE(SameAcrossStacks(page, List, &page, &r));
    ASSERT_EQ(r, KEM_OK);
    // Building the page leaves the search record as it was.
    EXPECT_EQ(FirstDifference(page.ed, After(0, "school")), -1);

    struct Case {
        const char *name;
        LONG mode;
        LONG expected;
        bool refused;
    } const cases[] = {
        {"next page", KEM_LIST_NEXT_PAGE, KEM_OK, false},
        {"select a line", 1, KEM_OK, false},
        {"previous page at the start", KEM_LIST_PREV_PAGE, KEM_LIST_PREV_PAGE, true},
        {"initial jump in a homograph list", KEM_LIST_NEXT_ROW, KEM_LIST_NEXT_ROW, true},
        {"line outside the page", 2, KEM_ERROR, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a copy of the built page, so one case's changes cannot reach the
        // next.
        ELIST start = page;
        start.list.nModeFlg = c.mode;
        kemtest::ExpectRepeatable(start, List, c.expected, c.refused);
    }

    // A headword list in reverse pages through the matches.
    ELIST rev{};
    // A reverse search followed by a headword list (display flag 1) must leave the search record
    // byte for byte as it was.
    rev.ed = After(1, "tion");
    rev.list.nModeFlg = KEM_LIST_FIRST;
    rev.list.nDispFlg = 1;
    rev.list.iMaxLine = 5;
    ELIST out;
    EXPECT_TRUE(SameAcrossStacks(rev, List, &out, &r));
    EXPECT_EQ(r, KEM_OK);
    EXPECT_EQ(FirstDifference(out.ed, rev.ed), -1);
}
