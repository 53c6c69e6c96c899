// SrchEiwa: search in both directions with every result code, the
// derived-form fall-back, stepping, history and hostile search words.
#include "eiwa_fixture.h"

using namespace kemtest;

namespace {

std::string Head(const EDATA &ed) { return ed.szMBuf; }

// 1 is a hit, and a derived form such as took or schools lands on its base headword. -2 shows the
// headword after the gap, so the prefix tak shows take. -3 and -4 leave apple shown. zebras misses
// because its base is not a headword.
TEST(EiwaSearch, ForwardResults) {
    EiwaSet set;
    struct Case {
        const char *word;
        LONG result;
        const char *shown;
    } cases[] = {
        {"apple", 1, "apple"},
        {"APPLE", 1, "apple"},
        {"Apple", 1, "apple"},
        {"station", 1, "station"},
        {"banana", -2, "care"},      // between apple and care
        {"tak", -2, "take"},         // a prefix is not a match
        {"zzz", -3, "apple"},        // after the last headword
        {"123", -4, "apple"},        // no letter
        {"!!!", -4, "apple"},        // symbols only
        {"", -4, "apple"},
        {"がっこう", -4, "apple"},   // no Latin letter at all
        {"schools", 1, "school"},    // derived form
        {"took", 1, "take"},
        {"TAKEN", 1, "take"},
        {"apples", 1, "apple"},
        {"zebras", -2, "zoo"},       // its base is not a headword: not listed
    };
    for (const Case &c : cases) {
        EDATA ed = set.Request(0, 0, c.word);
        EXPECT_EQ(set.Search(ed), c.result) << c.word;
        EXPECT_EQ(Head(ed), c.shown) << c.word;
    }
}

// Only letters are compared, so co-op and coop reach the same record, and the stepping order lists
// coop first. Of the three school entries the first is shown, and its meaning contains 学校.
TEST(EiwaSearch, LettersOnlyDecideAndTheFirstEqualEntryIsShown) {
    EiwaSet set;
    EDATA a = set.Request(0, 0, "co-op");
    EDATA b = set.Request(0, 0, "coop");
    ASSERT_EQ(set.Search(a), 1);
    ASSERT_EQ(set.Search(b), 1);
    EXPECT_EQ(a.lPresent, b.lPresent);
    EDATA s = set.Request(0, 0, "school");
    ASSERT_EQ(set.Search(s), 1);
    EXPECT_NE(std::string(s.szIBuf).find(ToSj("学校")), std::string::npos);
}

// The search writes the full-width form back into szSrchBuf. A buffer of 'a' with no NUL is cut to
// fifty characters, written back as 100 bytes. Those fall before apple and give -2.
TEST(EiwaSearch, SearchWordIsWidenedAndCutAtFiftyCharacters) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "abc");
    set.Search(ed);
    EXPECT_EQ(std::string(ed.szSrchBuf), ToSj("ａｂｃ"));

    // 101 bytes with no terminator inside the buffer.
    EDATA big = set.Request(0, 0, "");
    std::memset(big.szSrchBuf, 'a', sizeof big.szSrchBuf);
    EXPECT_EQ(set.Search(big), -2);
    EXPECT_EQ(std::strlen(big.szSrchBuf), 100u);
    EXPECT_EQ(Head(big), "apple");
}

// 46 full-width letters would need 93 bytes: the headword is cut to whole
// characters within szMBuf, and the history record holds it.
TEST(EiwaSearch, LongestHeadwordFitsItsBuffer) {
    // At width 0, 46 letters need 92 bytes plus a NUL, so the headword is cut to 45 characters (90
    // bytes), and aHistory from byte 1 holds the same 90. Width 1 keeps all 46 single bytes.
    const std::string head(46, 'q');
    EiwaSet set("E\t" + head + "\tx\n");
    EDATA wide = set.Request(0, 0, head, 0);
    ASSERT_EQ(set.Search(wide), 1);
    EXPECT_EQ(std::strlen(wide.szMBuf), 90u);
    EXPECT_EQ(std::strlen(reinterpret_cast<char *>(wide.aHistory + 1)), 90u);
    EDATA narrow = set.Request(0, 0, head, 1);
    ASSERT_EQ(set.Search(narrow), 1);
    EXPECT_EQ(std::string(narrow.szMBuf), head);
}

TEST(EiwaSearch, PageFlagsAndIdiomFlag) {
    EiwaSet set;
    struct Case {
        const char *word;
        LONG page;
        LONG idiom;
    } cases[] = {
        {"apple", 1, 0}, {"care", 3, 1}, {"zoo", 2, 0}, {"take", 3, 1}, {"nation", 3, 0},
    };
    for (const Case &c : cases) {
        EDATA ed = set.Request(0, 0, c.word);
        ASSERT_EQ(set.Search(ed), 1) << c.word;
        EXPECT_EQ(ed.nPageFlg, c.page) << c.word;
        EXPECT_EQ(ed.nEijukugoFlg, c.idiom) << c.word;
    }
}

