// The option dictionary exports leave the same record for the same request
// whatever the stack held before, and a refused command leaves the record
// as it was.
#include "stack_dirt.h"
#include "option_fixture.h"

using kemtest::FirstDifference;
using kemtest::SameAcrossStacks;
using opttest::OptionTest;
using opttest::Sj;

namespace {

#pragma pack(push, 1)
// Packs an ODATA and its LISTDATA with no padding between them, so the pair travels as one value
// through SameAcrossStacks and FirstDifference, while ListOption still gets a pointer to each
// member.
struct OLIST {
    ODATA od;
    LISTDATA list;
};
#pragma pack(pop)

} // namespace

TEST_F(OptionTest, RecordsAreRepeatableAndRefusalsChangeNothing) {
    BuildUsr("u.usr", {"あい＠一", "あいて＠二", "いぬ＠三"});
    Open({"u.usr"});
    KEMFHDL *fh = &fh_;
    // Adapts SrchOption to the one-argument form the helpers call, capturing the handle pointer
    // rather than the fixture.
    auto srch = [fh](ODATA &od) { return SrchOption(&od, fh); };
    // Zeroes the whole record first, so unused bytes cannot make two otherwise equal records
    // differ. The copy stops one byte short of the buffer, so a long word is cut and a terminating
    // zero always remains.
    auto request = [](const char *word, LONG dir, LONG mode) {
        ODATA od;
        std::memset(&od, 0, sizeof od);
        od.nOptionNo = 1;
        od.nDirectFlg = dir;
        od.nModeFlg = mode;
        std::string s = Sj(word);
        std::memcpy(od.szSrchBuf, s.data(), std::min(s.size(), sizeof od.szSrchBuf - 1));
        return od;
    };
    // Searches with mode 0, then applies each mode in steps to the same record in order. The
    // record it returns is already positioned for the next command; with no steps it is just the
    // search result.
    auto after = [&](const char *word, LONG dir, std::vector<LONG> steps) {
        ODATA od = request(word, dir, 0);
        SrchOption(&od, fh);
        for (LONG s : steps) {
            od.nModeFlg = s;
            SrchOption(&od, fh);
        }
        return od;
    };

    // The search buffer holds the widened word and zeros after it.
    ODATA out;
    LONG r = 0;
    ASSERT_TRUE(SameAcrossStacks(request("ｱｲ", 0, 0), srch, &out, &r));
    EXPECT_EQ(r, KEM_OK);
    EXPECT_TRUE(kemtest::TailIsZero(out.szSrchBuf, sizeof out.szSrchBuf,
                                    std::strlen(out.szSrchBuf)));

    // refused is passed to ExpectRepeatable for the cases whose command is expected to fail and
    // leave the record unchanged: a previous step at the first entry or a next step at the last.
    struct Case {
        const char *name;
        ODATA start;
        LONG mode;
        LONG expected;
        bool refused;
    } const cases[] = {
        {"reading", request("あい", 0, 0), KEM_MODE_SEARCH, KEM_OK, false},
        {"reading between headwords", request("あう", 0, 0), KEM_MODE_SEARCH, KEM_NOT_FOUND,
         false},
        {"reverse without a reverse index", request("い", 1, 0), KEM_MODE_SEARCH, KEM_ERROR,
         false},
        {"next", after("あい", 0, {}), KEM_MODE_NEXT, KEM_OK, false},
        {"previous", after("いぬ", 0, {}), KEM_MODE_PREV, KEM_OK, false},
        {"previous at the first entry", after("あい", 0, {}), KEM_MODE_PREV, KEM_NO_PREV, true},
        {"next at the last entry", after("いぬ", 0, {}), KEM_MODE_NEXT, KEM_NO_NEXT, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // cases is const, so each start is copied before its mode is set.
        ODATA start = c.start;
        start.nModeFlg = c.mode;
        kemtest::ExpectRepeatable(start, srch, c.expected, c.refused);
    }

    // Lists: a first page, paging, a refused command.
    auto list = [fh](OLIST &l) { return ListOption(&l.od, &l.list, fh); };
    OLIST page{};
    page.od = after("あい", 0, {});
    page.list.nModeFlg = KEM_LIST_FIRST;
    page.list.nDispFlg = 1;
    page.list.iMaxLine = 2;
    // page is both input and output here: from now on it holds the first-page state that every
    // mode below starts from.
    ASSERT_TRUE(SameAcrossStacks(page, list, &page, &r));
    ASSERT_EQ(r, KEM_OK);
    const LONG kModes[] = {KEM_LIST_NEXT_PAGE, KEM_LIST_PREV_PAGE, 1};
    for (LONG mode : kModes) {
        SCOPED_TRACE(mode);
        OLIST start = page;
        start.list.nModeFlg = mode;
        OLIST lout;
        EXPECT_TRUE(SameAcrossStacks(start, list, &lout, &r));
        // Only the previous-page command from the first page is refused, and it returns
        // KEM_LIST_PREV_PAGE as its code; the other two give KEM_OK.
        EXPECT_EQ(r, mode == KEM_LIST_PREV_PAGE ? LONG{KEM_LIST_PREV_PAGE} : LONG{KEM_OK});
        if (mode == KEM_LIST_PREV_PAGE) {
            // -1 means no byte differs: the refused command left both records exactly as given.
            EXPECT_EQ(FirstDifference(lout, start), -1);
        }
    }
}
