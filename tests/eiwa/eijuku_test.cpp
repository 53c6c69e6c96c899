// SrchEijukugo: the AND search over one, two and three words, check mode,
// history mode, the word split and damaged idiom areas.
#include "../engine/test_strings.h"
#include "eiwa_fixture.h"

using namespace kemtest;

namespace {

// The idioms of a result text, one per "◆".
std::vector<std::string> Idioms(const EIDATA &eid) {
    // Collects the idioms of a result: each one runs from just after a two-byte Shift JIS diamond
    // up to the next CRLF, or to the end of the text if no CRLF follows.
    std::vector<std::string> out;
    std::string s = eid.szIdiomBuf;
    const std::string diamond = "\x81\x9F";
    size_t at = 0;
    while ((at = s.find(diamond, at)) != std::string::npos) {
        // Skips the two bytes of the diamond.
        at += 2;
        size_t end = s.find("\r\n", at);
        out.push_back(s.substr(at, end - at));
    }
    return out;
}

using List = std::vector<std::string>;

// An idiom matches when it holds every given word, in any order and in any letter case. Full-width
// blanks separate words like ASCII blanks, only the first three words count, and kana words are
// dropped. -2 means no idiom holds all the words, and -3 means no usable word was left, as with
// "がっこう", "" or blanks only.
TEST(Eijukugo, AndSearchOverOneTwoAndThreeWords) {
    EiwaSet set;
    struct Case {
        const char *words;
        LONG result;
        List idioms;
    } cases[] = {
        {"care", 1, {"care for", "take care", "take care of"}},
        {"take care", 1, {"take care", "take care of"}},
        {"care take", 1, {"take care", "take care of"}},
        {"take care of", 1, {"take care of"}},
        {"take　care　of", 1, {"take care of"}}, // full-width blanks
        {"take care of zoo", 1, {"take care of"}}, // a fourth word is ignored
        {"look after", 1, {"look after"}},
        {"after look", 1, {"look after"}},
        {"Look After", 1, {"look after"}},
        {"がっこう after", 1, {"after school", "look after"}}, // kana word dropped
        {"school care", -2, {}},
        {"zebra", -2, {}},
        {"123", -2, {}},
        {"がっこう", -3, {}},
        {"", -3, {}},
        {"   ", -3, {}},
    };
    for (const Case &c : cases) {
        // Mode 0 is the plain search.
        EIDATA eid = set.Idiom(0, c.words);
        EXPECT_EQ(SrchEijukugo(&eid, &set.fh), c.result) << c.words;
        // The idiom list is checked only on success, since the buffer is not compared on failure.
        if (c.result == 1) {
            EXPECT_EQ(Idioms(eid), c.idioms) << c.words;
        }
    }
}

// A result is the diamond, the idiom and a CRLF, then a full-width blank and the meaning. With the
// width flag 0 the idiom is shown in full-width letters.
TEST(Eijukugo, ResultTextLayout) {
    EiwaSet set;
    EIDATA eid = set.Idiom(0, "look after");
    ASSERT_EQ(SrchEijukugo(&eid, &set.fh), 1);
    EXPECT_EQ(Hex(eid.szIdiomBuf),
              Hex(Sj({0x819F}) + "look after\r\n" + Sj({0x8140}) + ToSj("世話をする")));
    EIDATA wide = set.Idiom(0, "look after", 0);
    ASSERT_EQ(SrchEijukugo(&wide, &set.fh), 1);
    EXPECT_EQ(Hex(wide.szIdiomBuf),
              Hex(Sj({0x819F}) + ToSj("ｌｏｏｋ　ａｆｔｅｒ") + "\r\n" + Sj({0x8140}) + ToSj("世話をする")));
    // The history is left as the value 3 followed by the query in narrow letters, even when the
    // result is wide.
    EXPECT_EQ(wide.aHistory[0], 3);
    EXPECT_STREQ(reinterpret_cast<char *>(wide.aHistory + 1), "look after");
}

// Mode 1 only checks whether the search would succeed: the result buffer and the history stay as
// they were. Mode 2 reruns the query stored in the history and gives the same text. A stored query
// that matches nothing gives -4, and a mode outside 0 to 2 gives -1.
TEST(Eijukugo, CheckAndHistoryModes) {
    EiwaSet set;
    EIDATA check = set.Idiom(1, "take care");
    // A known string in the buffer shows whether check mode writes to it.
    std::strcpy(check.szIdiomBuf, "untouched");
    EXPECT_EQ(SrchEijukugo(&check, &set.fh), 1);
    EXPECT_STREQ(check.szIdiomBuf, "untouched");
    EXPECT_EQ(check.aHistory[0], 0);
    check = set.Idiom(1, "school care");
    EXPECT_EQ(SrchEijukugo(&check, &set.fh), -2);

    EIDATA first = set.Idiom(0, "take care");
    ASSERT_EQ(SrchEijukugo(&first, &set.fh), 1);
    EIDATA again = set.Idiom(2, "");
    // Replaying needs only the history taken from the first search, since the query text is empty.
    std::memcpy(again.aHistory, first.aHistory, sizeof first.aHistory);
    ASSERT_EQ(SrchEijukugo(&again, &set.fh), 1);
    EXPECT_STREQ(again.szIdiomBuf, first.szIdiomBuf);

    EIDATA gone = set.Idiom(2, "");
    gone.aHistory[0] = 3;
    // A history with the same layout as a real one, holding a query that matches no idiom.
    std::strcpy(reinterpret_cast<char *>(gone.aHistory + 1), "school care");
    EXPECT_EQ(SrchEijukugo(&gone, &set.fh), -4);

    for (LONG mode : {-1, 3}) {
        EIDATA bad = set.Idiom(mode, "care");
        EXPECT_EQ(SrchEijukugo(&bad, &set.fh), -1) << mode;
    }
}

// T411TangoCut turns the search text into up to three words in dictionary code, where a is 0x10.
// In the expected result, a to s (19 codes) form word one, t is not kept, u, v and w form word
// two, x becomes word three, and y is a fourth word, so it is dropped. Blank input gives -1.
TEST(Eijukugo, LongWordsAreSplitAtNineteenCodes) {
    EIDATA eid;
    std::memset(&eid, 0, sizeof eid);
    std::strcpy(eid.szSrchBuf, "abcdefghijklmnopqrstuvw x y");
    EIJUKUSRCH eis;
    ASSERT_EQ(T411TangoCut(&eid, &eis), 1);
    std::string first(eis.szTango1Buf);
    ASSERT_EQ(first.size(), 19u);
    EXPECT_EQ(static_cast<unsigned char>(first[0]), 0x10);   // a
    EXPECT_EQ(static_cast<unsigned char>(first[18]), 0x10 + 18); // s
    EXPECT_EQ(Hex(eis.szTango2Buf), Hex(Dc({0x10 + 20, 0x10 + 21, 0x10 + 22}))); // uvw
    EXPECT_EQ(Hex(eis.szTango3Buf), Hex(Dc({0x10 + 23}))); // x; y is a fourth word
    std::strcpy(eid.szSrchBuf, "  ");
    EXPECT_EQ(T411TangoCut(&eid, &eis), -1);
}

// 300 idioms share two words: the first 255 by record come back, across
// the 255-entry reading window of the lists.
TEST(Eijukugo, ResultIsCutAtTheFirst255) {
    std::string source;
    std::vector<std::string> all;
    // Tags run from aaa upwards in base 26; the last, i = 299, is a, 299/26%26 = 11 (l) and 299%26
    // = 13 (n), giving "aln", so tag order and line order agree.
    for (int i = 0; i < 300; ++i) {
        std::string tag = {static_cast<char>('a' + i / 26 / 26), static_cast<char>('a' + i / 26 % 26),
                           static_cast<char>('a' + i % 26)};
        all.push_back("alpha beta q" + tag);
        source += "I\talpha beta q" + tag + "\tx\n";
    }
    // "beta gamma" gives beta one more idiom than alpha, so the two words' lists differ in length.
    source += "I\tbeta gamma\tx\nE\tword\tx\n";
    EiwaSet set(source);
    // The words are given in the reverse of their order in the idioms.
    EIDATA eid = set.Idiom(0, "beta alpha");
    ASSERT_EQ(SrchEijukugo(&eid, &set.fh), 1);
    std::vector<std::string> got = Idioms(eid);
    ASSERT_EQ(got.size(), 255u);
    EXPECT_EQ(got.front(), all.front());
    // The last idiom kept is the 255th in record order, index 254.
    EXPECT_EQ(got.back(), all[254]);
}

// Each case patches the compiled idiom word area before the set is opened. SrchEijukugo must then
// refuse with -1, while the plain English search still finds "apple".
TEST(Eijukugo, DamagedIdiomAreasGiveReadErrors) {
    struct Case {
        const char *what;
        std::function<void(kemc::AreaMap &)> damage;
        const char *words;
    } cases[] = {
        {"list longer than its area",
         [](kemc::AreaMap &a) {
             // An idiom word record is a length byte, the word codes, two count bytes, then an
             // offset into Ekan, as the hand-built area in the compiler test shows.
             kemc::Bytes &e = a[AREA_EE3];
             // First record: its count sits after the length byte and word.
             size_t w = e[0];
             e[1 + w] = 0x7F;
         },
         "after"},
        {"idiom offset outside Ekan",
         [](kemc::AreaMap &a) {
             kemc::Bytes &e = a[AREA_EE3];
             size_t w = e[0];
             // Two bytes past the count is the first byte of the offset, so 0x7E pushes it beyond
             // Ekan.
             e[1 + w + 2] = 0x7E;
         },
         "a"}, // the first word record is "a"
        {"word length out of range",
         [](kemc::AreaMap &a) { a[AREA_EE3][0] = 0; }, "after"},
    };
    for (const Case &c : cases) {
        // The damage function receives the area map, so a case can change any byte of an area.
        EiwaSet set(kEiwaSource, c.damage);
        EIDATA eid = set.Idiom(0, c.words);
        EXPECT_EQ(SrchEijukugo(&eid, &set.fh), -1) << c.what;
        // The English-Japanese search turns a failed check into "none".
        EDATA ed = set.Request(0, 0, "apple");
        EXPECT_EQ(set.Search(ed), 1) << c.what;
    }
}

} // namespace
