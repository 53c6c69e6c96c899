// The Japanese exports leave the same record for the same request whatever
// the stack held before, and a refused command leaves the record as it was.
#include <functional>

#include <gtest/gtest.h>

#include "kokuwa_fixture.h"
#include "stack_dirt.h"

using kemtest::KokuwaSet;
using kemtest::SameAcrossStacks;

namespace {

// One dictionary set, built on first use and shared by every test in this file.
KokuwaSet &Set() {
    static KokuwaSet set;
    return set;
}

#pragma pack(push, 1)
// Holds a search record and a list page packed with no padding between them, so SameAcrossStacks
// can take the pair as one record for ListKokuWa.
struct JLIST {
    JDATA jd;
    LISTDATA list;
};
#pragma pack(pop)

// A record after a real search (and optionally steps), for the next call.
JDATA After(LONG mode, LONG dic, LONG direct, const char *word, std::vector<LONG> steps = {}) {
    JDATA jd = Set().Request(mode, dic, direct, word);
    Set().Search(jd);
    for (LONG s : steps)
        Set().Step(jd, s);
    return jd;
}

// Wraps SrchKokuWa in the JDATA& form that SameAcrossStacks and ExpectRepeatable call.
LONG Srch(JDATA &jd) { return SrchKokuWa(&jd, &Set().fh); }

struct Case {
    const char *name;
    // This is a builder rather than a record, so each case runs its own searches only when the
    // loop reaches it.
    std::function<JDATA()> start;
    LONG mode;      // the request's nModeFlg
    LONG expected;  // its result
    bool refused;   // the record must stay as it was
};

} // namespace

// Starting from an all-zero record that holds only the word, the search must leave the same record
// however the stack was dirtied, with nothing after the word in szSrchBuf.
TEST(KokuwaRecord, SearchLeavesOnlyTheWideWordInTheSearchBuffer) {
    JDATA jd;
    std::memset(&jd, 0, sizeof jd);
    std::string word = kemtest::Sjis("あい");
    std::memcpy(jd.szSrchBuf, word.data(), word.size());
    JDATA out;
    ASSERT_TRUE(SameAcrossStacks(jd, Srch, &out));
    EXPECT_EQ(std::string(out.szSrchBuf), word);
    EXPECT_TRUE(kemtest::TailIsZero(out.szSrchBuf, sizeof out.szSrchBuf, word.size()));

    // A half-width word with a grave accent: the word ends before it and
    // nothing follows its terminator.
    std::memset(&jd, 0, sizeof jd);
    // The grave accent ends the word, and the two letters come back full width at two bytes each,
    // so the buffer must be zero from byte 4 on.
    std::memcpy(jd.szSrchBuf, "ab`cd", 5);
    ASSERT_TRUE(SameAcrossStacks(jd, Srch, &out));
    EXPECT_EQ(kemtest::Utf8(out.szSrchBuf), "ａｂ");
    EXPECT_TRUE(kemtest::TailIsZero(out.szSrchBuf, sizeof out.szSrchBuf, 4));

    // Building the first list page leaves the search record untouched.
    JLIST both{};
    // out is the searched record, so a FirstDifference of -1 against it shows that building the
    // page changed no byte of it.
    both.jd = out;
    both.list.nModeFlg = KEM_LIST_FIRST;
    both.list.nDispFlg = 1;
    both.list.iMaxLine = 5;
    JLIST listed;
    ASSERT_TRUE(SameAcrossStacks(
        both, [](JLIST &r) { return ListKokuWa(&r.jd, &r.list, &Set().fh); }, &listed));
    EXPECT_EQ(kemtest::FirstDifference(listed.jd, out), -1);
}

