// Decoding of Kokugo and Waei meaning texts, on meaning records written
// byte by byte here.
#include <cstring>

#include <gtest/gtest.h>

#include "fixture.h"
#include "t1kokugo.h"
#include "test_strings.h"

using kemtest::TempDir;

namespace {

// kemdic01 and kemdic06 each holding one record: the text given.
struct MeaningFiles {
    // Owns the temporary directory both meaning files are written to, and fh holds the handles
    // that both Open calls fill and the destructor closes.
    TempDir dir;
    KEMFHDL fh{};
    MeaningFiles(const std::string &kokugo, const std::string &waei) {
        // A Kokugo record is one length byte followed by the text, so a text longer than 255 bytes
        // would wrap in the cast; the longest Kokugo text used below is 255 bytes.
        auto koku = kemtest::HandHeader("v.3.00    ", {0});
        std::vector<uint8_t> rec{static_cast<uint8_t>(kokugo.size())};
        rec.insert(rec.end(), kokugo.begin(), kokugo.end());
        kemtest::AppendMasked(koku, rec);
        kemtest::WriteBytes(dir.file("kemdic01"), koku);
        auto wa = kemtest::HandHeader("v.3.00    ", {0});
        // A Waei record has a two-byte big-endian length instead: for 2000 bytes the two bytes are
        // 0x07 and 0xD0.
        std::vector<uint8_t> wrec{static_cast<uint8_t>(waei.size() >> 8),
                                  static_cast<uint8_t>(waei.size() & 0xFF)};
        wrec.insert(wrec.end(), waei.begin(), waei.end());
        kemtest::AppendMasked(wa, wrec);
        kemtest::WriteBytes(dir.file("kemdic06"), wa);
        // ADD_FAILURE is used rather than ASSERT because gtest's fatal assertions can only return
        // from void functions, not from a constructor; a failed open is reported and the test goes
        // on.
        if (OpenKokuImi(&fh, dir.path().c_str()) != 1 || OpenWaeiImi(&fh, dir.path().c_str()) != 1)
            ADD_FAILURE() << "open failed";
    }
    // Closes both meaning areas on the handle the constructor opened.
    ~MeaningFiles() {
        CloseKokuImi(&fh);
        CloseWaeiImi(&fh);
    }
    // Decodes record 0, the only record in either file, from the area that nFile names into a
    // zeroed JDATA. nDicFlg follows that area, and engSize goes to nEngSizeFlg; in the Waei cases,
    // 1 gives half-width letters. When result is given, it receives T1173IGet's return code.
    std::string Decode(LONG nFile, LONG engSize = 0, LONG *result = nullptr) {
        JDATA jd{};
        jd.nDicFlg = nFile == AREA_WAEI ? 1 : 0;
        jd.nEngSizeFlg = engSize;
        LONG r = T1173IGet(nFile, 0, jd.szIBuf, sizeof jd.szIBuf, &jd, &fh);
        if (result)
            *result = r;
        // However long the text, the decoded string must end inside szIBuf, so the copy returned
        // below never reads past it.
        EXPECT_LT(std::strlen(jd.szIBuf), sizeof jd.szIBuf);
        return jd.szIBuf;
    }
};

// These are the start glyphs that open decoded Kokugo and Waei text, plus kMaru and the CR LF pair
// that the expected strings are built from.
const std::string kGlyphKoku = Sj({0xF94F}), kGlyphWaei = Sj({0xF95E});
const std::string kMaru = Sj({0x8142}), kCrLf = "\r\n";

} // namespace

TEST(MeaningText, KokugoRules) {
    struct Case { const char *what; std::string text; std::string expected; };
    const Case cases[] = {
        {"sentence end code 2 at the end", Dc({'a', 'b', 2}),
         kGlyphKoku + Sj({0x8281, 0x8282}) + kMaru + kCrLf + Sj({0xF94E}) + kMaru},
        {"already ends with 。", Dc({'a', 161}), kGlyphKoku + Sj({0x8281}) + kMaru},
        {"code 3 mid-text", Dc({'a', 3, 'b'}),
         kGlyphKoku + Sj({0x8281}) + kMaru + Sj({0xF94D, 0x8282}) + kMaru},
        {"code 1 marks an end and shows nothing", Dc({'a', 1, 'b'}),
         kGlyphKoku + Sj({0x8281}) + kMaru + Sj({0x8282}) + kMaru},
        {"opens with a code: no start glyph, no empty sentence", Dc({4, 'a'}),
         Sj({0xF94C, 0x8281}) + kMaru},
        {"opens with a dictionary gaiji", Dc({0xEB, 0x9F, 'a'}),
         Sj({0xEB9F, 0x8281}) + kMaru},
        {"one-byte kana, endings, katakana", Dc({177, 6, 237, 252}),
         kGlyphKoku + Sj({0x82A0, 0x82AA, 0x82B7, 0x8142, 0x8367}) + kMaru},
        {"braces and bars are plain characters", Dc({'{', '|', '<'}),
         kGlyphKoku + Sj({0x816F, 0x8162, 0x8171}) + kMaru},
        {"row 13 symbols move to the user font", Dc({0x87, 0x40}),
         kGlyphKoku + Sj({0xF8EB}) + kMaru},
        {"a lead byte with nothing after it", Dc({'a', 0x88}),
         kGlyphKoku + Sj({0x8281}) + kMaru},
    };
    // Each case writes fresh files with an empty Waei text, so no case sees another's record.
    for (const Case &c : cases) {
        MeaningFiles f(c.text, "");
        // The strings are compared as hex so that a failure shows the differing bytes.
        EXPECT_EQ(Hex(f.Decode(AREA_IMI)), Hex(c.expected)) << c.what;
    }
}