// PREV from the first headword gives -5. NEXT passes every record, including the three school
// homographs, then gives -6 past zoo with zoo still shown. A PREV after that still works from zoo.
TEST(EiwaSearch, ForwardStepsThroughTheDictionary) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "apple");
    ASSERT_EQ(set.Search(ed), 1);
    ed.nModeFlg = KEM_MODE_PREV;
    EXPECT_EQ(set.Search(ed), -5);
    const char *order[] = {"care", "coop", "co-op", "nation", "school", "school",
                           "school", "station", "take", "zoo"};
    ed.nModeFlg = KEM_MODE_NEXT;
    for (const char *w : order) {
        ASSERT_EQ(set.Search(ed), 1);
        EXPECT_EQ(Head(ed), w);
    }
    EXPECT_EQ(set.Search(ed), -6);
    EXPECT_EQ(Head(ed), "zoo");
    ed.nModeFlg = KEM_MODE_PREV;
    ASSERT_EQ(set.Search(ed), 1);
    EXPECT_EQ(Head(ed), "take");
    EXPECT_EQ(ed.nPageFlg, 3);
}

// A reverse search matches endings: nation and station both end in tion. Here page flag 1 marks
// the first of the run and 2 the last, unlike the forward flags. At the first, lPresent equals
// lTopEiwa.
TEST(EiwaSearch, ReverseFindsEndingsAndStepsWithinThem) {
    EiwaSet set;
    EDATA ed = set.Request(0, 1, "tion");
    ASSERT_EQ(set.Search(ed), 1);
    EXPECT_EQ(Head(ed), "nation");
    EXPECT_EQ(ed.lPresent, ed.lTopEiwa);
    EXPECT_EQ(ed.nPageFlg, 1);
    ed.nModeFlg = KEM_MODE_PREV;
    EXPECT_EQ(set.Search(ed), -5);
    ed.nModeFlg = KEM_MODE_NEXT;
    ASSERT_EQ(set.Search(ed), 1);
    EXPECT_EQ(Head(ed), "station");
    EXPECT_EQ(ed.nPageFlg, 2);
    EXPECT_EQ(set.Search(ed), -6);
    ed.nModeFlg = KEM_MODE_PREV;
    ASSERT_EQ(set.Search(ed), 1);
    EXPECT_EQ(Head(ed), "nation");
}

TEST(EiwaSearch, ReverseMissesLoadNothing) {
    EiwaSet set;
    struct Case {
        const char *word;
        LONG result;
    } cases[] = {{"xyz", -2}, {"123", -4}, {"", -4}, {"ion", 1}, {"ool", 1}};
    for (const Case &c : cases) {
        EDATA ed = set.Request(0, 1, c.word);
        std::strcpy(ed.szMBuf, "before");
        EXPECT_EQ(set.Search(ed), c.result) << c.word;
        if (c.result != 1) {
            EXPECT_STREQ(ed.szMBuf, "before") << c.word;
            EXPECT_EQ(ed.aHistory[0], 0) << c.word;
        }
    }
}

// Mode 3 replays a history record. aHistory[0] holds 2, the headword starts at byte 1, and the
// entry offset is stored little-endian from byte 252. Reopening therefore lands on the second
// school, not the first, and comes back with direction 0 although 1 was asked.
TEST(EiwaSearch, HistoryReopensTheRecordedHomograph) {
    EiwaSet set;
    EDATA ed = set.Request(0, 0, "school");
    ASSERT_EQ(set.Search(ed), 1);
    ed.nModeFlg = KEM_MODE_NEXT;
    ASSERT_EQ(set.Search(ed), 1); // the second "school"
    const LONG second = ed.lPresent;
    ASSERT_EQ(ed.aHistory[0], 2);
    EXPECT_STREQ(reinterpret_cast<char *>(ed.aHistory + 1), "school");
    const LONG stored = ed.aHistory[252] | (ed.aHistory[253] << 8) | (ed.aHistory[254] << 16);
    EXPECT_EQ(stored, second);

    EDATA again = set.Request(3, 1, "");
    std::memcpy(again.aHistory, ed.aHistory, sizeof ed.aHistory);
    ASSERT_EQ(set.Search(again), 1);
    EXPECT_EQ(again.lPresent, second);
    EXPECT_EQ(again.nDirectFlg, 0);
    EXPECT_STREQ(again.szIBuf, ed.szIBuf);

    // A reverse hit records the entry, not the slot.
    EDATA rev = set.Request(0, 1, "tion");
    ASSERT_EQ(set.Search(rev), 1);
    EDATA fwd = set.Request(0, 0, "nation");
    ASSERT_EQ(set.Search(fwd), 1);
    EXPECT_EQ(std::memcmp(rev.aHistory, fwd.aHistory, sizeof rev.aHistory), 0);
}