TEST(KokuwaRecord, SearchesAndStepsAreRepeatableAndRefusalsChangeNothing) {
    const Case cases[] = {
        {"reading", [] { return Set().Request(0, 0, 0, "がっこう"); }, 0, KEM_OK, false},
        {"reading between headwords", [] { return Set().Request(0, 1, 0, "がくせ"); }, 0,
         KEM_NOT_FOUND, false},
        {"half-width reading", [] { return Set().Request(0, 0, 0, "ｶﾞｯｺｳ"); }, 0, KEM_OK, false},
        {"notation", [] { return Set().Request(0, 0, 0, "学校"); }, 0, KEM_OK, false},
        {"notation with okurigana", [] { return Set().Request(0, 1, 0, "読み込む"); }, 0, KEM_OK, false},
        {"missing notation", [] { return Set().Request(0, 0, 0, "鬱"); }, 0, KEM_NOT_FOUND, false},
        {"reverse reading", [] { return Set().Request(0, 0, 1, "こう"); }, 0, KEM_OK, false},
        {"reverse notation", [] { return Set().Request(0, 1, 1, "校"); }, 0, KEM_OK, false},
        {"notation check", [] { return Set().Request(4, 0, 0, "学科"); }, 4, KEM_OK, false},
        {"notation mode", [] { return Set().Request(6, 0, 0, "学"); }, 6, KEM_OK, false},
        {"next", [] { return After(0, 0, 0, "あい"); }, 2, KEM_OK, false},
        {"previous", [] { return After(0, 0, 0, "わ"); }, 1, KEM_OK, false},
        {"next in reverse", [] { return After(0, 0, 1, "こう"); }, 2, KEM_OK, false},
        {"link to Waei", [] { return After(0, 0, 0, "あい"); }, 3, KEM_OK, false},
        // Refused: the record stays as it was.
        {"previous at the first headword", [] { return After(0, 0, 0, "あい"); }, 1, KEM_NO_PREV, true},
        {"next at the last headword", [] { return After(0, 0, 0, "わ"); }, 2, KEM_NO_NEXT, true},
        {"next after the last notation match", [] { return After(6, 0, 0, "学校"); }, 2,
         KEM_NO_NEXT, true},
        {"previous in a reverse result", [] { return After(0, 0, 1, "こう"); }, 1, KEM_NO_PREV, true},
        {"next in a reverse notation result", [] { return After(0, 0, 1, "高校"); }, 2,
         KEM_NO_NEXT, true},
        {"link without a Waei meaning", [] { return After(6, 0, 0, "校"); }, 3, KEM_NO_LINK, true},
    };
    // Each case starts from its builder's record, with the mode under test written over nModeFlg.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        JDATA start = c.start();
        start.nModeFlg = c.mode;
        // A link needs nDicFlg set to the Waei dictionary; the other modes keep the dictionary the
        // builder chose.
        if (c.mode == KEM_JMODE_LINK)
            start.nDicFlg = KEM_DIC_WAEI;
        // ExpectRepeatable checks the result code and, for refused cases, that the record comes
        // back as it went in.
        kemtest::ExpectRepeatable(start, Srch, c.expected, c.refused);
    }
}

TEST(KokuwaRecord, HistoryReplayIsRepeatable) {
    // The search loads the first こう and each step 2 moves to the next headword, so two steps reach
    // the third.
    JDATA jd = After(0, 0, 0, "こう", {2, 2}); // the third こう
    JDATA replay;
    std::memset(&replay, 0, sizeof replay);
    // Only the history bytes are copied into an otherwise zero record, so the replay has nothing
    // else to go on.
    std::memcpy(replay.aHistory, jd.aHistory, sizeof jd.aHistory);
    replay.nModeFlg = KEM_JMODE_HISTORY;
    JDATA out;
    LONG r = 0;
    ASSERT_TRUE(SameAcrossStacks(replay, Srch, &out, &r));
    EXPECT_EQ(r, KEM_OK);
    // The replay must land on the same headword that the stepped search reached.
    EXPECT_EQ(kemtest::Notation(out), kemtest::Notation(jd));
}

TEST(KokuwaRecord, ListCommandsAreRepeatableAndRefusalsChangeNothing) {
    auto list = [](JLIST &r) { return ListKokuWa(&r.jd, &r.list, &Set().fh); };
    // A first page of three lines, then the commands on it.
    JLIST page{};
    page.jd = After(0, 0, 0, "あい");
    page.list.nModeFlg = KEM_LIST_FIRST;
    page.list.nDispFlg = 1;
    page.list.iMaxLine = 3;
    // The page is built in place once, and each case below starts from a copy of it.
    ASSERT_TRUE(SameAcrossStacks(page, list, &page));
    ASSERT_EQ(page.list.nPageFlg, 1);

    // Lines are numbered from 0, so on a three-line page selection 1 loads an entry while 3 is
    // outside the page; refused page and row moves return their own mode value.
    struct ListCase {
        const char *name;
        LONG mode;
        LONG expected;
        bool refused;
    } const cases[] = {
        {"next page", KEM_LIST_NEXT_PAGE, KEM_OK, false},
        {"next kana row", KEM_LIST_NEXT_ROW, KEM_OK, false},
        {"select a line", 1, KEM_OK, false},
        {"previous page at the start", KEM_LIST_PREV_PAGE, KEM_LIST_PREV_PAGE, true},
        {"previous row at the start", KEM_LIST_PREV_ROW, KEM_LIST_PREV_ROW, true},
        {"line outside the page", 3, KEM_ERROR, true},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy, so a command that succeeds does not move the page the next
        // case starts from.
        JLIST start = page;
        start.list.nModeFlg = c.mode;
        kemtest::ExpectRepeatable(start, list, c.expected, c.refused);
    }

    // A same-word list that would hold one entry is refused as a whole.
    JLIST one{};
    one.jd = After(0, 0, 0, "がっこう");
    one.list.nModeFlg = KEM_LIST_FIRST;
    // nDispFlg 0 asks for a same-word list, and for がっこう that list would hold a single entry.
    one.list.nDispFlg = 0;
    one.list.iMaxLine = 5;
    JLIST out;
    LONG r = 0;
    EXPECT_TRUE(SameAcrossStacks(one, list, &out, &r));
    EXPECT_EQ(r, KEM_LIST_NONE);
    // The refusal returns KEM_LIST_NONE and leaves the search record byte for byte as it was.
    EXPECT_EQ(kemtest::FirstDifference(out.jd, one.jd), -1);
}