TEST(MeaningText, WaeiRules) {
    struct Case { const char *what; std::string text; LONG eng; std::string expected; };
    const Case cases[] = {
        {"bar breaks the line", Dc({'a', 'b', 'c', '|', 'd', 'e', 'f'}), 0,
         kGlyphWaei + Sj({0x8281, 0x8282, 0x8283}) + kCrLf + Sj({0x8284, 0x8285, 0x8286})},
        {"half width letters", Dc({'a', 'b', 'c', '|', 'd', 'e', 'f'}), 1,
         kGlyphWaei + "abc\r\ndef"},
        {"bar as the last byte", Dc({'a', '|'}), 0, kGlyphWaei + Sj({0x8281})},
        {"opening bracket: no glyph, no break", Dc({'[', 'x', ']'}), 0,
         Sj({0x816D, 0x8298, 0x816E})},
        {"bracket inside starts a line", Dc({'a', '{', 'b'}), 1, kGlyphWaei + "a\r\n{b"},
        {"no second break", Dc({'a', '|', '['}), 1, kGlyphWaei + "a\r\n["},
        {"full-width digits made half", Sj({0x8250, 0x8260}), 1, kGlyphWaei + "1" + Sj({0x8260})},
        {"codes are glyphs, no sentence end", Dc({2, 'a'}), 0, Sj({0xF94E, 0x8281})},
        {"no final 。", Dc({'a'}), 0, kGlyphWaei + Sj({0x8281})},
    };
    // Here the Kokugo file is the empty one, and each case's eng value sets the letter width.
    for (const Case &c : cases) {
        MeaningFiles f("", c.text);
        EXPECT_EQ(Hex(f.Decode(AREA_WAEI, c.eng)), Hex(c.expected)) << c.what;
    }
}

TEST(MeaningText, LongTextsStopAtTheBuffer) {
    // 2000 one-byte codes would decode to 4000 bytes.
    MeaningFiles f("", std::string(2000, 'a'));
    std::string out = f.Decode(AREA_WAEI);
    // Each 'a' decodes to two bytes, yet the output stops at 600 bytes and still opens with the
    // Waei start glyph.
    EXPECT_EQ(out.size(), 600u);
    EXPECT_EQ(out.substr(0, 2), kGlyphWaei);
    // Four-byte endings in Kokugo text cannot overrun either.
    MeaningFiles k(std::string(255, static_cast<char>(237)), "");
    EXPECT_LE(k.Decode(AREA_IMI).size(), 601u);
}

TEST(MeaningText, RecordPastTheEndOfTheFileIsAReadError) {
    MeaningFiles f("", "abc");
    // Claim 0x1000 bytes: patch the length of the Waei record.
    auto bytes = kemtest::ReadBytes(f.dir.file("kemdic06"));
    // The record is stored masked, so the new high length byte is XORed with KEM_DATA_MASK before
    // it is written back; the length then claims far more than the three text bytes in the file.
    bytes[44] = 0x10 ^ KEM_DATA_MASK;
    kemtest::WriteBytes(f.dir.file("kemdic06"), bytes);
    // f's Waei handle was opened on the unpatched file, so a second fixture closes its own Waei
    // area and reopens it on f's directory.
    MeaningFiles g("", "");
    CloseWaeiImi(&g.fh);
    ASSERT_EQ(OpenWaeiImi(&g.fh, f.dir.path().c_str()), 1);
    LONG r = 0;
    g.Decode(AREA_WAEI, 0, &r);
    // A record that runs past the end of the file makes T1173IGet return -1.
    EXPECT_EQ(r, -1);
}