// Each record is refused with -7: zebra is not a headword, offset 1 does not hold school, and
// 0x7FFFFFFF lies past the area. The offset is written as four little-endian bytes from byte 252.
TEST(EiwaSearch, HistoryThatNoLongerFitsIsRefused) {
    EiwaSet set;
    struct Case {
        const char *head;
        LONG offset;
    } cases[] = {{"zebra", 0}, {"school", 1}, {"apple", 0x7FFFFFFF}};
    for (const Case &c : cases) {
        EDATA ed = set.Request(3, 0, "");
        ed.aHistory[0] = 2;
        std::strcpy(reinterpret_cast<char *>(ed.aHistory + 1), c.head);
        for (int i = 0; i < 4; ++i)
            ed.aHistory[252 + i] = static_cast<BYTE>((static_cast<uint32_t>(c.offset) >> (8 * i)) & 0xFF);
        EXPECT_EQ(set.Search(ed), -7) << c.head;
    }
    // A headword without a terminator inside the record is bounded.
    EDATA ed = set.Request(3, 0, "");
    // With 'a' in every byte the headword has no NUL, and the search must stay within aHistory.
    std::memset(ed.aHistory, 'a', sizeof ed.aHistory);
    EXPECT_EQ(set.Search(ed), -7);
}

TEST(EiwaSearch, InvalidRequestsAreRejected) {
    EiwaSet set;
    for (LONG mode : {-1, 4, 99}) {
        EDATA ed = set.Request(mode, 0, "apple");
        EXPECT_EQ(set.Search(ed), -1) << mode;
    }
    EDATA ed = set.Request(0, 2, "apple");
    EXPECT_EQ(set.Search(ed), -1);
    EXPECT_EQ(SrchEiwa(nullptr, &set.fh), -1);
}

// Damaged headword data: every operation ends with -1, never past the area.
TEST(EiwaSearch, CorruptEntryRecordsGiveReadErrors) {
    // Each record holds the headword length at byte 0 and a big-endian body length in bytes 1 and
    // 2. Byte 1 set to 0x7F claims a body past the area. Lengths 0 and 47 lie outside 1-46.
    // Cutting four bytes drops the end marker, so zzz scans off the data. Bytes of 0x7E in
    // AREA_EGM3 point a reverse slot past the data.
    struct Case {
        const char *what;
        std::function<void(kemc::AreaMap &)> damage;
        const char *word;
    } cases[] = {
        {"body length past the area",
         [](kemc::AreaMap &a) { a[AREA_EEIG][1] = 0x7F; }, "apple"},
        {"headword length over 46",
         [](kemc::AreaMap &a) { a[AREA_EEIG][0] = 47; }, "apple"},
        {"headword length 0", [](kemc::AreaMap &a) { a[AREA_EEIG][0] = 0; }, "apple"},
        {"no end marker and a cut area",
         [](kemc::AreaMap &a) { a[AREA_EEIG].resize(a[AREA_EEIG].size() - 4); }, "zzz"},
        {"reverse slot past the data",
         [](kemc::AreaMap &a) {
             for (int i = 0; i < 3; ++i)
                 a[AREA_EGM3][static_cast<size_t>(i)] = 0x7E;
         },
         "le"},
    };
    for (const Case &c : cases) {
        EiwaSet set(kEiwaSource, c.damage);
        EDATA ed = set.Request(0, std::string(c.word) == "le" ? 1 : 0, c.word);
        EXPECT_EQ(set.Search(ed), -1) << c.what;
    }
}

TEST(EiwaSearch, CorruptTrailerStopsTheStepBack) {
    // The trailer of the first record claims a length that leads elsewhere.
    EiwaSet set(kEiwaSource, [](kemc::AreaMap &a) {
        kemc::Bytes &e = a[AREA_EEIG];
        // The first record ends after 3 header bytes, the headword and the body, and its trailer
        // sits there.
        size_t end = 3 + e[0] + ((e[1] << 8) | e[2]);
        // The trailer now claims length 7, so stepping back from care lands inside a record
        // instead of at the start of the first one, and the search must end in -1.
        e[end] = 0;
        e[end + 1] = 7;
    });
    EDATA ed = set.Request(0, 0, "care");
    EXPECT_EQ(set.Search(ed), -1);
}

} // namespace
